// The dependants of the member on the caller's screen: numbered within the member, the number
// taken again when another workstation took it, the member's key kept whole.
#include "CooperadoFixture.h"
#include "forms/members/frmCADDependente.h"
#include "support/FormularioFixture.h"

using namespace forms;
using testsupport::FormularioTest;

namespace {

class DependenteTest : public FormularioTest<frmCADDependente> {
protected:
    void SetUp() override {
        FormularioTest::SetUp();
        exec("INSERT INTO TABDependente VALUES (1, 'FILHO'), (2, 'CONJUGE')");
    }

    frmCADDependente& AbreDoMembro(const QString& chave) {
        auto& f = Abre<frmCADDependente>();
        membro.chave = chave;
        f.Exibir(&membro);
        return f;
    }

    // A dependant typed as the operator does, then confirmed.
    void Preenche(const QString& tipo, const QString& nome) {
        testsupport::retype(txt(2), tipo);
        testsupport::retype(txt(3), nome);
        testsupport::retype(txt(4), "01/02/2010");
        testsupport::retype(txt(5), "");
    }

    bool Visivel(int botao) { return form->cmdBotoes(botao)->isVisible(); }

    testsupport::ChamadorCooperado membro;
};

}  // namespace

TEST_F(DependenteTest, FirstDependantOfAMemberWithALongKeyIsNumberedOneAndKeepsTheWholeKey) {
    auto& f = AbreDoMembro("1234567");
    // Nothing yet: the older toolbar hides what cannot be done.
    EXPECT_TRUE(Visivel(BotaoIncluir));
    EXPECT_FALSE(Visivel(BotaoAlterar));
    EXPECT_FALSE(Visivel(BotaoPrimeiro));
    EXPECT_FALSE(f.cmdBotoes(BotaoCopiar));
    EXPECT_FALSE(f.cmdBotoes(BotaoImprimir));

    Clica(BotaoIncluir);
    EXPECT_EQ(f.PegaCampo(1), "1");
    EXPECT_EQ(f.PegaCampo(0), "1234567");
    EXPECT_FALSE(txt(0).isVisible());
    Preenche("1", "ana souza");
    EXPECT_EQ(f.cmbTabelas(0)->text(), "FILHO");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT Nome FROM CADDependente WHERE IdCooperado = 1234567 AND "
                    "IdDependente = 1")
                  .toString(),
              "ANA SOUZA");
    EXPECT_TRUE(Valor("SELECT DataValidadeIr FROM CADDependente").isNull());
    EXPECT_TRUE(Visivel(BotaoAlterar));
}

TEST_F(DependenteTest, NumberTakenMeanwhileIsTakenAgainAndTold) {
    exec("INSERT INTO CADDependente (IdCooperado, IdDependente, Nome) VALUES (7, 1, 'A')");
    auto& f = AbreDoMembro("7");
    Clica(BotaoIncluir);
    ASSERT_EQ(f.PegaCampo(1), "2");
    Preenche("2", "BIA");
    // Another workstation saves number 2 for the same member first.
    auto outra = otherConnection();
    ASSERT_TRUE(outra.execute(
        "INSERT INTO CADDependente (IdCooperado, IdDependente, Nome) VALUES (7, 2, 'OUTRA')"));
    dialogs.answerMessage(platform::ui::MsgAnswer::Ok,
                          "O conteúdo campo Id Dependente foi alterado para: 3");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT Nome FROM CADDependente WHERE IdCooperado = 7 AND IdDependente = 3")
                  .toString(),
              "BIA");
    EXPECT_EQ(Valor("SELECT Nome FROM CADDependente WHERE IdCooperado = 7 AND IdDependente = 2")
                  .toString(),
              "OUTRA");
}

TEST_F(DependenteTest, KindMustBeChosenFromTheList) {
    AbreDoMembro("7");
    Clica(BotaoIncluir);
    struct Caso {
        const char* tipo;
        const char* mensagem;
    };
    for (const Caso& c :
         {Caso{"0", "O conteúdo do campo Tipo Dependente deve ser maior ou igual a 1 !"},
          Caso{"9", "A informação contida no campo Tipo Dependente não existe na lista !"}}) {
        Preenche(c.tipo, "CARLA");
        dialogs.answerMessage(platform::ui::MsgAnswer::Ok, c.mensagem);
        Clica(BotaoConfirmar);
        EXPECT_EQ(form->Rotina(), Inclui) << c.tipo;
    }
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CADDependente").toInt(), 0);
}

TEST_F(DependenteTest, WithoutAMemberNothingIsShownOrAddedAndAFilterStaysWithinNoMember) {
    exec("INSERT INTO CADDependente (IdCooperado, IdDependente, Nome) VALUES (7, 1, 'A')");
    auto& f = AbreDoMembro("");
    EXPECT_FALSE(Visivel(BotaoIncluir));
    EXPECT_TRUE(Visivel(BotaoSair));
    EXPECT_EQ(f.PegaCampo(3), "");
    Clica(BotaoFiltrar);
    EXPECT_TRUE(f.CriaQuery().contains("IdCooperado Is Null"));
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.PegaCampo(3), "") << "the other member's dependant stays out of reach";

    // Another member's filter with no box filled: the member alone is the criterion.
    membro.chave = "7";
    f.Exibir(&membro);
    Clica(BotaoFiltrar);
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.caption(), "Dependente (Filtro Ativado - 1 registro selecionado)");

    // Showing another member re-reads the form for it.
    membro.chave = "7";
    f.Exibir(&membro);
    EXPECT_EQ(f.PegaCampo(3), "A");
}
