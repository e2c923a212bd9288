// The groups form and its members form as an operator uses them: groups included with the next
// free code, a delete that takes the group's members and rights along (or nothing at all), and
// the members of the current group kept in step, chosen by code or by name, and filtered.
#include <QDate>

#include "core/modCampos.h"
#include "forms/system/frmGrupoUsuario.h"
#include "platform/ui/Dialogs.h"
#include "test_usuario_fixture.h"

using namespace forms;
using testsupport::retype;
using testsupport::type;
using testsupport::UsuariosTest;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

class GrupoTest : public UsuariosTest {
protected:
    void SetUp() override {
        UsuariosTest::SetUp();
        Usuario(2, "bia", "Beatriz Souza");
        Usuario(3, "caio", "Caio Lima");
        Grupo(2, "Caixa");
        Grupo(3, "Gerência");
        Membro(2, 1, "2024-04-01");
        Membro(2, 2, "2024-03-10");
        Membro(2, 3, "2024-03-31");
        Membro(3, 2, "2024-04-01");
    }

    // The groups form with the members of its row `linha` open (1 Administradores, 2 Caixa,
    // 3 Gerência).
    frmGrupoxUsuario& AbreMembros(int linha) {
        auto& g = Abre<frmGrupoUsuario>();
        EscolheLinha(g, linha);
        g.cmdBotoesFixos_Click(0);
        EXPECT_NE(g.Membros(), nullptr);
        g.Membros()->DefinePausaBusca(10);
        Ativa(*g.Membros());
        return *g.Membros();
    }
    frmGrupoUsuario& Grupos() { return static_cast<frmGrupoUsuario&>(*form); }

    // The user codes the members form shows, in code order.
    static QStringList Usuarios(const FormularioPadrao& m) {
        QStringList codigos = Coluna(m, 0);
        codigos.sort();
        return codigos;
    }

    // Every row of group 3: members and rights on each level.
    qint64 LinhasDoGrupo3() {
        qint64 n = 0;
        for (const char* tabela : {"GrupoxUsuario", "GrupoxSistema", "GrupoxRotina",
                                   "GrupoxSubRotina", "GrupoxAtributo"})
            n += Conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CodGrupo = 3")
                           .arg(QString::fromLatin1(tabela)));
        return n;
    }
    void DireitosDoGrupo3() {
        exec("INSERT INTO GrupoxSistema VALUES (3, 30, 3)");
        exec("INSERT INTO GrupoxRotina VALUES (3, 30, 29, 3)");
        exec("INSERT INTO GrupoxSubRotina VALUES (3, 30, 29, 1, 3)");
        exec("INSERT INTO GrupoxAtributo VALUES (3, 30, 29, 1, 3)");
    }
};

// A stand-in for the groups form, for a members form opened on a given group code.
class Chamador : public FormularioCadastro {
public:
    QString chave;
    platform::db::Resultset* ResultadoPrincipal() override { return nullptr; }
    std::optional<QString> PegaChave(int Index) override { return Index == 0 ? chave : QString(); }
};

QString Hoje() { return core::DataFmt2(core::DataAtual()); }

}  // namespace

// The proposed code is the highest + 1; taken by another workstation meanwhile, the next free
// one is used without a word.
TEST_F(GrupoTest, IncludeTakesTheNextFreeCodeAgainWhenItWasTakenMeanwhile) {
    auto& g = Abre<frmGrupoUsuario>();
    EXPECT_EQ(Coluna(g, 0), (QStringList{"Administradores", "Caixa", "Gerência"}));
    Clica(BotaoIncluir);
    EXPECT_EQ(g.PegaChave(0), "4");
    retype(txt(1), "Suporte");
    Grupo(4, "Cobrança");  // another workstation
    Clica(BotaoConfirmar);
    EXPECT_EQ(g.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT NomeGrupo FROM GrupoUsuario WHERE CodGrupo = 5").toString(), "Suporte");
}

// A group given a code again must not inherit the members and rights of the one deleted.
TEST_F(GrupoTest, DeleteTakesTheGroupsMembersAndRightsAlong) {
    DireitosDoGrupo3();
    auto& g = Abre<frmGrupoUsuario>();
    EscolheLinha(g, 3);
    ASSERT_EQ(g.PegaChave(0), "3");
    Clica(BotaoExcluir);
    Clica(BotaoConfirmar);
    EXPECT_EQ(g.Rotina(), Paginacao);
    EXPECT_EQ(Coluna(g, 0), (QStringList{"Administradores", "Caixa"}));
    EXPECT_EQ(LinhasDoGrupo3(), 0);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM GrupoxUsuario WHERE CodGrupo = 2"), 3);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM GrupoxSistema WHERE CodGrupo = 1"), 1);

    Clica(BotaoIncluir);
    EXPECT_EQ(g.PegaChave(0), "3");
    retype(txt(1), "Auditoria");
    Clica(BotaoConfirmar);
    EXPECT_EQ(LinhasDoGrupo3(), 0);
}

