// The system and routine rights forms as an administrator uses them: the chain following the
// current row, "Rotinas", "Sub-Rotinas" and "Atributos" offered only on a restricted row, the
// routines named and checked within the row's own system, new rows granted on the program's
// system, and a delete that takes the finer rights below the row along, or nothing at all.
#include "DireitosFixture.h"
#include "core/modDireitos.h"
#include "platform/ui/Dialogs.h"

using namespace forms;
using testsupport::ChamadorFixo;
using testsupport::DireitosTest;
using testsupport::retype;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

class DireitosRotinaTest : public DireitosTest {
protected:
    qint64 FinosDoGrupo2(int sistema) {
        return Conta("SELECT COUNT(*) FROM GrupoxRotina WHERE CodGrupo = 2 AND CodSistema = ?",
                     {sistema}) +
               Conta("SELECT COUNT(*) FROM GrupoxSubRotina WHERE CodGrupo = 2 AND CodSistema = ?",
                     {sistema}) +
               Conta("SELECT COUNT(*) FROM GrupoxAtributo WHERE CodGrupo = 2 AND CodSistema = ?",
                     {sistema});
    }
};

// Each form follows the row current in its caller; a row whose level is not "Restrito", an
// empty page and the caller's edits close the child and hide the button that opens it.
TEST_F(DireitosRotinaTest, TheChainFollowsTheCurrentRow) {
    exec("INSERT INTO GrupoxSubRotina VALUES (2, 40, 102, 7, 3)");
    auto& r = AbreRotinas(2, 30);
    auto& s = Sistemas();
    EXPECT_EQ(s.caption(), "Grupos x Permissões");
    EXPECT_EQ(s.cmdBotoesFixos(0)->text(), "Rotinas");
    ASSERT_TRUE(r.isVisible());
    EXPECT_EQ(r.caption(), "Grupos x Rotinas");
    EXPECT_FALSE(r.txtCampos(0)->isVisibleTo(&r));
    EXPECT_FALSE(r.txtCampos(1)->isVisibleTo(&r));
    QStringList rotinas = Coluna(r, 1);
    rotinas.sort();
    EXPECT_EQ(rotinas, (QStringList{"Grupos x Rotinas", "Sistema"}));

    // The routines of the other system, named in it.
    Ativa(s);
    Escolhe(s, {2, Outro});
    EXPECT_EQ(Coluna(r, 0), QStringList{"102"});
    EXPECT_EQ(Coluna(r, 1), QStringList{"Cancela Portaria"});
    EXPECT_EQ(Coluna(r, 3), QStringList{"Restrito"});
    EXPECT_EQ(r.PegaDescr(0, QVariant()), "Cancela Portaria");

    // The routine form's own children follow it the same way.
    auto& sub = AbreFilho<frmGrupoxSubRotina>(r, 0, 102);
    auto& atr = AbreFilho<frmGrupoxAtributo>(r, 1, 102);
    EXPECT_TRUE(sub.isVisible());
    EXPECT_TRUE(atr.isVisible());
    EXPECT_EQ(Coluna(sub, 1), QStringList{"ABRE CANCELA"});

    // A row that is not restricted: the next level does not decide, nothing to open.
    Ativa(s);
    Escolhe(s, {3, 30});
    EXPECT_FALSE(BotaoVisivel(s, 0));
    EXPECT_FALSE(r.isVisible());
    EXPECT_FALSE(sub.isVisible());
    EXPECT_FALSE(atr.isVisible());
    Escolhe(s, {2, 30});
    EXPECT_TRUE(BotaoVisivel(s, 0));
    EXPECT_FALSE(r.isVisible());  // until asked for again
    s.cmdBotoesFixos_Click(0);
    ASSERT_TRUE(r.isVisible());

    // In the routines form: a level 2 row offers neither child.
    Ativa(r);
    Escolhe(r, {2, 30, 102});
    EXPECT_FALSE(BotaoVisivel(r, 0));
    EXPECT_FALSE(BotaoVisivel(r, 1));
    Escolhe(r, {2, 30, 202});
    EXPECT_TRUE(BotaoVisivel(r, 0));
    EXPECT_TRUE(BotaoVisivel(r, 1));

    // Each edit of the system form closes the chain and hides the button; confirm and cancel
    // bring the button back for a restricted row.
    Ativa(s);
    for (int b : {BotaoIncluir, BotaoAlterar, BotaoFiltrar, BotaoExcluir}) {
        SCOPED_TRACE(b);
        Escolhe(s, {2, 30});
        s.cmdBotoesFixos_Click(0);
        ASSERT_TRUE(r.isVisible());
        Clica(b);
        EXPECT_NE(s.Rotina(), Paginacao);
        EXPECT_FALSE(r.isVisible());
        EXPECT_FALSE(BotaoVisivel(s, 0));
        Clica(BotaoCancelar);
        EXPECT_EQ(BotaoVisivel(s, 0), s.PegaCampo(2) == "3");
    }

    // An alter that leaves the row restricted keeps the button; one that lifts it hides it.
    Escolhe(s, {2, 30});
    Clica(BotaoAlterar);
    retype(txt(2), "255");
    Clica(BotaoConfirmar);
    EXPECT_EQ(s.Rotina(), Paginacao);
    EXPECT_FALSE(BotaoVisivel(s, 0));
    EXPECT_EQ(Valor("SELECT TipoAcesso FROM GrupoxSistema WHERE CodGrupo = 2 AND CodSistema = 30")
                  .toInt(),
              255);

    // An empty page: no row, no button, no child.
    Escolhe(s, {2, Outro});
    s.cmdBotoesFixos_Click(0);
    ASSERT_TRUE(r.isVisible());
    Clica(BotaoFiltrar);
    retype(txt(0), "9");
    Clica(BotaoConfirmar);
    EXPECT_EQ(s.flxGrade()->rows(), 1);
    EXPECT_FALSE(BotaoVisivel(s, 0));
    EXPECT_FALSE(r.isVisible());
    s.Esconder();
    EXPECT_FALSE(s.isVisible());
}

