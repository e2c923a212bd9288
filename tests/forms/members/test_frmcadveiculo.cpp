// The vehicle register as an operator uses it: the include with the key server's number, the
// date and the operator, the confirm checks, the filter, a date box holding no date and a filter
// that fails.
#include <QTest>

#include "VeiculosFixture.h"
#include "core/modConversao.h"

using namespace forms;
using testsupport::retype;
using testsupport::type;
using testsupport::VeiculosTest;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

class CadVeiculoTest : public VeiculosTest {
protected:
    frmCADVeiculo& AbreVeiculos() { return Abre<frmCADVeiculo>(); }
    // Every required field filled as the operator does; the member by name.
    void Preenche() {
        form->AtribuiCampo(1, 3);
        retype(txt(2), "abc1d23");
        retype(txt(3), "fiat");
        retype(txt(4), "uno");
        retype(txt(5), "2021");
        retype(txt(6), "flex");
        retype(txt(7), "s");
        retype(txt(8), "n");
        retype(txt(10), "05/03/2024");
        form->AtribuiCampo(14, "A");
    }
};

}  // namespace

// The key comes from the key server, the registration date and operator from the engine; the
// member chosen by prefix shows in the name list too; several lines of observations are kept.
TEST_F(CadVeiculoTest, IncludeTakesTheCounterTheDateAndTheOperator) {
    Veiculo(7, 1, "AAA0001");
    auto& f = AbreVeiculos();
    testsupport::showActive(f);
    EXPECT_EQ(f.caption(), "Cadastro de Veículos");
    EXPECT_EQ(f.cmdBotoes(BotaoCopiar), nullptr);
    Clica(BotaoIncluir);
    const QString id = f.PegaCampo(0).value_or(QString());
    EXPECT_GT(id.toInt(), 7);
    EXPECT_FALSE(txt(0).isEnabled());
    EXPECT_FALSE(txt(12).isEnabled());
    EXPECT_FALSE(f.cmbTabelas(4)->isEnabled());
    Preenche();
    EXPECT_EQ(f.cmbTabelas(1)->text(), "Nome P003");
    type(txt(9), "linha um");
    QTest::keyClick(txt(9).editor(), Qt::Key_Return);
    QTest::keyClicks(txt(9).editor(), "linha dois");
    Clica(BotaoConfirmar);
    ASSERT_EQ(f.Rotina(), Paginacao);
    const int novo = id.toInt();
    EXPECT_EQ(Gravado("IdCooperado", novo).toInt(), 3);
    EXPECT_EQ(Gravado("Placa", novo).toString(), "ABC1D23");
    EXPECT_EQ(core::ParaData(Gravado("DtCadastro", novo)).toDate(), QDate::currentDate());
    EXPECT_EQ(Gravado("CodUsuario", novo).toInt(), 1);
    EXPECT_EQ(Gravado("Observacao", novo).toString().count('\n'), 1);
    EXPECT_TRUE(Gravado("DtVenda", novo).isNull());
    // Default order: by member, then vehicle.
    EXPECT_EQ(f.PegaChave(0), id);
    Clica(BotaoPrimeiro);
    EXPECT_EQ(f.PegaChave(0), "7");
}

// The checks in order, each with its message and focus (a field chosen in its list gives the
// focus to the list); the registration pair is the engine's and is never checked as typed.
TEST_F(CadVeiculoTest, VehicleChecksInOrderWithTheirFocus) {
    auto& f = AbreVeiculos();
    testsupport::showActive(f);
    ConfereChecagens(
        [&] { Preenche(); },
        {
            {1, "0", "O conteúdo do campo Associado deve ser maior ou igual a 1 !", 0},
            {1, "99", "A informação contida no campo Associado não existe na lista !", 0},
            {2, "", "A digitação do campo Placa é obrigatória !"},
            {3, "", "A digitação do campo Marca é obrigatória !"},
            {4, "", "A digitação do campo Modelo é obrigatória !"},
            {5, " ", "A digitação do campo Ano é obrigatória !"},
            {6, "", "A digitação do campo Combustível é obrigatória !"},
            {7, "", "A digitação do campo Ar Cond. ? é obrigatória !"},
            {7, "x", "A informação contida no campo Ar Cond. ? não existe na lista !"},
            {8, "", "A digitação do campo Estilo Perua ? é obrigatória !"},
            {8, "x", "A informação contida no campo Estilo Perua ? não existe na lista !"},
            {10, "", "A digitação do campo Dt Compra é obrigatória !"},
            {10, "31/02/2024", "A data contida no campo Dt Compra está inválida !"},
            {11, "99/99/2024", "A data contida no campo Dt Venda está inválida !"},
            {14, "", "A digitação do campo Situação é obrigatória !", 5},
            {14, "X", "A informação contida no campo Situação não existe na lista !", 5},
        });
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CADVeiculoCooperado").toInt(), 0);
    (void)f;
}

