// Text-mode printing: the byte stream of whole runs against expected files written by hand
// from the printing rules, the page image, and failures shown once and returned.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <memory>

#include "base/Impressao.h"
#include "base/ImpressaoCFG.h"
#include "base/ImpressaoRotinas.h"
#include "base/modFuncoes.h"
#include "core/Globals.h"
#include "core/modRegional.h"
#include "platform/print/Channels.h"
#include "platform/print/TextPrinter.h"
#include "platform/settings/Paths.h"
#include "platform/ui/ScriptedDialogs.h"

namespace {

QByteArray LeArquivo(const QString& caminho) {
    QFile arquivo(caminho);
    return arquivo.open(QIODevice::ReadOnly) ? arquivo.readAll() : QByteArray("<ausente>");
}

// An expected byte stream of tests/base/data.
QByteArray Esperado(const QString& nome) {
    const QDir aqui = QDir(QStringLiteral(QUENDRA_SOURCE_DIR "/tests/base"));
    return LeArquivo(aqui.filePath(QStringLiteral("data/") + nome));
}

// Text-mode printing into files of a temporary program folder, which also holds the settings
// files of both builds; Brazilian regional settings; every dialog answered by the test.
class ImpressaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        platform::settings::setProgramFolder(pasta.path());
        nelmara::DefinePastaBiblioteca(pasta.path());
        tituloAnterior = core::gTitulo;
        core::gTitulo = QStringLiteral("Quendra Teste");
        dialogs.setUnansweredHandler([](const platform::ui::ShownDialog& shown) {
            ADD_FAILURE() << "unexpected dialog: " << shown.text.toStdString() << " ("
                          << shown.problem.toStdString() << ")";
        });
    }

    void TearDown() override {
        EXPECT_EQ(dialogs.pending(), 0) << "answers queued for dialogs that never came";
        platform::print::Channels::instance().closeAll();
        platform::print::setSpoolerProgram({});
        platform::settings::setProgramFolder({});
        nelmara::DefinePastaBiblioteca({});
        core::gTitulo = tituloAnterior;
    }

    QString Caminho(const QString& nome) const { return pasta.filePath(nome); }

    // A configuration of the profile's build for the Epson kind, printing on `impressora` (kept
    // as the build's "Printer Name"), with the geometry given.
    std::shared_ptr<nelmara::ImpressaoCFG> Configuracao(const nelmara::PerfilImpressao& perfil,
                                                        const QString& impressora, float altura,
                                                        const QString& linhasPolegada,
                                                        qint32 paginas) {
        perfil.GravaIni(QStringLiteral("Printer Name"), impressora);
        auto cfg = std::make_shared<nelmara::ImpressaoCFG>(perfil);
        EXPECT_TRUE(cfg->Config(nelmara::ImpressaoCFG::CFG_EPSON));
        EXPECT_TRUE(cfg->setAlturaFormulario(altura));
        EXPECT_TRUE(cfg->setLinhasPolegada(linhasPolegada));
        cfg->TotalPaginasImpressao = paginas;
        return cfg;
    }

    // The set-up text the stationery forms compose: initialise, form length, normal pitch,
    // eighth-inch spacing.
    static QString SetUpDoFormulario(const nelmara::ImpressaoCFG& cfg) {
        return cfg.CHR_SetUp +
               platform::print::charForByte(static_cast<unsigned char>(cfg.TotalLinhasFormulario)) +
               cfg.CHR_Normal + cfg.CHR_Oitavos;
    }

    QTemporaryDir pasta;
    QString tituloAnterior;
    core::RegionalForcado regional{QLocale(QLocale::Portuguese, QLocale::Brazil)};
    platform::ui::ScopedDialogScript dialogs;
};

}  // namespace

using nelmara::Impressao;
using nelmara::ImpressaoCFG;
using nelmara::PerfilImpressao;

// ---- The byte stream of whole runs ----

