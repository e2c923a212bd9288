// The subroutines form: its typed three-part key, the checks of a confirmation in field order,
// the routine list that follows the system on screen, the listing's names and alter.
#include <QLineEdit>
#include <QTest>

#include "RelatorioAdministracao.h"
#include "SistemaFixture.h"
#include "core/frmListagem.h"
#include "forms/system/frmSubRotina.h"
#include "support/FormDriver.h"

using namespace forms;
using namespace testsupport;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

class SubRotinaFormTest : public SistemaTest {
protected:
    void SetUp() override {
        SistemaTest::SetUp();
        // Routine 102 of system 30 comes with the database, named "Sistema".
        exec("INSERT INTO Sistema VALUES (40, 'ZETA')");
        exec("INSERT INTO Rotina VALUES (40, 102, 'Outra Rotina')");
        exec(
            "INSERT INTO SubRotina VALUES (30, 102, 1, 'FILTRAR'), (30, 102, 2, 'IMPRIMIR'), "
            "(40, 102, 1, 'OUTRA')");
    }

    platform::ui::ComboBox& cmb(int k) { return *form->cmbTabelas(k); }

    // Types into a look-up list and waits past its search pause.
    void DigitaNaLista(int k, const QString& texto) {
        cmb(k).setFocus();
        cmb(k).lineEdit()->selectAll();
        QTest::keyClicks(&cmb(k), texto);
        EsperaBusca();
    }
};

// Include starts every part of the key at "0"; a key another workstation took meanwhile is
// refused with the three codes and nothing is written; another key is written.
TEST_F(SubRotinaFormTest, IncludeRefusesAKeyTakenMeanwhile) {
    auto& f = Abre<frmSubRotina>();
    ASSERT_EQ(f.PegaChave(2), "1");
    Clica(BotaoIncluir);
    ASSERT_EQ(f.Rotina(), Inclui);
    EXPECT_EQ(f.caption(), "SubRotina (Incluir)");
    // The focused code is edited without its zero.
    EXPECT_TRUE(txt(0).hasFocus());
    for (int i : {0, 1, 2}) EXPECT_EQ(f.PegaChave(i), "") << i;
    for (int i : {1, 2}) EXPECT_EQ(txt(i).text(), "0") << i;
    EXPECT_EQ(txt(3).text(), "");
    EXPECT_EQ(cmb(0).listIndex(), -1);
    EXPECT_EQ(cmb(1).listCount(), 0);
    retype(txt(0), "30");
    EXPECT_EQ(cmb(0).text(), "Quendra");
    retype(txt(1), "102");
    EXPECT_EQ(cmb(1).text(), "Sistema");
    retype(txt(2), "3");
    retype(txt(3), "incluir");
    EXPECT_EQ(txt(3).text(), "INCLUIR");

    ASSERT_TRUE(otherConnection().execute("INSERT INTO SubRotina VALUES (30, 102, 3, 'OUTRO')"));
    dialogs.answerMessage(MsgAnswer::Ok,
                          "Já existe um outro registro no banco de dados com esta chave ! "
                          "(Sistema/Sistema = 30, Rotina/Rotina = 102, Sub Rotina = 3)");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Inclui);
    EXPECT_EQ(Valor("SELECT NomeSubRotina FROM SubRotina WHERE CodSistema = 30 AND CodRotina = "
                    "102 AND CodSubRotina = 3")
                  .toString(),
              "OUTRO");

    retype(txt(2), "4");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(f.caption(), "SubRotina");
    EXPECT_EQ(Valor("SELECT NomeSubRotina FROM SubRotina WHERE CodSistema = 30 AND CodRotina = "
                    "102 AND CodSubRotina = 4")
                  .toString(),
              "INCLUIR");
}