// Whatever part of the delete the database refuses, nothing of it is done.
TEST_F(GrupoTest, ARefusedDeleteLeavesTheGroupWithAllItsRows) {
    DireitosDoGrupo3();
    auto& g = Abre<frmGrupoUsuario>();
    for (const char* tabela : {"GrupoUsuario", "GrupoxAtributo", "GrupoxUsuario"}) {
        SCOPED_TRACE(tabela);
        refuseWrites("Recusa", tabela, "DELETE", "exclusão recusada pelo banco");
        EscolheLinha(g, 3);
        Clica(BotaoExcluir);
        dialogs.answerMessage(MsgAnswer::Ok, "exclusão recusada pelo banco");
        Clica(BotaoConfirmar);
        EXPECT_EQ(g.Rotina(), Exclui);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM GrupoUsuario WHERE CodGrupo = 3"), 1);
        EXPECT_EQ(LinhasDoGrupo3(), 5);
        Clica(BotaoCancelar);
        allowWrites("Recusa", tabela);
    }
    // The connection is usable afterwards: the delete goes through.
    EscolheLinha(g, 3);
    Clica(BotaoExcluir);
    Clica(BotaoConfirmar);
    EXPECT_EQ(LinhasDoGrupo3(), 0);
}

TEST_F(GrupoTest, TheMembersFollowTheCurrentGroup) {
    auto& m = AbreMembros(2);
    auto& g = Grupos();
    EXPECT_EQ(g.cmdBotoesFixos(0)->text(), "Usuários");
    ASSERT_TRUE(m.isVisible());
    EXPECT_EQ(m.caption(), "Grupo x Usuário");

    // Code, login, full name under one merged header, then the date.
    auto& grade = *m.flxGrade();
    ASSERT_EQ(grade.cols(), 4);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(grade.textMatrix(0, c), "   Usuário");
    EXPECT_EQ(grade.mergedRange(0, 0), QRect(0, 0, 3, 1));
    EXPECT_EQ(grade.textMatrix(0, 3), "   Data Validade");
    EXPECT_EQ(Usuarios(m), (QStringList{"1", "2", "3"}));
    const int bia = int(Coluna(m, 0).indexOf("2")) + grade.fixedRows();
    EXPECT_EQ(grade.textMatrix(bia, 1), "bia");
    EXPECT_EQ(grade.textMatrix(bia, 2), "Beatriz Souza");
    EXPECT_EQ(grade.textMatrix(bia, 3), core::DataFmt2(QDate(2024, 3, 10)));

    // The operator goes on in the groups form: the members follow without taking the focus.
    Ativa(g);
    EscolheLinha(g, 3);
    EXPECT_EQ(Usuarios(m), QStringList{"2"});
    QTest::qWait(20);
    EXPECT_EQ(QApplication::activeWindow(), &g);
    Clica(BotaoPrimeiro);
    EXPECT_EQ(Usuarios(m), QStringList{"1"});

    // An edit of the groups closes the members; they stay closed until asked for again.
    Clica(BotaoIncluir);
    EXPECT_FALSE(m.isVisible());
    EXPECT_FALSE(g.cmdBotoesFixos(0)->isVisibleTo(&g));
    retype(txt(1), "Suporte");
    Clica(BotaoConfirmar);
    EXPECT_FALSE(m.isVisible());
    EXPECT_TRUE(g.cmdBotoesFixos(0)->isVisibleTo(&g));
    g.cmdBotoesFixos_Click(0);
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(Usuarios(m).isEmpty());  // the new group has nobody yet
    EXPECT_TRUE(m.cmdBotoes(BotaoIncluir)->isEnabled());
    g.Esconder();
    EXPECT_FALSE(m.isVisible());
}