// Rows of the program's system and of another are named and checked within their own system,
// in the grid, PegaDescr, the code look-up, the search by name and the list check at confirm.
TEST_F(DireitosRotinaTest, RoutinesAreLookedUpWithinTheRowsSystem) {
    struct Caso {
        int sistema;
        QString rotina;
        QString nome;  // "" when the system has no such routine
    };
    const Caso casos[] = {
        {30, "200", "Grupos x Permissões"},
        {30, "7", ""},
        {Outro, "7", "Abre Portaria"},
        {Outro, "200", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1/%2").arg(c.sistema).arg(c.rotina).toStdString());
        auto& r = AbreRotinas(2, c.sistema);
        r.cmdBotoes_Click(BotaoIncluir);
        ASSERT_EQ(r.Rotina(), Inclui);
        EXPECT_EQ(r.PegaChave(1), QString::number(c.sistema));
        retype(*r.txtCampos(2), c.rotina);
        EXPECT_EQ(r.cmbTabelas(0)->text(), c.nome);
        retype(*r.txtCampos(3), "3");
        if (c.nome.isEmpty())
            dialogs.answerMessage(MsgAnswer::Ok,
                                  "A informação contida no campo Rotina não existe na lista !");
        r.cmdBotoes_Click(BotaoConfirmar);
        EXPECT_EQ(r.Rotina(), c.nome.isEmpty() ? Inclui : Paginacao);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM GrupoxRotina WHERE CodGrupo = 2 AND CodSistema = ? "
                        "AND CodRotina = ?",
                        {c.sistema, c.rotina.toInt()}),
                  c.nome.isEmpty() ? 0 : 1);
        if (!c.nome.isEmpty()) {
            EXPECT_TRUE(Coluna(r, 1).contains(c.nome));
            EXPECT_EQ(r.PegaDescr(0, QVariant()), c.nome);
        }
        r.cmdBotoes_Click(BotaoCancelar);
    }

    // The search by name offers the routines of the row's system only.
    auto& r = AbreRotinas(2, Outro);
    r.cmdBotoes_Click(BotaoIncluir);
    DigitaNaLista(*r.cmbTabelas(0), "Ca");
    EXPECT_EQ(r.cmbTabelas(0)->text(), "Cancela Portaria");
    EXPECT_EQ(r.PegaCampo(2), "102");
    DigitaNaLista(*r.cmbTabelas(0), "Gru");
    EXPECT_EQ(r.cmbTabelas(0)->listCount(), 0);
    r.cmdBotoes_Click(BotaoCancelar);
}

