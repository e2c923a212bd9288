#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "core/Globals.h"
#include "core/modCampos.h"
#include "core/modDireitos.h"
#include "core/modIni.h"
#include "platform/db/Resultset.h"
#include "platform/settings/Paths.h"
#include "shell/frmDefineSenha.h"
#include "shell/frmLogin.h"
#include "shell/frmTrocaSenha.h"
#include "shell/modSenha.h"
#include "support/CoreFixture.h"
#include "support/FormDriver.h"

using namespace shell;
namespace MsgAnswer = platform::ui::MsgAnswer;
namespace MsgIcon = platform::ui::MsgIcon;
using testsupport::press;
using testsupport::retype;
using testsupport::showActive;
using testsupport::type;

namespace {


class SenhaFormTest : public testsupport::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        ASSERT_TRUE(programa.isValid());
        platform::settings::setProgramFolder(programa.path());
    }
    void TearDown() override {
        platform::settings::setProgramFolder(QString());
        core::Direitos = {core::Direito{}};
        core::CacheDireitos = {};
        CoreTest::TearDown();
    }

    void criaUsuario(int cod, const QString& login, const QString& senha) {
        exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto, Senha) VALUES (?, ?, ?, ?)",
             {cod, login, login, GeraHashSenha(senha)});
        exec("INSERT INTO GrupoxUsuario (CodGrupo, CodUsuario, DataValidade) VALUES (1, ?, ?)",
             {cod, QDate(2099, 1, 1)});
    }

    // Makes the user's password expire through a group with an entry for system 77.
    void expira(int cod) {
        exec("INSERT INTO GrupoxSistema (CodGrupo, CodSistema, TipoAcesso) VALUES (1, 77, 2)");
        exec("UPDATE GrupoxUsuario SET DataValidade = ? WHERE CodUsuario = ?",
             {QDate::currentDate().addDays(-1), cod});
    }

    QVariant senhaGuardada(int cod) {
        auto rs = con.openResultset("SELECT Senha FROM Usuario WHERE CodUsuario = ?",
                                    platform::db::CursorType::ForwardOnly,
                                    platform::db::LockType::ReadOnly, 0, {cod});
        return rs && !rs->isEof() ? rs->value(0) : QVariant();
    }

    // The login window prepared by Exibir and on screen, as start-up shows it.
    void abre(frmLogin& login) {
        login.Exibir();
        ASSERT_TRUE(showActive(login));
    }

    void entra(frmLogin& login, const QString& usuario, const QString& senha,
               platform::ui::CommandButton& botao) {
        retype(*login.txtCampos[0], usuario);
        retype(*login.txtCampos[1], senha);
        press(botao);
    }

    QTemporaryDir programa;
};

TEST_F(SenhaFormTest, AutomaticLoginForAnAccountOfTheConfiguredDomain) {
    criaUsuario(3, "ana", "ABC123");
    struct Caso {
        const char* chaveIni;
        ContaSistema conta;
        bool loga;
    };
    const Caso casos[] = {
        {"empresa", {"EMPRESA ", "ana"}, true},
        {nullptr, {"EMPRESA", "ana"}, false},  // no key: matches no account
        {"empresa", {"OUTRA", "ana"}, false},
        {"empresa", {"EMPRESA", "O'BRIEN"}, false},  // unknown name, quote and all
    };
    for (const auto& c : casos) {
        core::GravaIni("USERDOMAIN", c.chaveIni ? c.chaveIni : "");
        ContaSistemaForcada conta(c.conta);
        core::IDUsuario = 0;
        core::NomeUsuario.clear();
        frmLogin login;
        login.Exibir();
        EXPECT_EQ(core::IDUsuario > 0, c.loga) << c.conta.dominio.toStdString();
        EXPECT_EQ(login.isLoaded(), !c.loga);
        if (c.loga) {
            EXPECT_EQ(core::IDUsuario, 3);
            EXPECT_EQ(core::NomeUsuario, "ANA");
        }
    }
}

TEST_F(SenhaFormTest, AttemptsOfBothButtonsCountTogetherAndEmptyFieldsCountNothing) {
    criaUsuario(3, "ANA", "ABC123");
    frmLogin login;
    abre(login);
    dialogs.answerMessage(MsgAnswer::Ok, "A digitação do campo Senha é obrigatória");
    entra(login, "ANA", "", login.cmdBotoes(forms::BotaoConfirmar));
    dialogs.answerMessage(MsgAnswer::Ok, "Usuário Inexistente.");
    entra(login, "NINGUEM", "ABC123", login.cmdBotoes(forms::BotaoConfirmar));
    dialogs.answerMessage(MsgAnswer::Ok, "Senha Errada.");
    entra(login, "ANA", "XYZ999", *login.cmdSenha);
    EXPECT_EQ(login.Tentativas(), 2);
    EXPECT_TRUE(login.isVisible());
    dialogs.answerMessage(MsgAnswer::Ok, "Usuário Inexistente.");
    entra(login, "O'BRIEN", "ABC123", *login.cmdSenha);
    EXPECT_TRUE(login.isHidden());
    EXPECT_EQ(core::IDUsuario, 0);
}

