#include "forms/pattern/SqlTabela.h"

#include <cmath>

#include "core/modConversao.h"

namespace forms {

namespace {

// "a = ? And b = ?"
QString Iguais(const QStringList& colunas) {
    QStringList partes;
    for (const QString& c : colunas) partes << c + QStringLiteral(" = ?");
    return partes.join(QStringLiteral(" And "));
}

QStringList Colunas(const DefinicaoFormulario& d, const QList<int>& campos) {
    QStringList colunas;
    for (int f : campos) colunas << d.Campos[f].Coluna;
    return colunas;
}
QStringList ColunasChave(const DefinicaoFormulario& d) { return Colunas(d, d.CamposChave); }

void Condicao(const Consulta& q, const QVariantList& condicao, Comando& c) {
    for (int n = 0; n < q.Condicoes.size() && n < condicao.size(); ++n) {
        c.Sql += QStringLiteral(" And ") + q.Condicoes[n].Coluna + QStringLiteral(" = ?");
        c.Parametros << condicao[n];
    }
}

void CondicaoFixa(const Consulta& q, Comando& c) {
    if (!q.CondicaoFixa.isEmpty()) c.Sql += QStringLiteral(" And (") + q.CondicaoFixa + u')';
}

QString TodaConsulta(const Consulta& q) {
    return QStringLiteral("Select Distinct ") + q.ColunaCodigo + QStringLiteral(", ") +
           q.ColunaDescricao + QStringLiteral(" From ") + q.Tabela;
}

QString CodigoEDescricao(const Consulta& q) { return TodaConsulta(q) + QStringLiteral(" Where "); }

// The rows dated on or after the date typed, bound; text that is no date asks only for a date
// (the earliest rows, on either engine), never compares the column with text.
Comando BuscaPorData(const Consulta& q, const QString& prefixo) {
    const QVariant data = core::ParaData(prefixo);
    if (!data.isValid() || data.isNull())
        return {CodigoEDescricao(q) + q.ColunaDescricao + QStringLiteral(" Is Not Null"), {}};
    return {CodigoEDescricao(q) + q.ColunaDescricao + QStringLiteral(" >= ?"), {data.toDate()}};
}

}  // namespace

QString SqlTabela::Principal(const QString& ligacao, const QString& filtro,
                             const QString& ordem) const {
    // The caller's link first, the typed filter, and the form's fixed condition last.
    QStringList condicoes;
    for (const QString& c : {ligacao, filtro, def_.QueryExtra})
        if (!c.trimmed().isEmpty()) condicoes << c;
    QString q = def_.ListaSelecao() + QStringLiteral(" From ") + def_.Tabela;
    for (int i = 0; i < condicoes.size(); ++i) {
        q += i == 0 ? QStringLiteral(" Where ") : QStringLiteral(" And ");
        // The last piece keeps its blanks (the filter's ends in one, before the order).
        q += i + 1 < condicoes.size() ? condicoes[i].trimmed() : condicoes[i];
    }
    return q + ordem;
}

Comando SqlTabela::ContaChave(const QVariantList& chave) const {
    return {QStringLiteral("Select Count(*) As Num From ") + def_.Tabela +
                QStringLiteral(" Where ") + Iguais(Colunas(def_, def_.CamposChavePrimaria)) +
                QLatin1Char(' '),
            chave};
}

Comando SqlTabela::ContaLinha(const QVariantList& valores) const {
    return {QStringLiteral("Select Count(*) As Num From ") + def_.Tabela +
                QStringLiteral(" Where ") + Iguais(def_.ColunasLinha),
            valores};
}

QString SqlTabela::MaiorMaisUm(int campo, const QString& ligacao) const {
    QString sql = QStringLiteral("Select Max(") + def_.Campos[campo].Coluna +
                  QStringLiteral(") + 1 As Num From ") + def_.Tabela;
    if (!ligacao.isEmpty()) sql += QStringLiteral(" Where ") + ligacao + QLatin1Char(' ');
    return sql;
}

Comando SqlTabela::OutroComValor(int campo, const QVariant& valor,
                                 const std::optional<QVariantList>& chaveAtual) const {
    const QString& coluna = def_.Campos[campo].Coluna;
    Comando c{QStringLiteral("Select ") + coluna + QStringLiteral(" From ") + def_.Tabela +
                  QStringLiteral(" Where ") + coluna + QStringLiteral(" = ?"),
              {valor}};
    if (chaveAtual) {
        c.Sql += QStringLiteral(" And Not (") + Iguais(ColunasChave(def_)) + QLatin1Char(')');
        c.Parametros << *chaveAtual;
    }
    return c;
}

QList<Comando> SqlTabela::ExcluiDependentes(const QVariantList& chave) const {
    QList<Comando> comandos;
    for (const Dependente& d : def_.Dependentes)
        comandos << Comando{QStringLiteral("Delete From ") + d.Tabela + QStringLiteral(" Where ") +
                                Iguais(d.Colunas),
                            chave.mid(0, d.Colunas.size())};
    return comandos;
}

Comando SqlTabela::Descricao(const Consulta& q, const QVariant& codigo,
                             const QVariantList& condicao) {
    Comando c{QStringLiteral("Select ") + q.ColunaDescricao + QStringLiteral(" From ") + q.Tabela +
                  QStringLiteral(" Where ") + q.ColunaCodigo,
              {}};
    if (codigo.isNull()) {
        c.Sql += QStringLiteral(" Is Null");
    } else {
        c.Sql += QStringLiteral(" = ?");
        c.Parametros << codigo;
    }
    Condicao(q, condicao, c);
    CondicaoFixa(q, c);
    return c;
}

Comando SqlTabela::Codigo(const Consulta& q, const QVariant& codigo, const QVariantList& condicao) {
    Comando c{CodigoEDescricao(q) + q.ColunaCodigo + QStringLiteral(" = ?"), {codigo}};
    Condicao(q, condicao, c);
    CondicaoFixa(q, c);
    return c;
}

Comando SqlTabela::Busca(const Consulta& q, const QString& prefixo, const QVariantList& condicao) {
    Comando c{CodigoEDescricao(q) + q.ColunaDescricao, {}};
    if (q.BuscaData) {
        c = BuscaPorData(q, prefixo);
    } else if (q.BuscaNumerica) {
        // Only a number reaches the statement, bound: text that is none counts as its leading
        // number, or 0.
        const double numero = core::ParaDbl(prefixo);
        c.Sql += QStringLiteral(" >= ?");
        c.Parametros << (std::isfinite(numero) ? numero : 0.0);
    } else {
        c.Sql += QStringLiteral(" Like ?");
        c.Parametros << prefixo + QLatin1Char('%');
    }
    Condicao(q, condicao, c);
    CondicaoFixa(q, c);
    c.Sql += QStringLiteral(" Order By ") + q.ColunaDescricao;
    return c;
}

QString SqlTabela::Lista(const Consulta& q) {
    QString sql = TodaConsulta(q);
    if (!q.CondicaoFixa.isEmpty()) sql += QStringLiteral(" Where ") + q.CondicaoFixa;
    return sql + QStringLiteral(" Order By ") + q.ColunaDescricao;
}

}  // namespace forms