TEST_F(ImpressaoTest, LabelSheetOfTheLibrary) {
    // Two strips of labels side by side, one inch at eight lines an inch; the set-up text opens
    // each page, as the label forms place it.
    const QString arquivo = Caminho(QStringLiteral("etiquetas.prn"));
    auto cfg = Configuracao(nelmara::PerfilImpressaoBiblioteca(), arquivo, 1, "8", 2);
    ASSERT_EQ(cfg->TotalLinhasFormulario, 8);
    cfg->SetUpFormulario = SetUpDoFormulario(*cfg);

    Impressao impressao;
    impressao.setConfig(cfg);
    ASSERT_TRUE(impressao.IniciarImpressao());
    for (int pagina : {1, 2}) EXPECT_TRUE(impressao.Say(1, 1, cfg->SetUpFormulario, pagina));
    EXPECT_TRUE(impressao.Say(2, 1, QStringLiteral("José da Conceição"), 1));
    EXPECT_TRUE(impressao.Say(2, 41, QStringLiteral("Ana Lúcia Müller"), 1));
    EXPECT_TRUE(impressao.Say(3, 1, QStringLiteral("Rua São João, 150"), 1));
    EXPECT_TRUE(impressao.Say(3, 41, QStringLiteral("Av. Paulista, 1000 - 5º andar"), 1));
    EXPECT_TRUE(impressao.Say(4, 1, QStringLiteral("04011-000 São Paulo - SP"), 1));
    EXPECT_TRUE(impressao.Say(4, 41, QStringLiteral("01310-100 São Paulo - SP"), 1));
    EXPECT_TRUE(impressao.Say(2, 1, QStringLiteral("{NEG_ON}Cooperativa Ñandú{NEG_OFF}"), 2));
    EXPECT_TRUE(impressao.Say(3, 5, QStringLiteral("Caixa Postal 12"), 2));
    ASSERT_TRUE(impressao.Imprimir());
    ASSERT_TRUE(impressao.TerminarImpressao());
    EXPECT_EQ(LeArquivo(arquivo), Esperado(QStringLiteral("etiquetas.prn")));
}

TEST_F(ImpressaoTest, InvoiceOfTheMainProgram) {
    // Eleven inches at six lines an inch; numbers and dates in the regional form; the form feed
    // placed by the caller on the last line.
    const QString arquivo = Caminho(QStringLiteral("nota.prn"));
    const PerfilImpressao perfil = nelmara::PerfilImpressaoPrincipal();
    auto cfg = Configuracao(perfil, arquivo, 11, "6", 1);
    ASSERT_EQ(cfg->TotalLinhasFormulario, 66);

    Impressao nota(perfil);
    nota.setConfig(cfg);
    ASSERT_TRUE(nota.IniciarImpressao());
    ASSERT_TRUE(nota.SetupForm());
    const QList<std::tuple<int, int, QVariant>> itens = {
        {1, 1, QStringLiteral("{SUB_ON}NOTA FISCAL DE SERVIÇOS{SUB_OFF}")},
        {1, 60, QStringLiteral("Nº 000123")},
        {3, 1, QStringLiteral("Tomador: Cooperativa de Táxi Ltda.")},
        {3, 60, QDate(2024, 3, 15)},
        {5, 1, QStringLiteral("{COM}Item")},
        {5, 10, QStringLiteral("Descrição")},
        {5, 50, QStringLiteral("Valor{NOR}")},
        {6, 1, 1},
        {6, 10, QStringLiteral("Corridas de táxi — março")},
        {6, 50, 1234.5},
        {7, 1, 2},
        {7, 10, QStringLiteral("Pedágio")},
        {7, 50, 12.75},
        {9, 40, QStringLiteral("{NEG_ON}Total R$")},
        {9, 50, 1247.25},
        {9, 1, QStringLiteral("{NEG_OFF}")},
        {11, 1, QStringLiteral("Obs.: {ff} não é marca")},
        {66, 1, QStringLiteral("{FF}")},
    };
    for (const auto& [linha, coluna, dados] : itens)
        EXPECT_TRUE(nota.Say(linha, coluna, dados, 1)) << linha << "," << coluna;
    ASSERT_TRUE(nota.Imprimir());
    ASSERT_TRUE(nota.TerminarImpressao());
    EXPECT_EQ(LeArquivo(arquivo), Esperado(QStringLiteral("nota_fiscal.prn")));
}

