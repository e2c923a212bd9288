#include <gtest/gtest.h>

#include <QTest>

#include "core/modCombos.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/UiTestSupport.h"
#include "support/CoreFixture.h"

using namespace core;
using platform::db::Resultset;
using platform::ui::ComboBox;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

class Combos : public testsupport::CoreTest {
protected:
    // Rows (code, text) in this order, read back as a look-up reads them; a null QVariant
    // stands for a null column.
    std::unique_ptr<Resultset> Linhas(const QList<std::pair<QVariant, QVariant>>& linhas) {
        // Codes of any kind in one column: the embedded engine's columns take them as they
        // come; the server's codes are text.
        exec(testsupport::onServer()
                 ? "CREATE TABLE IF NOT EXISTS Itens (Ordem INTEGER PRIMARY KEY, Codigo TEXT, "
                   "Nome TEXT)"
                 : "CREATE TABLE IF NOT EXISTS Itens (Ordem INTEGER PRIMARY KEY, Codigo, Nome "
                   "TEXT)");
        exec("DELETE FROM Itens");
        int ordem = 0;
        for (const auto& [codigo, nome] : linhas)
            exec("INSERT INTO Itens (Ordem, Codigo, Nome) VALUES (?, ?, ?)",
                 {++ordem, codigo, nome});
        auto rs = con.openResultset("SELECT Codigo, Nome FROM Itens ORDER BY Ordem");
        EXPECT_TRUE(rs) << lastError().toStdString();
        return rs;
    }

    static QStringList Textos(const ComboBox& combo) {
        QStringList textos;
        for (int i = 0; i < combo.listCount(); ++i) textos << combo.list(i);
        return textos;
    }

    static QStringList Entradas(const ColecaoChaves& colecao) {
        QStringList entradas;
        for (const EntradaChave& e : colecao.Entradas())
            entradas << QStringLiteral("%1@%2").arg(e.Codigo).arg(e.Posicao);
        return entradas;
    }

    // Checks that the collection and the data words agree, position by position.
    static void Coerente(const ComboBox& combo, const ColecaoChaves& colecao) {
        ASSERT_EQ(colecao.Count(), combo.listCount());
        for (int p = 0; p < combo.listCount(); ++p)
            EXPECT_EQ(PesqColNr(colecao, PesqColIt(colecao, p + 1)), p);
    }

    ComboBox combo{nullptr, ComboBox::DropDownList};
    ColecaoChaves colecao;
};

}  // namespace

TEST_F(Combos, LoadTabFillsRowsAndKeysAndSelectsNothing) {
    combo.addItem("antiga");
    colecao.Adiciona("velho", 0);
    const ColecaoChaves anterior = colecao;

    auto rs = Linhas({{"A  ", " Ativo "}, {2, "Dois"}, {"ção", QVariant()}});
    LoadTab(*rs, combo, colecao);

    EXPECT_EQ(Textos(combo), (QStringList{"Ativo", "Dois", ""}));
    EXPECT_EQ(Entradas(colecao), (QStringList{"A@0", "2@1", "ção@2"}));
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_TRUE(rs->isEof());
    EXPECT_EQ(anterior.Count(), 1) << "the fill replaces the collection, not the old one";
    Coerente(combo, colecao);
}

struct Pesquisa {
    QString chave;
    bool pesqCol;
    int pesqColNr;
};

TEST_F(Combos, LookupsTrimBlanksAndOnlyPesqColMindsLetterCase) {
    auto rs = Linhas({{"A  ", "Ativo"}, {"ção", "Ação"}, {"Bx", "Baixado"}});
    LoadTab(*rs, combo, colecao);

    for (const Pesquisa& p :
         {Pesquisa{" A ", true, 0}, Pesquisa{"a", false, 0}, Pesquisa{"ÇÃO", false, 1},
          Pesquisa{"ção", true, 1}, Pesquisa{"bx", false, 2}, Pesquisa{"Bx", true, 2},
          Pesquisa{"B", false, -1}, Pesquisa{"", false, -1}}) {
        SCOPED_TRACE(p.chave.toStdString());
        EXPECT_EQ(PesqCol(colecao, p.chave), p.pesqCol);
        EXPECT_EQ(PesqColNr(colecao, p.chave), p.pesqColNr);
    }
    EXPECT_EQ(PesqColIt(colecao, 1), "A");
    EXPECT_EQ(PesqColIt(colecao, 3), "Bx");
    EXPECT_EQ(PesqColIt(colecao, 0), "") << "no row selected";
    EXPECT_EQ(PesqColIt(colecao, 4), "");
}