TEST_F(CadVeiculoTest, VehicleFilterQueryAndFormula) {
    auto& f = AbreVeiculos();
    const QString lista =
        "Select IdVeiculo, IdCooperado, Placa, Marca, Modelo, Ano, Combustivel, ArCondicionado, "
        "Perua, Observacao, DtCompra, DtVenda, DtCadastro, CodUsuario, Situacao From "
        "CADVeiculoCooperado";
    const QString ordem = " Order By IdCooperado, IdVeiculo";
    const QString t = "{CADVeiculoCooperado.";
    ConfereFiltros({
        {"key range and member",
         [&] {
             retype(txt(0), "10");
             retype(*f.txtCampos2(0), "20");
             f.AtribuiCampo(1, 3);
         },
         lista + " Where IdVeiculo >= 10 And IdVeiculo <= 20 And IdCooperado = 3 " + ordem,
         t + "IdVeiculo} >= 10 And " + t + "IdVeiculo} <= 20 And " + t + "IdCooperado} = 3 "},
        {"patterns with a quote",
         [&] {
             retype(txt(2), "ab*");
             retype(txt(3), "d'ar");
         },
         lista + " Where Placa Like 'AB%' And Marca Like 'D''AR' " + ordem,
         t + "Placa} Like \"AB*\" And " + t + "Marca} Like \"D'AR\" "},
        {"dates and no sale",
         [&] {
             retype(txt(10), "01/01/2024");
             retype(*f.txtCampos2(10), "31/12/2024");
             retype(txt(11), "-");
         },
         lista +
             " Where DtCompra >= {d '2024-01-01'} And DtCompra <= {d '2024-12-31'} And DtVenda "
             "Is Null " +
             ordem,
         t + "DtCompra} >= Date(2024,01,01) And " + t + "DtCompra} <= Date(2024,12,31) And " +
             "IsNull(" + t + "DtVenda}) "},
    });
}

// A date box of the filter that holds no date is refused with the date check's message; a
// filter whose query fails hides the form, which starts over when shown again.
TEST_F(CadVeiculoTest, VehicleFilterRefusesNoDateAndHidesWhenItFails) {
    Veiculo(1, 1, "AAA0001");
    auto& f = AbreVeiculos();
    testsupport::showActive(f);
    Clica(BotaoFiltrar);
    retype(*f.txtCampos2(12), "31/02");
    dialogs.answerMessage(MsgAnswer::Ok, "A data contida no campo Cadastro está inválida !");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Filtra);
    retype(*f.txtCampos2(12), "");
    retype(txt(2), "AAA*");
    otherConnection().execute("ALTER TABLE CADVeiculoCooperado RENAME TO CADVeiculoVelho");
    dialogs.answerMessage(MsgAnswer::Ok);
    Clica(BotaoConfirmar);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.ResultadoPrincipal(), nullptr);
    otherConnection().execute("ALTER TABLE CADVeiculoVelho RENAME TO CADVeiculoCooperado");
    f.Exibir();
    EXPECT_EQ(f.PegaChave(0), "1");
    EXPECT_EQ(f.caption(), "Cadastro de Veículos");
}

TEST_F(CadVeiculoTest, VehiclePrintHandsTheTemplate) {
    Veiculo(1, 1, "AAA0001");
    Veiculo(2, 3, "BBB0002");
    auto& f = AbreVeiculos();
    Clica(BotaoFiltrar);
    retype(txt(2), "BBB*");
    Clica(BotaoConfirmar);
    const core::ChamadaRelatorio c = Imprime(f);
    EXPECT_EQ(c.NomeRelatorio, "CADVeiculo_P.RPT");
    QString erro;
    auto documento = testsupport::Relatorio(con, "CADVeiculo_P.RPT", c.Selecao, erro);
    ASSERT_TRUE(documento) << erro.toStdString();
    EXPECT_EQ(documento->rows.size(), 1);
}
