#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTest>
#include <functional>

#include "base/Conexao.h"
#include "base/frmConexao.h"
#include "base/frmMsgBox.h"
#include "base/modCFGBase.h"
#include "controls/FieldBox.h"
#include "controls/modGlobal.h"
#include "core/modSenha.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/TextBox.h"
#include "support/CoreFixture.h"
#include "support/FormDriver.h"

using nelmara::Conexao;
using nelmara::frmMsgBox;
using platform::db::Resultset;

namespace {

constexpr int Sistema = 30;  // the seeded system; group 1 has complete rights on it

struct ValoresCFG {
    QString dsn = "Quendra";
    QString usuario = "operador";
    QString senha = "s3gr3d0";
    QString banco;
    QString servidor = "localhost";
    QString empresa = "Cooperativa Ação Ltda.";
};

class ConexaoTest : public testsupport::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ASSERT_TRUE(hospedeiro.isValid());
        app.Path = hospedeiro.path();
        app.ProductName = "Hospedeiro";
        app.Major = 2;
        app.Minor = 1;
        app.Revision = 15;
        valores.banco = path;
        gravaCFG(valores);
        QObject::connect(&conexao, qOverload<QString&, QString&>(&Conexao::LogOn), &conexao,
                         [this](QString& usuario, QString& senha) {
                             logons << QStringList{usuario, senha};
                         });
        QObject::connect(&conexao, &Conexao::Cancela, &conexao, [this] { ++cancelas; });
    }

    void TearDown() override {
        frmMsgBox::CloseOpenBox();
        testsupport::flushDeferredDeletes();
        CoreTest::TearDown();
    }

    void gravaCFG(const ValoresCFG& v, const QString& nome = "CONFIG.CFG") {
        QByteArray bytes;
        for (const QString& valor : {v.dsn, v.usuario, v.senha, v.banco, v.servidor, v.empresa})
            bytes += nelmara::cfg::MontaLinhaCFG(valor, "K7P2QX9") + "\r\n";
        QFile f(QDir(hospedeiro.path()).filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    void conecta() { ASSERT_TRUE(conexao.Conecta("CONFIG.CFG", app).has_value()); }

    // The next library message: its text holds trecho, its icon is checked, and it is answered
    // with its first button.
    void esperaMensagem(const QString& trecho, int icone = 0) {
        dialogs.answerModal(
            [icone](QWidget& janela) {
                auto& caixa = static_cast<frmMsgBox&>(janela);
                EXPECT_EQ(caixa.IconeExibido(), icone) << caixa.txtMessage->text().toStdString();
                caixa.cmdButton_Click(0);
                return 0;
            },
            trecho);
    }

    // Opens the log-on; the action runs while the dialog is on screen.
    bool logOn(std::function<void(nelmara::frmConexao&)> acao) {
        dialogs.answerModal(
            [acao](QWidget& janela) {
                auto& login = static_cast<nelmara::frmConexao&>(janela);
                EXPECT_TRUE(testsupport::showActive(login));
                acao(login);
                return 0;
            },
            "Logon");
        return conexao.LogOn();
    }

    static void entra(nelmara::frmConexao& login, const QString& usuario, const QString& senha) {
        testsupport::retype(*login.FieldBox1->TField(), usuario);
        testsupport::retype(*login.FieldBox2->TField(), senha);
        testsupport::press(*login.lvButtons_H1);
    }

    void criaUsuario(int cod, const QString& login, const QVariant& senha, int grupo = 1) {
        exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto, Senha) VALUES (?, ?, ?, ?)",
             {cod, login, login, senha});
        if (grupo > 0)
            exec(
                "INSERT INTO GrupoxUsuario (CodGrupo, CodUsuario, DataValidade) "
                "VALUES (?, ?, '2099-12-31')",
                {grupo, cod});
    }

    QTemporaryDir hospedeiro;
    nelmara::Aplicacao app;
    ValoresCFG valores;
    Conexao conexao;
    QList<QStringList> logons;
    int cancelas = 0;
};

// ---- Connecting ----

