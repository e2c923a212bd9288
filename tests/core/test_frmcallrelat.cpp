#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTest>
#include <array>

#include "core/Globals.h"
#include "core/RelatorioChamada.h"
#include "core/frmCallRelat.h"
#include "core/modIni.h"
#include "platform/settings/Paths.h"
#include "platform/settings/UserSettings.h"
#include "platform/ui/Buttons.h"
#include "support/CoreFixture.h"
#include "support/ExecutorGravador.h"
#include "support/FormDriver.h"

namespace {

using core::ChamadaRelatorio;
using core::DestinoRelatorio;
using core::ListaRelatorio;
namespace MsgAnswer = platform::ui::MsgAnswer;

using testsupport::ExecutorGravador;

class FrmCallRelatTest : public testsupport::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ASSERT_TRUE(pastas.isValid());
        platform::settings::setProgramFolder(pastas.path());
        platform::settings::UserSettings::setStorageRoot(pastas.filePath("config"));
        anterior = core::DefineObjRelatorio(&executor);
        principal.setCentralWidget(area);
        principal.resize(900, 600);
        ASSERT_TRUE(testsupport::showActive(principal));
        dialogo = new core::frmCallRelat(area);
    }

    void TearDown() override {
        core::DefineObjRelatorio(anterior);
        platform::settings::setProgramFolder({});
        platform::settings::UserSettings::setStorageRoot({});
        CoreTest::TearDown();
    }

    bool Aberto() const { return dialogo->isLoaded() && dialogo->subWindow()->isVisible(); }

    QTemporaryDir pastas;
    ExecutorGravador executor;
    core::ExecutorRelatorio* anterior = nullptr;
    QMainWindow principal;
    QMdiArea* area = new QMdiArea;
    core::frmCallRelat* dialogo = nullptr;  // owned by the area's subwindow
};

const ListaRelatorio Ordens{{"{CADBanco.Nome}", "ASC"}, {"{CADBanco.IdBanco}", "DESC"}};

TEST_F(FrmCallRelatTest, ScreenHandsTheWholeCallOverAndUnloads) {
    const ListaRelatorio formulas = core::FormulasPadrao("{CADBanco.Nome} = \"B\"", "Bancos");
    dialogo->Exibir("CADBanco_P.RPT", "{CADBanco.Nome} = \"B\"", false, Ordens, formulas);
    ASSERT_TRUE(Aberto());
    EXPECT_EQ(dialogo->caption(), "Relatório");
    EXPECT_TRUE(dialogo->Video->value());

    testsupport::press(*dialogo->Command1);

    ASSERT_EQ(executor.chamadas.size(), 1);
    const ChamadaRelatorio& c = executor.chamadas[0];
    EXPECT_EQ(c.Destino, DestinoRelatorio::Video);
    EXPECT_EQ(c.NomeRelatorio, "CADBanco_P.RPT");  // no INI key: straight in the template folder
    EXPECT_EQ(c.Selecao, "{CADBanco.Nome} = \"B\"");
    EXPECT_FALSE(c.DrillDownOn);
    EXPECT_EQ(c.Ordens, Ordens);
    EXPECT_EQ(c.TextoFormulas, formulas);
    EXPECT_FALSE(c.ProcParametros.has_value());
    EXPECT_FALSE(c.SQLQuery.has_value());
    EXPECT_EQ(c.JanelaPai, &principal);
    EXPECT_EQ(c.Conexao.data(), core::objCon().data());
    EXPECT_EQ(c.Impressora, nullptr);
    EXPECT_FALSE(Aberto());
}

TEST_F(FrmCallRelatTest, TemplateFolderFromTheIniReachesTheRunnerInCapitals) {
    core::GravaIni("Pasta Relatórios", "vendas/");
    dialogo->Exibir("Resumo_L.RPT", "", true, std::nullopt, std::nullopt,
                    ListaRelatorio{{"@Ano", "2026"}}, QString("SELECT 1"));
    testsupport::press(*dialogo->Command1);
    ASSERT_EQ(executor.chamadas.size(), 1);
    EXPECT_EQ(executor.chamadas[0].NomeRelatorio, "VENDAS/Resumo_L.RPT");
    EXPECT_TRUE(executor.chamadas[0].DrillDownOn);
    EXPECT_EQ(executor.chamadas[0].ProcParametros, (ListaRelatorio{{"@Ano", "2026"}}));
    EXPECT_EQ(executor.chamadas[0].SQLQuery, QString("SELECT 1"));
}

TEST_F(FrmCallRelatTest, PrinterChosenPrintsOnIt) {
    dialogo->Exibir("CADBanco_P.RPT", "");
    QTest::mouseClick(dialogo->Impressora, Qt::LeftButton);
    ASSERT_TRUE(dialogo->Impressora->value());
    dialogs.answerPrinter(true, [](QPrinter& p) { p.setDocName("escolhida"); });

    testsupport::press(*dialogo->Command1);

    ASSERT_EQ(executor.chamadas.size(), 1);
    EXPECT_EQ(executor.chamadas[0].Destino, DestinoRelatorio::Impressora);
    ASSERT_EQ(executor.chamadas[0].Impressora, &executor.impressora);
    EXPECT_EQ(executor.impressora.docName(), "escolhida");
    EXPECT_FALSE(Aberto());
}

