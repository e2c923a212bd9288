// The subroutine and attribute rights forms as an administrator uses them: a saved row starts
// the next include at once, codes named and checked within the caller's system and routine,
// both forms following the routine rights form's current row, and a grant that reaches the
// rights a user of the group gets at login.
#include "DireitosFixture.h"
#include "core/modDireitos.h"
#include "platform/ui/Dialogs.h"

using namespace forms;
using testsupport::DireitosTest;
using testsupport::retype;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

class DireitosSubRotinaTest : public DireitosTest {
protected:
    // The form on the routine rights form's row (2, sistema, rotina): 0 subroutines, 1 attributes.
    FormularioPadrao& AbreDetalhe(int botao, int sistema, int rotina) {
        auto& r = AbreRotinas(2, sistema);
        if (botao == 0) return AbreFilho<frmGrupoxSubRotina>(r, 0, rotina);
        return AbreFilho<frmGrupoxAtributo>(r, 1, rotina);
    }
};

// After a saved include the next one starts at once with the caller's keys, the code and level
// kept (subroutines) or back at "0" (attributes); the same row again is refused with its whole
// key; Cancel ends the run on the row saved last.
TEST_F(DireitosSubRotinaTest, TheIncludeLoop) {
    struct Caso {
        int botao;
        QString tabela, coluna, nome;
        QStringList codigos;  // typed for the first row, then for the second
        QString nivel, rotuloCodigo;
        bool mantem;
    };
    const Caso casos[] = {
        {0,
         "GrupoxSubRotina",
         "CodSubRotina",
         "Grupos x Sub-Rotinas",
         {"7", "8"},
         "3",
         "Sub Rotina",
         true},
        {1,
         "GrupoxAtributo",
         "CodAtributo",
         "Grupos x Atributos",
         {"1", "4"},
         "2",
         "Atributo",
         false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tabela.toStdString());
        const int sistema = c.mantem ? 30 : Outro;
        const int rotina = c.mantem ? 202 : 102;
        auto& f = AbreDetalhe(c.botao, sistema, rotina);
        std::vector<int> eventos;
        f.DefineOuvinte([&](Evento e, QVariantList& a, bool&) {
            if (e == Evento::PoscmdBotoesClick) eventos.push_back(a[0].toInt());
        });
        f.cmdBotoes_Click(BotaoIncluir);
        ASSERT_EQ(f.Rotina(), Inclui);
        EXPECT_EQ(f.PegaCampo(3), "");  // 0, the empty number
        retype(*f.txtCampos(3), c.codigos[0]);
        retype(*f.txtCampos(4), c.nivel);
        eventos.clear();
        f.cmdBotoes_Click(BotaoConfirmar);
        // Saved, and including again: only the nested include told its end.
        EXPECT_EQ(eventos, std::vector<int>{BotaoIncluir});
        EXPECT_EQ(f.Rotina(), Inclui);
        EXPECT_EQ(f.caption(), c.nome + " (Incluir)");
        EXPECT_EQ(f.PegaCampo(1), QString::number(sistema));
        EXPECT_EQ(f.PegaCampo(2), QString::number(rotina));
        EXPECT_EQ(f.PegaCampo(3), c.mantem ? c.codigos[0] : "");
        EXPECT_EQ(f.PegaCampo(4), c.mantem ? c.nivel : "");
        EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CodGrupo = 2").arg(c.tabela)),
                  1);
        if (c.mantem) {
            const QString chave = QStringLiteral(
                                      "Já existe um outro registro no banco de dados com esta "
                                      "chave ! (Grupo = 2, Sistema = %1, Rotina = %2, %3 = %4)")
                                      .arg(sistema)
                                      .arg(rotina)
                                      .arg(c.rotuloCodigo, c.codigos[0]);
            dialogs.answerMessage(MsgAnswer::Ok, chave);
            f.cmdBotoes_Click(BotaoConfirmar);
            EXPECT_EQ(f.Rotina(), Inclui);
        }
        retype(*f.txtCampos(3), c.codigos[1]);
        retype(*f.txtCampos(4), c.nivel);
        f.cmdBotoes_Click(BotaoConfirmar);
        EXPECT_EQ(f.Rotina(), Inclui);
        f.cmdBotoes_Click(BotaoCancelar);
        EXPECT_EQ(f.Rotina(), Paginacao);
        EXPECT_EQ(f.PegaCampo(3), c.codigos[1]);
        EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE CodGrupo = 2").arg(c.tabela)),
                  2);
        // The run is over: the next include starts afresh.
        f.cmdBotoes_Click(BotaoIncluir);
        EXPECT_EQ(f.PegaCampo(3), "");
        f.cmdBotoes_Click(BotaoCancelar);
        f.DefineOuvinte(nullptr);
    }
}