TEST_F(ImpressaoTest, ChequesInTwoBatches) {
    // Twenty-four lines a cheque; the second batch reuses page 1, and the unused page 2 goes
    // out as bare line ends.
    const QString arquivo = Caminho(QStringLiteral("cheques.prn"));
    auto cfg = Configuracao(nelmara::PerfilImpressaoBiblioteca(), arquivo, 24, "1", 2);
    ASSERT_EQ(cfg->TotalLinhasFormulario, 24);
    cfg->SetUpFormulario = SetUpDoFormulario(*cfg);
    const QString local = QStringLiteral("São Paulo, 15 de março de 2024");

    Impressao cheques;
    cheques.setConfig(cfg);
    ASSERT_TRUE(cheques.IniciarImpressao());
    ASSERT_TRUE(cheques.SetupForm());
    cheques.Say(1, 1, cfg->SetUpFormulario, 1);
    cheques.Say(2, 50, QStringLiteral("***1.250,00***"), 1);
    cheques.Say(2, 3, QStringLiteral("{NEG_ON}001234{NEG_OFF}"), 1);
    cheques.Say(4, 5, QStringLiteral("Um mil, duzentos e cinqüenta reais"), 1);
    cheques.Say(6, 5, QStringLiteral("Cooperativa de Táxi União"), 1);
    cheques.Say(8, 30, local, 1);
    cheques.Say(1, 1, cfg->SetUpFormulario, 2);
    cheques.Say(2, 50, QStringLiteral("*****87,40*****"), 2);
    cheques.Say(4, 5, QStringLiteral("Oitenta e sete reais e quarenta centavos"), 2);
    cheques.Say(6, 5, QStringLiteral("José Antônio Gonçalves"), 2);
    cheques.Say(8, 30, local, 2);
    ASSERT_TRUE(cheques.Imprimir());
    cheques.Say(1, 1, cfg->SetUpFormulario, 1);
    cheques.Say(2, 50, QStringLiteral("****500,00****"), 1);
    cheques.Say(4, 5, QStringLiteral("Quinhentos reais"), 1);
    cheques.Say(6, 5, QStringLiteral("Posto Irmãos Ávila"), 1);
    cheques.Say(8, 30, QStringLiteral("Santos, 16 de março de 2024"), 1);
    ASSERT_TRUE(cheques.Imprimir());
    ASSERT_TRUE(cheques.TerminarImpressao());
    EXPECT_EQ(LeArquivo(arquivo), Esperado(QStringLiteral("cheques.prn")));
}

// ---- The page image ----

TEST_F(ImpressaoTest, ItemsOfALineFollowEachOtherAfterTheirBlanks) {
    auto cfg = std::make_shared<ImpressaoCFG>(nelmara::PerfilImpressaoPrincipal());
    ASSERT_TRUE(cfg->Config(ImpressaoCFG::CFG_EPSON));
    cfg->TotalPaginasImpressao = 1;
    cfg->TotalLinhasFormulario = 3;
    Impressao impressao(nelmara::PerfilImpressaoPrincipal());
    impressao.setConfig(cfg);
    ASSERT_TRUE(impressao.LimpaImagem());
    impressao.Say(2, 10, QStringLiteral("A"), 1);
    impressao.Say(2, 3, QStringLiteral("B"), 1);
    EXPECT_EQ(impressao.Linha(1, 2), QString(9, ' ') + "A\r" + "  B\r");

    // Without a carriage-return code (the other printer kind) nothing separates them.
    cfg->CHR_CR.clear();
    impressao.Say(3, 4, QStringLiteral("C"), 1);
    impressao.Say(3, 2, QVariant(), 1);
    impressao.Say(3, 2, QStringLiteral("D"), 1);
    EXPECT_EQ(impressao.Linha(1, 3), QStringLiteral("   C"
                                                    " "
                                                    " D"));
}

