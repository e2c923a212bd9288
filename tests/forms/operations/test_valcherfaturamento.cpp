// The two grids of the vouchers billed in one invoice: tied to the caller's invoice (none with
// an empty key), paged, a chosen row gone elsewhere, their filters, and the customer edition's
// print that always keeps to the invoice.
#include <functional>

#include "FaturamentoFixture.h"
#include "core/modRegional.h"
#include "support/FiltroDigitado.h"
#include "support/RelatorioGravado.h"

using namespace forms;
using testsupport::FaturamentoTest;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

class VouchersTest : public FaturamentoTest {
protected:
    // Twelve vouchers V01..V12 (ids 101..112) in invoice 10, two in invoice 11.
    void SetUp() override {
        FaturamentoTest::SetUp();
        for (int i = 1; i <= 12; ++i)
            Voucher(100 + i, 10, QStringLiteral("V%1").arg(i, 2, 10, QChar('0')), i);
        Voucher(201, 11, "W01");
        Voucher(202, 11, "W02");
    }
};

}  // namespace

TEST_F(VouchersTest, PagesTheInvoicesVouchers) {
    auto& f = AbreGrade<frmValcherxFaturamento>("10");
    EXPECT_EQ(f.PegaChave(0), "10");
    EXPECT_EQ(f.PegaNomeChave(0), "IdDocCobranca");
    Linhas(5);
    Clica(BotaoPrimeiro);
    EXPECT_EQ(Coluna(0), (QStringList{"101", "102", "103", "104", "105"}));
    Clica(BotaoPaginaAnterior);  // at the start: the same page
    EXPECT_EQ(Coluna(0), (QStringList{"101", "102", "103", "104", "105"}));
    Clica(BotaoUltimo);
    EXPECT_EQ(Coluna(0), (QStringList{"108", "109", "110", "111", "112"}));
    Clica(BotaoPrimeiro);

    // A row another workstation removed from the invoice is told when chosen, and the page is
    // read again without it.
    otherConnection().execute("DELETE FROM CADOperacao WHERE IdOperacao = 103");
    dialogs.answerMessage(MsgAnswer::Ok, "Este registro não existe mais no banco de dados !");
    ClicaLinha(3);
    EXPECT_EQ(Coluna(0), (QStringList{"101", "102", "104", "105", "106"}));
    ClicaLinha(2);
    EXPECT_EQ(f.PegaCampo(1), "102");
}

// With no invoice on screen nothing is shown, and a filter keeps to no invoice either.
TEST_F(VouchersTest, AnEmptyInvoiceKeyShowsNothing) {
    auto& f = AbreGrade<frmValcherxFaturamento>("  ");
    EXPECT_EQ(f.ResultadoPrincipal()->rowCount(), 0);
    Clica(BotaoFiltrar);
    f.AtribuiCampo(3, "V*");
    const QString query = f.CriaQuery();
    EXPECT_TRUE(query.contains(" Where IdDocCobranca Is Null And NumDocto Like 'V%' "))
        << query.toStdString();
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.ResultadoPrincipal()->rowCount(), 0);
}

// The filter within the invoice, as SQL and as the report's formula.
TEST_F(VouchersTest, FilterQueryAndFormula) {
    core::RegionalForcado regional(QLocale(QLocale::Portuguese, QLocale::Brazil));
    auto& f = AbreGrade<frmValcherxFaturamento>("10");
    const char* const ligacao = "{vw_CadOperacaoContabil.IdDocCobranca} = 10";
    const testsupport::CasoFiltro casos[] = {
        {[&] {}, "", ""},
        {[&] { f.AtribuiCampo(1, "0"); }, "", ""},
        {[&] {
             f.AtribuiCampo(1, "103");
             f.txtCampos2(1)->setText("105");
         },
         "And IdOperacao >= 103 And IdOperacao <= 105 ",
         " And {vw_CadOperacaoContabil.IdOperacao} >= 103 And "
         "{vw_CadOperacaoContabil.IdOperacao} <= 105 "},
        {[&] { f.AtribuiCampo(3, "V1*"); }, "And NumDocto Like 'V1%' ",
         " And {vw_CadOperacaoContabil.NumDocto} Like \"V1*\" "},
        {[&] { f.AtribuiCampo(7, "D'A\"X"); }, "And Origem Like 'D''A\"X' ",
         " And {vw_CadOperacaoContabil.Origem} Like \"D'A\"\"X\" "},
        {[&] { f.AtribuiCampo(4, "-"); }, "And QRU Is Null ",
         " And  IsNull({vw_CadOperacaoContabil.QRU}) "},
        {[&] { f.AtribuiCampo(6, "-"); }, "And (Valor Is Null Or Valor >= 0) ",
         " And (IsNull({vw_CadOperacaoContabil.Valor}) Or {vw_CadOperacaoContabil.Valor} >= 0) "},
        {[&] { f.txtCampos2(6)->setText("2,5"); }, "And Valor <= 2.5 ",
         " And {vw_CadOperacaoContabil.Valor} <= 2.5 "},
        {[&] { f.AtribuiCampo(2, "03/01/2026"); }, "And DataEmissao >= {d '2026-01-03'} ",
         " And {vw_CadOperacaoContabil.DataEmissao} >= Date(2026,01,03) "},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.sql);
        const auto lido = testsupport::LeFiltro(f, c.digita);
        EXPECT_EQ(lido.query.toStdString(),
                  QString("Select IdDocCobranca, IdOperacao, DataEmissao, NumDocto, QRU, "
                          "DataOperacao, Valor, Origem, Destino, Passageiro From "
                          "vw_CadOperacaoContabil Where IdDocCobranca = 10%1 Order By NumDocto")
                      .arg(*c.sql ? QString(" ") + c.sql : QString())
                      .toStdString());
        EXPECT_EQ(lido.formula, QString(ligacao) + c.formula);
        EXPECT_TRUE(lido.ativo);
    }
}