// The level is held to its bounds and to the form's own list.
TEST_F(DireitosSubRotinaTest, LevelChecks) {
    struct Caso {
        int botao;
        QString nivel, mensagem;
    };
    const Caso casos[] = {
        {0, "2", "A informação contida no campo Tipo Acesso não existe na lista !"},
        {0, "300", "O conteúdo do campo Tipo Acesso deve ser menor ou igual a 255 !"},
        {0, "", "O conteúdo do campo Tipo Acesso deve ser maior ou igual a 1 !"},
        {1, "255", "A informação contida no campo Tipo Acesso não existe na lista !"},
        {1, "2", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((QString::number(c.botao) + " " + c.nivel).toStdString());
        auto& f = AbreDetalhe(c.botao, 30, 202);
        f.cmdBotoes_Click(BotaoIncluir);
        retype(*f.txtCampos(3), c.botao == 0 ? "7" : "1");
        retype(*f.txtCampos(4), c.nivel);
        if (!c.mensagem.isEmpty()) dialogs.answerMessage(MsgAnswer::Ok, c.mensagem);
        f.cmdBotoes_Click(BotaoConfirmar);
        EXPECT_EQ(f.Rotina(), Inclui);
        EXPECT_EQ(Conta("SELECT COUNT(*) FROM GrupoxAtributo") +
                      Conta("SELECT COUNT(*) FROM GrupoxSubRotina"),
                  c.mensagem.isEmpty() ? 1 : 0);
        f.cmdBotoes_Click(BotaoCancelar);
    }
}

// Codes are named and checked among the caller's system and routine only, the same code
// meaning different things in different systems.
TEST_F(DireitosSubRotinaTest, LookUpsKeepToTheCallersSystemAndRoutine) {
    exec("INSERT INTO GrupoxSubRotina VALUES (2, 30, 202, 7, 3)");
    exec("INSERT INTO GrupoxAtributo VALUES (2, 40, 102, 1, 2)");
    struct Caso {
        int botao, sistema, rotina;
        QString noGrid;        // the name of the row already there
        QString codigo, nome;  // a code typed, and its name ("" when not of the routine)
    };
    const Caso casos[] = {
        {0, 30, 202, "ABRE ROTINAS", "8", "FECHA ROTINAS"},
        {0, 30, 202, "ABRE ROTINAS", "9", ""},
        {1, Outro, 102, "Placa", "4", "Motorista"},
        {1, Outro, 102, "Placa", "2", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE((c.codigo + " " + c.nome).toStdString());
        auto& f = AbreDetalhe(c.botao, c.sistema, c.rotina);
        EXPECT_TRUE(Coluna(f, 1).contains(c.noGrid));
        EXPECT_EQ(f.PegaDescr(0, QVariant()), Coluna(f, 1).first());
        f.cmdBotoes_Click(BotaoIncluir);
        retype(*f.txtCampos(3), c.codigo);
        EXPECT_EQ(f.cmbTabelas(0)->text(), c.nome);
        retype(*f.txtCampos(4), "1");
        const QString rotulo = c.botao == 0 ? "Sub Rotina" : "Atributo";
        if (c.nome.isEmpty())
            dialogs.answerMessage(MsgAnswer::Ok, "A informação contida no campo " + rotulo +
                                                     " não existe na lista !");
        f.cmdBotoes_Click(BotaoConfirmar);
        EXPECT_EQ(f.Rotina(), Inclui);  // saved and including again, or refused
        f.cmdBotoes_Click(BotaoCancelar);
        EXPECT_EQ(Coluna(f, 1).contains(c.nome), !c.nome.isEmpty());
    }

    // The search by name offers the routine's own codes only.
    auto& f = AbreDetalhe(1, Outro, 102);
    f.cmdBotoes_Click(BotaoIncluir);
    DigitaNaLista(*f.cmbTabelas(0), "Mo");
    EXPECT_EQ(f.PegaCampo(3), "4");
    DigitaNaLista(*f.cmbTabelas(0), "Ro");
    EXPECT_EQ(f.cmbTabelas(0)->listCount(), 0);
    f.cmdBotoes_Click(BotaoCancelar);
}

// Both forms follow the routine rights form's current row and close with it.
TEST_F(DireitosSubRotinaTest, TheDetailFormsFollowTheRoutine) {
    exec("INSERT INTO GrupoxSubRotina VALUES (2, 30, 202, 7, 3)");
    exec("INSERT INTO GrupoxAtributo VALUES (2, 40, 102, 4, 2)");
    exec("INSERT INTO GrupoxRotina VALUES (2, 40, 7, 3)");
    auto& r = AbreRotinas(2, 30);
    auto& sub = AbreFilho<frmGrupoxSubRotina>(r, 0, 202);
    auto& atr = AbreFilho<frmGrupoxAtributo>(r, 1, 202);
    EXPECT_EQ(Coluna(sub, 0), QStringList{"7"});
    EXPECT_TRUE(Coluna(atr, 0).isEmpty());
    EXPECT_TRUE(atr.cmdBotoes(BotaoIncluir)->isEnabled());

    // The other system's routines are all restricted: the details follow onto them.
    Ativa(Sistemas());
    Escolhe(Sistemas(), {2, Outro});
    EXPECT_TRUE(r.isVisible());
    EXPECT_TRUE(sub.isVisible());
    EXPECT_TRUE(Coluna(sub, 0).isEmpty());
    Ativa(r);
    Escolhe(r, {2, Outro, 102});
    EXPECT_EQ(Coluna(atr, 1), QStringList{"Motorista"});
    Escolhe(r, {2, Outro, 7});
    EXPECT_TRUE(atr.isVisible());
    EXPECT_TRUE(Coluna(atr, 0).isEmpty());
    // A routine whose level is not restricted closes them.
    Escolhe(Sistemas(), {2, 30});
    Escolhe(r, {2, 30, 102});
    EXPECT_FALSE(sub.isVisible());
    EXPECT_FALSE(atr.isVisible());
    Escolhe(r, {2, 30, 202});
    r.cmdBotoesFixos_Click(0);
    EXPECT_TRUE(sub.isVisible());

    Ativa(Sistemas());
    Escolhe(Sistemas(), {3, 30});
    EXPECT_FALSE(r.isVisible());
    EXPECT_FALSE(sub.isVisible());
    EXPECT_FALSE(atr.isVisible());
}

// A grant saved here changes what the program answers a user of the group.
TEST_F(DireitosSubRotinaTest, AGrantReachesTheUsersRights) {
    Usuario(5, "rui", "Rui");
    Membro(2, 5);
    exec("UPDATE GrupoxRotina SET TipoAcesso = 3 WHERE CodGrupo = 2");
    ASSERT_TRUE(core::LoadDireitos(5, core::CodigoSistema));
    EXPECT_EQ(core::LeDireitos(202, 8, 0), 0);
    EXPECT_EQ(core::LeDireitos(202, 0, 1), 0);

    // Subroutine 8 permitted, attribute 1 read only.
    for (auto [botao, codigo, nivel] : {std::tuple{0, "8", "3"}, std::tuple{1, "1", "2"}}) {
        auto& f = AbreDetalhe(botao, 30, 202);
        f.cmdBotoes_Click(BotaoIncluir);
        retype(*f.txtCampos(3), codigo);
        retype(*f.txtCampos(4), nivel);
        f.cmdBotoes_Click(BotaoConfirmar);
        f.cmdBotoes_Click(BotaoCancelar);
    }

    ASSERT_TRUE(core::LoadDireitos(5, core::CodigoSistema));
    EXPECT_EQ(core::LeDireitos(202, 8, 0), 3);
    EXPECT_EQ(core::LeDireitos(202, 0, 1), 2);
}

// A filter whose query fails hides the form without rows; nothing fails meanwhile, and the
// next Exibir opens the rows again. A key check that fails keeps the include as typed.
TEST_F(DireitosSubRotinaTest, FailedQueries) {
    exec("INSERT INTO GrupoxSubRotina VALUES (2, 30, 202, 7, 3)");
    exec("INSERT INTO GrupoxAtributo VALUES (2, 30, 202, 1, 3)");
    for (int botao : {0, 1}) {
        SCOPED_TRACE(botao);
        auto& f = AbreDetalhe(botao, 30, 202);
        const QString tabela = f.Definicao().Tabela;
        f.cmdBotoes_Click(BotaoFiltrar);
        exec(QStringLiteral("ALTER TABLE %1 RENAME TO Velha").arg(tabela));
        dialogs.answerMessage(MsgAnswer::Ok);
        f.cmdBotoes_Click(BotaoConfirmar);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.Rotina(), Paginacao);
        EXPECT_EQ(f.ResultadoPrincipal(), nullptr);
        for (int b : {BotaoPrimeiro, BotaoProximo, BotaoCancelar, BotaoConfirmar})
            f.cmdBotoes_Click(b);
        f.RefrescaTela();
        EXPECT_EQ(dialogs.shown().size(), 1u);
        exec(QStringLiteral("ALTER TABLE Velha RENAME TO %1").arg(tabela));
        auto* r = Sistemas().Rotinas();
        r->cmdBotoesFixos_Click(botao);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(Coluna(f, 0).size(), 1);
        dialogs.clear();

        // A key check that cannot run says why and keeps what was typed, writing nothing.
        Ativa(f);
        f.cmdBotoes_Click(BotaoIncluir);
        retype(*f.txtCampos(3), botao == 0 ? "8" : "1");
        retype(*f.txtCampos(4), "1");
        exec(QStringLiteral("ALTER TABLE %1 RENAME TO Velha").arg(tabela));
        dialogs.answerMessage(MsgAnswer::Ok);
        f.cmdBotoes_Click(BotaoConfirmar);
        EXPECT_EQ(f.Rotina(), Inclui);
        EXPECT_EQ(f.PegaCampo(3), botao == 0 ? "8" : "1");
        exec(QStringLiteral("ALTER TABLE Velha RENAME TO %1").arg(tabela));
        EXPECT_EQ(Conta(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)), 1);
        f.cmdBotoes_Click(BotaoCancelar);
        dialogs.clear();
    }
}

}  // namespace