// Login and full name show the same user as the code, whichever of the three is used.
TEST_F(GrupoTest, TheUserIsChosenByCodeOrByEitherName) {
    auto& m = AbreMembros(3);
    m.cmdBotoes_Click(BotaoIncluir);
    ASSERT_EQ(m.Rotina(), Inclui);
    auto& codigo = *m.txtCampos(1);
    auto& login = *m.cmbTabelas(0);
    auto& nome = *m.cmbTabelas(1);
    EXPECT_EQ(m.PegaChave(1), "");
    EXPECT_EQ(login.text(), "");
    EXPECT_EQ(m.txtCampos(2)->text(), Hoje());
    EXPECT_TRUE(codigo.editor()->hasFocus());

    retype(codigo, "3");
    EXPECT_EQ(login.text(), "caio");
    EXPECT_EQ(nome.text(), "Caio Lima");

    DigitaNaLista(nome, "Bea");
    EXPECT_EQ(nome.text(), "Beatriz Souza");
    EXPECT_EQ(m.PegaChave(1), "2");
    EXPECT_EQ(login.text(), "bia");

    DigitaNaLista(login, "an");
    EXPECT_EQ(m.PegaChave(1), "1");
    EXPECT_EQ(nome.text(), "Ana");

    m.cmdBotoes_Click(BotaoConfirmar);
    EXPECT_EQ(m.Rotina(), Paginacao);
    EXPECT_EQ(Usuarios(m), (QStringList{"1", "2"}));
    EXPECT_EQ(Valor("SELECT DataValidade FROM GrupoxUsuario WHERE CodGrupo = 3 AND CodUsuario = 1")
                  .toDate(),
              core::DataAtual());
}

TEST_F(GrupoTest, ConfirmRefusesAMemberWithoutAUserOrADate) {
    struct Caso {
        QString usuario;
        QString data;
        QString mensagem;
    };
    const Caso casos[] = {
        {"0", "", "O conteúdo do campo Usuário deve ser maior ou igual a 1 !"},
        {"7", "", "A informação contida no campo Usuário não existe na lista !"},
        {"3", "-", "A digitação do campo Data Validade é obrigatória !"},
        {"2", "",
         "Já existe um outro registro no banco de dados com esta chave ! (Grupo = 3, Usuário = "
         "2)"},
    };
    auto& m = AbreMembros(3);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem.toStdString());
        m.cmdBotoes_Click(BotaoIncluir);
        retype(*m.txtCampos(1), c.usuario);
        if (c.data == "-") m.txtCampos(2)->setText({});
        dialogs.answerMessage(MsgAnswer::Ok, c.mensagem);
        m.cmdBotoes_Click(BotaoConfirmar);
        EXPECT_EQ(m.Rotina(), Inclui);
        m.cmdBotoes_Click(BotaoCancelar);
    }
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM GrupoxUsuario WHERE CodGrupo = 3"), 1);
}

// A membership's key is its group and user: only the date can be altered.
TEST_F(GrupoTest, AlterChangesOnlyTheDate) {
    auto& m = AbreMembros(3);
    m.cmdBotoes_Click(BotaoAlterar);
    ASSERT_EQ(m.Rotina(), Altera);
    EXPECT_FALSE(m.txtCampos(1)->isEnabled());
    EXPECT_FALSE(m.cmbTabelas(0)->isEnabled());
    EXPECT_FALSE(m.cmbTabelas(1)->isEnabled());
    ASSERT_TRUE(m.txtCampos(2)->isEnabled());
    retype(*m.txtCampos(2), "15/05/2025");
    m.cmdBotoes_Click(BotaoConfirmar);
    EXPECT_EQ(m.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT DataValidade FROM GrupoxUsuario WHERE CodGrupo = 3 AND CodUsuario = 2")
                  .toDate(),
              QDate(2025, 5, 15));
}

