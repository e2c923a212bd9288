// The users form as an operator uses it: users included with the next free code, login names
// that name one user only, a delete that takes the user's memberships along, and the password
// window kept on the current user.
#include "core/modIni.h"
#include "core/modLayout.h"
#include "forms/system/frmUsuario.h"
#include "platform/ui/Dialogs.h"
#include "shell/Formularios.h"
#include "shell/frmDefineSenha.h"
#include "test_usuario_fixture.h"

using namespace forms;
using testsupport::retype;
using testsupport::UsuariosTest;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

const QString SemDireito = "Usuário não têm direitos para acessar esta subrotina.";

class UsuarioTest : public UsuariosTest {
protected:
    void SetUp() override {
        UsuariosTest::SetUp();
        Usuario(2, "bia", "Beatriz Souza");
        Usuario(3, "caio", "Caio Lima");
    }
};

}  // namespace

TEST_F(UsuarioTest, ShowsTheUsersByLoginWithTheCodeOutOfSight) {
    auto& f = Abre<frmUsuario>();
    EXPECT_EQ(f.caption(), "Operadores do Sistema");
    auto& g = *f.flxGrade();
    ASSERT_EQ(g.cols(), 2);
    EXPECT_EQ(g.textMatrix(0, 0), "   Usuario");
    EXPECT_EQ(g.textMatrix(0, 1), "   Nome Completo");
    EXPECT_EQ(Coluna(f, 0), (QStringList{"ana", "bia", "caio"}));
    EXPECT_FALSE(txt(0).isVisible());

    // Other forms read the current user through the key and the column names.
    EscolheLinha(f, 2);
    EXPECT_EQ(f.PegaChave(0), "2");
    EXPECT_EQ(f.PegaChave(1), "");
    EXPECT_EQ(f.PegaNomeChave(0), "CodUsuario");
    EXPECT_EQ(f.PegaCampoNome("usuario"), "bia");
    EXPECT_EQ(f.PegaCampoNome("Senha"), "");  // the password is never read here
}

// The proposed code is the highest + 1; taken by another workstation meanwhile, the next free
// one is used without a word.
TEST_F(UsuarioTest, IncludeTakesTheNextFreeCodeAgainWhenItWasTakenMeanwhile) {
    auto& f = Abre<frmUsuario>();
    Clica(BotaoIncluir);
    ASSERT_EQ(f.Rotina(), Inclui);
    EXPECT_EQ(f.PegaChave(0), "4");
    EXPECT_FALSE(f.cmdBotoesFixos(0)->isVisibleTo(&f));
    retype(txt(1), "duda");
    retype(txt(2), "Eduarda Reis");

    Usuario(4, "edu", "Eduardo");  // another workstation
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT Usuario FROM Usuario WHERE CodUsuario = 5").toString(), "duda");
    EXPECT_EQ(f.PegaChave(0), "5");
    EXPECT_TRUE(f.cmdBotoesFixos(0)->isVisibleTo(&f));
}

// A login name names one user, whatever the letter case: the form says so at confirm, and the
// database's index refuses a second one written by other means.
TEST_F(UsuarioTest, ALoginNameAlreadyUsedIsRefusedWhateverItsCase) {
    struct Caso {
        int botao;
        int linha;  // the row altered
        QString login;
        QString existente;  // the user it collides with; empty: accepted
    };
    const Caso casos[] = {
        {BotaoIncluir, 0, "ANA", "ana"},   {BotaoIncluir, 0, "Bia", "bia"},
        {BotaoIncluir, 0, " bia ", "bia"},  // the login trims what is typed there
        {BotaoAlterar, 3, "Ana", "ana"},    // caio renamed to another user's login
        {BotaoAlterar, 1, "ANA", ""},       // ana's own login in capitals
        {BotaoIncluir, 0, "anabela", ""},   // only a prefix of another
    };
    auto& f = Abre<frmUsuario>();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.login.toStdString());
        if (c.linha > 0) EscolheLinha(f, c.linha);
        Clica(c.botao);
        const QString codigo = f.PegaChave(0).value_or("");
        retype(txt(1), c.login);
        if (txt(2).text().isEmpty()) retype(txt(2), "Alguem");
        if (!c.existente.isEmpty())
            dialogs.answerMessage(
                MsgAnswer::Ok,
                "Já existe um outro registro no banco de dados com o mesmo conteúdo no campo "
                "Usuario ! (Usuario = '" +
                    c.existente + "')");
        Clica(BotaoConfirmar);
        const QString gravado =
            Valor("SELECT Usuario FROM Usuario WHERE CodUsuario = ?", {codigo}).toString();
        if (c.existente.isEmpty()) {
            EXPECT_EQ(f.Rotina(), Paginacao);
            EXPECT_EQ(gravado, c.login);
        } else {
            EXPECT_NE(f.Rotina(), Paginacao);
            EXPECT_NE(gravado, c.login);
            EXPECT_TRUE(txt(1).editor()->hasFocus());
            Clica(BotaoCancelar);
        }
    }
    EXPECT_FALSE(
        con.execute("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) "
                    "VALUES (9, 'CAIO', 'Outro')"));
}

