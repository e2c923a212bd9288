#include <QDir>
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

TEST_F(AdapterTest, NoPrinterKeepsDialog) {
    impressoras = 0;
    dialogo->Exibir("Motorista_P.RPT", "");
    dialogs.answerMessage(1, "Instale uma impressora");
    testsupport::press(*dialogo->Command1);
    EXPECT_TRUE(dialogo->isLoaded());
}

// The INI's report folder, upper-cased by the output dialog, is found as the INI writes it.
TEST(ModeloRelatorio, TakesTheIniFolderBackAsWritten) {
    QTemporaryDir pasta;
    platform::settings::setProgramFolder(pasta.path());
    core::GravaIni(QStringLiteral("Pasta Relatórios"), QStringLiteral("modelos/Rel/"));
    const auto modelo = core::ExecutorRelatorioPadrao::Modelo(QStringLiteral("MODELOS/REL/CADBanco_P.RPT"));
    EXPECT_EQ(modelo.Pasta, QDir(pasta.path()).filePath("modelos/Rel") + "/");
    EXPECT_EQ(modelo.Arquivo, "CADBanco_P.RPT");
    core::GravaIni(QStringLiteral("Pasta Relatórios"), QString());
    const auto semPasta = core::ExecutorRelatorioPadrao::Modelo(QStringLiteral("CADBanco_P.RPT"));
    EXPECT_EQ(semPasta.Arquivo, "CADBanco_P.RPT");
    platform::settings::setProgramFolder(QString());
}
