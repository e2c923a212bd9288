// The systems form: its filter (a code range and a name) rendered as the query, the report's
// formula and the caption; the older edition's toolbar, which hides what a state does not
// offer, and its keyboard, which knows no Ctrl shortcuts.
#include <QTest>

#include "RelatorioAdministracao.h"
#include "SistemaFixture.h"
#include "forms/system/frmSistema.h"
#include "support/FormDriver.h"

using namespace forms;
using namespace testsupport;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

class SistemaFormTest : public SistemaTest {
protected:
    void SetUp() override {
        SistemaTest::SetUp();
        // System 30 comes with the database.
        exec(
            "INSERT INTO Sistema VALUES (5, 'ABACO'), (7, 'ABC'), (12, 'D''OURO'), "
            "(40, 'ZETA'), (50, NULL)");
    }

    // The shown buttons, as the operator sees them.
    QSet<int> Visiveis() {
        QSet<int> s;
        for (int b = 0; b < QuantidadeBotoes; ++b)
            if (form->cmdBotoes(b) && !form->cmdBotoes(b)->isHidden()) s << b;
        return s;
    }

    void Tecla(Qt::Key tecla, Qt::KeyboardModifiers mod = Qt::NoModifier) {
        QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : form.get();
        QTest::keyClick(alvo, tecla, mod);
    }
};

TEST_F(SistemaFormTest, FilterGivesQueryFormulaAndCaption) {
    struct Caso {
        const char* de;
        const char* ate;
        const char* nome;
        const char* condicao;  // after " Where ", "" for none
        const char* formula;
        const char* legenda;  // after "Sistema ("
    };
    const Caso casos[] = {
        {"10", "35", "", "CodSistema >= 10 And CodSistema <= 35",
         "{Sistema.CodSistema} >= 10 And {Sistema.CodSistema} <= 35",
         "Filtro Ativado - 2 registros selecionados)"},
        {"-", "", "", "(CodSistema Is Null Or CodSistema >= 0)",
         "(IsNull({Sistema.CodSistema}) Or {Sistema.CodSistema} >= 0)",
         "Filtro Ativado - 6 registros selecionados)"},
        {"", "-", "", "(CodSistema Is Null Or CodSistema <= 0)",
         "(IsNull({Sistema.CodSistema}) Or {Sistema.CodSistema} <= 0)",
         "Filtro Ativado - Nenhum registro foi selecionado) "},
        {"", "", "ab*", "NomeSistema Like 'AB%'", "{Sistema.NomeSistema} Like \"AB*\"",
         "Filtro Ativado - 2 registros selecionados)"},
        {"6", "", "ab?", "CodSistema >= 6 And NomeSistema Like 'AB_'",
         "{Sistema.CodSistema} >= 6 And {Sistema.NomeSistema} Like \"AB?\"",
         "Filtro Ativado - 1 registro selecionado)"},
        {"", "", "d'ouro", "NomeSistema Like 'D''OURO'", "{Sistema.NomeSistema} Like \"D'OURO\"",
         "Filtro Ativado - 1 registro selecionado)"},
        {"", "", "-", "NomeSistema Is Null", "IsNull({Sistema.NomeSistema})",
         "Filtro Ativado - 1 registro selecionado)"},
        {"", "", "", "", "", "Filtro Desligado - 6 registros selecionados)"},
    };
    auto& f = Abre<frmSistema>();
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.de) + "|" + c.ate + "|" + c.nome);
        Clica(BotaoFiltrar);
        ASSERT_EQ(f.Rotina(), Filtra);
        Clica(BotaoLimpar);
        if (*c.de) retype(txt(0), c.de);
        if (*c.ate) retype(*f.txtCampos2(0), c.ate);
        if (*c.nome) retype(txt(1), c.nome);
        const QString base = "Select CodSistema, NomeSistema From Sistema";
        EXPECT_EQ(f.CriaQuery().trimmed().toStdString(),
                  (*c.condicao ? base + " Where " + c.condicao : base).toStdString());
        Clica(BotaoConfirmar);
        EXPECT_EQ(f.Rotina(), Paginacao);
        // The formula keeps the blank its last condition ended in.
        EXPECT_EQ(f.QueryDoCrystal().trimmed().toStdString(), c.formula);
        EXPECT_EQ(f.caption().toStdString(), std::string("Sistema (") + c.legenda);
        EXPECT_EQ(f.FiltroAtivo, *c.condicao != 0);
    }
}

