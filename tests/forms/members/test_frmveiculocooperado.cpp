// The member-vehicle links as an operator uses the grid: two header rows, the four lists over
// two hidden codes (active members of the first bar only), include, copy, alter of both codes
// and delete, a pair taken twice refused, and an inactive member's blank cells.
#include <QTest>

#include "VeiculosFixture.h"

using namespace forms;
using testsupport::VeiculosTest;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

class LigacaoTest : public VeiculosTest {
protected:
    void SetUp() override {
        VeiculosTest::SetUp();
        Veiculo(10, 1, "AAA0010", "FIAT", "UNO", "2020");
        Veiculo(20, 2, "BBB0020", "VW", "GOL", "2019");
        Veiculo(30, QVariant(), "CCC0030", "GM", "ONIX", "2022");
        exec("INSERT INTO VeiculoCooperado (IdCooperado, IdVeiculo) VALUES (1, 10), (2, 20)");
    }
    frmVeiculoCooperado& AbreLigacoes() {
        auto& f = Abre<frmVeiculoCooperado>();
        testsupport::showActive(f);
        return f;
    }
    int Ligacoes(int cooperado, int veiculo) {
        return Valor(
                   "SELECT COUNT(*) FROM VeiculoCooperado WHERE IdCooperado = ? AND "
                   "IdVeiculo = ?",
                   {cooperado, veiculo})
            .toInt();
    }
    QString Taken(int cooperado, int veiculo) {
        return QStringLiteral(
                   "Já existe um outro registro no banco de dados com esta chave ! "
                   "(Cooperado = %1, Veículo = %2)")
            .arg(cooperado)
            .arg(veiculo);
    }
};

}  // namespace

TEST_F(LigacaoTest, GridShowsTwoHeaderRowsAndTheListsTexts) {
    auto& f = AbreLigacoes();
    EXPECT_EQ(f.caption(), "Veiculo x Cooperado");
    EXPECT_EQ(LinhaGrade(0), (QStringList{" ", " ", " ", " "}));
    EXPECT_EQ(LinhaGrade(1),
              (QStringList{"   Cooperado", "   Cooperado", "   Veículo", "   Veículo"}));
    EXPECT_EQ(LinhaGrade(2), (QStringList{"P001", "Nome P001", "AAA0010", "FIAT UNO 2020"}));
    // Member 2 is no longer active: no prefix and no name, as specified.
    EXPECT_EQ(LinhaGrade(3), (QStringList{"", "", "BBB0020", "VW GOL 2019"}));
    EXPECT_EQ(Lista(0), (QStringList{"P001", "P003"}));
    EXPECT_EQ(Lista(1), (QStringList{"Nome P001", "Nome P003"}));
    EXPECT_EQ(Lista(2), (QStringList{"AAA0010", "BBB0020", "CCC0030"}));
    // The older edition hides what the state does not offer.
    EXPECT_FALSE(f.cmdBotoes(BotaoConfirmar)->isVisible());
    EXPECT_TRUE(f.cmdBotoes(BotaoIncluir)->isVisible());
    for (int b : {BotaoListar, BotaoImprimir}) EXPECT_EQ(f.cmdBotoes(b), nullptr) << b;
    EXPECT_LT(f.txtCampos(0)->x(), 0);  // the codes stay out of sight
}

// Include chooses in the lists; the same pair again is refused; copy keeps the row's codes
// until one changes; alter may change both; delete removes the link.
TEST_F(LigacaoTest, IncludeCopyAlterAndDelete) {
    auto& f = AbreLigacoes();
    Clica(BotaoIncluir);
    EXPECT_TRUE(f.cmdBotoes(BotaoConfirmar)->isVisible());
    EXPECT_EQ(Busca(1, "nome p003"), (QStringList{"Nome P001", "Nome P003"}));
    EXPECT_EQ(f.PegaCampo(0), "3");
    EXPECT_EQ(f.cmbTabelas(0)->text(), "P003");  // the prefix list follows
    EXPECT_EQ(Busca(2, "ccc"), (QStringList{"AAA0010", "BBB0020", "CCC0030"}));
    EXPECT_EQ(f.PegaCampo(1), "30");
    EXPECT_EQ(f.cmbTabelas(3)->text(), "GM ONIX 2022");
    Clica(BotaoConfirmar);
    ASSERT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Ligacoes(3, 30), 1);

    Clica(BotaoIncluir);
    f.AtribuiCampo(0, 1);
    f.AtribuiCampo(1, 10);
    dialogs.answerMessage(MsgAnswer::Ok, Taken(1, 10));
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Inclui);
    f.AtribuiCampo(0, 4);  // second bar: not in the list
    dialogs.answerMessage(MsgAnswer::Ok,
                          "A informação contida no campo Cooperado não existe na lista !");
    Clica(BotaoConfirmar);
    Clica(BotaoCancelar);

    ClicaLinha(2);  // 1 x 10
    Clica(BotaoCopiar);
    ASSERT_EQ(f.Rotina(), Copia);
    EXPECT_EQ(f.PegaCampo(1), "10");
    dialogs.answerMessage(MsgAnswer::Ok, Taken(1, 10));
    Clica(BotaoConfirmar);
    f.AtribuiCampo(1, 20);
    Clica(BotaoConfirmar);
    ASSERT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Ligacoes(1, 20), 1);

    ClicaLinha(2);  // 1 x 10
    Clica(BotaoAlterar);
    f.AtribuiCampo(0, 3);
    f.AtribuiCampo(1, 10);
    Clica(BotaoConfirmar);
    ASSERT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Ligacoes(1, 10), 0);
    EXPECT_EQ(Ligacoes(3, 10), 1);

    const int antes = Valor("SELECT COUNT(*) FROM VeiculoCooperado").toInt();
    Clica(BotaoExcluir);
    Clica(BotaoConfirmar);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM VeiculoCooperado").toInt(), antes - 1);
}

// An inactive member's link cannot be altered: its code is not in the list.
TEST_F(LigacaoTest, InactiveMembersLinkIsRefusedOnAlter) {
    auto& f = AbreLigacoes();
    ClicaLinha(3);  // 2 x 20
    Clica(BotaoAlterar);
    f.AtribuiCampo(1, 30);
    dialogs.answerMessage(MsgAnswer::Ok,
                          "A informação contida no campo Cooperado não existe na lista !");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Altera);
    Clica(BotaoCancelar);
    EXPECT_EQ(Ligacoes(2, 20), 1);
}