TEST_F(ConexaoTest, ConnectsWithTheConfigurationValuesButNeverHandsOutThePassword) {
    EXPECT_EQ(conexao.OperLike1(), "");
    EXPECT_EQ(conexao.OperLike2(), "");
    const auto cn = conexao.Conecta("config.cfg", app);  // found whatever the case
    ASSERT_TRUE(cn.has_value());
    EXPECT_TRUE(cn->isOpen());
    EXPECT_TRUE(conexao.Conectado());
    EXPECT_EQ(conexao.SQLDSN(), valores.dsn);
    EXPECT_EQ(conexao.SQLUserName(), valores.usuario);
    EXPECT_EQ(conexao.SQLDataBase(), valores.banco);
    EXPECT_EQ(conexao.SQLServerName(), valores.servidor);
    EXPECT_EQ(conexao.CliRazSoc(), valores.empresa);
    EXPECT_EQ(conexao.SQLPassWord(), "");
    EXPECT_EQ(conexao.SQLBanco(),
              "DSN=Quendra;SERVER=localhost;UID=operador;PWD=;DATABASE=" + path);
    EXPECT_EQ(conexao.SQLSenhas(), conexao.SQLBanco());
    EXPECT_EQ(conexao.strConexao(), conexao.SQLBanco());
    EXPECT_EQ(conexao.OperLike1(), "%");
    EXPECT_EQ(conexao.OperLike2(), "_");
    EXPECT_EQ(conexao.Versao(), "2.1.15");
    EXPECT_EQ(conexao.Titulo(), "Hospedeiro");
    EXPECT_EQ(conexao.AppTitulo(), "Hospedeiro");
    // The connection reaches the database.
    EXPECT_EQ(conexao.ExecQry("SELECT COUNT(*) FROM Sistema WHERE CodSistema = 30").toInt(), 1);
}

TEST_F(ConexaoTest, PlaceholdersInsideValuesNeverRevealThePassword) {
    ValoresCFG v = valores;
    v.dsn = "x%PWD%y";
    v.senha = "segredo%DSN%";
    gravaCFG(v);
    conecta();
    EXPECT_FALSE(conexao.SQLBanco().contains("segredo"));
    EXPECT_EQ(conexao.SQLBanco(), conexao.SQLSenhas());
}

TEST_F(ConexaoTest, FailedConnectLeavesTheObjectNotConnected) {
    QFile(QDir(hospedeiro.path()).filePath("RUIM.CFG")).open(QIODevice::WriteOnly);
    ValoresCFG semBanco = valores;
    semBanco.banco = QDir(hospedeiro.path()).filePath("nao/existe/dados.db");
    gravaCFG(semBanco, "SEMBANCO.CFG");
    const std::pair<QString, QString> casos[] = {
        {"FALTA.CFG", "Arquivo de configuração não encontrado."},
        {"RUIM.CFG", "Arquivo de configuração danificado."},
        {"SEMBANCO.CFG", ""},  // the driver's text
    };
    for (const auto& [arquivo, mensagem] : casos) {
        conecta();
        dialogs.clear();
        esperaMensagem(mensagem);
        EXPECT_FALSE(conexao.Conecta(arquivo, app).has_value()) << arquivo.toStdString();
        EXPECT_FALSE(conexao.Conectado()) << arquivo.toStdString();
        EXPECT_FALSE(conexao.TemAplicacao());
        EXPECT_EQ(conexao.Titulo(), "");
        EXPECT_EQ(conexao.OperLike1(), "");
        ASSERT_EQ(dialogs.shown().size(), 1);
        EXPECT_EQ(dialogs.shown()[0].title, "Hospedeiro");
        EXPECT_FALSE(dialogs.shown()[0].text.isEmpty());
    }
}

TEST_F(ConexaoTest, GivenTextBoxTakesTheFailureInsteadOfAMessage) {
    platform::ui::TextBox caixa;
    EXPECT_FALSE(conexao.Conecta("FALTA.CFG", app, &caixa).has_value());
    EXPECT_EQ(caixa.text(), "Arquivo de configuração não encontrado.");
    EXPECT_TRUE(dialogs.shown().isEmpty());
    // Once connected, every statement is written into the box before it runs.
    ASSERT_TRUE(conexao.Conecta("CONFIG.CFG", app, &caixa).has_value());
    conexao.ExecQry("SELECT 1");
    EXPECT_EQ(caixa.text(), "SELECT 1");
}

// ---- Result sets and queries ----

TEST_F(ConexaoTest, QueriesWithoutConnectionShowWhyAndFail) {
    std::unique_ptr<Resultset> rs;
    esperaMensagem("conexão", nelmara::vbExclamacao);
    EXPECT_FALSE(conexao.AbreRS(rs, "SELECT 1"));
    EXPECT_EQ(rs, nullptr);
}

