#include <QFileInfo>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPrinter>
#include <QTest>

#include "base/RelatorioFixture.h"
#include "base/frmCallRelatBase.h"
#include "platform/report/PreviewWindow.h"
#include "platform/ui/Buttons.h"

namespace {

using base::ListaRelatorio;

class FrmCallRelatBaseTest : public basetest::RelatorioTest {
protected:
    void SetUp() override {
        RelatorioTest::SetUp();
        dialogo = std::make_unique<base::frmCallRelat>();
        // As the host's CallRelat writes them before each Exibir.
        dialogo->hWndRelatorio = &principal;
        dialogo->Titulo = "Motorista_P.RPT";
        dialogo->Filtro = "{Motorista.Nome} like \"B*\"";
        dialogo->Formulas = ListaRelatorio{{"EMPRESA", "\"Cooperativa\""}};
        dialogo->CrystalRelatorio = &runner;
    }

    void TearDown() override {
        dialogo.reset();
        RelatorioTest::TearDown();
    }

    bool Aberto() const { return dialogo->isLoaded() && dialogo->isVisible(); }

    std::unique_ptr<base::frmCallRelat> dialogo;
};

TEST_F(FrmCallRelatBaseTest, ScreenRunsThePreviewAndUnloads) {
    dialogo->Exibir();
    ASSERT_TRUE(Aberto());
    EXPECT_EQ(dialogo->caption(), "Relatório");
    EXPECT_TRUE(dialogo->Video->value());

    testsupport::press(*dialogo->lvButtons_H2);

    EXPECT_FALSE(Aberto());
    ASSERT_TRUE(runner.JanelaAberta()) << runner.UltimoErro().toStdString();
    EXPECT_EQ(runner.Janela()->subWindow()->mdiArea(), area);
    EXPECT_EQ(Codigos(), (QStringList{"2"}));
    EXPECT_EQ(runner.Documento()->formula("EMPRESA"), "Cooperativa");
    EXPECT_TRUE(dialogs.shown().isEmpty());  // an empty SQL text replaced nothing
}

TEST_F(FrmCallRelatBaseTest, PrinterChosenPrintsAndUnloads) {
    const QString pdf = modelos.filePath("dialogo.pdf");
    dialogo->Exibir();
    QTest::mouseClick(dialogo->Impressora, Qt::LeftButton);
    ASSERT_TRUE(dialogo->Impressora->value());
    dialogs.answerPrinter(true, [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
    });

    testsupport::press(*dialogo->lvButtons_H2);

    EXPECT_FALSE(Aberto());
    EXPECT_FALSE(runner.JanelaAberta());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
}

TEST_F(FrmCallRelatBaseTest, PrinterCancelledKeepsTheDialogWithoutMessage) {
    dialogo->Exibir();
    QTest::mouseClick(dialogo->Impressora, Qt::LeftButton);
    dialogs.answerPrinter(false);

    testsupport::press(*dialogo->lvButtons_H2);

    EXPECT_TRUE(Aberto());
    EXPECT_TRUE(dialogo->Impressora->value());
    for (const auto& mostrado : dialogs.shown())
        EXPECT_NE(mostrado.kind, platform::ui::DialogKind::Message) << mostrado.text.toStdString();
}

// Each failure is shown once, in the message box, and the dialog stays as it was.
TEST_F(FrmCallRelatBaseTest, FailedRunShowsItsErrorAndKeepsTheDialog) {
    struct Caso {
        const char* descricao;
        std::function<void()> prepara;
        QString esperado;
        bool naImpressora = false;
    };
    const Caso casos[] = {
        {"no printer", [this] { impressoras = 0; }, "Instale uma impressora", true},
        {"no runner", [this] { dialogo->CrystalRelatorio = nullptr; }, "Nenhum relatório"},
        {"unknown template", [this] { dialogo->Titulo = "Sumiu_P.RPT"; }, "Rotina Visualizar "},
        {"unknown formula",
         [this] {
             dialogo->Formulas = base::ListaRelatorio{{"TOTAL", "1"}};
         },
         "Rotina Visualizar Formula invalida - TOTAL = 1"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        caso.prepara();
        dialogo->Exibir();
        dialogo->Impressora->setValue(caso.naImpressora);
        dialogo->Video->setValue(!caso.naImpressora);
        dialogs.answerMessage(platform::ui::MsgAnswer::Ok, caso.esperado);

        testsupport::press(*dialogo->lvButtons_H2);

        EXPECT_TRUE(Aberto());
        EXPECT_EQ(dialogo->Impressora->value(), caso.naImpressora);
        EXPECT_EQ(dialogs.last().buttons, platform::ui::MsgButtons::OkOnly);
        EXPECT_EQ(dialogs.last().icon, platform::ui::MsgIcon::None);
        EXPECT_FALSE(runner.JanelaAberta());
        EXPECT_EQ(dialogs.shown().size(), 1);
        dialogs.clear();
        impressoras = 1;
        dialogo->CrystalRelatorio = &runner;
        dialogo->Titulo = "Motorista_P.RPT";
        dialogo->Formulas.reset();
    }
}

TEST_F(FrmCallRelatBaseTest, CloseRunsNothingAndTheNextShowStartsOnTheScreen) {
    dialogo->Exibir();
    QTest::mouseClick(dialogo->Impressora, Qt::LeftButton);
    testsupport::press(*dialogo->lvButtons_H1);
    EXPECT_FALSE(Aberto());
    EXPECT_EQ(runner.Documento(), nullptr);

    dialogo->Exibir();
    EXPECT_TRUE(Aberto());
    EXPECT_TRUE(dialogo->Video->value());
    EXPECT_FALSE(dialogo->Impressora->value());
}

}  // namespace
