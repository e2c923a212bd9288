// The invoice browser as an operator uses it: the client invoices only, in number order, with
// their descriptions; its filter; its print, which keeps to the invoices to clients; the billed
// vouchers following the invoice on screen; the rights of each button.
#include <functional>

#include "FaturamentoFixture.h"
#include "core/Globals.h"
#include "core/modRegional.h"
#include "support/FiltroDigitado.h"
#include "support/RelatorioGravado.h"

using namespace forms;
using testsupport::FaturamentoTest;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

// The conditions of a query: between " Where " and " Order By".
QString Condicoes(const QString& query) {
    const int onde = query.indexOf(" Where ");
    const int ordem = query.indexOf(" Order By");
    return onde < 0 ? QString() : query.mid(onde + 7, ordem - onde - 7);
}

frmValcherxFaturamento* Grade(frmFaturamento& f) {
    auto* filho = dynamic_cast<FilhoPadrao<frmValcherxFaturamento>*>(f.Filho(0));
    return filho ? filho->Formulario() : nullptr;
}

}  // namespace

TEST_F(FaturamentoTest, ShowsTheClientInvoicesInNumberOrder) {
    auto& f = Abre();
    EXPECT_EQ(f.caption(), "Faturamento");
    EXPECT_EQ(f.ResultadoPrincipal()->rowCount(), 2);
    EXPECT_EQ(f.PegaChave(0), "11");
    EXPECT_EQ(f.PegaChave(1), "");
    EXPECT_EQ(f.PegaNomeChave(0), "IdDocCobranca");
    EXPECT_EQ(f.PegaCampoNome("valorfatura"), "90,5");
    EXPECT_EQ(cmb(0).text(), "C-002");
    EXPECT_EQ(cmb(1).text(), "BETA");
    EXPECT_EQ(cmb(2).text(), "FATURA");
    EXPECT_EQ(cmb(3).text(), "30 DIAS");
    EXPECT_EQ(cmb(4).text(), "Cancelado");
    for (int b : {BotaoIncluir, BotaoCopiar, BotaoAlterar, BotaoExcluir})
        EXPECT_EQ(f.cmdBotoes(b), nullptr) << b;
    Clica(BotaoProximo);
    EXPECT_EQ(f.PegaChave(0), "10");
    Clica(BotaoProximo);
    EXPECT_EQ(f.PegaChave(0), "10");  // the invoice without a client is not there
    EXPECT_EQ(f.PegaDescr(1, {}), "ACME");
    EXPECT_EQ(f.PegaDescr(4, "E"), "Emitido");
}

// The filter as SQL and as the report's formula; the fixed condition closes every query.
TEST_F(FaturamentoTest, FilterQueryAndFormula) {
    core::RegionalForcado regional(QLocale(QLocale::Portuguese, QLocale::Brazil));
    auto& f = Abre();
    const testsupport::CasoFiltro casos[] = {
        {[&] {
             f.AtribuiCampo(0, "10");
             f.txtCampos2(0)->setText("11");
         },
         "IdDocCobranca >= 10 And IdDocCobranca <= 11 And  IDCliente Is Not NULL",
         "{DOCCobranca.IdDocCobranca} >= 10 And {DOCCobranca.IdDocCobranca} <= 11 "},
        {[&] { f.AtribuiCampo(0, "-"); },
         "(IdDocCobranca Is Null Or IdDocCobranca >= 0) And  IDCliente Is Not NULL",
         "(IsNull({DOCCobranca.IdDocCobranca}) Or {DOCCobranca.IdDocCobranca} >= 0) "},
        {[&] { f.AtribuiCampo(3, "0"); }, " IDCliente Is Not NULL", ""},
        {[&] { f.AtribuiCampo(3, "2"); }, "IdCliente = 2 And  IDCliente Is Not NULL",
         "{DOCCobranca.IdCliente} = 2 "},
        {[&] { f.AtribuiCampo(1, "0000*"); },
         "NumDocumento Like '0000%' And  IDCliente Is Not NULL",
         "{DOCCobranca.NumDocumento} Like \"0000*\" "},
        {[&] { f.AtribuiCampo(8, "D'A\"X"); },
         "Historico Like 'D''A\"X' And  IDCliente Is Not NULL",
         "{DOCCobranca.Historico} Like \"D'A\"\"X\" "},
        {[&] { f.AtribuiCampo(6, "100,5"); }, "Valor >= 100.5 And  IDCliente Is Not NULL",
         "{DOCCobranca.Valor} >= 100.5 "},
        {[&] {
             f.AtribuiCampo(2, "05/01/2026");
             f.txtCampos2(2)->setText("-");
         },
         "DataEmissao >= {d '2026-01-05'} And DataEmissao Is Null And  IDCliente Is Not NULL",
         "{DOCCobranca.DataEmissao} >= Date(2026,01,05) And IsNull({DOCCobranca.DataEmissao}) "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        const auto lido = testsupport::LeFiltro(f, c.digita);
        EXPECT_TRUE(lido.query.startsWith(
            "Select IdDocCobranca, NumDocumento, DataEmissao, IdCliente, TipoCobranca, IdCondPag, "
            "Valor, ValorFatura, Historico, Situacao, DataCancelado From DOCCobranca Where "));
        EXPECT_TRUE(lido.query.endsWith(" Order By NumDocumento"));
        EXPECT_EQ(Condicoes(lido.query).toStdString(), c.sql);
        EXPECT_EQ(lido.formula.toStdString(), c.formula);
    }
    Clica(BotaoFiltrar);
    Clica(BotaoLimpar);
    f.AtribuiCampo(1, "00000002");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.caption(), "Faturamento (Filtro Ativado - 1 registro selecionado)");
}