TEST_F(ConexaoTest, ResultSetsShowTheDriverTextOnFailure) {
    conecta();
    std::unique_ptr<Resultset> rs;
    esperaMensagem("TabelaQueNaoExiste", nelmara::vbExclamacao);
    EXPECT_FALSE(conexao.AbreRS(rs, "SELECT * FROM TabelaQueNaoExiste"));
    EXPECT_EQ(rs, nullptr);
    esperaMensagem("TabelaQueNaoExiste", 0);
    EXPECT_FALSE(conexao.AbreSS(rs, "SELECT * FROM TabelaQueNaoExiste"));
    esperaMensagem("TabelaQueNaoExiste", 0);
    EXPECT_TRUE(conexao.ExecQry("SELECT X FROM TabelaQueNaoExiste").isNull());

    ASSERT_TRUE(conexao.AbreRS(rs, "SELECT CodSistema, NomeSistema FROM Sistema"));
    EXPECT_TRUE(rs->updatable());
    EXPECT_FALSE(conexao.FechaRS(rs));
    EXPECT_EQ(rs, nullptr);
}

TEST_F(ConexaoTest, OneRowQueriesGiveNullForNoRowOrNull) {
    conecta();
    EXPECT_EQ(conexao.ExecQry("SELECT NomeSistema FROM Sistema WHERE CodSistema = ?", {30}),
              "Quendra");
    EXPECT_TRUE(conexao.ExecQry("SELECT NomeSistema FROM Sistema WHERE CodSistema = -1").isNull());
    EXPECT_TRUE(conexao.ExecQry("SELECT NULL").isNull());
    const auto linha = conexao.ExecQryVet("SELECT 1, 'dois', NULL");
    ASSERT_TRUE(linha.has_value());
    ASSERT_EQ(linha->size(), 3);
    EXPECT_EQ(linha->at(1), "dois");
    EXPECT_TRUE(linha->at(2).isNull());
    EXPECT_FALSE(conexao.ExecQryVet("SELECT 1 FROM Sistema WHERE 1 = 0").has_value());
}

TEST_F(ConexaoTest, RowLimitRoundsHalvesToEven) {
    conecta();
    for (int i = 1; i <= 6; ++i)
        exec("INSERT INTO CEPCidade (CEP, Cidade) VALUES (?, 'c')", {QString("0000000%1").arg(i)});
    const std::pair<QVariant, int> casos[] = {{2.5, 2},        {3.5, 4},       {"2", 2},
                                              {QVariant(), 6}, {QString(), 6}, {0, 6}};
    for (const auto& [limite, linhas] : casos) {
        std::unique_ptr<Resultset> rs;
        ASSERT_TRUE(conexao.AbreSS2(rs, "SELECT CEP FROM CEPCidade", limite));
        int n = 0;
        for (; !rs->isEof(); rs->moveNext()) ++n;
        EXPECT_EQ(n, linhas) << limite.toString().toStdString();
    }
}

// ---- Rights ----

TEST_F(ConexaoTest, RightsAnswerFromTheObjectsOwnTable) {
    EXPECT_EQ(conexao.LeDireitos(5, 1), 0);  // nothing loaded
    conexao.setDireitos({{0, 3}, {5000, 255}, {6000, 3}, {6002, 2}, {6101, 1}});
    EXPECT_EQ(conexao.LeDireitos(0), 3);
    EXPECT_EQ(conexao.LeDireitos(5, 9), 255);
    EXPECT_EQ(conexao.LeDireitos(6, 2), 2);
    EXPECT_EQ(conexao.LeDireitos(6, 2, 1), 1);  // the attribute wins
    EXPECT_EQ(conexao.LeDireitos(6, 3), 0);
    // A new table forgets the routine asked last.
    conexao.setDireitos({{0, 3}, {6000, 255}});
    EXPECT_EQ(conexao.LeDireitos(6, 3), 255);
    EXPECT_EQ(conexao.PesqVetor(6000, 0, 1), 1);
    EXPECT_EQ(conexao.PesqVetor(7000, 0, 1), -1);

    conecta();
    criaUsuario(7, "semgrupo", QVariant(), 0);
    criaUsuario(8, "admin", QVariant());
    EXPECT_TRUE(conexao.LoadDireitos(8, Sistema));
    EXPECT_EQ(conexao.LeDireitos(6, 3), 255);
    EXPECT_TRUE(conexao.LoadDireitos(7, Sistema));
    EXPECT_EQ(conexao.LeDireitos(6, 3), 0);
    EXPECT_EQ(conexao.Direitos().size(), 1);
}

// ---- Look-ups ----

