#include "regional/Conversao.h"

#include <QStringList>
#include <QTime>
#include <cmath>

#include "regional/Regional.h"

namespace regional {

namespace {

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

bool digitoAscii(QChar c) { return c >= '0' && c <= '9'; }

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
    while (i < t.size() && digitoAscii(t.at(i))) {
        c += t.at(i++);
        digitos = true;
    }
    if (i < t.size() && t.at(i) == '.') {
        c += t.at(i++);
        while (i < t.size() && digitoAscii(t.at(i))) {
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
        while (j < t.size() && digitoAscii(t.at(j))) expoente += t.at(j++);
        if (j > inicio) c += expoente;
    }
    bool ok = false;
    const double valor = c.toDouble(&ok);
    return ok && std::isfinite(valor) ? valor : 0;
}

// Digits with the decimal point after `ponto` of them, rounded at `casas` decimals.
Arredondado arredondaDigitos(bool negativo, QString todos, qsizetype ponto, int casas) {
    const qsizetype corte = ponto + casas;
    if (todos.size() < corte + 1) todos += QString(corte + 1 - todos.size(), '0');
    const bool sobe = todos.at(corte) >= '5';
    todos.truncate(corte);
    if (sobe) {
        qsizetype i = corte - 1;
        for (; i >= 0 && todos.at(i) == '9'; --i) todos[i] = '0';
        if (i >= 0) {
            todos[i] = QChar(todos.at(i).unicode() + 1);
        } else {
            todos.prepend('1');
            ++ponto;
        }
    }
    Arredondado r;
    r.negativo = negativo;
    r.inteiro = todos.left(ponto);
    r.fracao = todos.mid(ponto);
    qsizetype zeros = 0;
    while (zeros < r.inteiro.size() && r.inteiro.at(zeros) == '0') ++zeros;
    r.inteiro.remove(0, zeros);
    return r;
}

bool eMarcador(QChar c) { return c == '0' || c == '#'; }

int casasDaFigura(const QString& Mascara) {
    const qsizetype ponto = Mascara.indexOf('.');
    int casas = 0;
    if (ponto >= 0)
        for (QChar c : Mascara.mid(ponto + 1))
            if (eMarcador(c)) ++casas;
    return casas;
}

QString escreveComFigura(const Arredondado& numero, const QString& Mascara) {
    const qsizetype ponto = Mascara.indexOf('.');
    QString figuraInteira = ponto >= 0 ? Mascara.left(ponto) : Mascara;
    const QString figuraDecimal = ponto >= 0 ? Mascara.mid(ponto + 1) : QString();
    const bool agrupa = figuraInteira.contains(',');
    figuraInteira.remove(',');
    QString inteiro = numero.inteiro;
    const QString& fracao = numero.fracao;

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
    if (numero.negativo && !numero.zero()) texto.prepend('-');
    return texto;
}

enum class Parte { Dia, Mes, Ano2, Ano4 };

// The order of day, month and year in the short date, read from 31 December 2000.
QList<Parte> ordemDaData() {
    const QStringList partes = Regional().DataParaTexto(QDate(2000, 12, 31)).split('/');
    QList<Parte> ordem;
    for (const QString& p : partes) {
        const int n = p.toInt();
        if (n == 31)
            ordem << Parte::Dia;
        else if (n == 12)
            ordem << Parte::Mes;
        else
            ordem << (p.size() < 3 ? Parte::Ano2 : Parte::Ano4);
    }
    while (ordem.size() < 3) ordem << Parte::Ano4;
    return ordem;
}

QString parteDeHoje(Parte parte, const QDate& hoje) {
    switch (parte) {
        case Parte::Dia:
            return QString::number(hoje.day());
        case Parte::Mes:
            return QString::number(hoje.month());
        default:
            return QString::number(hoje.year());
    }
}

QDateTime leData(const QString& texto) {
    const auto data = Regional().TextoParaDataHora(texto);
    return data ? *data : QDateTime();
}

}  // namespace

bool EhNulo(const QVariant& v) { return !v.isValid() || v.isNull(); }

bool EhNumero(const QVariant& v) {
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
            return v.typeId() == qMetaTypeId<Currency>();
    }
}