// Each check speaks in turn, in field order, and puts the focus back on its field.
TEST_F(SubRotinaFormTest, ChecksInOrderWithTheirFocus) {
    auto& f = Abre<frmSubRotina>();
    Clica(BotaoIncluir);
    struct Caso {
        int campo;
        const char* valor;
        const char* mensagem;
    };
    const Caso casos[] = {
        {0, "0", "O conteúdo do campo Sistema/Sistema deve ser maior ou igual a 1 !"},
        {0, "99", "A informação contida no campo Sistema/Sistema não existe na lista !"},
        {0, "40", "O conteúdo do campo Rotina/Rotina deve ser maior ou igual a 1 !"},
        {1, "103", "A informação contida no campo Rotina/Rotina não existe na lista !"},
        {1, "102", "O conteúdo do campo Sub Rotina deve ser maior ou igual a 1 !"},
        {2, "32768", "O conteúdo do campo Sub Rotina deve ser menor ou igual a 32767 !"},
        {2, "32767", "A digitação do campo Nome Sub Rotina é obrigatória !"},
    };
    int foco = 0;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        retype(txt(c.campo), c.valor);
        dialogs.answerMessage(MsgAnswer::Ok, c.mensagem);
        Clica(BotaoConfirmar);
        EXPECT_EQ(f.Rotina(), Inclui);
        const QString texto = QString::fromUtf8(c.mensagem);
        foco = texto.contains("Sistema/")  ? 0
               : texto.contains("Rotina/") ? 1
               : texto.contains("Nome")    ? 3
                                           : 2;
        EXPECT_TRUE(txt(foco).hasFocus());
    }
    retype(txt(3), "ultima");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT NomeSubRotina FROM SubRotina WHERE CodSistema = 40 AND "
                    "CodSubRotina = 32767")
                  .toString(),
              "ULTIMA");
}

// The routine looked up by code or by name belongs to the system on screen; with no system
// nothing is asked of the database and the list stays empty. The system list is in memory,
// read again by RefrescaCombo.
TEST_F(SubRotinaFormTest, RoutineListFollowsTheSystem) {
    auto& f = Abre<frmSubRotina>();
    Clica(BotaoIncluir);
    retype(txt(0), "30");
    retype(txt(1), "102");
    EXPECT_EQ(cmb(1).text(), "Sistema");
    retype(txt(0), "40");
    EXPECT_EQ(cmb(0).text(), "ZETA");
    retype(txt(1), "102");
    EXPECT_EQ(cmb(1).text(), "Outra Rotina");
    DigitaNaLista(1, "Ou");
    EXPECT_EQ(f.PegaCampo(1), "102");

    // A system added later is in the list once the lists are read again.
    exec("INSERT INTO Sistema VALUES (41, 'NOVO')");
    retype(txt(0), "41");
    EXPECT_EQ(cmb(0).listIndex(), -1);
    f.RefrescaCombo();
    retype(txt(0), "41");
    EXPECT_EQ(cmb(0).text(), "NOVO");

    // Without the tables a query would fail with a message: none comes.
    exec("ALTER TABLE Rotina RENAME TO RotinaVelha");
    exec("ALTER TABLE Sistema RENAME TO SistemaVelho");
    retype(txt(0), "");
    retype(txt(1), "102");
    EXPECT_EQ(cmb(1).listCount(), 0);
    EXPECT_EQ(cmb(1).listIndex(), -1);
    DigitaNaLista(1, "Ou");
    EXPECT_EQ(cmb(1).listCount(), 0);
    EXPECT_EQ(f.PegaCampo(1), "");
    DigitaNaLista(0, "que");
    EXPECT_EQ(f.PegaCampo(0), "30");
    retype(txt(0), "40");
    EXPECT_EQ(cmb(0).text(), "ZETA");
    EXPECT_TRUE(dialogs.shown().empty());
    exec("ALTER TABLE RotinaVelha RENAME TO Rotina");
    exec("ALTER TABLE SistemaVelho RENAME TO Sistema");
    Clica(BotaoCancelar);
}