TEST_F(ConexaoTest, PostalCodesNeedEightCharactersAndComeAsStored) {
    platform::ui::TextBox sql;
    ASSERT_TRUE(conexao.Conecta("CONFIG.CFG", app, &sql).has_value());
    exec(
        "INSERT INTO CEPEndereco (CEP, Endereco, Estado) VALUES ('01310100', 'Av. Paulista  ', "
        "'SP')");
    exec("INSERT INTO CEPCidade (CEP, Cidade) VALUES ('01310100', 'São Paulo')");
    EXPECT_EQ(conexao.PegaEndereco(" 01310100 "), "Av. Paulista  ");
    EXPECT_EQ(conexao.PegaUF("01310100"), "SP");
    EXPECT_EQ(conexao.PegaCidade("01310100"), "São Paulo");
    EXPECT_EQ(conexao.PegaBairro("01310100"), "");  // a street without a district
    EXPECT_EQ(conexao.PegaEndereco("99999999"), "");
    sql.setText({});
    for (const QString curto : {"0131010", "01310-100", ""})
        EXPECT_EQ(conexao.PegaEndereco(curto), "") << curto.toStdString();
    EXPECT_EQ(sql.text(), "");  // never asked
}

TEST_F(ConexaoTest, EmployeeLookUpsGiveMinusOneWhenThereIsNothing) {
    platform::ui::TextBox sql;
    ASSERT_TRUE(conexao.Conecta("CONFIG.CFG", app, &sql).has_value());
    exec("INSERT INTO Contratado VALUES (1, 10, 'CC01', 'F9'), (1, 11, NULL, NULL)");
    EXPECT_EQ(conexao.PegaCC(1, 10), "CC01");
    EXPECT_EQ(conexao.PegaFuncao("1", " 10"), "F9");
    EXPECT_EQ(conexao.PegaCC(1, 11), "-1");
    EXPECT_EQ(conexao.PegaCC(2, 10), "-1");
    sql.setText({});
    EXPECT_EQ(conexao.PegaFuncao("1", "10 or 1=1"), "-1");
    EXPECT_EQ(sql.text(), "");
}

// ---- Log-on ----

TEST_F(ConexaoTest, RightPasswordLogsOnWithTheTextsAsTyped) {
    conecta();
    conexao.setIDSistema(Sistema);
    criaUsuario(7, "Maria", core::GeraHashSenha("ABC123"));
    EXPECT_FALSE(logOn([](nelmara::frmConexao& login) { entra(login, "  maria ", "abc123"); }));
    ASSERT_EQ(logons.size(), 1);
    EXPECT_EQ(logons[0], (QStringList{"  maria ", "abc123"}));
    EXPECT_EQ(cancelas, 0);
    EXPECT_EQ(conexao.IDUsuario(), 7);
    EXPECT_EQ(conexao.NomeUsuario(), "MARIA");
    EXPECT_EQ(conexao.LeDireitos(0), 255);
    EXPECT_FALSE(conexao.Login().isVisible());
    EXPECT_TRUE(dialogs.shown().size() == 1);  // the dialog only: no message
}

TEST_F(ConexaoTest, PasswordStoredAsTheOldScrambleStillLogsOn) {
    conecta();
    conexao.setIDSistema(Sistema);
    criaUsuario(7, "joao", core::Encriptacao("XYZ789"));
    logOn([](nelmara::frmConexao& login) { entra(login, "joao", "xyz789"); });
    EXPECT_EQ(logons.size(), 1);
}

TEST_F(ConexaoTest, ThreeFailedAttemptsCloseWithCancela) {
    conecta();
    conexao.setIDSistema(Sistema);
    criaUsuario(7, "maria", core::GeraHashSenha("ABC123"));
    logOn([this](nelmara::frmConexao& login) {
        esperaMensagem("Usuário inexistente. (mais 2 tentativas)");
        entra(login, "mario", "abc123");
        EXPECT_TRUE(login.isVisible());
        esperaMensagem("Senha errada. (mais 1 tentativas)");
        entra(login, "maria", "abc124");
        EXPECT_TRUE(login.isVisible());
        EXPECT_EQ(cancelas, 0);
        esperaMensagem("Senha errada. (mais 0 tentativas)");
        entra(login, "maria", "");
        EXPECT_FALSE(login.isVisible());
    });
    EXPECT_EQ(cancelas, 1);
    EXPECT_TRUE(logons.isEmpty());
    EXPECT_EQ(conexao.IDUsuario(), 0);
    for (const auto& mostrado : dialogs.shown().mid(1)) EXPECT_EQ(mostrado.title, "Hospedeiro");
}

