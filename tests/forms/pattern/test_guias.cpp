// The tabbed record layout: frames as pages under a tab strip, the page of the field the
// operator reaches shown.
#include <QTabBar>
#include <QTest>

#include "forms/pattern/Construtores.h"
#include "forms/pattern/FormularioPadrao.h"
#include "support/FormularioFixture.h"

using namespace forms;

namespace {

DefinicaoFormulario DefinicaoPecas() {
    DefinicaoFormulario d = DefinicaoRegistro("Peças", "frmPecas", "Peca", 29, 8000, 4000);
    d.leiaute = Leiaute::RegistroGuias;
    d.PainelCampos = {0, 0, 7000, 2500};
    d.ColunasChave = {"IdPeca"};
    d.estrategia = EstrategiaChave::MaiorMaisUm;
    d.Molduras = {{"Geral", -1, {60, 400, 6800, 1500}, true},
                  {"Estoque", -1, {60, 400, 6800, 1500}, true}};
    d.Campos << Faixa(Em(CampoInteiro("IdPeca", "Peça", 5), {1500, 200, 600}, 0), 1, 32767)
             << Obrigatorio(
                    Em(CampoTexto("Nome", "Nome", Familia::Carac, 30), {1500, 600, 3000}, 0))
             << Em(CampoInteiro("Qtd", "Quantidade", 5), {1500, 200, 600}, 1);
    return d;
}

class GuiasTest : public testsupport::FormularioTest<> {
protected:
    void SetUp() override {
        FormularioTest::SetUp();
        exec("CREATE TABLE Peca (IdPeca INTEGER PRIMARY KEY, Nome VARCHAR(30), Qtd INTEGER)");
    }
};

TEST_F(GuiasTest, TheFieldReachedShowsItsPage) {
    Abre<FormularioPadrao>(std::make_unique<FormularioPadrao>(DefinicaoPecas()));
    EXPECT_EQ(form->Definicao().Valida(&con), "");
    testsupport::showActive(*form);
    QTabBar* guias = form->sstGuias();
    ASSERT_NE(guias, nullptr);
    ASSERT_EQ(guias->count(), 2);
    EXPECT_EQ(guias->tabText(1), "Estoque");
    auto naVista = [&](int m) { return form->fmeFrames(m)->x() >= 0; };
    EXPECT_TRUE(naVista(0));
    EXPECT_FALSE(naVista(1));

    form->cmdBotoes_Click(BotaoIncluir);
    testsupport::type(*form->txtCampos(1), "Parafuso");
    testsupport::tabOut(*form->txtCampos(1));  // on to the stock page
    EXPECT_EQ(guias->currentIndex(), 1);
    EXPECT_TRUE(naVista(1));
    EXPECT_FALSE(naVista(0));
    testsupport::type(*form->txtCampos(2), "40");
    form->cmdBotoes_Click(BotaoConfirmar);
    EXPECT_EQ(form->Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT Nome || ':' || Qtd FROM Peca").toString(), "Parafuso:40");
}

}  // namespace