// A right granted here reaches the program: new rows are on the system it loads at login.
TEST_F(DireitosRotinaTest, ANewSystemRowGrantsTheProgramsSystem) {
    Usuario(5, "rui", "Rui");
    Membro(3, 5);
    auto& s = Abre<frmGrupoxSistema>();
    Clica(BotaoIncluir);
    EXPECT_EQ(s.PegaChave(1), QString::number(core::CodigoSistema));
    EXPECT_FALSE(s.txtCampos(1)->isVisibleTo(&s));
    retype(txt(0), "2");
    EXPECT_EQ(s.cmbTabelas(0)->text(), "Caixa");
    retype(txt(2), "255");
    // Group 2 has its row on system 30 already.
    dialogs.answerMessage(
        MsgAnswer::Ok,
        "Já existe um outro registro no banco de dados com esta chave ! (Grupo = 2, Sistema = 30)");
    Clica(BotaoConfirmar);
    EXPECT_EQ(s.Rotina(), Inclui);
    Clica(BotaoCancelar);

    exec("DELETE FROM GrupoxSistema WHERE CodGrupo = 3");
    ASSERT_TRUE(core::LoadDireitos(5, core::CodigoSistema));
    EXPECT_EQ(core::LeDireitos(0), 0);
    Clica(BotaoIncluir);
    retype(txt(0), "3");
    retype(txt(2), "2");
    Clica(BotaoConfirmar);
    EXPECT_EQ(s.Rotina(), Paginacao);
    EXPECT_EQ(Conta("SELECT COUNT(*) FROM GrupoxSistema WHERE CodGrupo = 3 AND CodSistema = 30 "
                    "AND TipoAcesso = 2"),
              1);
    ASSERT_TRUE(core::LoadDireitos(5, core::CodigoSistema));
    EXPECT_EQ(core::LeDireitos(0), 2);
}