TEST_F(ConexaoTest, SuccessAfterFailuresStartsTheCountAgain) {
    conecta();
    conexao.setIDSistema(Sistema);
    criaUsuario(7, "maria", core::GeraHashSenha("ABC123"));
    logOn([this](nelmara::frmConexao& login) {
        esperaMensagem("Senha errada. (mais 2 tentativas)");
        entra(login, "maria", "errada");
        esperaMensagem("Senha errada. (mais 1 tentativas)");
        entra(login, "maria", "errada");
        entra(login, "maria", "abc123");
    });
    EXPECT_EQ(logons.size(), 1);
    EXPECT_EQ(conexao.Tentativas(), 0);
    logOn([this](nelmara::frmConexao& login) {
        EXPECT_EQ(login.FieldBox1->fieldText(), "");  // emptied by LogOn
        esperaMensagem("Senha errada. (mais 2 tentativas)");
        entra(login, "maria", "errada");
        login.hide();
    });
}

TEST_F(ConexaoTest, UserBelowReadLevelForTheSystemIsRefused) {
    conecta();
    conexao.setIDSistema(Sistema);
    exec("INSERT INTO GrupoUsuario (CodGrupo, NomeGrupo) VALUES (2, 'Negados'), (3, 'Leitores')");
    exec(
        "INSERT INTO GrupoxSistema (CodGrupo, CodSistema, TipoAcesso) VALUES (2, 30, 1), "
        "(3, 30, 2)");
    const std::tuple<int, QString, int, bool> casos[] = {
        {7, "semgrupo", 0, false}, {8, "negado", 2, false}, {9, "leitor", 3, true}};
    for (const auto& [cod, nome, grupo, aceito] : casos) {
        criaUsuario(cod, nome, core::GeraHashSenha("ABC123"), grupo);
        logons.clear();
        cancelas = 0;
        logOn([&, nome = nome, aceito = aceito](nelmara::frmConexao& login) {
            if (!aceito) esperaMensagem("Usuario não tem permissão para este sistema.");
            entra(login, nome, "abc123");
            EXPECT_FALSE(login.isVisible());
        });
        EXPECT_EQ(logons.size(), aceito ? 1 : 0) << nome.toStdString();
        EXPECT_EQ(cancelas, aceito ? 0 : 1) << nome.toStdString();
        // Nobody stays half logged on.
        EXPECT_EQ(conexao.IDUsuario(), aceito ? cod : 0);
        EXPECT_EQ(conexao.NomeUsuario(), aceito ? nome.toUpper() : QString());
    }
}

TEST_F(ConexaoTest, EscapeGivesUpOnce) {
    conecta();
    logOn([](nelmara::frmConexao& login) {
        login.FieldBox1->TField()->setFocus();
        QTest::keyClick(login.FieldBox1->TField(), Qt::Key_Escape);
        EXPECT_FALSE(login.isVisible());
    });
    EXPECT_EQ(cancelas, 1);
    EXPECT_TRUE(logons.isEmpty());
}

TEST_F(ConexaoTest, EnterMovesOnWithoutLoggingOn) {
    conecta();
    conexao.setIDSistema(Sistema);
    criaUsuario(7, "maria", core::GeraHashSenha("ABC123"));
    logOn([this](nelmara::frmConexao& login) {
        testsupport::type(*login.FieldBox1->TField(), "maria");
        QTest::keyClick(login.FieldBox1->TField(), Qt::Key_Return);
        EXPECT_TRUE(login.FieldBox2->isAncestorOf(QApplication::focusWidget()));
        testsupport::type(*login.FieldBox2->TField(), "abc123");
        QTest::keyClick(login.FieldBox2->TField(), Qt::Key_Return);
        EXPECT_TRUE(login.lvButtons_H1->hasFocus());
        QTest::keyClick(login.lvButtons_H1, Qt::Key_Return);
        EXPECT_TRUE(logons.isEmpty());
        testsupport::press(*login.lvButtons_H1);
    });
    EXPECT_EQ(logons.size(), 1);
}

TEST_F(ConexaoTest, LogOnThatCannotReadUsersGivesUp) {
    conecta();
    exec("ALTER TABLE Usuario RENAME TO UsuarioAntigo");
    logOn([this](nelmara::frmConexao& login) {
        esperaMensagem("Usuario", nelmara::vbExclamacao);
        entra(login, "maria", "abc123");
        EXPECT_FALSE(login.isVisible());
    });
    EXPECT_EQ(cancelas, 1);
}

}  // namespace