std::optional<QDateTime> ComoData(const QVariant& v) {
    if (EhNulo(v)) return std::nullopt;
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

double ParaDbl(const QVariant& Variante) {
    if (EhNulo(Variante)) return 0;
    if (Variante.typeId() == QMetaType::Bool) return Variante.toBool() ? -1 : 0;
    if (Variante.typeId() == qMetaTypeId<Currency>()) return Variante.value<Currency>().toDouble();
    if (EhNumero(Variante)) return Variante.toDouble();
    if (Variante.typeId() == QMetaType::QDate || Variante.typeId() == QMetaType::QDateTime) {
        const auto data = ComoData(Variante);
        return data ? serialDeData(*data) : 0;
    }
    if (!Variante.canConvert<QString>()) return 0;
    const QString texto = Variante.toString();
    if (const auto valor = Regional().TextoParaNumero(texto)) return *valor;
    return numeroInicial(texto);
}

bool Arredondado::zero() const {
    for (QChar c : inteiro + fracao)
        if (c != '0') return false;
    return true;
}

Arredondado ArredondaDecimal(double Valor, int Casas) {
    const QString e = QString::number(std::fabs(Valor), 'e', 14);
    const qsizetype posE = e.indexOf('e');
    QString mantissa = e.left(posE);
    mantissa.remove('.');
    const int expoente = e.mid(posE + 1).toInt();
    if (expoente >= 0) return arredondaDigitos(Valor < 0, mantissa, expoente + 1, Casas);
    return arredondaDigitos(Valor < 0, QString(-expoente, '0') + mantissa, 1, Casas);
}

Arredondado ArredondaDecimal(Currency Valor, int Casas) {
    // The magnitude as unsigned, so that the most negative amount has one too.
    const quint64 magnitude =
        Valor.raw() < 0 ? 0 - static_cast<quint64>(Valor.raw()) : quint64(Valor.raw());
    QString digitos = QString::number(magnitude);
    if (digitos.size() <= Currency::Decimals)
        digitos.prepend(QString(Currency::Decimals + 1 - digitos.size(), '0'));
    return arredondaDigitos(Valor.raw() < 0, digitos, digitos.size() - Currency::Decimals, Casas);
}

QString FormataNumero(double Valor, const QString& Mascara) {
    if (!std::isfinite(Valor)) return QString();
    if (Mascara.isEmpty()) return Regional().NumeroParaTexto(Valor);
    return escreveComFigura(ArredondaDecimal(Valor, casasDaFigura(Mascara)), Mascara);
}

QString FormataNumero(Currency Valor, const QString& Mascara) {
    if (Mascara.isEmpty()) return Valor.toString();
    return escreveComFigura(ArredondaDecimal(Valor, casasDaFigura(Mascara)), Mascara);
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

std::optional<QDateTime> CompletaData(const QString& Texto, bool Filtrando, const QDate& Hoje) {
    if (Texto.trimmed().isEmpty()) return std::nullopt;
    if (Filtrando && Texto == QStringLiteral("-")) return std::nullopt;

    QStringList partes = Texto.split('/');
    if (partes.size() == 3 && !partes.at(2).isEmpty()) return leData(Texto);

    const QList<Parte> ordem = ordemDaData();
    if (!Texto.contains('/')) {
        // Digits typed straight through are cut by the order of the parts.
        const qsizetype primeiro = ordem.at(0) == Parte::Ano4 ? 4 : 2;
        QString s = Texto.left(primeiro) + '/';
        const QString resto = Texto.mid(primeiro);
        if (!resto.isEmpty()) {
            const qsizetype segundo = ordem.at(1) == Parte::Ano4 ? 4 : 2;
            s += resto.left(segundo) + '/' + resto.mid(segundo);
        }
        partes = s.split('/');
    }

    QString s;
    if (partes.size() == 3) {
        s = partes.at(0) + '/' + partes.at(1) + '/' +
            (partes.at(2).isEmpty() ? parteDeHoje(ordem.at(2), Hoje) : partes.at(2));
    } else if (partes.size() == 2) {
        s = partes.at(0) + '/' +
            (partes.at(1).isEmpty() ? parteDeHoje(ordem.at(1), Hoje) : partes.at(1)) + '/' +
            parteDeHoje(ordem.at(2), Hoje);
    }
    return leData(s);
}

}  // namespace regional
