#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include "core/Globals.h"
#include "core/modCampos.h"
#include "core/modConexao.h"
#include "core/modDireitos.h"
#include "core/modIni.h"
#include "database/Bootstrap.h"
#include "platform/db/Resultset.h"
#include "platform/settings/Paths.h"
#include "shell/frmLogin.h"
#include "shell/frmPrimeiroAcesso.h"
#include "shell/frmSplash.h"
#include "shell/modConfiguracao.h"
#include "shell/modInicio.h"
#include "shell/modSenha.h"
#include "support/CoreFixture.h"
#include "support/FormDriver.h"
#include "support/TestDatabase.h"

using namespace shell;
namespace MsgAnswer = platform::ui::MsgAnswer;
namespace MsgIcon = platform::ui::MsgIcon;
using testsupport::press;
using testsupport::retype;
using testsupport::showActive;
using testsupport::type;

namespace {

// Start-up on a fresh database named by a configuration file in a program folder of its own.
class InicioTest : public testsupport::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ASSERT_TRUE(programa.isValid());
        platform::settings::setProgramFolder(programa.path());
        opcoes.segundosAbertura = -1;
        opcoes.abreJanelaPrincipal = [this](int sistema) { sistemaDoMenu = sistema; };
    }
    void TearDown() override {
        platform::settings::setProgramFolder(QString());
        CoreTest::TearDown();
    }

    void gravaConfiguracao(const QString& nome = "CONFIG.CFG") {
        ConfiguracaoCFG cfg{"Quendra", "sa", "segredo", path, "local"};
        if (testsupport::onServer()) {
            const auto f = testsupport::serverFields(testsupport::serverDatabaseOf(path));
            cfg = {"Quendra", f.user, "segredo", f.database, f.server};  // the user is trusted
        }
        gravaConfiguracao(cfg, nome);
    }
    void gravaConfiguracao(const ConfiguracaoCFG& cfg, const QString& nome = "CONFIG.CFG") {
        QString erro;
        ASSERT_TRUE(GravaCFG(QDir(programa.path()).filePath(nome), cfg, &erro));
    }

    // A user of a group with the given level on the program's system.
    void criaUsuario(int cod, const QString& login, const QVariant& senha, int nivel = 255,
                     int grupo = 50) {
        exec(
            "INSERT INTO GrupoUsuario (CodGrupo, NomeGrupo) SELECT ?, 'Operadores' WHERE NOT "
            "EXISTS (SELECT 1 FROM GrupoUsuario WHERE CodGrupo = ?)",
            {grupo, grupo});
        exec("INSERT INTO GrupoxSistema (CodGrupo, CodSistema, TipoAcesso) VALUES (?, 30, ?)",
             {grupo, nivel});
        exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto, Senha) VALUES (?, ?, ?, ?)",
             {cod, login, login, senha});
        exec("INSERT INTO GrupoxUsuario (CodGrupo, CodUsuario, DataValidade) VALUES (?, ?, ?)",
             {grupo, cod, QDate(2099, 1, 1)});
    }

    // Answers the login window: types the user and password and presses Confirm.
    void respondeLogin(const QString& usuario, const QString& senha) {
        dialogs.answerModal(
            [usuario, senha](QWidget& w) {
                auto& login = dynamic_cast<frmLogin&>(w);
                EXPECT_TRUE(showActive(login));
                type(*login.txtCampos[0], usuario);
                type(*login.txtCampos[1], senha);
                press(login.cmdBotoes(forms::BotaoConfirmar));
                return 0;
            },
            "Login");
    }

    QVariant senhaGuardada(int cod) {
        auto rs = con.openResultset("SELECT Senha FROM Usuario WHERE CodUsuario = ?",
                                    platform::db::CursorType::ForwardOnly,
                                    platform::db::LockType::ReadOnly, 0, {cod});
        return rs && !rs->isEof() ? rs->value(0) : QVariant();
    }

    QTemporaryDir programa;
    OpcoesInicio opcoes;
    int sistemaDoMenu = 0;
};