// The listing names each row's routine within the row's own system, whatever the screen shows.
TEST_F(SubRotinaFormTest, ListingNamesEachRowsRoutine) {
    auto& f = Abre<frmSubRotina>();
    ASSERT_EQ(f.PegaChave(0), "30");
    Clica(BotaoListar);
    core::frmListagem* lista = f.meufrmListagem();
    ASSERT_NE(lista, nullptr);
    auto& g = lista->grdLista();
    QStringList linhas;
    for (int r = g.fixedRows(); r < g.rows(); ++r) {
        QStringList celulas;
        for (int c = 0; c < g.cols(); ++c) celulas << g.textMatrix(r, c).trimmed();
        linhas << celulas.join('|');
    }
    ASSERT_EQ(linhas.size(), 3);
    for (const QString& l : linhas) {
        SCOPED_TRACE(l.toStdString());
        if (l.contains("OUTRA")) {
            EXPECT_TRUE(l.startsWith("40 - ZETA|102 - Outra Rotina|"));
        } else {
            EXPECT_TRUE(l.startsWith("30 - Quendra|102 - Sistema|"));
        }
    }
    EXPECT_EQ(f.PegaChave(0), "30");  // the screen stays on its row
}

// Alter opens the name alone and writes it to the row on screen.
TEST_F(SubRotinaFormTest, AlterWritesTheNameOnly) {
    auto& f = Abre<frmSubRotina>();
    Clica(BotaoProximo);
    ASSERT_EQ(f.PegaChave(2), "2");
    Clica(BotaoAlterar);
    ASSERT_EQ(f.Rotina(), Altera);
    for (int i : {0, 1, 2}) EXPECT_FALSE(txt(i).isEnabled()) << i;
    for (int k : {0, 1}) EXPECT_FALSE(cmb(k).isEnabled()) << k;
    EXPECT_TRUE(txt(3).hasFocus());
    retype(txt(3), "imprimir lista");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT NomeSubRotina FROM SubRotina WHERE CodSistema = 30 AND CodRotina = "
                    "102 AND CodSubRotina = 2")
                  .toString(),
              "IMPRIMIR LISTA");
    EXPECT_EQ(Valor("SELECT Count(*) FROM SubRotina").toInt(), 3);
}

// Each action asks for its own subroutine's level and each field for its attribute's.
TEST_F(SubRotinaFormTest, RightsOfItsSubroutinesAndAttributes) {
    Restringe(104, 3, {{1, 1}, {2, 255}, {3, 255}, {4, 255}, {5, 255}, {6, 255}, {7, 1}},
              {{1, 255}, {2, 255}, {3, 1}, {4, 255}});
    auto& f = Abre<frmSubRotina>();
    EXPECT_FALSE(txt(2).isVisible());
    EXPECT_TRUE(txt(3).isVisible());
    for (int b : {BotaoIncluir, BotaoImprimir}) {
        dialogs.answerMessage(MsgAnswer::Ok,
                              "Usuário não têm direitos para acessar esta subrotina.");
        Clica(b);
        EXPECT_EQ(f.Rotina(), Paginacao);
    }
    Clica(BotaoAlterar);
    EXPECT_EQ(f.Rotina(), Altera);
    Clica(BotaoCancelar);
}

// The report lists the filtered rows with their system and routine names.
TEST_F(SubRotinaFormTest, PrintsTheFilteredRowsWithTheirNames) {
    auto& f = Abre<frmSubRotina>();
    Clica(BotaoFiltrar);
    retype(txt(0), "40");
    Clica(BotaoConfirmar);
    ASSERT_EQ(f.caption(), "SubRotina (Filtro Ativado - 1 registro selecionado)");
    Clica(BotaoImprimir);
    ASSERT_TRUE(FechaDialogoRelatorio());
    QString erro;
    auto documento = Relatorio(con, "SubRotina.RPT", f.QueryDoCrystal(), erro);
    ASSERT_TRUE(documento) << erro.toStdString();
    ASSERT_EQ(documento->rows.size(), 1);
    EXPECT_TRUE(documento->rows[0].join('|').contains("ZETA|102|Outra Rotina"));
}

}  // namespace