TEST(TiraAcentos, FoldsThePortugueseAccentsOnly) {
    EXPECT_EQ(Impressao::TiraAcentos(QStringLiteral("ÀÁÃÂÈÉÊÌÍÎÒÓÕÔÙÚÛÇ")),
              QStringLiteral("AAAAEEEIIIOOOOUUUC"));
    EXPECT_EQ(Impressao::TiraAcentos(QStringLiteral("àáãâèéêìíîòóõôùúûç")),
              QStringLiteral("aaaaeeeiiioooouuuc"));
    EXPECT_EQ(Impressao::TiraAcentos(QStringLiteral("ÇÃé üñ ÄËÏÖ ª º")),
              QStringLiteral("CAe üñ ÄËÏÖ ª º"));
    // A letter typed as base letter and combining accent folds as the composed letter.
    EXPECT_EQ(Impressao::TiraAcentos(QStringLiteral("Jose\u0301")), QStringLiteral("Jose"));
}

// ---- Failures: shown once, and returned ----

TEST_F(ImpressaoTest, PrinterThatCannotBeOpenedIsReportedAndReturned) {
    const PerfilImpressao perfil = nelmara::PerfilImpressaoPrincipal();
    auto cfg = Configuracao(perfil, Caminho(QStringLiteral("nao/existe/saida.prn")), 11, "6", 1);
    Impressao impressao(perfil);
    impressao.setConfig(cfg);

    dialogs.answerMessage(platform::ui::MsgAnswer::Ok, QStringLiteral("Erro Impressao.\r\n75 - "));
    EXPECT_FALSE(impressao.IniciarImpressao());
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.last().icon, platform::ui::MsgIcon::Exclamation);
    EXPECT_EQ(dialogs.last().title, QStringLiteral("Quendra Teste"));
    EXPECT_TRUE(dialogs.last().text.contains(QStringLiteral("nao/existe/saida.prn")));
    EXPECT_FALSE(impressao.Linha(1, 1)) << "no image after a failed opening";

    // Placing text then fails too, instead of going on as if printed.
    dialogs.answerMessage(platform::ui::MsgAnswer::Ok, QStringLiteral("9 - Subscrito"));
    EXPECT_FALSE(impressao.Say(1, 1, QStringLiteral("R$ 100,00"), 1));
    EXPECT_TRUE(impressao.UltimoErro().startsWith(QStringLiteral("9 - ")));
}

TEST_F(ImpressaoTest, QueueWithoutPrintSystemFailsTheStart) {
    platform::print::setSpoolerProgram(QStringLiteral("quendra-sem-spooler"));
    const PerfilImpressao perfil = nelmara::PerfilImpressaoPrincipal();
    auto cfg = Configuracao(perfil, QStringLiteral("Epson_LX300"), 24, "1", 1);
    Impressao impressao(perfil);
    impressao.setConfig(cfg);
    dialogs.answerMessage(platform::ui::MsgAnswer::Ok, QStringLiteral("Epson_LX300"));
    EXPECT_FALSE(impressao.IniciarImpressao());
    EXPECT_FALSE(platform::print::Channels::instance().isOpen(cfg->HandlePorta));
}

TEST_F(ImpressaoTest, WriteFailureStopsTheRunAndKeepsTheUnsentLines) {
    const PerfilImpressao perfil = nelmara::PerfilImpressaoPrincipal();
    auto cfg = Configuracao(perfil, QStringLiteral("/dev/full"), 1, "3", 1);
    Impressao impressao(perfil);
    impressao.setConfig(cfg);
    ASSERT_TRUE(impressao.IniciarImpressao());
    impressao.Say(1, 1, QStringLiteral("Pague-se"), 1);
    impressao.Say(2, 1, QStringLiteral("R$ 10,00"), 1);

    dialogs.answerMessage(platform::ui::MsgAnswer::Ok, QStringLiteral("Erro Impressao.\r\n57 - "));
    EXPECT_FALSE(impressao.Imprimir());
    EXPECT_EQ(impressao.Linha(1, 1), QStringLiteral("Pague-se\r"));
    EXPECT_EQ(impressao.Linha(1, 2), QStringLiteral("R$ 10,00\r"));
    EXPECT_TRUE(impressao.TerminarImpressao());
}