TEST_F(SenhaFormTest, ChangeStartedByTheUserLogsInAndExitTwiceCompletesTheLogin) {
    criaUsuario(3, "ANA", "ABC123");
    frmLogin login;
    abre(login);
    entra(login, "ana", "abc123", *login.cmdSenha);
    ASSERT_TRUE(login.AlterandoSenha());
    EXPECT_EQ(core::IDUsuario, 3);

    // Equal to the current password: refused, both emptied. Five characters: refused.
    dialogs.answerMessage(MsgAnswer::Ok, "A nova senha deve ser diferente da senha atual !!!");
    type(*login.txtCampos[2], "ABC123");
    type(*login.txtCampos[3], "ABC123");
    press(login.cmdBotoes(forms::BotaoConfirmar));
    EXPECT_EQ(login.txtCampos[2]->text(), "");
    EXPECT_EQ(login.txtCampos[3]->text(), "");
    dialogs.answerMessage(MsgAnswer::Ok, "A Senha deve ter obrigatóriamente 6 posições.");
    type(*login.txtCampos[2], "NOVO9");
    type(*login.txtCampos[3], "NOVO9");
    press(login.cmdBotoes(forms::BotaoConfirmar));
    EXPECT_EQ(dialogs.last().icon, MsgIcon::Stop);

    press(login.cmdBotoes(forms::BotaoSair));
    EXPECT_FALSE(login.AlterandoSenha());
    EXPECT_TRUE(login.isVisible());
    press(login.cmdBotoes(forms::BotaoSair));
    EXPECT_TRUE(login.isHidden());
    EXPECT_EQ(core::IDUsuario, 3);
    EXPECT_EQ(ConfereSenha("ABC123", senhaGuardada(3)), ConferenciaSenha::Certa);
}

TEST_F(SenhaFormTest, ForcedChangeLeftUnfinishedLogsNobodyIn) {
    criaUsuario(3, "ANA", "ABC123");
    expira(3);
    frmLogin login;
    abre(login);
    dialogs.answerMessage(MsgAnswer::Ok, "Sua senha expirou");
    entra(login, "ANA", "ABC123", login.cmdBotoes(forms::BotaoConfirmar));
    ASSERT_TRUE(login.AlterandoSenha());
    // Escape presses Exit: back to the login. Only the press: the release goes where the focus
    // went.
    QTest::keyPress(login.txtCampos[2]->editor(), Qt::Key_Escape);
    EXPECT_FALSE(login.AlterandoSenha());
    EXPECT_EQ(core::IDUsuario, 0);
    press(login.cmdBotoes(forms::BotaoSair));
    EXPECT_TRUE(login.isHidden());
    EXPECT_EQ(core::IDUsuario, 0);
}

TEST_F(SenhaFormTest, FailedStoreKeepsTheChangeWindowAndLogsNobodyIn) {
    criaUsuario(3, "ANA", "ABC123");
    expira(3);
    frmLogin login;
    abre(login);
    dialogs.answerMessage(MsgAnswer::Ok, "Sua senha expirou");
    entra(login, "ANA", "ABC123", login.cmdBotoes(forms::BotaoConfirmar));
    ASSERT_TRUE(login.AlterandoSenha());
    // The database refuses the write.
    exec(
        "CREATE TRIGGER trg_bloqueio BEFORE UPDATE ON Usuario BEGIN SELECT RAISE(ABORT, "
        "'gravação bloqueada'); END");
    dialogs.answerMessage(MsgAnswer::Ok, "gravação bloqueada");
    type(*login.txtCampos[2], "NOVO99");
    type(*login.txtCampos[3], "NOVO99");
    press(login.cmdBotoes(forms::BotaoConfirmar));
    EXPECT_FALSE(dialogs.wasShown("Sucesso"));
    EXPECT_TRUE(login.isVisible());
    EXPECT_TRUE(login.AlterandoSenha());
    EXPECT_EQ(core::IDUsuario, 0);
    EXPECT_EQ(ConfereSenha("ABC123", senhaGuardada(3)), ConferenciaSenha::Certa);
}

