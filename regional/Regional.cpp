#include "regional/Regional.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTime>
#include <cmath>

namespace regional {

namespace {

// Day, month and year of a Qt date format in their order, parted by "/"; textual months become
// numbers. A format without the three parts falls back to the Brazilian one.
QString formatoComBarras(const QString& formato) {
    QStringList partes;
    QString vistos;
    bool citando = false;
    for (qsizetype i = 0; i < formato.size();) {
        const QChar c = formato.at(i);
        if (c == '\'') {
            citando = !citando;
            ++i;
            continue;
        }
        qsizetype fim = i;
        while (fim < formato.size() && formato.at(fim) == c) ++fim;
        const qsizetype tamanho = fim - i;
        i = fim;
        if (citando) continue;
        if (c == 'd' && tamanho <= 2 && !vistos.contains('d')) {
            partes << QString(tamanho, 'd');
            vistos += 'd';
        } else if (c == 'M' && !vistos.contains('M')) {
            partes << (tamanho == 1 ? QStringLiteral("M") : QStringLiteral("MM"));
            vistos += 'M';
        } else if (c == 'y' && !vistos.contains('y')) {
            partes << (tamanho == 2 ? QStringLiteral("yy") : QStringLiteral("yyyy"));
            vistos += 'y';
        }
    }
    if (partes.size() != 3) return QStringLiteral("dd/MM/yyyy");
    return partes.join('/');
}

bool soDigitos(const QString& texto) {
    if (texto.isEmpty()) return false;
    for (QChar c : texto)
        if (c < '0' || c > '9') return false;
    return true;
}

// Years below 100 fall in the window 1930-2029, as the system's date conversion puts them.
int anoCompleto(int ano) {
    if (ano >= 100) return ano;
    return ano < 30 ? 2000 + ano : 1900 + ano;
}

bool espacoDeMilhar(QChar c) { return c.isSpace() || c == QChar(0x00A0) || c == QChar(0x202F); }

std::optional<ConfiguracaoRegional>& forcado() {
    static std::optional<ConfiguracaoRegional> valor;
    return valor;
}

}  // namespace

ConfiguracaoRegional::ConfiguracaoRegional(const QLocale& localidade)
    : localidade_(localidade.language() == QLocale::C
                      ? QLocale(QLocale::Portuguese, QLocale::Brazil)
                      : localidade) {
    const QString decimal = localidade_.decimalPoint();
    const QString milhar = localidade_.groupSeparator();
    decimal_ = decimal.isEmpty() ? QChar(',') : decimal.at(0);
    milhar_ = milhar.isEmpty() ? QChar('.') : milhar.at(0);
    formatoData_ = formatoComBarras(localidade_.dateFormat(QLocale::ShortFormat));
}

std::optional<QString> ConfiguracaoRegional::TextoParaNumeroC(const QString& texto) const {
    const QString t = texto.trimmed();
    const bool milharEspaco = espacoDeMilhar(milhar_);
    QString c;  // the number rewritten in the C form
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == '-' || t.at(i) == '+')) c += t.at(i++);
    int digitos = 0;
    bool ultimoFoiMilhar = false;
    for (; i < t.size(); ++i) {
        const QChar ch = t.at(i);
        if (ch >= '0' && ch <= '9') {
            c += ch;
            ++digitos;
            ultimoFoiMilhar = false;
        } else if (digitos > 0 && !ultimoFoiMilhar &&
                   (ch == milhar_ || (milharEspaco && espacoDeMilhar(ch)))) {
            ultimoFoiMilhar = true;  // grouping is read where it stands, as the system does
        } else {
            break;
        }
    }
    if (ultimoFoiMilhar) return std::nullopt;
    if (i < t.size() && t.at(i) == decimal_) {
        c += '.';
        for (++i; i < t.size() && t.at(i) >= '0' && t.at(i) <= '9'; ++i) {
            c += t.at(i);
            ++digitos;
        }
    }
    if (digitos == 0) return std::nullopt;
    if (i < t.size() && (t.at(i) == 'e' || t.at(i) == 'E')) {
        c += 'e';
        ++i;
        if (i < t.size() && (t.at(i) == '-' || t.at(i) == '+')) c += t.at(i++);
        const qsizetype inicio = i;
        for (; i < t.size() && t.at(i) >= '0' && t.at(i) <= '9'; ++i) c += t.at(i);
        if (i == inicio) return std::nullopt;
    }
    if (i != t.size()) return std::nullopt;
    return c;
}

