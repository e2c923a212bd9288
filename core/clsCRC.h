#pragma once

// CRC-32 (IEEE 802.3: reflected, 0xEDB88320, start and final XOR 0xFFFFFFFF) and CRC-16
// (polynomial 0x1021, most significant bit first, start 0, no final XOR) of bytes, texts and
// files. The photo store gives every stored picture its CRC-32.
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>

namespace core {

class clsCRC {
public:
    clsCRC();

    // Adds bytes to the running register of the selected algorithm; the new value.
    qint32 AddBytes(const QByteArray& ByteArray);
    // The text's bytes in the workstation's single-byte code page (Windows-1252).
    qint32 AddString(const QString& Text);

    // -1 while CRC-32 is selected, 0 for CRC-16; any value but 0 selects CRC-32. Selecting
    // clears both registers.
    qint32 Algorithm() const { return crc32_ ? -1 : 0; }
    void setAlgorithm(qint32 New_Value);

    qint32 CalculateBytes(const QByteArray& ByteArray);
    qint32 CalculateString(const QString& Text);
    // The value of the file's whole content; nullopt for an empty file and, with *erro set,
    // for a file that cannot be read.
    std::optional<qint32> CalculateFile(const QString& Filename, QString* erro = nullptr);

    // The finished CRC of what was added; writing loads the running register as it is (for
    // CRC-32 the register before the final complement).
    qint32 Value() const;
    void setValue(qint32 New_Value);

    void Clear();

private:
    void InitCRC16();
    void InitCRC32();

    bool crc32_ = true;
    quint32 registro32_ = 0xFFFFFFFFu;
    quint32 registro16_ = 0;
    std::array<quint32, 256> tabela32_{};
    std::array<quint16, 256> tabela16_{};
    bool pronto32_ = false;
    bool pronto16_ = false;
};

// A CRC as the photo store writes it: upper-case hexadecimal without leading zeros.
QString HexaCRC(qint32 valor);

}  // namespace core