TEST_F(ImpressaoTest, WithoutConfigurationEveryOperationFails) {
    Impressao impressao(nelmara::PerfilImpressaoPrincipal());
    // SetupForm returns its failure without a message.
    EXPECT_FALSE(impressao.SetupForm());
    EXPECT_TRUE(impressao.UltimoErro().startsWith(QStringLiteral("91 - ")));
    EXPECT_TRUE(dialogs.shown().isEmpty());

    const QList<std::pair<const char*, std::function<bool()>>> operacoes = {
        {"IniciarImpressao", [&] { return impressao.IniciarImpressao(); }},
        {"LimpaImagem", [&] { return impressao.LimpaImagem(); }},
        {"Say", [&] { return impressao.Say(1, 1, QStringLiteral("x")); }},
        {"Imprimir", [&] { return impressao.Imprimir(); }},
        {"TerminarImpressao", [&] { return impressao.TerminarImpressao(); }},
    };
    for (const auto& [nome, operacao] : operacoes) {
        dialogs.answerMessage(platform::ui::MsgAnswer::Ok, QStringLiteral("91 - "));
        EXPECT_FALSE(operacao()) << nome;
    }
    EXPECT_EQ(dialogs.shown().size(), operacoes.size()) << "one message per failure";
}

TEST_F(ImpressaoTest, BadPlacesAreRefusedAndPlaceNothing) {
    const PerfilImpressao perfil = nelmara::PerfilImpressaoPrincipal();
    auto cfg = std::make_shared<ImpressaoCFG>(perfil);
    ASSERT_TRUE(cfg->Config(ImpressaoCFG::CFG_EPSON));
    cfg->TotalPaginasImpressao = 2;
    cfg->TotalLinhasFormulario = 5;
    Impressao impressao(perfil);
    impressao.setConfig(cfg);
    ASSERT_TRUE(impressao.LimpaImagem());

    struct Caso {
        qint32 linha, coluna;
        QVariant pagina;
        QString erro;
    };
    const QList<Caso> casos = {
        {0, 1, 1, "9 - "},           {6, 1, 1, "9 - "},
        {1, 1, 3, "9 - "},           {1, 1, 0, "9 - "},
        {1, 0, 1, "5 - "},           {1, -4, 1, "5 - "},
        {1, 100000, 1, "5 - "},      {1, 1, QStringLiteral("dois"), "13 - "},
        {1, 1, QVariant(), "13 - "}, {1, 1, 1e12, "6 - "},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.erro.toStdString() + caso.pagina.toString().toStdString());
        dialogs.answerMessage(platform::ui::MsgAnswer::Ok, caso.erro);
        EXPECT_FALSE(impressao.Say(caso.linha, caso.coluna, QStringLiteral("x"), caso.pagina));
        EXPECT_TRUE(impressao.UltimoErro().startsWith(caso.erro));
    }
    for (int p : {1, 2})
        for (int l = 1; l <= 5; ++l) EXPECT_EQ(impressao.Linha(p, l), QString());

    // A page given as text or fraction is read as the nearest whole number.
    EXPECT_TRUE(impressao.Say(1, 1, QStringLiteral("a"), QStringLiteral("2")));
    EXPECT_TRUE(impressao.Say(2, 1, QStringLiteral("b"), 1.5));
    EXPECT_EQ(impressao.Linha(2, 1), QStringLiteral("a\r"));
    EXPECT_EQ(impressao.Linha(2, 2), QStringLiteral("b\r"));
}