// The report prints the rows the filter selected, in the chosen order.
TEST_F(SistemaFormTest, PrintsTheFilteredRows) {
    auto& f = Abre<frmSistema>();
    Clica(BotaoFiltrar);
    retype(txt(1), "ab*");
    Clica(BotaoConfirmar);
    Clica(BotaoImprimir);
    ASSERT_TRUE(FechaDialogoRelatorio());
    QString erro;
    auto documento = Relatorio(con, "Sistema.RPT", f.QueryDoCrystal(), erro);
    ASSERT_TRUE(documento) << erro.toStdString();
    ASSERT_EQ(documento->rows.size(), 2);
}

// Browsing shows the paging, filter, print and exit buttons; filtering only confirm, cancel,
// clear and order; with no row selected only the filter and exit stay.
TEST_F(SistemaFormTest, ToolbarHidesWhatAStateDoesNotOffer) {
    auto& f = Abre<frmSistema>();
    const QSet<int> navega{BotaoPrimeiro, BotaoPaginaAnterior, BotaoAnterior,
                           BotaoProximo,  BotaoProximaPagina,  BotaoUltimo,
                           BotaoFiltrar,  BotaoImprimir,       BotaoSair};
    EXPECT_EQ(Visiveis(), navega);
    Clica(BotaoFiltrar);
    EXPECT_EQ(Visiveis(), (QSet<int>{BotaoConfirmar, BotaoCancelar, BotaoLimpar, BotaoOrdem}));
    // The shown buttons close up from the left.
    EXPECT_EQ(platform::ui::left(*f.cmdBotoes(BotaoLimpar)), 0);
    retype(txt(1), "nada*");
    Clica(BotaoConfirmar);
    EXPECT_EQ(Visiveis(), (QSet<int>{BotaoFiltrar, BotaoSair}));
    Clica(BotaoFiltrar);
    Clica(BotaoCancelar);
    EXPECT_EQ(Visiveis(), (QSet<int>{BotaoFiltrar, BotaoSair}));
    EXPECT_EQ(f.caption(), "Sistema (Filtro Ativado)");
}

// A user who may not read the code filters by the name alone and may not print.
TEST_F(SistemaFormTest, RightsOfItsSubroutinesAndAttributes) {
    Restringe(102, 3, {{1, 255}, {2, 1}}, {{1, 1}, {2, 255}});
    auto& f = Abre<frmSistema>();
    EXPECT_EQ(LinhaGrade(1).value(0), "");
    Clica(BotaoFiltrar);
    EXPECT_FALSE(txt(0).isVisible());
    EXPECT_FALSE(f.txtCampos2(0)->isVisible());
    EXPECT_TRUE(txt(1).hasFocus());
    Clica(BotaoCancelar);
    dialogs.answerMessage(MsgAnswer::Ok, "Usuário não têm direitos para acessar esta subrotina.");
    Clica(BotaoImprimir);
    EXPECT_EQ(f.Rotina(), Paginacao);
}

// Only Esc, the page keys and Ctrl+Enter act, each through a shown button; the Ctrl letters of
// the newer edition do nothing and say nothing.
TEST_F(SistemaFormTest, KeyboardOfTheOlderEdition) {
    auto& f = Abre<frmSistema>();
    Linhas(3);
    const QString primeiro = f.PegaChave(0).value();
    for (Qt::Key k :
         {Qt::Key_I, Qt::Key_F, Qt::Key_P, Qt::Key_X, Qt::Key_S, Qt::Key_Q, Qt::Key_L}) {
        Tecla(k, Qt::ControlModifier);
        EXPECT_EQ(f.Rotina(), Paginacao);
        EXPECT_TRUE(f.isVisible());
        EXPECT_EQ(f.PegaChave(0).value(), primeiro);
    }
    Tecla(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(f.Rotina(), Paginacao);

    // One row down and back up: the page scrolls by a row each time.
    Tecla(Qt::Key_PageDown);
    EXPECT_NE(Coluna().value(0), Coluna().value(1));
    EXPECT_NE(f.PegaChave(0).value(), primeiro);
    EXPECT_NE(Coluna().value(0).remove('.'), primeiro);
    Tecla(Qt::Key_PageUp);
    EXPECT_EQ(Coluna().value(0).remove('.'), primeiro);
    Tecla(Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(f.PegaChave(0).value(), Valor("SELECT Max(CodSistema) FROM Sistema").toString());
    Tecla(Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(f.PegaChave(0).value(), primeiro);

    Clica(BotaoFiltrar);
    retype(txt(1), "zeta");
    Tecla(Qt::Key_Return, Qt::ControlModifier);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(f.ResultadoPrincipal()->rowCount(), 1);
    Clica(BotaoFiltrar);
    Tecla(Qt::Key_Escape);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_TRUE(f.isVisible());
    Tecla(Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
