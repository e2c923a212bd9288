// A look-up scoped by several fields of the form: each of its queries binds the fields' numbers
// in the order of its conditions, after the code or prefix, and keeps its fixed condition too.
#include <gtest/gtest.h>

#include "forms/pattern/Construtores.h"
#include "forms/pattern/SqlTabela.h"

using namespace forms;

TEST(SqlTabelaEscopo, EveryQueryKeepsToEachConditionInOrder) {
    const Consulta q = ComCondicao(
        Dentro(ConsultaTabela("CodAtributo", "Atributo", "CodAtributo", "NomeAtributo", true, 40),
               {"CodSistema", "CodRotina"}),
        "NomeAtributo <> ''");
    const QVariantList escopo{qint64(40), qint64(102)};
    const Comando d = SqlTabela::Descricao(q, 4, escopo);
    EXPECT_EQ(d.Sql.toStdString(),
              "Select NomeAtributo From Atributo Where CodAtributo = ? And CodSistema = ? And "
              "CodRotina = ? And (NomeAtributo <> '')");
    EXPECT_EQ(d.Parametros, (QVariantList{4, qint64(40), qint64(102)}));
    const Comando c = SqlTabela::Codigo(q, 4, escopo);
    EXPECT_EQ(c.Parametros, (QVariantList{4, qint64(40), qint64(102)}));
    EXPECT_TRUE(c.Sql.contains("CodSistema = ? And CodRotina = ?"));
    const Comando b = SqlTabela::Busca(q, "Mo'", escopo);
    EXPECT_EQ(b.Sql.toStdString(),
              "Select Distinct CodAtributo, NomeAtributo From Atributo Where NomeAtributo Like ? "
              "And CodSistema = ? And CodRotina = ? And (NomeAtributo <> '') Order By "
              "NomeAtributo");
    EXPECT_EQ(b.Parametros, (QVariantList{"Mo'%", qint64(40), qint64(102)}));
    // No values: no condition (a form that has no scope to give).
    EXPECT_EQ(SqlTabela::Descricao(q, 4, {}).Parametros, QVariantList{4});
}