TEST_F(ImpressaoTest, ImageFollowsTheCountsOfItsCreation) {
    const QString arquivo = Caminho(QStringLiteral("contagem.prn"));
    const PerfilImpressao perfil = nelmara::PerfilImpressaoPrincipal();
    auto cfg = Configuracao(perfil, arquivo, 1, "2", 2);
    Impressao impressao(perfil);
    impressao.setConfig(cfg);
    ASSERT_TRUE(impressao.IniciarImpressao());
    impressao.Say(1, 1, QStringLiteral("x"), 1);

    // More lines than the image has: page 1's two lines go out, then the run stops.
    cfg->TotalLinhasFormulario = 3;
    dialogs.answerMessage(platform::ui::MsgAnswer::Ok, QStringLiteral("9 - "));
    EXPECT_FALSE(impressao.Imprimir());
    // Re-creating the image first makes the run whole.
    ASSERT_TRUE(impressao.LimpaImagem());
    EXPECT_TRUE(impressao.Imprimir());
    EXPECT_TRUE(impressao.TerminarImpressao());
    EXPECT_EQ(LeArquivo(arquivo), QByteArray("x\r\r\n\r\n") + QByteArray("\r\n").repeated(6));

    // Counts a page image cannot hold.
    for (const auto& [paginas, linhas, erro] :
         {std::tuple{0, 10, "9 - "}, std::tuple{1, 0, "9 - "}, std::tuple{1, 40000, "6 - "},
          std::tuple{30000, 30000, "6 - "}}) {
        cfg->TotalPaginasImpressao = paginas;
        cfg->TotalLinhasFormulario = linhas;
        dialogs.answerMessage(platform::ui::MsgAnswer::Ok, QString::fromLatin1(erro));
        EXPECT_FALSE(impressao.LimpaImagem()) << paginas << "x" << linhas;
    }
}

TEST_F(ImpressaoTest, SameChannelNumberCannotBeOpenedTwice) {
    // Two configurations filled before either opens receive the same number.
    const PerfilImpressao perfil = nelmara::PerfilImpressaoPrincipal();
    auto primeira = Configuracao(perfil, Caminho(QStringLiteral("a.prn")), 1, "1", 1);
    auto segunda = Configuracao(perfil, Caminho(QStringLiteral("b.prn")), 1, "1", 1);
    ASSERT_EQ(primeira->HandlePorta, segunda->HandlePorta);
    Impressao a(perfil), b(perfil);
    a.setConfig(primeira);
    b.setConfig(segunda);
    ASSERT_TRUE(a.IniciarImpressao());
    dialogs.answerMessage(platform::ui::MsgAnswer::Ok, QStringLiteral("55 - "));
    EXPECT_FALSE(b.IniciarImpressao());
    EXPECT_TRUE(a.TerminarImpressao());
}

TEST_F(ImpressaoTest, ObjectGoneWithItsChannelOpenClosesIt) {
    const QString arquivo = Caminho(QStringLiteral("esquecido.prn"));
    const PerfilImpressao perfil = nelmara::PerfilImpressaoPrincipal();
    auto cfg = Configuracao(perfil, arquivo, 1, "1", 1);
    {
        Impressao impressao(perfil);
        impressao.setConfig(cfg);
        ASSERT_TRUE(impressao.IniciarImpressao());
        ASSERT_TRUE(impressao.SetupForm());
    }
    EXPECT_FALSE(platform::print::Channels::instance().isOpen(cfg->HandlePorta));
    EXPECT_EQ(LeArquivo(arquivo), QByteArray("\x1b@\x1b"
                                             "C\r\n"));
}

TEST_F(ImpressaoTest, LibraryErrorsCarryTheLibrarysLabel) {
    PerfilImpressao perfil = nelmara::PerfilImpressaoBiblioteca();
    QStringList mostradas;
    perfil.MostraErro = [&](const QString& texto) { mostradas << texto; };
    Impressao impressao(perfil);
    EXPECT_FALSE(impressao.Imprimir());
    ASSERT_EQ(mostradas.size(), 1);
    EXPECT_TRUE(mostradas.first().startsWith(QStringLiteral("Erro QDImpressao.\r\n91 - ")));
}
