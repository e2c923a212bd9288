// The printer configuration (control codes, device, channel, form geometry) and the printer
// dialog that keeps the device name, in both builds.
#include <gtest/gtest.h>

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "base/ImpressaoCFG.h"
#include "base/ImpressaoRotinas.h"
#include "base/frmPrinter.h"
#include "base/modFuncoes.h"
#include "core/modIni.h"
#include "core/modRegional.h"
#include "platform/print/Channels.h"
#include "platform/settings/Paths.h"
#include "platform/ui/MousePointer.h"
#include "platform/ui/ScriptedDialogs.h"
#include "platform/ui/TextBox.h"
#include "support/FormDriver.h"

namespace {

using nelmara::ImpressaoCFG;

class ImpressaoCFGTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        platform::settings::setProgramFolder(pasta.path());
        nelmara::DefinePastaBiblioteca(pasta.path());
        dialogs.setUnansweredHandler([](const platform::ui::ShownDialog& shown) {
            ADD_FAILURE() << "unexpected dialog: " << shown.text.toStdString() << " ("
                          << shown.problem.toStdString() << ")";
        });
    }
    void TearDown() override {
        EXPECT_EQ(dialogs.pending(), 0) << "answers queued for dialogs that never came";
        platform::print::Channels::instance().closeAll();
        platform::settings::setProgramFolder({});
        nelmara::DefinePastaBiblioteca({});
        platform::ui::setMousePointer(platform::ui::Pointer::Default);
    }

    QTemporaryDir pasta;
    core::RegionalForcado regional{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    platform::ui::ScopedDialogScript dialogs;
};

QList<QString> Codigos(const ImpressaoCFG& cfg) {
    return {cfg.CHR_Sublinhado_Off, cfg.CHR_Negrito_Off, cfg.CHR_Italico_Off, cfg.CHR_Sublinhado_On,
            cfg.CHR_Negrito_On,     cfg.CHR_Italico_On,  cfg.CHR_Comprimido,  cfg.CHR_Expandido,
            cfg.CHR_Normal,         cfg.CHR_Oitavos,     cfg.CHR_Sextos,      cfg.CHR_SetUp,
            cfg.CHR_CRLF,           cfg.CHR_CR,          cfg.CHR_LF,          cfg.CHR_FF};
}

TEST_F(ImpressaoCFGTest, EpsonCodesDeviceAndChannel) {
    ImpressaoCFG cfg(nelmara::PerfilImpressaoPrincipal());
    EXPECT_TRUE(cfg.NomeImpressora.isEmpty());
    EXPECT_EQ(cfg.HandlePorta, 0);
    EXPECT_EQ(cfg.TotalPaginasImpressao, 0);
    EXPECT_EQ(cfg.TotalLinhasFormulario, 0);
    for (const QString& codigo : Codigos(cfg)) EXPECT_TRUE(codigo.isEmpty());

    // No "Printer Name" yet: the default device.
    ASSERT_TRUE(cfg.Config(ImpressaoCFG::CFG_EPSON));
    EXPECT_EQ(cfg.NomeImpressora, QStringLiteral("PRN:"));
    EXPECT_EQ(cfg.HandlePorta, platform::print::Channels::instance().freeNumber());
    const QList<QByteArray> esperados = {
        "\x1b-0", "\x1bH",    "\x1b\x35", "\x1b-1",        "\x1bG", "\x1b\x34", "\x0f", "\x0e",
        "\x12",   "\x1b\x30", "\x1b\x32", "\x1b@\x1b\x43", "\r\n",  "\r",       "\n",   "\f"};
    const QList<QString> codigos = Codigos(cfg);
    for (int i = 0; i < esperados.size(); ++i)
        EXPECT_EQ(codigos[i].toLatin1(), esperados[i]) << "code " << i;

    // The name is read again at every call.
    core::GravaIni(QStringLiteral("Printer Name"), QStringLiteral("Epson_Caixa"));
    ASSERT_TRUE(cfg.Config(ImpressaoCFG::CFG_EPSON));
    EXPECT_EQ(cfg.NomeImpressora, QStringLiteral("Epson_Caixa"));
}