// The routine rows take the caller's group and system; a key another workstation took
// meanwhile is refused with the whole key; without the caller's keys there is nothing to add to.
TEST_F(DireitosRotinaTest, IncludeTakesTheCallersKeys) {
    auto& r = AbreRotinas(2, Outro);
    r.cmdBotoes_Click(BotaoIncluir);
    EXPECT_EQ(r.PegaChave(0), "2");
    EXPECT_EQ(r.PegaChave(1), "40");
    EXPECT_FALSE(r.txtCampos(0)->isEnabled());
    retype(*r.txtCampos(2), "7");
    r.cmbTabelas(1)->setFocus();
    retype(*r.txtCampos(3), "1");
    exec("INSERT INTO GrupoxRotina VALUES (2, 40, 7, 3)");  // another workstation
    dialogs.answerMessage(MsgAnswer::Ok,
                          "Já existe um outro registro no banco de dados com esta chave ! (Grupo "
                          "= 2, Sistema = 40, Rotina = 7)");
    r.cmdBotoes_Click(BotaoConfirmar);
    EXPECT_EQ(r.Rotina(), Inclui);
    exec("DELETE FROM GrupoxRotina WHERE CodRotina = 7");
    r.cmdBotoes_Click(BotaoConfirmar);
    EXPECT_EQ(r.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT TipoAcesso FROM GrupoxRotina WHERE CodGrupo = 2 AND CodSistema = 40 "
                    "AND CodRotina = 7")
                  .toInt(),
              1);

    // Alter opens the level only; a double click alters.
    Escolhe(r, {2, 40, 7});
    r.cmdBotoes_Click(BotaoAlterar);
    EXPECT_FALSE(r.txtCampos(2)->isEnabled());
    EXPECT_FALSE(r.cmbTabelas(0)->isEnabled());
    EXPECT_TRUE(r.txtCampos(3)->isEnabled());
    r.cmdBotoes_Click(BotaoCancelar);

    CarregaDireitos();
    ChamadorFixo chamador;
    chamador.chaves = {"2", ""};
    frmGrupoxRotina sozinho;
    sozinho.setDeleteOnUnload(false);
    sozinho.Exibir(&chamador);
    EXPECT_EQ(sozinho.flxGrade()->rows(), 1);
    EXPECT_FALSE(sozinho.cmdBotoes(BotaoIncluir)->isEnabled());
    chamador.chaves = {"3", "30"};
    sozinho.Exibir(&chamador);
    EXPECT_EQ(sozinho.flxGrade()->rows(), 1);
    EXPECT_TRUE(sozinho.cmdBotoes(BotaoIncluir)->isEnabled());
}

// The filter keeps to the caller's group and system whatever the operator types.
TEST_F(DireitosRotinaTest, TheFilterKeepsToTheCallersKeys) {
    exec("INSERT INTO GrupoxRotina VALUES (3, 30, 202, 3)");
    auto& r = AbreRotinas(2, 30);
    struct Caso {
        QString rotina, nivel;
        QStringList rotinas;
    };
    const Caso casos[] = {
        {"", "", {"102", "202"}},
        {"202", "", {"202"}},
        {"", "2", {"102"}},
        {"7", "", {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.rotina + "/" + c.nivel).toStdString());
        r.cmdBotoes_Click(BotaoFiltrar);
        r.cmdBotoes_Click(BotaoLimpar);
        EXPECT_EQ(r.PegaChave(0), "2");
        if (!c.rotina.isEmpty()) retype(*r.txtCampos(2), c.rotina);
        if (!c.nivel.isEmpty()) retype(*r.txtCampos(3), c.nivel);
        r.cmdBotoes_Click(BotaoConfirmar);
        QStringList vistas = Coluna(r, 0);
        vistas.sort();
        EXPECT_EQ(vistas, c.rotinas);
        EXPECT_TRUE(r.caption().startsWith("Grupos x Rotinas (Filtro Ativado - "));
    }
}