TEST_F(Combos, SortedListKeepsCodesWithTheirRows) {
    DefineListaOrdenada(combo, true);
    auto rs = Linhas({{1, "Zeta"}, {2, "alfa"}, {3, "Beta"}});
    LoadTab(*rs, combo, colecao);

    EXPECT_EQ(Textos(combo), (QStringList{"alfa", "Beta", "Zeta"}));
    EXPECT_EQ(Entradas(colecao), (QStringList{"2@0", "3@1", "1@2"}));
    EXPECT_EQ(PesqColNr(colecao, "1"), 2);
    EXPECT_EQ(PesqColIt(colecao, 1), "2");
    Coerente(combo, colecao);
}

TEST_F(Combos, EmptyResultSetEmptiesTheField) {
    combo.addItem("antiga");
    combo.setListIndex(0);
    auto rs = Linhas({});
    LoadTab(*rs, combo, colecao);
    EXPECT_EQ(combo.listCount(), 0);
    EXPECT_EQ(colecao.Count(), 0);
    EXPECT_EQ(combo.listIndex(), -1);
}

TEST_F(Combos, LoadTabStopsAtARepeatedCodeAndSaysSo) {
    dialogs.answerMessage(MsgAnswer::Ok, "(457) Esta chave já está associada");
    auto rs = Linhas({{"A", "Ativo"}, {"I", "Inativo"}, {"a", "ativo de novo"}, {"X", "Xis"}});
    LoadTab(*rs, combo, colecao);

    EXPECT_EQ(dialogs.last().icon, 48);
    EXPECT_EQ(Textos(combo), (QStringList{"Ativo", "Inativo", "ativo de novo", "Xis"}));
    EXPECT_EQ(Entradas(colecao), (QStringList{"A@0", "I@1"}));
}

TEST_F(Combos, LoadTabStopsAtANullCode) {
    dialogs.answerMessage(MsgAnswer::Ok, "(94) Uso inválido de Null");
    auto rs = Linhas({{"A", "Ativo"}, {QVariant(), "Sem código"}, {"X", "Xis"}});
    LoadTab(*rs, combo, colecao);
    EXPECT_EQ(Textos(combo), (QStringList{"Ativo"}));
    EXPECT_EQ(colecao.Count(), 0);
}

TEST_F(Combos, FillFromAClosedResultSetIsReported) {
    dialogs.answerMessage(MsgAnswer::Ok, "não está aberto");
    auto rs = Linhas({{"A", "Ativo"}});
    rs->close();
    LoadTab(*rs, combo, colecao);
    EXPECT_EQ(combo.listCount(), 0);
}

TEST_F(Combos, MoreRowsThanSixteenBitsHoldFails) {
    exec("CREATE TABLE Muitos (Codigo INTEGER PRIMARY KEY)");
    exec(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 32768) "
        "INSERT INTO Muitos SELECT i FROM n");
    dialogs.answerMessage(MsgAnswer::Ok, "(6) Estouro");
    auto rs = con.openResultset("SELECT Codigo, Codigo FROM Muitos ORDER BY Codigo");
    ASSERT_TRUE(rs);
    LoadTab(*rs, combo, colecao);
    EXPECT_EQ(combo.listCount(), 32767);
}

TEST_F(Combos, LoadTab2ReadsAtMostItsRowsAndDropsRepeatedCodes) {
    auto rs = Linhas({{1, "Um"}, {2, "Dois"}, {3, "Três"}});
    LoadTab2(*rs, combo, colecao, 1);
    EXPECT_EQ(Textos(combo), (QStringList{"Um"}));
    EXPECT_FALSE(rs->isEof());
    EXPECT_EQ(rs->value(0).toInt(), 2) << "left after the last row it read";

    rs = Linhas(
        {{1, "Um"}, {2, "Dois"}, {"2 ", "Dois de novo"}, {3, "Três"}, {"x", "xis"}, {"X", "XIS"}});
    LoadTab2(*rs, combo, colecao, 100);
    EXPECT_EQ(Textos(combo), (QStringList{"Um", "Dois", "Três", "xis"}));
    EXPECT_EQ(Entradas(colecao), (QStringList{"1@0", "2@1", "3@2", "x@3"}));
    EXPECT_EQ(combo.listIndex(), -1);
    Coerente(combo, colecao);
}