// Printing keeps to the invoices to clients, with or without a filter; the template prints them.
TEST_F(FaturamentoTest, PrintKeepsTheFixedCondition) {
    testsupport::RelatorioGravado relatorio;
    auto& f = Abre();
    Clica(BotaoImprimir);
    ASSERT_TRUE(testsupport::RelatorioGravado::Confirma());
    Clica(BotaoFiltrar);
    f.AtribuiCampo(1, "0*");
    Clica(BotaoConfirmar);
    Clica(BotaoImprimir);
    ASSERT_TRUE(testsupport::RelatorioGravado::Confirma());
    ASSERT_EQ(relatorio.chamadas.size(), 2);
    EXPECT_EQ(relatorio.chamadas[0].NomeRelatorio, "Faturamento_L.RPT");
    EXPECT_EQ(relatorio.chamadas[0].Selecao, "Not IsNull({DOCCobranca.IDCliente})");
    EXPECT_EQ(relatorio.chamadas[0].TextoFormulas->value(2),
              std::make_pair(QString("FILTRO"), QString("\"\"")));
    EXPECT_EQ(relatorio.chamadas[1].Selecao,
              "({DOCCobranca.NumDocumento} Like \"0*\") and (Not IsNull({DOCCobranca.IDCliente}))");
    EXPECT_EQ(relatorio.chamadas[1].TextoFormulas->value(3),
              std::make_pair(QString("NOMERELATORIO"), QString("\"Faturamento\"")));

    auto documento = testsupport::RelatorioGravado::ImprimePdf(relatorio.chamadas[1], con);
    ASSERT_TRUE(documento);
    ASSERT_EQ(documento->rows.size(), 2);  // "00000000" has no client
    EXPECT_EQ(documento->rows[0][1], "00000001");
}

// The billed vouchers follow the invoice on screen; the browser's filter and exit hide them.
TEST_F(FaturamentoTest, BilledVouchersFollowTheInvoice) {
    Voucher(101, 11, "A1");
    Voucher(102, 11, "A2");
    Voucher(103, 10, "B1");
    Voucher(104, 10, "B0", 10, 2);  // another kind of operation
    Voucher(105, {}, "SEM");        // not billed
    auto& f = Abre();
    f.cmdBotoesFixos_Click(0);
    frmValcherxFaturamento* grade = Grade(f);
    ASSERT_NE(grade, nullptr);
    EXPECT_TRUE(FormularioVisivel(*grade));
    EXPECT_EQ(grade->caption(), "Valchers Faturados");
    EXPECT_EQ(grade->PegaChave(0), "11");
    EXPECT_EQ(grade->ResultadoPrincipal()->rowCount(), 2);
    EXPECT_EQ(grade->flxGrade()->textMatrix(1, 2), "A1");  // in document-number order

    Clica(BotaoProximo);
    EXPECT_EQ(grade->PegaChave(0), "10");
    EXPECT_EQ(grade->ResultadoPrincipal()->rowCount(), 1);
    EXPECT_EQ(grade->flxGrade()->textMatrix(1, 2), "B1");

    Clica(BotaoFiltrar);
    EXPECT_FALSE(FormularioVisivel(*grade));
    Clica(BotaoCancelar);
    f.cmdBotoesFixos_Click(0);
    EXPECT_TRUE(FormularioVisivel(*grade));
    Clica(BotaoSair);
    EXPECT_FALSE(FormularioVisivel(*grade));
}

// Each button asks its own sub-routine; the grid asks its own routine.
TEST_F(FaturamentoTest, RightsPerButton) {
    Restringe(1033, 3, {{1, 1}, {2, 2}, {3, 1}, {4, 2}});
    exec(
        "INSERT INTO GrupoxRotina (CodGrupo, CodSistema, CodRotina, TipoAcesso) "
        "VALUES (1, 30, 1035, 1)");
    auto& f = Abre();
    const QString semDireito = "Usuário não têm direitos para acessar esta subrotina.";
    for (int b : {BotaoFiltrar, BotaoImprimir}) {
        dialogs.answerMessage(MsgAnswer::Ok, semDireito);
        Clica(b);
        EXPECT_EQ(f.Rotina(), Paginacao);
    }
    Clica(BotaoListar);
    ASSERT_NE(f.meufrmListagem(), nullptr);
    EXPECT_TRUE(f.meufrmListagem()->isVisible());
    dialogs.answerMessage(MsgAnswer::Ok, "Usuário não têm direitos para acessar este formulário.");
    f.cmdBotoesFixos_Click(0);
    EXPECT_TRUE(Grade(f) == nullptr || !FormularioVisivel(*Grade(f)));

    form.reset();
    exec("UPDATE GrupoxSubRotina SET TipoAcesso = 1 WHERE CodRotina = 1033 AND CodSubRotina = 4");
    auto& g = Abre();
    dialogs.answerMessage(MsgAnswer::Ok, semDireito);
    g.cmdBotoesFixos_Click(0);
    EXPECT_EQ(Grade(g), nullptr);
}
