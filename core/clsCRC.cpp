#include "core/clsCRC.h"

#include <QFile>

#include "platform/settings/Windows1252.h"

namespace core {

clsCRC::clsCRC() { setAlgorithm(1); }

void clsCRC::InitCRC32() {
    for (quint32 i = 0; i < 256; ++i) {
        quint32 c = i;
        for (int k = 0; k < 8; ++k) c = (c & 1u) ? (c >> 1) ^ 0xEDB88320u : c >> 1;
        tabela32_[i] = c;
    }
    pronto32_ = true;
}

void clsCRC::InitCRC16() {
    for (quint32 i = 0; i < 256; ++i) {
        quint32 h = 0;
        quint32 a = i << 8;
        for (int k = 0; k < 8; ++k) {
            h = ((h ^ a) & 0x8000u) ? (h << 1) ^ 0x1021u : h << 1;
            a <<= 1;
        }
        tabela16_[i] = quint16(h);
    }
    pronto16_ = true;
}

void clsCRC::setAlgorithm(qint32 New_Value) {
    crc32_ = New_Value != 0;
    if (crc32_ && !pronto32_) InitCRC32();
    if (!crc32_ && !pronto16_) InitCRC16();
    Clear();
}

void clsCRC::Clear() {
    registro16_ = 0;
    registro32_ = 0xFFFFFFFFu;
}

qint32 clsCRC::Value() const {
    return crc32_ ? qint32(~registro32_) : qint32(registro16_ & 0xFFFFu);
}

void clsCRC::setValue(qint32 New_Value) {
    if (crc32_)
        registro32_ = quint32(New_Value);
    else
        registro16_ = quint32(New_Value);
}

qint32 clsCRC::AddBytes(const QByteArray& ByteArray) {
    const auto* p = reinterpret_cast<const uchar*>(ByteArray.constData());
    const auto* fim = p + ByteArray.size();
    // The hot path: one look-up, one shift and one exclusive-or per byte.
    if (crc32_) {
        quint32 r = registro32_;
        for (; p != fim; ++p) r = (r >> 8) ^ tabela32_[(r ^ *p) & 0xFFu];
        registro32_ = r;
    } else {
        quint32 r = registro16_;
        for (; p != fim; ++p) r = ((r << 8) ^ tabela16_[((r >> 8) ^ *p) & 0xFFu]) & 0xFFFFu;
        registro16_ = r;
    }
    return Value();
}

qint32 clsCRC::AddString(const QString& Text) {
    return AddBytes(platform::settings::toWindows1252(Text));
}

qint32 clsCRC::CalculateBytes(const QByteArray& ByteArray) {
    Clear();
    return AddBytes(ByteArray);
}

qint32 clsCRC::CalculateString(const QString& Text) {
    Clear();
    return AddString(Text);
}

std::optional<qint32> clsCRC::CalculateFile(const QString& Filename, QString* erro) {
    QFile arquivo(Filename);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        if (erro) *erro = arquivo.errorString();
        return std::nullopt;
    }
    const QByteArray dados = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError) {
        if (erro) *erro = arquivo.errorString();
        return std::nullopt;
    }
    if (dados.isEmpty()) return std::nullopt;
    return CalculateBytes(dados);
}

QString HexaCRC(qint32 valor) { return QString::number(quint32(valor), 16).toUpper(); }

}  // namespace core