// The customer edition's worked example, exactly.
TEST_F(VouchersTest, CustomerEditionQueryOfTheWorkedExample) {
    core::RegionalForcado regional(QLocale(QLocale::Portuguese, QLocale::Brazil));
    Fatura(345, "00000345", "2005-01-20", 1, "E");
    auto& f = AbreGrade<frmValcherFaturamentoMorvian>("345");
    Clica(BotaoFiltrar);
    f.AtribuiCampo(1, "100");
    f.txtCampos2(3)->setText("31/01/2005");
    f.AtribuiCampo(10, "1.234,50");
    const QString query = f.CriaQuery();
    EXPECT_EQ(query.toStdString(),
              "Select IdDocCobranca, IdOperacao, NumDocto, DataEmissao, DataOperacao, "
              "DataEntrada, IdProtocoloCaptacao, IdCooperado, IdPosto, IdLoteCobrancaCliente, "
              "Valor, NroQRU, Usuario, Endereco, Destino, KM From vw_ValcherFaturamentoMorvian "
              "Where IdDocCobranca = 345 And IdOperacao >= 100 And DataEmissao <= "
              "{d '2005-01-31'} And Valor >= 1234.5  Order By NumDocto");
    EXPECT_EQ(f.QueryDoCrystal().toStdString(),
              "{vw_ValcherFaturamentoMorvian.IdDocCobranca} = 345 And "
              "{vw_ValcherFaturamentoMorvian.IdOperacao} >= 100 And "
              "{vw_ValcherFaturamentoMorvian.DataEmissao} <= Date(2005,01,31) And "
              "{vw_ValcherFaturamentoMorvian.Valor} >= 1234.5 ");
    EXPECT_TRUE(f.FiltroAtivo);
    EXPECT_EQ(f.Filtros(0, 0), "345");
    EXPECT_EQ(f.Filtros(1, 0), "100");
    EXPECT_EQ(f.Filtros(3, 1), "31/01/2005");
    EXPECT_EQ(f.Filtros(10, 0), "1234,5");
    Clica(BotaoCancelar);
}

// Printing before any filter keeps to the caller's invoice; a filter's formula does not
// survive the grid being shown again for another invoice; the template prints the vouchers.
TEST_F(VouchersTest, CustomerEditionPrintKeepsToTheInvoice) {
    testsupport::RelatorioGravado relatorio;
    auto& f = AbreGrade<frmValcherFaturamentoMorvian>("11");
    EXPECT_EQ(f.ResultadoPrincipal()->rowCount(), 2);
    Clica(BotaoImprimir);
    ASSERT_TRUE(testsupport::RelatorioGravado::Confirma());

    Clica(BotaoFiltrar);
    f.AtribuiCampo(2, "W01");
    Clica(BotaoConfirmar);
    chamador.chave = "10";
    f.Exibir(&chamador);
    EXPECT_EQ(f.QueryDoCrystal(), "");
    Clica(BotaoImprimir);
    ASSERT_TRUE(testsupport::RelatorioGravado::Confirma());

    ASSERT_EQ(relatorio.chamadas.size(), 2);
    EXPECT_EQ(relatorio.chamadas[0].NomeRelatorio, "ValcherFaturamentoMorvian.RPT");
    EXPECT_EQ(relatorio.chamadas[0].Selecao, "{vw_ValcherFaturamentoMorvian.IdDocCobranca} = 11");
    EXPECT_EQ(relatorio.chamadas[1].Selecao, "{vw_ValcherFaturamentoMorvian.IdDocCobranca} = 10");
    EXPECT_EQ(relatorio.chamadas[1].TextoFormulas->value(3),
              std::make_pair(QString("NOMERELATORIO"), QString("\"Valchers Faturados\"")));

    auto documento = testsupport::RelatorioGravado::ImprimePdf(relatorio.chamadas[0], con);
    ASSERT_TRUE(documento);
    ASSERT_EQ(documento->rows.size(), 2);
    EXPECT_EQ(documento->rows[0][1], "W01");
}