TEST_F(SenhaFormTest, LoginOfADeletedUserCannotChangeThePassword) {
    criaUsuario(3, "ANA", "ABC123");
    expira(3);
    frmLogin login;
    abre(login);
    dialogs.answerMessage(MsgAnswer::Ok, "Sua senha expirou");
    entra(login, "ANA", "ABC123", login.cmdBotoes(forms::BotaoConfirmar));
    exec("DELETE FROM GrupoxUsuario WHERE CodUsuario = 3");
    exec("DELETE FROM Usuario WHERE CodUsuario = 3");
    dialogs.answerMessage(MsgAnswer::Ok, "A Senha não pode ser Alterada.");
    type(*login.txtCampos[2], "NOVO99");
    type(*login.txtCampos[3], "NOVO99");
    press(login.cmdBotoes(forms::BotaoConfirmar));
    EXPECT_FALSE(login.AlterandoSenha());
    EXPECT_TRUE(login.isVisible());
    EXPECT_EQ(core::IDUsuario, 0);
}

TEST_F(SenhaFormTest, TrocaSenhaStoresTheNewPasswordInCapitals) {
    criaUsuario(3, "ANA", "ABC123");
    core::IDUsuario = 3;
    frmTrocaSenha janela;
    janela.Exibir();
    ASSERT_TRUE(showActive(janela));
    EXPECT_EQ(janela.Rotina(), 5);
    type(*janela.txtCampos[0], "novo12");
    type(*janela.txtCampos[1], "NOVO12");
    press(janela.cmdBotoes(forms::BotaoConfirmar));
    EXPECT_TRUE(janela.isHidden());
    EXPECT_EQ(ConfereSenha("NOVO12", senhaGuardada(3)), ConferenciaSenha::Certa);
}

TEST_F(SenhaFormTest, TrocaSenhaRefusalsWriteNothing) {
    criaUsuario(3, "ANA", "ABC123");
    core::IDUsuario = 3;
    frmTrocaSenha janela;
    janela.Exibir();
    ASSERT_TRUE(showActive(janela));

    dialogs.answerMessage(MsgAnswer::Ok, "Confirmação divergente");
    type(*janela.txtCampos[0], "NOVO12");
    type(*janela.txtCampos[1], "NOVO13");
    press(janela.cmdBotoes(forms::BotaoConfirmar));
    EXPECT_EQ(dialogs.last().icon, MsgIcon::None);
    EXPECT_EQ(janela.Rotina(), 0);
    press(janela.cmdBotoes(forms::BotaoFiltrar));  // the texts come back for correction
    EXPECT_EQ(janela.txtCampos[1]->text(), "NOVO13");

    dialogs.answerMessage(MsgAnswer::Ok, "A Senha deve ter obrigatóriamente 6 posições.");
    retype(*janela.txtCampos[0], "NOVO1");
    retype(*janela.txtCampos[1], "NOVO1");
    press(janela.cmdBotoes(forms::BotaoConfirmar));

    press(janela.cmdBotoes(forms::BotaoFiltrar));
    retype(*janela.txtCampos[0], "NOVO12");
    QTest::keyPress(janela.txtCampos[0]->editor(),
                    Qt::Key_Escape);  // the release goes to wherever the focus went
    EXPECT_TRUE(janela.isHidden());
    EXPECT_EQ(ConfereSenha("ABC123", senhaGuardada(3)), ConferenciaSenha::Certa);
}

TEST_F(SenhaFormTest, TrocaSenhaThatCannotBeStoredKeepsTheWindow) {
    core::IDUsuario = 99;  // the user's row is gone
    frmTrocaSenha janela;
    janela.Exibir();
    ASSERT_TRUE(showActive(janela));
    dialogs.answerMessage(MsgAnswer::Ok, "A Senha não pode ser Alterada.");
    type(*janela.txtCampos[0], "NOVO12");
    type(*janela.txtCampos[1], "NOVO12");
    press(janela.cmdBotoes(forms::BotaoConfirmar));
    EXPECT_TRUE(janela.isVisible());
    EXPECT_EQ(janela.Rotina(), 5);
    EXPECT_EQ(janela.txtCampos[0]->text(), "NOVO12");
}

// The user form, as far as the password definition window needs it.
struct FormUsuario : forms::FormularioCadastro {
    QString codigo;
    std::optional<QString> PegaChave(int Index) override {
        return Index == 0 ? codigo : QString();
    }
};

