#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>
#include <QTest>

#include "core/ExecutorRelatorioPadrao.h"
#include "core/frmCallRelat.h"
#include "core/modIni.h"
#include "platform/report/PreviewWindow.h"
#include "platform/settings/Paths.h"
#include "platform/settings/UserSettings.h"
#include "platform/ui/Buttons.h"
#include "support/CoreFixture.h"
#include "support/FormDriver.h"

class AdapterTest : public testsupport::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        QDir(pastas.path()).mkpath("bin");
        QDir(pastas.path()).mkpath("Rpt");
        platform::settings::setProgramFolder(pastas.filePath("bin"));
        platform::settings::UserSettings::setStorageRoot(pastas.filePath("config"));
        exec("CREATE TABLE Motorista (Codigo INTEGER PRIMARY KEY, Nome TEXT)");
        exec("INSERT INTO Motorista VALUES (1,'Ana'),(2,'Bruno')");
        principal.setCentralWidget(area);
        principal.resize(900, 600);
        ASSERT_TRUE(testsupport::showActive(principal));
        inst->Executor().clsRelatorio().setContaImpressoras([this] { return impressoras; });
        dialogo = new core::frmCallRelat(area);
    }
    void TearDown() override {
        inst->Executor().clsRelatorio().Fechar();
        platform::settings::setProgramFolder({});
        platform::settings::UserSettings::setStorageRoot({});
        CoreTest::TearDown();
    }
    QTemporaryDir pastas;
    std::unique_ptr<core::InstalacaoExecutorRelatorio> inst = core::InstalaExecutorRelatorio();
    QMainWindow principal;
    QMdiArea* area = new QMdiArea;
    core::frmCallRelat* dialogo = nullptr;
    int impressoras = 1;
};

TEST_F(AdapterTest, PreviewThroughCoreDialog) {
    EXPECT_EQ(core::objRelatorio(), &inst->Executor());
    dialogo->Exibir("motorista_p.rpt", "{Motorista.Nome} = \"Bruno\"", false, std::nullopt,
                    core::FormulasPadrao("x", "Motoristas"));
    testsupport::press(*dialogo->Command1);
    auto& r = inst->Executor().clsRelatorio();
    ASSERT_TRUE(r.JanelaAberta()) << r.UltimoErro().toStdString();
    EXPECT_EQ(r.Janela()->subWindow()->mdiArea(), area);
    EXPECT_EQ(r.Documento()->rows.size(), 1);
    EXPECT_EQ(r.Width(), area->viewport()->width() * 15);
    EXPECT_TRUE(inst->Executor().Atualizar());
    EXPECT_EQ(r.Documento()->rows.size(), 1);
}

// A preview needs no printer; printing without one keeps the dialog with the runner's message.
TEST_F(AdapterTest, NoPrinterPreviewsButKeepsTheDialogForPrinting) {
    impressoras = 0;
    dialogo->Exibir("Motorista_P.RPT", "");
    testsupport::press(*dialogo->Command1);
    auto& r = inst->Executor().clsRelatorio();
    ASSERT_TRUE(r.JanelaAberta()) << r.UltimoErro().toStdString();
    EXPECT_FALSE(dialogo->isLoaded());

    dialogo->Exibir("Motorista_P.RPT", "");
    dialogo->Impressora->setValue(true);
    dialogs.answerPrinter(true);
    dialogs.answerMessage(1, "Instale uma impressora");
    testsupport::press(*dialogo->Command1);
    EXPECT_TRUE(dialogo->isLoaded());
}

// The INI's report folder names a sub-folder of the template folder "Rpt" (beside the program's
// folder), found without regard to letter case; a folder of that name beside the program is not
// looked at.
TEST_F(AdapterTest, ReportFolderIsASubFolderOfTheTemplates) {
    const auto modelo = [this](const QString& arquivo, const QString& titulo) {
        QDir().mkpath(QFileInfo(pastas.filePath(arquivo)).path());
        QFile f(pastas.filePath(arquivo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[Relatorio]\nTitulo=%1\nTabela=Motorista\n").arg(titulo).toUtf8());
    };
    modelo("Rpt/Vendas/Motorista_P.rpt", "Em Rpt/Vendas");
    modelo("Rpt/Motorista_P.rpt", "Em Rpt");
    modelo("bin/vendas/Motorista_P.rpt", "Ao lado do programa");
    struct Caso {
        QString pasta;
        QString titulo;
    };
    for (const Caso& caso : {Caso{"vendas\\", "Em Rpt/Vendas"}, Caso{"VENDAS/", "Em Rpt/Vendas"},
                             Caso{"", "Em Rpt"}}) {
        SCOPED_TRACE(caso.pasta.toStdString());
        core::GravaIni(QStringLiteral("Pasta Relatórios"), caso.pasta);
        dialogo->Exibir("Motorista_P.RPT", "");
        testsupport::press(*dialogo->Command1);
        auto& r = inst->Executor().clsRelatorio();
        ASSERT_TRUE(r.JanelaAberta()) << r.UltimoErro().toStdString();
        EXPECT_EQ(r.Documento()->title, caso.titulo);
    }
}