TEST_F(ImpressaoCFGTest, OtherKindEmptiesDeviceChannelAndCodesButNotTheGeometry) {
    ImpressaoCFG cfg(nelmara::PerfilImpressaoPrincipal());
    ASSERT_TRUE(cfg.Config(ImpressaoCFG::CFG_EPSON));
    cfg.TotalPaginasImpressao = 3;
    ASSERT_TRUE(cfg.setAlturaFormulario(11));
    ASSERT_TRUE(cfg.setLinhasPolegada(QStringLiteral("6")));
    for (int tipo : {int(ImpressaoCFG::CFG_LEXMAKS), 7}) {
        ASSERT_TRUE(cfg.Config(tipo));
        EXPECT_TRUE(cfg.NomeImpressora.isEmpty());
        EXPECT_EQ(cfg.HandlePorta, 0);
        for (const QString& codigo : Codigos(cfg)) EXPECT_TRUE(codigo.isEmpty());
        EXPECT_EQ(cfg.TotalPaginasImpressao, 3);
        EXPECT_EQ(cfg.TotalLinhasFormulario, 66);
    }
}

TEST_F(ImpressaoCFGTest, LineCountFollowsHeightLinesPerInchAndCorrection) {
    struct Caso {
        float altura;
        QString linhasPolegada, fator;
        qint32 linhas;
    };
    const QList<Caso> casos = {
        {24, "6", "0", 144},     // address labels
        {11, "6", "0", 66},      // invoice
        {24, "1", "0", 24},      // cheques
        {11, "6", "0,5", 66},    // 66.5 cut down
        {10, "6,6", "0", 66},    // in single precision, not 65.99...
        {11, "6", "-0,5", 65},   // 65.5 cut down
        {2.5f, "8", "0,9", 20},  // 20.9
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.linhasPolegada.toStdString() + " + " + caso.fator.toStdString());
        ImpressaoCFG cfg(nelmara::PerfilImpressaoPrincipal());
        EXPECT_TRUE(cfg.setAlturaFormulario(caso.altura));
        EXPECT_TRUE(cfg.setLinhasPolegada(caso.linhasPolegada));
        EXPECT_TRUE(cfg.setFatorCorrecao(caso.fator));
        EXPECT_EQ(cfg.TotalLinhasFormulario, caso.linhas);
    }

    // A count written directly lasts until the next of the three is written.
    ImpressaoCFG cfg(nelmara::PerfilImpressaoPrincipal());
    cfg.setAlturaFormulario(11);
    cfg.setLinhasPolegada(QStringLiteral("6"));
    cfg.TotalLinhasFormulario = 30;
    cfg.setFatorCorrecao(QStringLiteral("0"));
    EXPECT_EQ(cfg.TotalLinhasFormulario, 66);
}

TEST_F(ImpressaoCFGTest, NumbersAsTextsReadBackInTheRegionalForm) {
    ImpressaoCFG cfg(nelmara::PerfilImpressaoPrincipal());
    for (const auto& [escrito, lido] : {std::pair{"06", "6"}, std::pair{"6,5", "6,5"},
                                        std::pair{"0,1", "0,1"}, std::pair{" 8 ", "8"}}) {
        ASSERT_TRUE(cfg.setLinhasPolegada(QString::fromUtf8(escrito)));
        EXPECT_EQ(cfg.LinhasPolegada(), QString::fromUtf8(lido));
        ASSERT_TRUE(cfg.setFatorCorrecao(QString::fromUtf8(escrito)));
        EXPECT_EQ(cfg.FatorCorrecao(), QString::fromUtf8(lido));
    }
}

TEST_F(ImpressaoCFGTest, BadGeometryIsReturnedAndKeepsTheCount) {
    ImpressaoCFG cfg(nelmara::PerfilImpressaoPrincipal());
    cfg.setAlturaFormulario(11);
    cfg.setLinhasPolegada(QStringLiteral("6"));

    // Not a number: nothing is stored.
    EXPECT_FALSE(cfg.setLinhasPolegada(QStringLiteral("seis")));
    EXPECT_TRUE(cfg.UltimoErro().startsWith(QStringLiteral("13 - ")));
    EXPECT_FALSE(cfg.setFatorCorrecao(QString()));
    EXPECT_EQ(cfg.LinhasPolegada(), QStringLiteral("6"));
    EXPECT_EQ(cfg.TotalLinhasFormulario, 66);

    // A count beyond 32 bits: the height is kept, the count is not replaced.
    EXPECT_FALSE(cfg.setAlturaFormulario(1e10f));
    EXPECT_TRUE(cfg.UltimoErro().startsWith(QStringLiteral("6 - ")));
    EXPECT_EQ(cfg.AlturaFormulario(), 1e10f);
    EXPECT_EQ(cfg.TotalLinhasFormulario, 66);
    EXPECT_TRUE(dialogs.shown().isEmpty()) << "property writes return their failure, no message";
}