class DefineSenhaTest : public SenhaFormTest {
protected:
    // Levels of the operator: routine 105, its subroutine 1 and attributes 1 and 2.
    void direitos(int rotina, int alterar, int atributos) {
        core::Direitos = {
            {0, 3}, {105000, rotina}, {105001, alterar}, {105101, atributos}, {105102, atributos}};
        core::CacheDireitos = {};
    }
    FormUsuario usuario;
};

TEST_F(DefineSenhaTest, DefinesThePasswordOfTheCallersUser) {
    criaUsuario(12, "BIA", "ABC123");
    direitos(3, 3, 3);
    usuario.codigo = "12";
    frmDefineSenha janela;
    janela.Exibir(&usuario);
    ASSERT_TRUE(showActive(janela));
    janela.txtCampos[1]->setFocus();
    EXPECT_EQ(janela.Rotina(), 3);
    EXPECT_EQ(janela.PegaChave(0), "12");
    EXPECT_EQ(janela.txtCampos[1]->text(), "");

    dialogs.answerMessage(MsgAnswer::Ok, "Confirmação divergente.");
    type(*janela.txtCampos[1], "def456");
    type(*janela.txtCampos[2], "DEF457");
    press(janela.cmdBotoes(forms::BotaoConfirmar));
    EXPECT_EQ(janela.txtCampos[2]->text(), "DEF457");

    retype(*janela.txtCampos[2], "def456");
    press(janela.cmdBotoes(forms::BotaoConfirmar));
    EXPECT_TRUE(janela.isHidden());
    EXPECT_EQ(ConfereSenha("DEF456", senhaGuardada(12)), ConferenciaSenha::Certa);
}

TEST_F(DefineSenhaTest, WithoutACurrentUserTheRangeCheckRefuses) {
    direitos(3, 3, 3);
    frmDefineSenha janela;
    janela.Exibir(&usuario);
    ASSERT_TRUE(showActive(janela));
    dialogs.answerMessage(MsgAnswer::Ok, "Cod Usuario");
    type(*janela.txtCampos[1], "DEF456");
    type(*janela.txtCampos[2], "DEF456");
    press(janela.cmdBotoes(forms::BotaoConfirmar));
    EXPECT_EQ(janela.Rotina(), 3);
}

TEST_F(DefineSenhaTest, UserDeletedByAnotherWorkstation) {
    criaUsuario(12, "BIA", "ABC123");
    direitos(3, 3, 3);
    usuario.codigo = "12";
    frmDefineSenha janela;
    janela.Exibir(&usuario);
    ASSERT_TRUE(showActive(janela));
    auto outra = otherConnection();
    ASSERT_TRUE(outra.execute("DELETE FROM GrupoxUsuario WHERE CodUsuario = 12"));
    ASSERT_TRUE(outra.execute("DELETE FROM Usuario WHERE CodUsuario = 12"));
    dialogs.answerMessage(MsgAnswer::Ok, "não existe mais no banco de dados ! (Cod Usuario = 12)");
    type(*janela.txtCampos[1], "DEF456");
    type(*janela.txtCampos[2], "DEF456");
    press(janela.cmdBotoes(forms::BotaoConfirmar));
    EXPECT_EQ(janela.Rotina(), 0);
    EXPECT_TRUE(janela.isVisible());
}

TEST_F(DefineSenhaTest, RightsDecideWhatTheOperatorSeesAndDoes) {
    criaUsuario(12, "BIA", "ABC123");
    usuario.codigo = "12";
    {
        direitos(3, 3, 2);  // read-only attributes: seen, not typed into
        frmDefineSenha janela;
        janela.Exibir(&usuario);
        EXPECT_FALSE(janela.txtCampos[1]->isHidden());
        EXPECT_FALSE(janela.txtCampos[1]->isEnabled());
    }
    {
        direitos(3, 3, 1);
        frmDefineSenha janela;
        janela.Exibir(&usuario);
        EXPECT_TRUE(janela.txtCampos[1]->isHidden());
    }
    {
        direitos(3, 1, 3);
        dialogs.answerMessage(MsgAnswer::Ok,
                              "Usuário não têm direitos para acessar esta subrotina.");
        frmDefineSenha janela;
        janela.Exibir(&usuario);
        EXPECT_EQ(janela.Rotina(), 0);
    }
    {
        direitos(1, 3, 3);
        dialogs.answerMessage(MsgAnswer::Ok,
                              "Usuário não têm direitos para acessar este formulário.");
        frmDefineSenha janela;
        janela.Exibir(&usuario);
        EXPECT_FALSE(janela.isVisible());
    }
}

}  // namespace
