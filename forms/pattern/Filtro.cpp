#include "forms/pattern/Filtro.h"

#include <QRegularExpression>

#include "core/modConversao.h"
#include "platform/db/SqlLiterals.h"

namespace forms {

namespace {

bool NumeroValido(const QString& v, bool inteiro) {
    static const QRegularExpression reInteiro(QStringLiteral("^-?\\d+$"));
    static const QRegularExpression reNumero(QStringLiteral("^-?\\d+(\\.\\d+)?$"));
    return (inteiro ? reInteiro : reNumero).match(v).hasMatch();
}

}  // namespace

bool MontadorFiltro::Adiciona(const QString& coluna, TipoFiltro tipo, LadoFiltro lado,
                              const QString& valor) {
    const QString ref = QStringLiteral("{%1.%2}").arg(tabela_, coluna);
    const bool nulo = valor == QStringLiteral("-");
    if (tipo == TipoFiltro::Texto) {
        const QString t = valor.trimmed();
        if (t.isEmpty()) return true;
        if (nulo) {
            sql_ += coluna + QStringLiteral(" Is Null And ");
            formula_ += QStringLiteral(" IsNull(") + ref + QStringLiteral(") And ");
            return true;
        }
        QString padraoFormula = t;
        padraoFormula.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        sql_ += coluna + QStringLiteral(" Like ") + platform::db::sqlText(core::TrocaCoringas(t)) +
                QStringLiteral(" And ");
        formula_ += ref + QStringLiteral(" Like \"") + padraoFormula + QStringLiteral("\" And ");
        return true;
    }
    if (valor.trimmed().isEmpty()) return true;

    const QString op = lado == LadoFiltro::Final     ? QStringLiteral(" <= ")
                       : lado == LadoFiltro::Inicial ? QStringLiteral(" >= ")
                                                     : QStringLiteral(" = ");
    if (tipo == TipoFiltro::Data) {
        if (nulo) {
            sql_ += coluna + QStringLiteral(" Is Null And ");
            formula_ += QStringLiteral("IsNull(") + ref + QStringLiteral(") And ");
            return true;
        }
        const QVariant data = core::ParaData(valor);
        if (!data.isValid() || data.isNull()) return false;
        sql_ += coluna + op + core::ParaSQLFmtData(data) + QStringLiteral(" And ");
        formula_ += ref + op + core::ParaRPTFmtData(data) + QStringLiteral(" And ");
        return true;
    }

    // Integer and decimal numbers: "-" asks for an empty value or one on the box's side of 0.
    if (nulo) {
        const QString lim =
            lado == LadoFiltro::Final ? QStringLiteral(" <= 0") : QStringLiteral(" >= 0");
        sql_ += QStringLiteral("(%1 Is Null Or %1%2) And ").arg(coluna, lim);
        formula_ += QStringLiteral("(IsNull(%1) Or %1%2) And ").arg(ref, lim);
        return true;
    }
    const QString v =
        tipo == TipoFiltro::Numero ? core::VirgParaPonto(valor.trimmed()) : valor.trimmed();
    if (!NumeroValido(v, tipo == TipoFiltro::Inteiro)) return false;
    sql_ += coluna + op + v + QStringLiteral(" And ");
    formula_ += ref + op + v + QStringLiteral(" And ");
    return true;
}

QString MontadorFiltro::Condicao() const { return sql_.isEmpty() ? QString() : sql_.chopped(4); }

QString MontadorFiltro::Formula() const {
    return formula_.isEmpty() ? QString() : formula_.chopped(4);
}

QString MontadorFiltro::TextoFiltro(const QString& formula) {
    QString sem = formula;
    sem.remove(QLatin1Char('"'));
    return QLatin1Char('"') + sem + QLatin1Char('"');
}

}  // namespace forms