TEST_F(Combos, LoadTab2KeepsAnOpenDropDownOpen) {
    combo.addItem("antiga");
    ASSERT_TRUE(uitest::showActive(combo));
    EXPECT_TRUE(BaixaCombo(combo));
    ASSERT_TRUE(ComboBaixado(combo));
    auto rs = Linhas({{1, "Um"}, {2, "Dois"}});
    LoadTab2(*rs, combo, colecao, 10);
    EXPECT_TRUE(ComboBaixado(combo));
    EXPECT_EQ(combo.listCount(), 2);
    EXPECT_TRUE(SobeCombo(combo));
    EXPECT_FALSE(ComboBaixado(combo));

    // Closed before the fill, closed after.
    rs = Linhas({{1, "Um"}});
    LoadTab2(*rs, combo, colecao, 10);
    EXPECT_FALSE(ComboBaixado(combo));
}

TEST_F(Combos, LoadTab3PutsTheLeadingRowFirst) {
    auto rs =
        Linhas({{"A", "Ativo"}, {"0", "Zero repetido"}, {"a", "ativo repetido"}, {"I", "Inativo"}});
    LoadTab3(*rs, combo, colecao, " 0 ", " (Todos) ");
    EXPECT_EQ(Textos(combo), (QStringList{"(Todos)", "Ativo", "Inativo"}));
    EXPECT_EQ(Entradas(colecao), (QStringList{"0@0", "A@1", "I@2"}));
    EXPECT_TRUE(dialogs.shown().isEmpty());
    Coerente(combo, colecao);
}

struct CasoLista {
    QString lista;
    QStringList textos;
    QStringList codigos;
};

class CodeList : public Combos, public testing::WithParamInterface<CasoLista> {};

TEST_P(CodeList, LoadTabStrReadsCodeAndTextPairs) {
    const CasoLista& c = GetParam();
    combo.addItem("antiga");
    LoadTabStr(combo, colecao, c.lista);
    EXPECT_EQ(Textos(combo), c.textos);
    QStringList codigos;
    for (int i = 1; i <= colecao.Count(); ++i) codigos << PesqColIt(colecao, i);
    EXPECT_EQ(codigos, c.codigos);
    EXPECT_EQ(combo.listIndex(), -1);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CodeList,
    testing::Values(CasoLista{"A=Ativo;I=Inativo", {"Ativo", "Inativo"}, {"A", "I"}},
                    CasoLista{"S=Sim;N=Não;", {"Sim", "Não"}, {"S", "N"}},
                    CasoLista{" P = Pagamento ;C=Cobrança;A=Ambos",
                              {"Pagamento", "Cobrança", "Ambos"},
                              {"P", "C", "A"}},
                    CasoLista{"", {}, {}}, CasoLista{"Ativo", {}, {}},
                    // An entry without "=" ends the reading.
                    CasoLista{"A=Ativo;Inativo", {"Ativo"}, {"A"}},
                    // A ";" before the first "=": all after the "=" is the text.
                    CasoLista{"X;A=Ativo;B=Baixa", {"Ativo;B=Baixa"}, {"X;A"}}));

TEST_F(Combos, LoadTabStrRefusesARepeatedCode) {
    dialogs.answerMessage(MsgAnswer::Ok, "(457)");
    LoadTabStr(combo, colecao, "A=Ativo;I=Inativo;a=Outro");
    EXPECT_EQ(combo.listCount(), 3);
    EXPECT_EQ(Entradas(colecao), (QStringList{"A@0", "I@1"}));
}

TEST_F(Combos, LimitaTextoComboLimitsWhatIsTyped) {
    ComboBox editavel;
    EXPECT_EQ(LimitaTextoCombo(editavel, 5), 1);
    ASSERT_TRUE(uitest::showActive(editavel));
    QTest::keyClicks(&editavel, "Cobrancas");
    EXPECT_EQ(editavel.text(), "Cobra");
}
