#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <functional>
#include <future>
#include <memory>
#include <optional>

#include "core/Globals.h"
#include "core/modCampos.h"
#include "core/modDireitos.h"
#include "core/modIni.h"
#include "platform/db/Resultset.h"
#include "platform/settings/Paths.h"
#include "platform/ui/Geometry.h"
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
        // Without the key the account (and the machine's domain) is never looked up.
        EXPECT_EQ(conta.leituras(), c.chaveIni ? 1 : 0) << c.conta.dominio.toStdString();
        EXPECT_EQ(login.isLoaded(), !c.loga);
        if (c.loga) {
            EXPECT_EQ(core::IDUsuario, 3);
            EXPECT_EQ(core::NomeUsuario, "ANA");
        }
    }
}

// A resolver that does not answer in time gives no domain instead of holding the start.
TEST(ContaDoSistema, LookupThatDoesNotAnswerInTimeGivesNothing) {
    EXPECT_EQ(ConsultaComLimite([] { return QStringLiteral("a.b"); }, std::chrono::seconds(10)),
              "a.b");
    auto liberada = std::make_shared<std::promise<void>>();
    EXPECT_EQ(ConsultaComLimite(
                  [espera = liberada->get_future().share()] {
                      espera.wait();
                      return QStringLiteral("tarde.b");
                  },
                  std::chrono::milliseconds(50)),
              "");
    liberada->set_value();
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
    refuseWrites("trg_bloqueio", "Usuario", "UPDATE", "gravação bloqueada");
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
    std::optional<QString> PegaChave(int Index) override { return Index == 0 ? codigo : QString(); }
    std::optional<QString> PegaCampo(int Index, int Nivel) override {
        return QStringLiteral("caller %1/%2").arg(Index).arg(Nivel);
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

// The required-field markers of the three windows: beside the fields the window shows, in its
// entry state, with the window's tooltip, and gone when it leaves that state.
TEST_F(DefineSenhaTest, MarkersStandBesideTheRequiredFieldsWhileTyping) {
    criaUsuario(12, "BIA", "ABC123");
    usuario.codigo = "12";
    const QString dica = "A Informação ao lado é Obrigatória.";
    struct Caso {
        const char* janela;
        std::function<forms::JanelaCadastro*()> abre;
        QList<int> marcados;
        QString dica;
    };
    std::unique_ptr<forms::JanelaCadastro> janela;
    const Caso casos[] = {
        {"login",
         [&] {
             auto* j = new frmLogin;
             j->Exibir();
             return j;
         },
         {0, 1},
         "A Informação Ao Lado É Obrigatória."},
        {"troca",
         [&] {
             auto* j = new frmTrocaSenha;
             j->Exibir();
             return j;
         },
         {0, 1},
         dica},
        {"define",
         [&] {
             direitos(3, 3, 3);
             auto* j = new frmDefineSenha;
             j->Exibir(&usuario);
             return j;
         },
         {1, 2},
         dica},
        {"define, fields not seen",
         [&] {
             direitos(3, 3, 1);
             auto* j = new frmDefineSenha;
             j->Exibir(&usuario);
             return j;
         },
         {},
         dica},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.janela);
        janela.reset(c.abre());
        ASSERT_TRUE(showActive(*janela));
        for (int i : {0, 1, 2, 3}) {
            auto* marca = janela->picIndicadores(i);
            if (!marca) continue;
            EXPECT_EQ(marca->isVisibleTo(janela.get()), c.marcados.contains(i)) << i;
            EXPECT_EQ(marca->toolTip(), c.dica);
        }
        janela->EscondeIndicadores();
        janela->MostraIndicadores();
        EXPECT_EQ(janela->picIndicadores(c.marcados.value(0, 1))->isVisibleTo(janela.get()),
                  !c.marcados.isEmpty());
        janela->Esconder();
        for (int i : c.marcados) EXPECT_FALSE(janela->picIndicadores(i)->isVisibleTo(janela.get()));
    }
}

// The login's markers go with their fields into the change panel and back.
TEST_F(SenhaFormTest, LoginMarkersFollowTheLayout) {
    criaUsuario(3, "ANA", "ABC123");
    frmLogin login;
    abre(login);
    entra(login, "ANA", "ABC123", *login.cmdSenha);
    ASSERT_TRUE(login.AlterandoSenha());
    EXPECT_FALSE(login.picIndicadores(0)->isVisibleTo(&login));
    EXPECT_TRUE(login.picIndicadores(2)->isVisibleTo(&login));
    press(login.cmdBotoes(forms::BotaoSair));
    EXPECT_TRUE(login.picIndicadores(0)->isVisibleTo(&login));
    EXPECT_FALSE(login.picIndicadores(2)->isVisibleTo(&login));
}

// The field access members, by index and by name, as the calling forms and scripts use them.
TEST_F(DefineSenhaTest, FieldAccessByIndexAndByName) {
    criaUsuario(12, "BIA", "ABC123");
    direitos(3, 3, 3);
    core::IDUsuario = 12;
    frmTrocaSenha troca;
    troca.Exibir();
    EXPECT_TRUE(troca.AtribuiCampo(0, "NOVO12"));
    EXPECT_TRUE(troca.AtribuiCampoNome("insercao2", 123456));  // any value, as text
    EXPECT_EQ(troca.txtCampos[1]->text(), "123456");
    struct Caso {
        std::optional<QString> obtido, esperado;
    };
    usuario.codigo = "12";
    frmDefineSenha define;
    define.Exibir(&usuario);
    define.AtribuiCampo(0, "0012");
    define.AtribuiCampoNome("SENHA", "def456");
    frmLogin login;
    login.Exibir();
    const Caso casos[] = {
        {troca.PegaChave(0), "NOVO12"},
        {troca.PegaCampo(1), "123456"},
        {troca.PegaNomeChave(1), "Insercao2"},
        {troca.PegaCampoNome("INSERCAO1"), "NOVO12"},
        {troca.PegaChave(2), ""},
        {troca.PegaNomeChave(2), ""},
        {troca.PegaCampoNome("Senha"), ""},
        {define.PegaChave(0), "12"},  // digits without leading zeros
        {define.PegaCampo(0), "12"},
        {define.PegaChave(1), ""},
        {define.PegaNomeChave(0), "CodUsuario"},
        {define.PegaNomeChave(1), ""},
        {define.PegaCampoNome("senha"), "def456"},
        {define.PegaCampoNome("Insercao1"), ""},
        // A level other than 0 goes to the calling form, one level lower.
        {define.PegaCampo(0, 1), "caller 0/0"},
        {define.PegaCampo(1, -2), "caller 1/1"},
        // The login window lacks the members.
        {login.PegaChave(0), std::nullopt},
        {login.PegaCampoNome("Usuario"), std::nullopt},
    };
    for (size_t i = 0; i < std::size(casos); ++i)
        EXPECT_EQ(casos[i].obtido.value_or("<absent>"), casos[i].esperado.value_or("<absent>"))
            << "case " << i;
    EXPECT_FALSE(login.AtribuiCampo(0, "X"));
}

// The windows with a design size take it, or what the operator left when he last closed them;
// the login keeps its own size and lacks the member.
TEST_F(SenhaFormTest, OriginalSizeAndSavedGeometry) {
    core::IDUsuario = 3;
    frmTrocaSenha troca;
    troca.Exibir();
    ASSERT_TRUE(showActive(troca));
    EXPECT_TRUE(troca.TamanhoOriginal());
    EXPECT_DOUBLE_EQ(platform::ui::width(troca), 3505);
    EXPECT_DOUBLE_EQ(platform::ui::height(troca), 1850);
    platform::ui::move(troca, 300, 450, 4500, 2400);
    troca.close();  // the close box: saved, and hidden
    EXPECT_TRUE(troca.isHidden());
    EXPECT_EQ(core::LeIni("Form frmTrocaSenha Largura "), "004500");
    platform::ui::move(troca, 0, 0, 3000, 1500);
    EXPECT_TRUE(troca.TamanhoOriginal());
    EXPECT_DOUBLE_EQ(platform::ui::width(troca), 4500);
    EXPECT_DOUBLE_EQ(platform::ui::height(troca), 2400);
    EXPECT_DOUBLE_EQ(platform::ui::left(troca), 300);

    frmLogin login;
    login.Exibir();
    EXPECT_FALSE(login.TamanhoOriginal());
}

// The definition window raises the pattern's notifications: a listener sees its steps and may
// cancel one; the other two raise none.
TEST_F(DefineSenhaTest, DefinitionWindowRaisesTheNotifications) {
    criaUsuario(12, "BIA", "ABC123");
    direitos(3, 3, 3);
    usuario.codigo = "12";
    frmDefineSenha janela;
    QList<forms::Evento> vistos;
    bool recusaConfirmar = true;
    janela.DefineOuvinteTipado([&](forms::ArgumentosEvento& a, bool& cancela) {
        vistos << a.Qual();
        if (a.Qual() == forms::Evento::AntesExibir) {
            EXPECT_EQ(a.Chamador(), &usuario);
        }
        if (a.Qual() == forms::Evento::AntescmdBotoesClick && a.Index() == forms::BotaoConfirmar)
            cancela = recusaConfirmar;
    });
    janela.Exibir(&usuario);
    ASSERT_TRUE(showActive(janela));
    for (auto e : {forms::Evento::AntesExibir, forms::Evento::PosExibir,
                   forms::Evento::AntesCriaIndicadores, forms::Evento::AntesMostraIndicadores,
                   forms::Evento::AntesLerTela, forms::Evento::PosMostraConfirma})
        EXPECT_TRUE(vistos.contains(e)) << int(e);
    vistos.clear();
    EXPECT_EQ(janela.PegaChave(0), "12");
    EXPECT_EQ(vistos,
              (QList<forms::Evento>{forms::Evento::AntesPegaChave, forms::Evento::PosPegaChave}));

    type(*janela.txtCampos[1], "DEF456");
    type(*janela.txtCampos[2], "DEF456");
    press(janela.cmdBotoes(forms::BotaoConfirmar));  // cancelled by the listener
    EXPECT_EQ(janela.Rotina(), 3);
    EXPECT_EQ(ConfereSenha("ABC123", senhaGuardada(12)), ConferenciaSenha::Certa);
    recusaConfirmar = false;
    EXPECT_TRUE(janela.Confirmar());
    EXPECT_TRUE(janela.isHidden());
    EXPECT_EQ(ConfereSenha("DEF456", senhaGuardada(12)), ConferenciaSenha::Certa);

    core::IDUsuario = 12;
    frmTrocaSenha troca;
    bool ouviu = false;
    troca.DefineOuvinte([&](forms::Evento, QVariantList&, bool&) { ouviu = true; });
    troca.Exibir();
    troca.PegaChave(0);
    troca.Esconder();
    EXPECT_FALSE(ouviu);
}

// Each window keeps the help context F1 opens.
TEST_F(SenhaFormTest, EachPasswordWindowHasItsHelpContext) {
    frmLogin login;
    frmTrocaSenha troca;
    frmDefineSenha define;
    EXPECT_EQ(login.helpContextID(), 1002);
    EXPECT_EQ(troca.helpContextID(), 99);
    EXPECT_EQ(define.helpContextID(), 105);
}

}  // namespace