std::optional<double> ConfiguracaoRegional::TextoParaNumero(const QString& texto) const {
    const auto c = TextoParaNumeroC(texto);
    if (!c) return std::nullopt;
    bool ok = false;
    const double valor = c->toDouble(&ok);
    if (!ok || !std::isfinite(valor)) return std::nullopt;
    return valor;
}

QString ConfiguracaoRegional::NumeroParaTexto(double valor) const {
    if (!std::isfinite(valor)) return QString();
    if (valor == 0) return QStringLiteral("0");
    QString texto = QString::number(valor, 'g', 15);
    texto.replace(QStringLiteral("e+"), QStringLiteral("E+"))
        .replace(QStringLiteral("e-"), QStringLiteral("E-"));
    texto.replace('.', decimal_);
    return texto;
}

std::optional<QDateTime> ConfiguracaoRegional::TextoParaDataHora(const QString& texto) const {
    QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;

    static const QRegularExpression iso(QStringLiteral(
        "^(\\d{4})-(\\d{1,2})-(\\d{1,2})(?:[ T](\\d{1,2}):(\\d{2})(?::(\\d{2})(?:\\.\\d+)?)?)?$"));
    static const QRegularExpression comHora(
        QStringLiteral("^(\\S+)\\s+(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
    int dia = 0, mes = 0, ano = 0;
    QStringList hora;  // hours, minutes and seconds as typed, when a time follows the date
    const QRegularExpressionMatch m = iso.match(t);
    if (m.hasMatch()) {
        ano = m.captured(1).toInt();
        mes = m.captured(2).toInt();
        dia = m.captured(3).toInt();
        if (m.hasCaptured(4)) hora = QStringList{m.captured(4), m.captured(5), m.captured(6)};
    } else {
        const QRegularExpressionMatch mh = comHora.match(t);
        if (mh.hasMatch()) {
            t = mh.captured(1);
            hora = QStringList{mh.captured(2), mh.captured(3), mh.captured(4)};
        }
        const QStringList partes = t.split('/');
        if (partes.size() != 3) return std::nullopt;
        const QStringList ordem = formatoData_.split('/');
        for (int p = 0; p < 3; ++p) {
            const QString parte = partes.at(p).trimmed();
            if (!soDigitos(parte)) return std::nullopt;
            const QChar tipo = ordem.at(p).at(0);
            if (tipo == 'y') {
                if (parte.size() > 4) return std::nullopt;
                ano = anoCompleto(parte.toInt());
            } else {
                if (parte.size() > 2) return std::nullopt;
                (tipo == 'd' ? dia : mes) = parte.toInt();
            }
        }
    }
    const QDate data(ano, mes, dia);
    if (!data.isValid() || ano < 1 || ano > 9999) return std::nullopt;
    QTime tempo(0, 0);
    if (!hora.isEmpty()) {
        tempo = QTime(hora.at(0).toInt(), hora.at(1).toInt(), hora.at(2).toInt());
        if (!tempo.isValid()) return std::nullopt;  // "25:00" is no time of day
    }
    return QDateTime(data, tempo);
}

std::optional<QDate> ConfiguracaoRegional::TextoParaData(const QString& texto) const {
    const auto dataHora = TextoParaDataHora(texto);
    if (!dataHora) return std::nullopt;
    return dataHora->date();
}

QString ConfiguracaoRegional::DataParaTexto(const QDate& data) const {
    if (!data.isValid()) return QString();
    return data.toString(formatoData_);
}

const ConfiguracaoRegional& Regional() {
    if (forcado()) return *forcado();
    // The default locale: the system's, unless the program chose another at start.
    static const ConfiguracaoRegional sistema{QLocale()};
    return sistema;
}

RegionalForcado::RegionalForcado(const QLocale& localidade) : anterior_(forcado()) {
    forcado().emplace(localidade);
}

RegionalForcado::~RegionalForcado() { forcado() = anterior_; }

}  // namespace regional
