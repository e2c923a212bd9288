// The monthly productivity update as the operator runs it: month and year typed, "Processar".
#include "CooperadoFixture.h"
#include "forms/members/frmProdutividade.h"

using forms::frmProdutividade;
using platform::ui::MsgAnswer::Ok;

namespace {

class ProdutividadeTest : public testsupport::CooperadoTest {
protected:
    frmProdutividade& Abre() {
        form = std::make_unique<frmProdutividade>();
        form->Exibir();
        return *form;
    }
    std::unique_ptr<frmProdutividade> form;
};

}  // namespace

TEST_F(ProdutividadeTest, ShowsTheCountAndClosesThenOpensEmptyAgain) {
    exec(
        "INSERT INTO CADOperacao (IdOperacao, IdCooperado, DataOperacao, Valor) VALUES "
        "(1, 10, '2005-03-04', 10), (2, 20, '2005-03-09', 5), (3, 20, '2005-04-01', 5)");
    auto& f = Abre();
    ASSERT_TRUE(f.isVisible());
    testsupport::type(*f.txtMes, "3");
    testsupport::type(*f.txtAno, "2005");
    dialogs.answerMessage(Ok, "Cooperados produtivos no mês = 2");
    testsupport::press(*f.cmdProcessar);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(
        Valor("SELECT COUNT(*) FROM ProdutividadeCooperado WHERE Ano = 2005 AND Mes = 3").toInt(),
        2);

    f.Exibir();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.txtMes->text(), "");
    EXPECT_EQ(f.txtAno->text(), "");
}

TEST_F(ProdutividadeTest, MonthOutOfRangeIsRefusedAndTheFormStaysAsTyped) {
    auto& f = Abre();
    testsupport::type(*f.txtMes, "13");
    testsupport::type(*f.txtAno, "2005");
    dialogs.answerMessage(Ok, "mês de referência");
    testsupport::press(*f.cmdProcessar);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.txtMes->text(), "13");
    EXPECT_EQ(f.txtAno->text(), "2005");
}

TEST_F(ProdutividadeTest, WithoutTheRightTheFormDoesNotOpen) {
    NegaRotina(frmProdutividade::IDRotina);
    dialogs.answerMessage(Ok, "Usuário não têm direitos para acessar este formulário.");
    auto& f = Abre();
    EXPECT_FALSE(f.isVisible());
}
