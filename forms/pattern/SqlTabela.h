#pragma once

// Every SQL text a maintenance form sends about its table and look-ups, in one place: the main
// query, the key check, the unique check, the highest + 1, the delete of the rows that belong to
// a row, and the look-ups' description, code and search queries. Values reach the database as
// bound parameters; only names from the definition are written into the text.
#include <QString>
#include <QVariantList>
#include <optional>

#include "forms/pattern/DefinicaoFormulario.h"

namespace forms {

struct Comando {
    QString Sql;
    QVariantList Parametros;
};

class SqlTabela {
public:
    explicit SqlTabela(const DefinicaoFormulario& definicao) : def_(definicao) {}

    // The select list, the table, the link to the caller, the filter (each "" for none) and the
    // form's fixed condition, and the order (" Order By ...", or "").
    QString Principal(const QString& ligacao, const QString& filtro, const QString& ordem) const;
    // How many rows hold the table's own key (CamposChavePrimaria), its values in key order.
    Comando ContaChave(const QVariantList& chave) const;
    // How many rows hold these values in the row-naming columns (ColunasLinha), in their order.
    Comando ContaLinha(const QVariantList& valores) const;
    // The highest value of the key field plus one, within the caller's rows.
    QString MaiorMaisUm(int campo, const QString& ligacao) const;
    // A row other than the one with key chaveAtual (none: any row) holding the field's value.
    Comando OutroComValor(int campo, const QVariant& valor,
                          const std::optional<QVariantList>& chaveAtual) const;
    // The deletes of the rows that belong to the row with the key.
    QList<Comando> ExcluiDependentes(const QVariantList& chave) const;

    // A look-up's description of a code (Null: the rows without code), within its conditions
    // (the values in the order of Condicoes; none given, no condition).
    static Comando Descricao(const Consulta& q, const QVariant& codigo,
                             const QVariantList& condicao);
    // A look-up's code and description rows for one code, or for descriptions that begin
    // with a prefix (a numeric search: that are at least its number), in description order.
    // Every one of them keeps to the look-up's fixed condition.
    static Comando Codigo(const Consulta& q, const QVariant& codigo, const QVariantList& condicao);
    static Comando Busca(const Consulta& q, const QString& prefixo, const QVariantList& condicao);
    // A look-up's whole table, code and description, in description order.
    static QString Lista(const Consulta& q);

private:
    const DefinicaoFormulario& def_;
};

}  // namespace forms