// A user given a code again must not find the groups of the user deleted before.
TEST_F(UsuarioTest, DeleteTakesTheUsersMembershipsAlong) {
    Grupo(2, "Caixa");
    Membro(1, 3);
    Membro(2, 3);
    Membro(2, 2);
    auto& f = Abre<frmUsuario>();
    EscolheLinha(f, 3);
    ASSERT_EQ(f.PegaChave(0), "3");
    Clica(BotaoExcluir);
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Coluna(f, 0), (QStringList{"ana", "bia"}));
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM GrupoxUsuario WHERE CodUsuario = 3"), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM GrupoxUsuario"), 2);  // the others' stay

    Clica(BotaoIncluir);
    EXPECT_EQ(f.PegaChave(0), "3");
    retype(txt(1), "davi");
    retype(txt(2), "Davi Rocha");
    Clica(BotaoConfirmar);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM GrupoxUsuario WHERE CodUsuario = 3"), 0);
}

// "Definir Senha" opens the shell's password window on the current user and keeps it there.
TEST_F(UsuarioTest, ThePasswordWindowFollowsTheCurrentUser) {
    shell::RegistraFormularios();
    auto& f = Abre<frmUsuario>();
    auto& botao = *f.cmdBotoesFixos(0);
    EXPECT_EQ(botao.text(), "Definir Senha");
    EXPECT_EQ(botao.toolTip(), "Exibir tela Definir Senha.");
    ASSERT_TRUE(botao.isVisibleTo(&f));
    EscolheLinha(f, 2);
    f.cmdBotoesFixos_Click(0);
    auto* senha = f.findChild<shell::frmDefineSenha*>();
    ASSERT_NE(senha, nullptr);
    ASSERT_TRUE(senha->isVisible());
    EXPECT_EQ(senha->PegaChave(0), "2");
    EXPECT_EQ(senha->Rotina(), 3);

    EscolheLinha(f, 3);
    EXPECT_EQ(senha->PegaChave(0), "3");
    Clica(BotaoProximo);
    EXPECT_EQ(senha->PegaChave(0), "3");  // the last row stays current

    // An edit of the users hides it; it stays hidden until asked for again.
    Clica(BotaoAlterar);
    EXPECT_FALSE(senha->isVisible());
    EXPECT_FALSE(botao.isVisibleTo(&f));
    Clica(BotaoCancelar);
    EXPECT_TRUE(botao.isVisibleTo(&f));
    EXPECT_FALSE(senha->isVisible());
    f.cmdBotoesFixos_Click(0);
    EXPECT_TRUE(senha->isVisible());
    f.Esconder();
    EXPECT_FALSE(senha->isVisible());
    forms::RegistraFilho(frmUsuario::JanelaSenha, nullptr);
}

TEST_F(UsuarioTest, DefinirSenhaNeedsReadingRightOnItsSubroutine) {
    shell::RegistraFormularios();
    Restringe(250, 3, {{5, 1}}, {{1, 3}, {2, 3}});
    auto& f = Abre<frmUsuario>();
    dialogs.answerMessage(MsgAnswer::Ok, SemDireito);
    f.cmdBotoesFixos_Click(0);
    EXPECT_EQ(f.Filho(0), nullptr);
    EXPECT_EQ(f.findChild<shell::frmDefineSenha*>(), nullptr);
    forms::RegistraFilho(frmUsuario::JanelaSenha, nullptr);
}

// With no user on the page there is nobody to give a password to.
TEST_F(UsuarioTest, TheFixedButtonIsOfferedOnlyWithACurrentRow) {
    auto& f = Abre<frmUsuario>();
    Clica(BotaoFiltrar);
    retype(txt(1), "zz*");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.caption(),
              "Operadores do Sistema (Filtro Ativado - Nenhum registro foi selecionado) ");
    EXPECT_FALSE(f.cmdBotoesFixos(0)->isVisibleTo(&f));
    Clica(BotaoFiltrar);
    Clica(BotaoLimpar);
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.caption(), "Operadores do Sistema (Filtro Desligado - 3 registros selecionados)");
    EXPECT_TRUE(f.cmdBotoesFixos(0)->isVisibleTo(&f));
}

// Exit and the window's close box hide the form; its place is not stored for the next load.
TEST_F(UsuarioTest, ExitAndCloseHideTheFormWithoutStoringItsPlace) {
    auto& f = Abre<frmUsuario>();
    const QString largura = core::layout::ChaveGeometria(f, "Largura");
    core::GravaIni(largura, "");  // the settings file is the program's, shared by the tests
    Clica(BotaoSair);
    EXPECT_FALSE(f.isVisible());
    f.Exibir();
    ASSERT_TRUE(f.isVisible());
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(f.isLoaded());
    EXPECT_NE(f.ResultadoPrincipal(), nullptr);
    EXPECT_EQ(core::LeIni(largura), "");
}
