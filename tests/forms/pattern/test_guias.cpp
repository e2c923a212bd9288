// The tabbed record layout: frames as pages of a tab control, Tab running through the page in
// front, the page of a field reached otherwise brought forward.
#include <QTest>

#include "forms/pattern/Construtores.h"
#include "forms/pattern/FormularioPadrao.h"
#include "platform/ui/Control.h"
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

TEST_F(GuiasTest, TabStaysOnThePageInFrontAndFocusBringsAPageForward) {
    Abre<FormularioPadrao>(std::make_unique<FormularioPadrao>(DefinicaoPecas()));
    EXPECT_EQ(form->Definicao().Valida(&con), "");
    testsupport::showActive(*form);
    platform::ui::TabControl* guias = form->sstGuias();
    ASSERT_NE(guias, nullptr);
    ASSERT_EQ(guias->tabs(), 2);
    EXPECT_EQ(guias->tabCaption(1), "Estoque");
    auto naVista = [&](int m) { return form->fmeFrames(m)->x() >= 0; };
    EXPECT_TRUE(naVista(0));
    EXPECT_FALSE(naVista(1));

    form->cmdBotoes_Click(BotaoIncluir);
    testsupport::type(*form->txtCampos(1), "Parafuso");
    testsupport::tabOut(*form->txtCampos(1));  // the stock page stays behind
    EXPECT_EQ(guias->tab(), 0);
    EXPECT_FALSE(form->txtCampos(2)->hasFocus());
    EXPECT_FALSE(platform::ui::tabStop(*form->txtCampos(2)));

    form->txtCampos(2)->setFocus();  // reached otherwise: its page comes forward
    EXPECT_EQ(guias->tab(), 1);
    EXPECT_TRUE(naVista(1));
    EXPECT_FALSE(naVista(0));
    EXPECT_TRUE(platform::ui::tabStop(*form->txtCampos(2)));
    EXPECT_FALSE(platform::ui::tabStop(*form->txtCampos(1)));
    testsupport::type(*form->txtCampos(2), "40");
    form->cmdBotoes_Click(BotaoConfirmar);
    EXPECT_EQ(form->Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT Nome || ':' || Qtd FROM Peca").toString(), "Parafuso:40");
}

}  // namespace
