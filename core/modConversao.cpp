#include "core/modConversao.h"

#include <QTime>
#include <cmath>

#include "core/Globals.h"
#include "core/PerfilRotinas.h"
#include "core/modRegional.h"
#include "platform/db/SqlLiterals.h"

namespace core {

namespace {

bool eNulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool eNumero(const QVariant& v) {
    switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Char:
        case QMetaType::SChar:
        case QMetaType::UChar:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::Double:
        case QMetaType::Float:
            return true;
        default:
            return false;
    }
}

bool eInteiro(const QVariant& v) {
    return eNumero(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float;
}

// Blanks are spaces, as in the fields; line breaks of a multi-line text are kept.
QString semBrancos(const QString& texto) {
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && texto.at(inicio) == ' ') ++inicio;
    while (fim > inicio && texto.at(fim - 1) == ' ') --fim;
    return texto.mid(inicio, fim - inicio);
}

const QDate& diaZero() {
    static const QDate zero(1899, 12, 30);
    return zero;
}

double serialDeData(const QDateTime& valor) {
    const double dias = static_cast<double>(diaZero().daysTo(valor.date()));
    const double fracao = valor.time().msecsSinceStartOfDay() / 86400000.0;
    // Before day zero the fraction still counts forward from midnight of that day, as the
    // system's serial dates do: -1.25 is 29 December 1899, 06:00.
    return dias >= 0 ? dias + fracao : dias - fracao;
}

// The leading number of a text read with "." as the only decimal point, blanks ignored
// anywhere ("1 2,5" -> 12, "12abc" -> 12, "abc" -> 0).
double numeroInicial(const QString& texto) {
    QString t;
    for (QChar c : texto)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') t += c;
    QString c;
    qsizetype i = 0;
    if (i < t.size() && (t.at(i) == '-' || t.at(i) == '+')) c += t.at(i++);
    bool digitos = false;
    while (i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128) {
        c += t.at(i++);
        digitos = true;
    }
    if (i < t.size() && t.at(i) == '.') {
        c += t.at(i++);
        while (i < t.size() && t.at(i).isDigit() && t.at(i).unicode() < 128) {
            c += t.at(i++);
            digitos = true;
        }
    }
    if (!digitos) return 0;
    if (i + 1 < t.size() &&
        (t.at(i) == 'e' || t.at(i) == 'E' || t.at(i) == 'd' || t.at(i) == 'D')) {
        QString expoente = QStringLiteral("e");
        qsizetype j = i + 1;
        if (j < t.size() && (t.at(j) == '-' || t.at(j) == '+')) expoente += t.at(j++);
        const qsizetype inicio = j;
        while (j < t.size() && t.at(j).isDigit() && t.at(j).unicode() < 128) expoente += t.at(j++);
        if (j > inicio) c += expoente;
    }
    bool ok = false;
    const double valor = c.toDouble(&ok);
    return ok && std::isfinite(valor) ? valor : 0;
}

std::optional<QDateTime> comoData(const QVariant& v) {
    if (eNulo(v)) return std::nullopt;
    switch (v.typeId()) {
        case QMetaType::QDate: {
            const QDate d = v.toDate();
            if (d.isValid()) return QDateTime(d, QTime(0, 0));
            return std::nullopt;
        }
        case QMetaType::QDateTime: {
            const QDateTime d = v.toDateTime();
            if (d.isValid()) return d;
            return std::nullopt;
        }
        case QMetaType::QString: {
            const auto d = Regional().TextoParaData(v.toString());
            if (d) return QDateTime(*d, QTime(0, 0));
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

// |valor| rounded half away from zero to `casas` decimals, read from its 15 significant
// digits so that 1.005 rounds as written: integer digits without leading zeros ("" for
// zero) and exactly `casas` decimal digits.
void arredonda(double valor, int casas, QString& inteiro, QString& fracao) {
    const QString e = QString::number(std::fabs(valor), 'e', 14);
    const qsizetype posE = e.indexOf('e');
    QString mantissa = e.left(posE);
    mantissa.remove('.');
    const int expoente = e.mid(posE + 1).toInt();
    QString todos;
    qsizetype ponto = 0;  // digits before the decimal point
    if (expoente >= 0) {
        todos = mantissa;
        ponto = expoente + 1;
    } else {
        todos = QString(-expoente, '0') + mantissa;
        ponto = 1;
    }
    const qsizetype corte = ponto + casas;
    if (todos.size() < corte + 1) todos += QString(corte + 1 - todos.size(), '0');
    const bool sobe = todos.at(corte) >= '5';
    todos.truncate(corte);
    if (sobe) {
        qsizetype i = corte - 1;
        for (; i >= 0; --i) {
            if (todos.at(i) == '9') {
                todos[i] = '0';
            } else {
                todos[i] = QChar(todos.at(i).unicode() + 1);
                break;
            }
        }
        if (i < 0) {
            todos.prepend('1');
            ++ponto;
        }
    }
    inteiro = todos.left(ponto);
    fracao = todos.mid(ponto);
    qsizetype zeros = 0;
    while (zeros < inteiro.size() && inteiro.at(zeros) == '0') ++zeros;
    inteiro.remove(0, zeros);
}

bool eMarcador(QChar c) { return c == '0' || c == '#'; }

}  // namespace

double ParaDbl(const QVariant& Variante) {
    if (eNulo(Variante)) return 0;
    if (Variante.typeId() == QMetaType::Bool) return Variante.toBool() ? -1 : 0;
    if (eNumero(Variante)) return Variante.toDouble();
    if (Variante.typeId() == QMetaType::QDate || Variante.typeId() == QMetaType::QDateTime) {
        const auto data = comoData(Variante);
        return data ? serialDeData(*data) : 0;
    }
    if (!Variante.canConvert<QString>()) return 0;
    const QString texto = Variante.toString();
    if (const auto valor = Regional().TextoParaNumero(texto)) return *valor;
    return numeroInicial(texto);
}

QString ParaStr(const QVariant& Variante) {
    if (eNulo(Variante)) return QString();
    switch (Variante.typeId()) {
        case QMetaType::Bool:
            return Variante.toBool() ? QStringLiteral("True") : QStringLiteral("False");
        case QMetaType::Double:
        case QMetaType::Float:
            return Regional().NumeroParaTexto(Variante.toDouble());
        case QMetaType::QDate:
            return Regional().DataParaTexto(Variante.toDate());
        case QMetaType::QDateTime: {
            const QDateTime d = Variante.toDateTime();
            QString texto = Regional().DataParaTexto(d.date());
            if (d.time().isValid() && d.time() != QTime(0, 0))
                texto += d.time().toString(QStringLiteral(" HH:mm:ss"));
            return texto;
        }
        case QMetaType::QByteArray:
            return QString();
        default:
            break;
    }
    if (eInteiro(Variante)) return Variante.toString();
    if (!Variante.canConvert<QString>()) return QString();
    return semBrancos(Variante.toString());
}

QString ParaSQLFmtData(const QVariant& Variante) {
    return ParaSQLFmtData(PerfilPrincipal(), Variante);
}

QString ParaSQLFmtData(const PerfilRotinas& Perfil, const QVariant& Variante) {
    const auto data = comoData(Variante);
    // A date the database cannot hold (outside years 1-9999) is no date either.
    const QString literal = data ? platform::db::sqlDate(data->date()) : QString();
    return literal.startsWith(u'{') ? literal : Perfil.SQLDataInvalida;
}

QString ParaSQLFmtDataHora(const QVariant& Variante) {
    const auto data = comoData(Variante);
    const QString literal = data ? platform::db::sqlDateTime(*data) : QString();
    return literal.startsWith(u'{') ? literal : QString();
}

QString ParaFmtData(const QVariant& Variante, bool Filtrando) {
    if (Filtrando && Variante.typeId() == QMetaType::QString &&
        Variante.toString() == QStringLiteral("-"))
        return QStringLiteral("-");
    const auto data = comoData(Variante);
    return data ? FormataData(data->date(), QStringLiteral("Short Date")) : QString();
}

QString ParaRPTFmtData(const QVariant& Variante) {
    const auto data = comoData(Variante);
    if (!data) return QString();
    return QStringLiteral("Date(") + FormataData(*data, QStringLiteral("yyyy,mm,dd")) + ')';
}

QVariant ParaData(const QVariant& Variante) {
    const auto data = comoData(Variante);
    if (!data) return QVariant();
    if (Variante.typeId() == QMetaType::QDateTime) return *data;
    return data->date();
}

QString VirgParaPonto(const QString& Texto) {
    QString texto = Texto;
    const qsizetype virgula = texto.indexOf(',');
    if (virgula >= 0) texto[virgula] = '.';
    return texto;
}

QString TrocaCoringas(const QString& Texto) { return TrocaCoringas(PerfilPrincipal(), Texto); }

QString TrocaCoringas(const PerfilRotinas& Perfil, const QString& Texto) {
    const QString& qualquer = Perfil.CoringasDaConexao ? OperLike1 : Perfil.CoringaQualquer;
    const QString& um = Perfil.CoringasDaConexao ? OperLike2 : Perfil.CoringaUm;
    QString padrao;
    padrao.reserve(Texto.size());
    for (QChar c : Texto) {
        if (c == '*')
            padrao += qualquer;
        else if (c == '?')
            padrao += um;
        else
            padrao += c;
    }
    return padrao;
}

QString FormatNro(const QVariant& Numero, const QString& Mascara, int Tamanho, bool Filtrando) {
    const bool sinal =
        Filtrando && Numero.typeId() == QMetaType::QString && Numero.toString().contains('-');
    // The text is not cut to the field's width: cutting a wider number to its last Tamanho
    // characters dropped leading digits and the sign, and the form then stored what it showed.
    Q_UNUSED(Tamanho);
    QString resultado = semBrancos(FormataNumero(ParaDbl(Numero), Mascara));
    if (!resultado.isEmpty() && (resultado.endsWith('.') || resultado.endsWith(',')))
        resultado.chop(1);
    if (sinal && !resultado.contains('-')) resultado.prepend('-');
    return resultado;
}

qint16 MenorABS(qint16 Nro1, qint16 Nro2) {
    return std::abs(static_cast<int>(Nro2)) < std::abs(static_cast<int>(Nro1)) ? Nro2 : Nro1;
}

qint16 Maior(qint16 Nro1, qint16 Nro2) { return Nro1 > Nro2 ? Nro1 : Nro2; }

qint16 Menor(qint16 Nro1, qint16 Nro2) { return Nro2 < Nro1 ? Nro2 : Nro1; }

QString FormataValor(const QVariant& expr, const QString& Formato) {
    if (eNulo(expr)) return {};
    if (expr.typeId() == QMetaType::QDate || expr.typeId() == QMetaType::QDateTime) {
        const auto data = comoData(expr);
        return data ? FormataData(*data, Formato) : QString();
    }
    if (expr.typeId() != QMetaType::QString) {
        bool ok = false;
        const double numero = expr.toDouble(&ok);
        return ok ? FormataNumero(numero, Formato) : QString();
    }
    if (const auto numero = Regional().TextoParaNumero(expr.toString()))
        return FormataNumero(*numero, Formato);
    const auto data = comoData(expr);
    return data ? FormataData(*data, Formato) : QString();
}

QString FormataNumero(double Valor, const QString& Mascara) {
    if (!std::isfinite(Valor)) return QString();
    if (Mascara.isEmpty()) return Regional().NumeroParaTexto(Valor);

    const qsizetype ponto = Mascara.indexOf('.');
    QString figuraInteira = ponto >= 0 ? Mascara.left(ponto) : Mascara;
    const QString figuraDecimal = ponto >= 0 ? Mascara.mid(ponto + 1) : QString();
    const bool agrupa = figuraInteira.contains(',');
    figuraInteira.remove(',');

    int casas = 0;
    for (QChar c : figuraDecimal)
        if (eMarcador(c)) ++casas;
    QString inteiro, fracao;
    arredonda(Valor, casas, inteiro, fracao);

    // Placeholders from the leftmost "0" on are always written.
    int marcadores = 0, obrigatorios = 0;
    for (QChar c : figuraInteira) {
        if (c == '0' && obrigatorios == 0)
            obrigatorios = 1;
        else if (eMarcador(c) && obrigatorios > 0)
            ++obrigatorios;
        if (eMarcador(c)) ++marcadores;
    }
    if (inteiro.size() < obrigatorios) inteiro.prepend(QString(obrigatorios - inteiro.size(), '0'));

    const QChar milhar = Regional().SeparadorMilhar();
    QString parteInteira;
    qsizetype restantes = inteiro.size();  // digits of `inteiro` not yet written, from the right
    int escritos = 0;
    auto escreveDigito = [&] {
        if (agrupa && escritos > 0 && escritos % 3 == 0) parteInteira.prepend(milhar);
        parteInteira.prepend(inteiro.at(--restantes));
        ++escritos;
    };
    int marcadorAtual = marcadores;
    for (qsizetype i = figuraInteira.size() - 1; i >= 0; --i) {
        const QChar c = figuraInteira.at(i);
        if (!eMarcador(c)) {
            parteInteira.prepend(c);
            continue;
        }
        --marcadorAtual;
        if (marcadorAtual == 0) {
            while (restantes > 0) escreveDigito();
        } else if (restantes > 0) {
            escreveDigito();
        }
    }
    while (restantes > 0) escreveDigito();  // a picture without integer placeholders

    QString texto = parteInteira;
    if (ponto >= 0) {
        texto += Regional().SeparadorDecimal();
        // Trailing zeros at "#" places are not written.
        int ultimo = -1, indice = 0;
        for (QChar c : figuraDecimal) {
            if (!eMarcador(c)) continue;
            if (c == '0' || fracao.at(indice) != '0') ultimo = indice;
            ++indice;
        }
        indice = 0;
        for (QChar c : figuraDecimal) {
            if (!eMarcador(c)) {
                texto += c;
                continue;
            }
            if (indice <= ultimo) texto += fracao.at(indice);
            ++indice;
        }
    }

    bool algumDigito = false;
    for (QChar c : inteiro + fracao)
        if (c != '0') algumDigito = true;
    if (Valor < 0 && algumDigito) texto.prepend('-');
    return texto;
}

QString FormataData(const QDateTime& Valor, const QString& Mascara) {
    if (!Valor.isValid()) return QString();
    if (Mascara.compare(QStringLiteral("Short Date"), Qt::CaseInsensitive) == 0)
        return Regional().DataParaTexto(Valor.date());
    const QDate d = Valor.date();
    const QTime t = Valor.time();
    auto doisDigitos = [](int n) { return QStringLiteral("%1").arg(n, 2, 10, QChar('0')); };
    QString texto;
    for (qsizetype i = 0; i < Mascara.size();) {
        const QChar c = Mascara.at(i).toLower();
        qsizetype fim = i;
        while (fim < Mascara.size() && Mascara.at(fim).toLower() == c) ++fim;
        const qsizetype n = fim - i;
        if (c == 'y') {
            texto += n >= 4 ? QStringLiteral("%1").arg(d.year(), 4, 10, QChar('0'))
                            : doisDigitos(d.year() % 100);
        } else if (c == 'm') {
            texto += n >= 2 ? doisDigitos(d.month()) : QString::number(d.month());
        } else if (c == 'd') {
            texto += n >= 2 ? doisDigitos(d.day()) : QString::number(d.day());
        } else if (c == 'h') {
            texto += n >= 2 ? doisDigitos(t.hour()) : QString::number(t.hour());
        } else if (c == 'n') {
            texto += n >= 2 ? doisDigitos(t.minute()) : QString::number(t.minute());
        } else if (c == 's') {
            texto += n >= 2 ? doisDigitos(t.second()) : QString::number(t.second());
        } else {
            texto += Mascara.mid(i, n);
        }
        i = fim;
    }
    return texto;
}

QString FormataData(const QDate& Valor, const QString& Mascara) {
    if (!Valor.isValid()) return QString();
    return FormataData(QDateTime(Valor, QTime(0, 0)), Mascara);
}

}  // namespace core