// The filter never leaves the group; both ends of the date range are included.
TEST_F(GrupoTest, TheFilterKeepsToTheGroup) {
    struct Caso {
        QString usuario;
        QString de;
        QString ate;
        QStringList usuarios;
    };
    const Caso casos[] = {
        {"", "", "", {"1", "2", "3"}},
        {"2", "", "", {"2"}},
        {"", "10/03/2024", "31/03/2024", {"2", "3"}},
        {"", "01/04/2024", "", {"1"}},
        {"", "", "10/03/2024", {"2"}},
        {"1", "", "31/03/2024", {}},
    };
    auto& m = AbreMembros(2);
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.usuario + " " + c.de + " " + c.ate).toStdString());
        m.cmdBotoes_Click(BotaoFiltrar);
        m.cmdBotoes_Click(BotaoLimpar);
        ASSERT_TRUE(m.txtCampos2(2)->isVisible());
        if (!c.usuario.isEmpty()) retype(*m.txtCampos(1), c.usuario);
        if (!c.de.isEmpty()) retype(*m.txtCampos(2), c.de);
        if (!c.ate.isEmpty()) retype(*m.txtCampos2(2), c.ate);
        m.cmdBotoes_Click(BotaoConfirmar);
        EXPECT_EQ(Usuarios(m), c.usuarios);
        const QString fim = c.usuarios.isEmpty()
                                ? QStringLiteral("Nenhum registro foi selecionado) ")
                                : QString::number(c.usuarios.size()) +
                                      (c.usuarios.size() < 2 ? " registro selecionado)"
                                                             : " registros selecionados)");
        EXPECT_EQ(m.caption(), "Grupo x Usuário (Filtro Ativado - " + fim);
    }
}

TEST_F(GrupoTest, WithoutAGroupThereIsNothingToAddTo) {
    CarregaDireitos();
    Chamador chamador;
    frmGrupoxUsuario m;
    m.setDeleteOnUnload(false);
    m.Exibir(&chamador);
    EXPECT_EQ(m.flxGrade()->rows(), 1);
    EXPECT_FALSE(m.cmdBotoes(BotaoIncluir)->isEnabled());

    chamador.chave = "3";
    m.Exibir(&chamador);
    EXPECT_EQ(Usuarios(m), QStringList{"2"});
    EXPECT_TRUE(m.cmdBotoes(BotaoIncluir)->isEnabled());
}

// An operator who may not read the user sees the dates only, and no user is looked up.
TEST_F(GrupoTest, TheUserColumnsStayEmptyWithoutReadingRight) {
    Restringe(201, 3, {}, {{1, 1}, {2, 3}});
    exec("INSERT INTO GrupoxRotina VALUES (1, 30, 251, 255)");
    auto& m = AbreMembros(3);
    ASSERT_EQ(m.flxGrade()->rows(), 2);
    for (int c = 0; c < 3; ++c) EXPECT_EQ(m.flxGrade()->textMatrix(1, c), "");
    EXPECT_EQ(m.flxGrade()->textMatrix(1, 3), core::DataFmt2(QDate(2024, 4, 1)));
    EXPECT_FALSE(m.txtCampos(1)->isVisibleTo(&m));
    EXPECT_FALSE(m.cmbTabelas(0)->isVisibleTo(&m));
}

// The members form refuses an operator without rights on it; the groups form stays as it was.
TEST_F(GrupoTest, AMembersFormThatRefusesTheOperatorIsNotShown) {
    Restringe(201, 1, {});
    exec("INSERT INTO GrupoxRotina VALUES (1, 30, 251, 255)");
    auto& g = Abre<frmGrupoUsuario>();
    dialogs.answerMessage(MsgAnswer::Ok, "Usuário não têm direitos para acessar este formulário.");
    g.cmdBotoesFixos_Click(0);
    EXPECT_FALSE(g.Membros() && g.Membros()->isVisible());
    EXPECT_EQ(g.Rotina(), Paginacao);
    EXPECT_TRUE(g.isVisible());
}
