// The routines form: its name filter and the public Confirmar while browsing; the codes it
// never shows still answer for the row on screen.
#include <QTest>

#include "SistemaFixture.h"
#include "forms/system/frmRotina.h"
#include "support/FormDriver.h"

using namespace forms;
using namespace testsupport;

namespace {

class RotinaFormTest : public SistemaTest {
protected:
    void SetUp() override {
        SistemaTest::SetUp();
        exec("INSERT INTO Sistema VALUES (40, 'ZETA')");
        exec(
            "INSERT INTO Rotina VALUES (40, 1, 'ZZ Alfa'), (40, 2, 'ZZ Beta'), "
            "(40, 3, 'ZZ D''Água'), (40, 4, NULL)");
    }
};

TEST_F(RotinaFormTest, NameFilter) {
    const int todas = Valor("SELECT Count(*) FROM Rotina").toInt();
    struct Caso {
        const char* nome;
        int linhas;
        const char* legenda;  // after "Rotinas (", "" for the count alone
    };
    const Caso casos[] = {
        {"zz*", 3, ""},
        {"ZZ ?eta", 1, ""},
        {"zz d'*", 1, ""},
        {"-", 1, ""},
        {"QQ*", 0, "Filtro Ativado - Nenhum registro foi selecionado) "},
        {"", todas, ""},
    };
    auto& f = Abre<frmRotina>();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Clica(BotaoFiltrar);
        ASSERT_EQ(f.Rotina(), Filtra);
        EXPECT_TRUE(txt(2).hasFocus());
        EXPECT_FALSE(txt(0).isVisible());
        EXPECT_FALSE(txt(1).isVisible());
        retype(txt(2), c.nome);
        Clica(BotaoConfirmar);
        ASSERT_EQ(f.Rotina(), Paginacao);
        EXPECT_EQ(f.ResultadoPrincipal()->rowCount(), c.linhas);
        const QString estado = *c.nome ? "Filtro Ativado - " : "Filtro Desligado - ";
        const QString legenda =
            *c.legenda ? QString::fromUtf8(c.legenda)
                       : estado + QString::number(c.linhas) +
                             (c.linhas > 1 ? " registros selecionados)" : " registro selecionado)");
        EXPECT_EQ(f.caption(), "Rotinas (" + legenda);
    }
}

// Confirmar while browsing reloads the grid with the query in force and drops the count from
// the caption; the hidden codes are the key of the row under the marker.
TEST_F(RotinaFormTest, ConfirmarWhileBrowsingAndTheHiddenKey) {
    auto& f = Abre<frmRotina>();
    Clica(BotaoFiltrar);
    retype(txt(2), "zz*");
    Clica(BotaoConfirmar);
    ASSERT_EQ(f.caption(), "Rotinas (Filtro Ativado - 3 registros selecionados)");
    ClicaLinha(2);
    EXPECT_EQ(f.PegaChave(0), "40");
    EXPECT_EQ(f.PegaChave(1), "2");
    EXPECT_EQ(f.PegaCampo(2), "ZZ Beta");

    f.Confirmar();
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(f.caption(), "Rotinas (Filtro Ativado)");
    // The page starts again at the row on screen.
    EXPECT_EQ(Coluna(), (QStringList{"ZZ Beta", "ZZ D'Água"}));
    EXPECT_EQ(f.PegaChave(1), "2");
    EXPECT_TRUE(f.cmdBotoes(BotaoFiltrar)->isEnabled());
    EXPECT_FALSE(f.cmdBotoes(BotaoConfirmar)->isEnabled());
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
