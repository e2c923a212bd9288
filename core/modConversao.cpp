#include "core/modConversao.h"

#include <QTime>
#include <cmath>

#include "core/Globals.h"
#include "core/PerfilRotinas.h"
#include "core/modRegional.h"
#include "platform/db/SqlLiterals.h"

namespace core {

namespace {

using regional::ComoData;
using regional::EhNulo;
using regional::EhNumero;

bool eInteiro(const QVariant& v) {
    return EhNumero(v) && v.typeId() != QMetaType::Double && v.typeId() != QMetaType::Float &&
           v.typeId() != qMetaTypeId<regional::Currency>();
}

// Blanks are spaces, as in the fields; line breaks of a multi-line text are kept.
QString semBrancos(const QString& texto) {
    qsizetype inicio = 0, fim = texto.size();
    while (inicio < fim && texto.at(inicio) == ' ') ++inicio;
    while (fim > inicio && texto.at(fim - 1) == ' ') --fim;
    return texto.mid(inicio, fim - inicio);
}

}  // namespace

QString ParaStr(const QVariant& Variante) {
    if (EhNulo(Variante)) return QString();
    if (Variante.typeId() == qMetaTypeId<regional::Currency>())
        return Variante.value<regional::Currency>().toString();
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
    const auto data = ComoData(Variante);
    // A date the database cannot hold (outside years 1-9999) is no date either.
    const QString literal = data ? platform::db::sqlDate(data->date()) : QString();
    return literal.startsWith(u'{') ? literal : Perfil.SQLDataInvalida;
}

QString ParaSQLFmtDataHora(const QVariant& Variante) {
    const auto data = ComoData(Variante);
    const QString literal = data ? platform::db::sqlDateTime(*data) : QString();
    return literal.startsWith(u'{') ? literal : QString();
}

QString ParaFmtData(const QVariant& Variante, bool Filtrando) {
    if (Filtrando && Variante.typeId() == QMetaType::QString &&
        Variante.toString() == QStringLiteral("-"))
        return QStringLiteral("-");
    const auto data = ComoData(Variante);
    return data ? FormataData(data->date(), QStringLiteral("Short Date")) : QString();
}

QString ParaRPTFmtData(const QVariant& Variante) {
    const auto data = ComoData(Variante);
    if (!data) return QString();
    return QStringLiteral("Date(") + FormataData(*data, QStringLiteral("yyyy,mm,dd")) + ')';
}

QVariant ParaData(const QVariant& Variante) {
    const auto data = ComoData(Variante);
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
    if (EhNulo(expr)) return {};
    if (expr.typeId() == QMetaType::QDate || expr.typeId() == QMetaType::QDateTime) {
        const auto data = ComoData(expr);
        return data ? FormataData(*data, Formato) : QString();
    }
    if (expr.typeId() == qMetaTypeId<regional::Currency>())
        return FormataNumero(expr.value<regional::Currency>(), Formato);
    if (expr.typeId() != QMetaType::QString) {
        bool ok = false;
        const double numero = expr.toDouble(&ok);
        return ok ? FormataNumero(numero, Formato) : QString();
    }
    if (const auto numero = Regional().TextoParaNumero(expr.toString()))
        return FormataNumero(*numero, Formato);
    const auto data = ComoData(expr);
    return data ? FormataData(*data, Formato) : QString();
}

}  // namespace core