TEST_F(InicioTest, ConfigurationFileMissingOrDamagedEndsStartUp) {
    dialogs.answerMessage(MsgAnswer::Ok, "Arquivo de configuração não encontrado.");
    dialogs.answerMessage(MsgAnswer::Ok, "Arquivo de configuração danificado.");
    EXPECT_FALSE(Main(opcoes));
    EXPECT_EQ(dialogs.last().text, "Arquivo de configuração não encontrado.");
    EXPECT_EQ(dialogs.last().icon, MsgIcon::None);

    QFile f(QDir(programa.path()).filePath("CONFIG.CFG"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("DSN=Quendra\r\nDATABASE=quendra.db\r\n");
    f.close();
    EXPECT_FALSE(Main(opcoes));
    EXPECT_EQ(dialogs.last().text, "Arquivo de configuração danificado.");
    EXPECT_EQ(dialogs.shown().size(), 2);
    EXPECT_EQ(sistemaDoMenu, 0);
}

TEST_F(InicioTest, ConfigurationFileNamedOnTheCommandLine) {
    const QString pasta = platform::settings::programFolder() + "/";
    const std::pair<const char*, const char*> casos[] = {
        {"", "CONFIG.CFG"},
        {"/cfg=outro.cfg", "OUTRO.CFG"},
        {"/CFG=Com Branco.cfg", "COM BRANCO.CFG"},
        {" /CFG=outro.cfg", "CONFIG.CFG"},
        {"/CFG=\"x.cfg\"", "\"X.CFG\""},
    };
    for (const auto& [linha, nome] : casos)
        EXPECT_EQ(CaminhoArquivoCFG(linha), pasta + nome) << linha;
}

TEST_F(InicioTest, GoodLoginOpensTheWorkingConnectionAndTheMainWindow) {
    gravaConfiguracao("OUTRO.CFG");
    criaUsuario(3, "ANA", GeraHashSenha("ABC123"));
    core::GravaIni("COOPERADO", "Associado");
    respondeLogin("ana", "abc123");
    opcoes.linhaComando = "/cfg=outro.cfg";
    ASSERT_TRUE(Main(opcoes));
    EXPECT_EQ(sistemaDoMenu, 30);
    EXPECT_EQ(core::IDUsuario, 3);
    EXPECT_EQ(core::NomeUsuario, "ANA");
    EXPECT_EQ(core::Direitos.value(0).TipoAcesso, 255);
    EXPECT_TRUE(core::objCon().isOpen());
    EXPECT_EQ(core::SQLPassWord, "segredo");
    EXPECT_EQ(core::gCooperado, "Associado");
    EXPECT_EQ(core::gCliente, "Cliente");
    EXPECT_EQ(core::gVersao, "0.1.0");
    // The connect string never reaches a message.
    for (const auto& d : dialogs.shown()) EXPECT_FALSE(d.text.contains("segredo"));
}

// The login window stays loaded for the run, but never outlives the application object: it goes
// when the event loop ends, or with a start-up that fails after it.
TEST_F(InicioTest, LoginWindowGoesWithTheRun) {
    gravaConfiguracao();
    criaUsuario(3, "ANA", GeraHashSenha("ABC123"));
    criaUsuario(4, "BIA", GeraHashSenha("ABC123"), 1, 51);
    respondeLogin("ana", "abc123");
    ASSERT_TRUE(Main(opcoes));
    QPointer<frmLogin> login = JanelaLogin();
    ASSERT_TRUE(login);
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    EXPECT_FALSE(login);
    EXPECT_EQ(JanelaLogin(), nullptr);

    respondeLogin("bia", "abc123");
    dialogs.answerMessage(MsgAnswer::Ok, "Usuário sem direitos para acessar este sistema.");
    EXPECT_FALSE(Main(opcoes));
    EXPECT_EQ(JanelaLogin(), nullptr);
}

TEST_F(InicioTest, ThreeWrongAttemptsEndStartUp) {
    gravaConfiguracao();
    criaUsuario(3, "ANA", GeraHashSenha("ABC123"));
    dialogs.answerModal(
        [](QWidget& w) {
            auto& login = dynamic_cast<frmLogin&>(w);
            EXPECT_TRUE(showActive(login));
            for (const char* senha : {"XXX111", "ABC12", "ABC124"}) {
                retype(*login.txtCampos[0], "ANA");
                retype(*login.txtCampos[1], senha);
                press(login.cmdBotoes(forms::BotaoConfirmar));
            }
            EXPECT_TRUE(login.isHidden());
            return 0;
        },
        "Login");
    for (int i = 0; i < 3; ++i) dialogs.answerMessage(MsgAnswer::Ok, "Senha Errada.");
    EXPECT_FALSE(Main(opcoes));
    EXPECT_EQ(core::IDUsuario, 0);
    EXPECT_EQ(sistemaDoMenu, 0);
    EXPECT_FALSE(core::objCon().isOpen());
}

TEST_F(InicioTest, RightsDecideEntry) {
    gravaConfiguracao();
    const std::pair<int, bool> casos[] = {{1, false}, {2, true}, {0, false}};
    int cod = 1;
    for (const auto& [nivel, entra] : casos) {
        const QString nome = QString("USER%1").arg(cod);
        if (nivel > 0)
            criaUsuario(cod, nome, GeraHashSenha("ABC123"), nivel, 50 + cod);
        else  // no group at all: an empty rights table
            exec(
                "INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto, Senha) VALUES (?, ?, ?, "
                "?)",
                {cod, nome, nome, GeraHashSenha("ABC123")});
        respondeLogin(nome, "ABC123");
        if (!entra)
            dialogs.answerMessage(MsgAnswer::Ok, "Usuário sem direitos para acessar este sistema.");
        EXPECT_EQ(Main(opcoes), entra) << nivel;
        if (!entra) {
            EXPECT_EQ(dialogs.last().icon, MsgIcon::Exclamation);
        }
        ++cod;
    }
}

TEST_F(InicioTest, ExpiredPasswordForcesAChangeAndRenewsFromToday) {
    gravaConfiguracao();
    criaUsuario(4, "BETO", GeraHashSenha("ABC123"));
    // Validity of passwords is kept by groups with an entry for system 77.
    exec("INSERT INTO GrupoxSistema (CodGrupo, CodSistema, TipoAcesso) VALUES (50, 77, 2)");
    exec("UPDATE GrupoxUsuario SET DataValidade = ? WHERE CodUsuario = 4", {QDate(2026, 1, 10)});
    exec(
        "DELETE FROM Parametro WHERE CodEstabelecimento = 1 AND CodParametro = 5 AND CodSistema = "
        "1");
    exec(
        "INSERT INTO Parametro (CodEstabelecimento, CodParametro, CodSistema, TipoParametro) "
        "VALUES (1, 5, 1, '3')");
    core::DataAtualForcada hoje(QDate(2026, 6, 1));

    dialogs.answerModal(
        [](QWidget& w) {
            auto& login = dynamic_cast<frmLogin&>(w);
            EXPECT_TRUE(showActive(login));
            type(*login.txtCampos[0], "BETO");
            type(*login.txtCampos[1], "ABC123");
            press(login.cmdBotoes(forms::BotaoConfirmar));
            EXPECT_TRUE(login.AlterandoSenha());
            EXPECT_EQ(core::IDUsuario, 0);  // not logged in before the new password is stored
            type(*login.txtCampos[2], "novo99");
            type(*login.txtCampos[3], "NOVO99");
            press(login.cmdBotoes(forms::BotaoConfirmar));
            EXPECT_TRUE(login.isHidden());
            return 0;
        },
        "Login");
    dialogs.answerMessage(MsgAnswer::Ok, "Sua senha expirou !!! É necessário alterá-la !!!");
    dialogs.answerMessage(MsgAnswer::Ok, "Sua Senha foi Alterada com Sucesso.");
    ASSERT_TRUE(Main(opcoes));
    EXPECT_EQ(core::IDUsuario, 4);
    EXPECT_EQ(ConfereSenha("NOVO99", senhaGuardada(4)), ConferenciaSenha::Certa);
    auto rs = con.openResultset("SELECT DataValidade FROM GrupoxUsuario WHERE CodUsuario = 4");
    ASSERT_TRUE(rs && !rs->isEof());
    // 3 periods of 30 days from today, not from the expired date (which would be 2026-04-10).
    EXPECT_EQ(rs->value(0).toDate(), QDate(2026, 8, 30));
}

TEST_F(InicioTest, OldScrambleIsAcceptedOnceAndReplacedByAHash) {
    gravaConfiguracao();
    criaUsuario(5, "CAIO", Encriptacao("XYZ789"));
    respondeLogin("CAIO", "XYZ789");
    ASSERT_TRUE(Main(opcoes));
    const QString guardada = senhaGuardada(5).toString();
    EXPECT_TRUE(EhHashSenha(guardada));
    EXPECT_EQ(ConfereSenha("XYZ789", guardada), ConferenciaSenha::Certa);
    // The scramble no longer opens the door.
    EXPECT_EQ(ConfereSenha(Encriptacao("XYZ789"), guardada), ConferenciaSenha::Errada);
}

TEST_F(InicioTest, FirstStartCreatesTheAdministrator) {
    gravaConfiguracao();
    dialogs.answerModal(
        [](QWidget& w) {
            auto& janela = dynamic_cast<frmPrimeiroAcesso&>(w);
            EXPECT_TRUE(showActive(janela));
            type(*janela.txtCampos[0], "admin");
            type(*janela.txtCampos[1], "Administrador");
            type(*janela.txtCampos[2], "abc12");
            type(*janela.txtCampos[3], "abc12");
            press(*janela.cmdConfirmar);  // five characters: refused
            EXPECT_FALSE(janela.isHidden());
            retype(*janela.txtCampos[2], "abc123");
            retype(*janela.txtCampos[3], "abc124");
            press(*janela.cmdConfirmar);  // differ: refused
            retype(*janela.txtCampos[3], "abc123");
            press(*janela.cmdConfirmar);
            return 0;
        },
        "Primeiro acesso");
    dialogs.answerMessage(MsgAnswer::Ok, "A Senha deve ter obrigatóriamente 6 posições.");
    dialogs.answerMessage(MsgAnswer::Ok, "Confirmação divergente.");
    ASSERT_TRUE(Main(opcoes));
    EXPECT_EQ(core::NomeUsuario, "ADMIN");
    EXPECT_EQ(core::Direitos.value(0).TipoAcesso, 255);
    auto rs = con.openResultset(
        "SELECT U.Usuario, U.Senha, GU.CodGrupo FROM Usuario U INNER JOIN GrupoxUsuario GU ON "
        "GU.CodUsuario = U.CodUsuario");
    ASSERT_TRUE(rs && !rs->isEof());
    EXPECT_EQ(rs->value(0).toString(), "ADMIN");
    EXPECT_EQ(ConfereSenha("ABC123", rs->value(1)), ConferenciaSenha::Certa);
    EXPECT_EQ(rs->value(2).toInt(), CodGrupoAdministradores);
}

TEST_F(InicioTest, FirstStartLeftWithoutAUserEndsStartUp) {
    gravaConfiguracao();
    dialogs.answerModal(0, "Primeiro acesso");
    EXPECT_FALSE(Main(opcoes));
    EXPECT_FALSE(core::objCon().isOpen());
}

TEST_F(InicioTest, WriteConfigSwitchNeverOverwrites) {
    const QString arquivo = QDir(programa.path()).filePath("CONFIG.CFG");
    ASSERT_EQ(EscreveConfiguracaoPadrao(arquivo), 0);
    ConfiguracaoCFG lido;
    ASSERT_EQ(LerCFG(arquivo, lido), -1);
    EXPECT_EQ(lido.DataBase, "quendra.db");
    EXPECT_EQ(CaminhoBancoDados(lido.DataBase),
              QDir(platform::settings::dataFolder()).filePath("quendra.db"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("meu");
    f.close();
    EXPECT_EQ(EscreveConfiguracaoPadrao(arquivo), 0);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "meu");
}

}  // namespace

namespace {

TEST(Abertura, VersionTexts) {
    EXPECT_EQ(TextoVersao({1, 0, 3}), "1.0.3");
    EXPECT_EQ(TextoVersaoAbertura({1, 0, 3}), "Versão: 01.00.003");
    EXPECT_EQ(TextoVersao({12, 345, 0}), "12.345.0");
}

TEST(Abertura, AboutWindowClosesOnDoubleClick) {
    frmAberturaEspecifico sobre;
    sobre.load();
    sobre.setEnabled(true);
    ASSERT_TRUE(showActive(sobre));
    EXPECT_EQ(sobre.lblAbertura->caption(), TextoVersaoAbertura(VersaoPrograma()));
    QTest::mouseDClick(&sobre, Qt::LeftButton);
    EXPECT_TRUE(sobre.isHidden());
}

TEST(Abertura, ConnectStringTakesTheValuesAsTheyStand) {
    core::SQLDSN = "Quendra";
    core::SQLServerName = "srv";
    core::SQLUserName = "sa";
    core::SQLPassWord = "p;w";
    core::SQLDataBase = "/dados/q.db";
    EXPECT_EQ(MontaStringConexao(), "DSN=Quendra;SERVER=srv;UID=sa;PWD=p;w;DATABASE=/dados/q.db");
}

// A workstation pointed at a server it cannot use says why, and creates nothing there.
TEST_F(InicioTest, ServerThatCannotBeUsedSaysWhy) {
    SERVER_ONLY("the messages of a database server");
    const auto f = testsupport::serverFields(testsupport::serverDatabaseOf(path));
    struct Caso {
        const char* quando;
        ConfiguracaoCFG cfg;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"no server listens",
         {"Quendra", f.user, "", f.database, "postgresql://127.0.0.1:1"},
         "não responde"},
        {"wrong password",
         {"Quendra", "operador", "s3nh4X", f.database, f.server},
         "a senha está errada"},
        {"no such database",
         {"Quendra", f.user, "", "quendra_nao_existe", f.server},
         "não existe no servidor"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quando);
        gravaConfiguracao(c.cfg);
        dialogs.answerMessage(MsgAnswer::Ok, "Não foi possivel efetuar");
        EXPECT_FALSE(Main(opcoes));
        EXPECT_TRUE(dialogs.last().text.contains(QString::fromUtf8(c.mensagem)))
            << dialogs.last().text.toStdString();
        EXPECT_FALSE(dialogs.last().text.contains("s3nh4X"));  // the password is never shown
        EXPECT_EQ(sistemaDoMenu, 0);
    }
}

// An empty server database is prepared only on the administrator's command, and then asks for
// the first administrator as a new embedded database does.
TEST_F(InicioTest, EmptyServerDatabaseIsPreparedOnlyWhenAsked) {
    SERVER_ONLY("preparing a database server");
    QString erro;
    const QString vazio = testsupport::newEmptyServerDatabase(&erro);
    ASSERT_FALSE(vazio.isEmpty()) << erro.toStdString();
    const auto f = testsupport::serverFields(testsupport::serverDatabaseOf(vazio));
    gravaConfiguracao({"Quendra", f.user, f.password, f.database, f.server});

    dialogs.answerMessage(MsgAnswer::Ok, "Não foi possivel efetuar");
    EXPECT_FALSE(Main(opcoes));
    EXPECT_TRUE(dialogs.last().text.contains("--preparar-servidor"))
        << dialogs.last().text.toStdString();
    {
        platform::db::Connection outra;
        ASSERT_TRUE(outra.open(vazio));
        auto rs =
            outra.openResultset("SELECT COUNT(*) FROM pg_class WHERE relname = 'esquemaversao'");
        ASSERT_TRUE(rs);
        EXPECT_EQ(rs->value(0).toInt(), 0);  // nothing was created
    }

    opcoes.prepararServidor = true;
    dialogs.answerModal([](QWidget&) { return 0; }, "Primeiro acesso");
    EXPECT_FALSE(Main(opcoes));  // the window was left without creating the administrator
    platform::db::Connection outra;
    ASSERT_TRUE(database::openDatabase(outra, vazio, &erro)) << erro.toStdString();
    auto rs = outra.openResultset("SELECT COUNT(*) FROM Menu");
    ASSERT_TRUE(rs);
    EXPECT_GT(rs->value(0).toInt(), 0);
    outra.close();
    core::FechaConexao();
    testsupport::dropTestDatabase(vazio);
}

}  // namespace