// Deleting a row takes the finer rights below it along, so a row added back as restricted
// starts with none; a delete the database refuses in any part leaves every row.
TEST_F(DireitosRotinaTest, DeleteTakesTheFinerRightsAlong) {
    exec("INSERT INTO GrupoxSubRotina VALUES (2, 40, 102, 7, 3)");
    exec("INSERT INTO GrupoxAtributo VALUES (2, 40, 102, 1, 1)");
    exec("INSERT INTO GrupoxSubRotina VALUES (2, 30, 202, 7, 3)");
    exec("INSERT INTO GrupoxAtributo VALUES (2, 30, 202, 1, 2)");
    auto& r = AbreRotinas(2, Outro);
    auto& s = Sistemas();
    for (const char* tabela : {"GrupoxSistema", "GrupoxRotina", "GrupoxAtributo"}) {
        SCOPED_TRACE(tabela);
        refuseWrites("Recusa", tabela, "DELETE", "exclusão recusada pelo banco");
        Escolhe(s, {2, Outro});
        Clica(BotaoExcluir);
        dialogs.answerMessage(MsgAnswer::Ok, "exclusão recusada pelo banco");
        Clica(BotaoConfirmar);
        EXPECT_EQ(s.Rotina(), Exclui);
        EXPECT_EQ(FinosDoGrupo2(Outro), 3);
        Clica(BotaoCancelar);
        allowWrites("Recusa", tabela);
    }

    // A routine row: its subroutines and attributes go, the system's other rows stay.
    Escolhe(s, {2, 30});
    s.cmdBotoesFixos_Click(0);
    Escolhe(r, {2, 30, 202});
    r.cmdBotoes_Click(BotaoExcluir);
    r.cmdBotoes_Click(BotaoConfirmar);
    EXPECT_EQ(r.Rotina(), Paginacao);
    EXPECT_EQ(Coluna(r, 0), QStringList{"102"});
    EXPECT_EQ(FinosDoGrupo2(30), 1);
    EXPECT_EQ(FinosDoGrupo2(Outro), 3);

    // A system row: everything below it goes, and added back it grants nothing finer.
    Ativa(s);
    Escolhe(s, {2, Outro});
    Clica(BotaoExcluir);
    Clica(BotaoConfirmar);
    EXPECT_EQ(FinosDoGrupo2(Outro), 0);
    EXPECT_EQ(FinosDoGrupo2(30), 1);
    exec("INSERT INTO GrupoxSistema VALUES (2, 40, 3)");
    s.RefrescaTela();
    Escolhe(s, {2, Outro});
    s.cmdBotoesFixos_Click(0);
    EXPECT_EQ(s.Rotinas()->flxGrade()->rows(), 1);
}

// A level passes a field request on to the calling forms, one form per level.
TEST_F(DireitosRotinaTest, LevelsReachTheCallers) {
    exec("INSERT INTO GrupoxSubRotina VALUES (2, 40, 102, 7, 3)");
    auto& r = AbreRotinas(2, Outro);
    auto& sub = AbreFilho<frmGrupoxSubRotina>(r, 0, 102);
    EXPECT_EQ(sub.PegaCampo(2), "102");
    EXPECT_EQ(sub.PegaCampo(3, 1), "3");  // the routine's level
    EXPECT_EQ(sub.PegaCampo(1, 2), "40");
    EXPECT_EQ(sub.PegaCampoNome("TipoAcesso", 2), "3");
    EXPECT_EQ(r.PegaCampo(0, 1), "2");
    sub.AtribuiCampo(2, 9, 2);
    EXPECT_EQ(Sistemas().txtCampos(2)->text(), "9");
}

// Rights per button and field come from the rights view: a field the operator may not read
// shows empty columns, a button without the right refuses.
TEST_F(DireitosRotinaTest, RightsPerButtonAndField) {
    Restringe(200, 3, {{5, 1}, {1, 2}}, {{1, 1}, {2, 3}});
    auto& s = Abre<frmGrupoxSistema>();
    EXPECT_FALSE(s.txtCampos(0)->isVisibleTo(&s));
    EXPECT_FALSE(s.cmbTabelas(0)->isVisibleTo(&s));
    for (int r = 1; r < s.flxGrade()->rows(); ++r) {
        EXPECT_EQ(s.flxGrade()->textMatrix(r, 0), "");
        EXPECT_EQ(s.flxGrade()->textMatrix(r, 1), "");
        EXPECT_NE(s.flxGrade()->textMatrix(r, 3), "");
    }
    Escolhe(s, {2, 30});
    ASSERT_TRUE(BotaoVisivel(s, 0));
    dialogs.answerMessage(MsgAnswer::Ok, "Usuário não têm direitos para acessar esta subrotina.");
    s.cmdBotoesFixos_Click(0);
    EXPECT_EQ(s.Rotinas(), nullptr);
    dialogs.answerMessage(MsgAnswer::Ok, "Usuário não têm direitos para acessar esta subrotina.");
    Clica(BotaoIncluir);
    EXPECT_EQ(s.Rotina(), Paginacao);
}

}  // namespace