TEST_F(FrmCallRelatTest, PrinterCancelledRunsNothingAndKeepsTheDialog) {
    dialogo->Exibir("CADBanco_P.RPT", "");
    QTest::mouseClick(dialogo->Impressora, Qt::LeftButton);
    dialogs.answerPrinter(false);

    testsupport::press(*dialogo->Command1);

    EXPECT_TRUE(executor.chamadas.isEmpty());
    EXPECT_TRUE(Aberto());
    EXPECT_TRUE(dialogo->Impressora->value());
    for (const auto& mostrado : dialogs.shown())
        EXPECT_NE(mostrado.kind, platform::ui::DialogKind::Message) << mostrado.text.toStdString();
}

TEST_F(FrmCallRelatTest, FailedRunShowsItsErrorAndKeepsTheDialogAsItWas) {
    dialogo->Exibir("CADBanco_P.RPT", "");
    QTest::mouseClick(dialogo->Impressora, Qt::LeftButton);
    executor.falha = "Rotina Imprimir O modelo não foi encontrado.";
    dialogs.answerPrinter(true).answerMessage(MsgAnswer::Ok, "modelo não foi encontrado");

    EXPECT_FALSE(dialogo->Command1_Click());

    EXPECT_EQ(dialogs.last().icon, 48);
    EXPECT_TRUE(Aberto());
    EXPECT_TRUE(dialogo->Impressora->value());

    // The operator tries again, and this time the run goes through.
    executor.falha.clear();
    dialogs.answerPrinter(true);
    testsupport::press(*dialogo->Command1);
    EXPECT_EQ(executor.chamadas.size(), 2);
    EXPECT_FALSE(Aberto());
}

TEST_F(FrmCallRelatTest, WithoutARunnerItSaysSoAndStaysOpen) {
    core::DefineObjRelatorio(nullptr);
    dialogo->Exibir("CADBanco_P.RPT", "");
    dialogs.answerMessage(MsgAnswer::Ok, "não está disponível");
    EXPECT_FALSE(dialogo->Command1_Click());
    EXPECT_TRUE(Aberto());
}

TEST_F(FrmCallRelatTest, SecondExibirReplacesTheCallButKeepsTheChoiceUntilUnloaded) {
    dialogo->Exibir("Primeiro_P.RPT", "{a} = 1", true, Ordens);
    QTest::mouseClick(dialogo->Impressora, Qt::LeftButton);
    dialogo->Exibir("Segundo_P.RPT", "{b} = 2");
    EXPECT_TRUE(dialogo->Impressora->value());

    dialogs.answerPrinter(true);
    testsupport::press(*dialogo->Command1);
    ASSERT_EQ(executor.chamadas.size(), 1);
    EXPECT_EQ(executor.chamadas[0].NomeRelatorio, "Segundo_P.RPT");
    EXPECT_EQ(executor.chamadas[0].Selecao, "{b} = 2");
    EXPECT_FALSE(executor.chamadas[0].DrillDownOn);
    EXPECT_FALSE(executor.chamadas[0].Ordens.has_value());

    // Unloaded by the run: the next showing starts on the screen again.
    dialogo->Exibir("Terceiro_P.RPT", "");
    EXPECT_TRUE(dialogo->Video->value());
    EXPECT_FALSE(dialogo->Impressora->value());
}

TEST_F(FrmCallRelatTest, CloseRunsNothing) {
    dialogo->Exibir("CADBanco_P.RPT", "");
    testsupport::press(*dialogo->Command2);
    EXPECT_TRUE(executor.chamadas.isEmpty());
    EXPECT_FALSE(Aberto());
}

TEST(ListaDeTabela, TakesTheSortTableRowByRow) {
    const std::array<std::array<QVariant, 2>, 3> tabela{
        {{QVariant("{CADBanco.Nome}"), QVariant("DESC")}, {QVariant(), QVariant()}, {}}};
    EXPECT_EQ(core::ListaDeTabela(tabela),
              (ListaRelatorio{{"{CADBanco.Nome}", "DESC"}, {"", ""}, {"", ""}}));
}

TEST(FormulasPadrao, QuotesEachValueAndDropsTheFilterQuotes) {
    core::gEmpresa = "Cooperativa \"Central\"";
    core::gTitulo = "Quendra";
    const ListaRelatorio formulas =
        core::FormulasPadrao("{CADBanco.Nome} = \"Caixa\"", "Cadastro de Bancos");
    const ListaRelatorio esperado{{"EMPRESA", "\"Cooperativa \"\"Central\"\"\""},
                                  {"SISTEMA", "\"Quendra\""},
                                  {"FILTRO", "\"{CADBanco.Nome} = Caixa\""},
                                  {"NOMERELATORIO", "\"Cadastro de Bancos\""},
                                  {"", ""}};
    EXPECT_EQ(formulas, esperado);
    core::gEmpresa.clear();
    core::gTitulo.clear();
}

}  // namespace