TEST_F(ImpressaoCFGTest, NoFreeChannelIsShownAndReturned) {
    auto& canais = platform::print::Channels::instance();
    for (int n = platform::print::Channels::First; n <= platform::print::Channels::Last; ++n)
        ASSERT_TRUE(canais.open(n, QStringLiteral("/dev/null")));
    ImpressaoCFG cfg(nelmara::PerfilImpressaoPrincipal());
    dialogs.answerMessage(platform::ui::MsgAnswer::Ok, QStringLiteral("Erro Impressao.\r\n67 - "));
    EXPECT_FALSE(cfg.Config(ImpressaoCFG::CFG_EPSON));
    EXPECT_EQ(cfg.HandlePorta, 0);
    EXPECT_EQ(cfg.NomeImpressora, QStringLiteral("PRN:")) << "set before the failure, kept";
}

// ---- The printer dialog ----

TEST_F(ImpressaoCFGTest, MainProgramsDialogKeepsTheNameInItsSettingsFile) {
    core::GravaIni(QStringLiteral("Printer Name"), QStringLiteral("PRN:"));
    platform::ui::setMousePointer(platform::ui::Pointer::Hourglass);
    nelmara::frmPrinter dialogo(nelmara::PerfilImpressaoPrincipal());
    dialogo.Exibir();
    ASSERT_TRUE(testsupport::showActive(dialogo));
    EXPECT_EQ(dialogo.caption(), QStringLiteral("Plinvale  - Impressora (Pré Impressos)"));
    EXPECT_EQ(platform::ui::mousePointer(), platform::ui::Pointer::Hourglass);
    EXPECT_EQ(dialogo.Text1->text(), QStringLiteral("PRN:"));

    testsupport::retype(*dialogo.Text1, QStringLiteral("/var/spool/cheques.prn"));
    testsupport::press(*dialogo.Command1);
    EXPECT_FALSE(dialogo.isLoaded());
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(core::LeIni(QStringLiteral("Printer Name")),
              QStringLiteral("/var/spool/cheques.prn"));
    EXPECT_TRUE(nelmara::LeIni(QStringLiteral("Printer Name")).isEmpty())
        << "the library's file is another";

    ImpressaoCFG cfg(nelmara::PerfilImpressaoPrincipal());
    ASSERT_TRUE(cfg.Config(ImpressaoCFG::CFG_EPSON));
    EXPECT_EQ(cfg.NomeImpressora, QStringLiteral("/var/spool/cheques.prn"));

    // Opened again, it reads the setting again; Cancelar writes nothing.
    dialogo.Exibir();
    EXPECT_EQ(dialogo.Text1->text(), QStringLiteral("/var/spool/cheques.prn"));
    testsupport::retype(*dialogo.Text1, QStringLiteral("Outra"));
    testsupport::press(*dialogo.Command2);
    EXPECT_FALSE(dialogo.isLoaded());
    EXPECT_EQ(core::LeIni(QStringLiteral("Printer Name")),
              QStringLiteral("/var/spool/cheques.prn"));
}

TEST_F(ImpressaoCFGTest, LibrarysDialogUsesItsOwnFileAndEmptyMeansTheDefaultDevice) {
    nelmara::GravaIni(QStringLiteral("Printer Name"), QStringLiteral("Epson_Balcao"));
    platform::ui::setMousePointer(platform::ui::Pointer::Hourglass);
    nelmara::frmPrinter dialogo(nelmara::PerfilImpressaoBiblioteca());
    dialogo.Exibir();
    EXPECT_EQ(dialogo.caption(), QStringLiteral("Nelmara"));
    EXPECT_EQ(platform::ui::mousePointer(), platform::ui::Pointer::Default);
    EXPECT_EQ(dialogo.Text1->text(), QStringLiteral("Epson_Balcao"));

    dialogo.Text1->setText({});
    testsupport::press(*dialogo.Command1);
    EXPECT_FALSE(dialogo.isLoaded());
    EXPECT_TRUE(nelmara::LeIni(QStringLiteral("Printer Name")).isEmpty());
    ImpressaoCFG cfg;
    ASSERT_TRUE(cfg.Config(ImpressaoCFG::CFG_EPSON));
    EXPECT_EQ(cfg.NomeImpressora, QStringLiteral("PRN:"));
}

}  // namespace
