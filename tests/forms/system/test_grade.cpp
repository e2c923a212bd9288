// The grid layout as an operator uses it, on the menu form: paging by rows and pages, the row
// chosen with the mouse, the fields laid over the row being edited, and the reloads when the
// form changes size, with other workstations changing the rows meanwhile.
#include "SistemaFixture.h"
#include "forms/system/frmMenu.h"
#include "platform/ui/Dialogs.h"

using namespace forms;
using testsupport::retype;
using testsupport::SistemaTest;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

QStringList Ids(std::initializer_list<int> ids) {
    QStringList l;
    for (int i : ids) l << QString::number(i);
    return l;
}

QStringList Faixa(int de, int ate) {
    QStringList l;
    for (int i = de; i <= ate; ++i) l << QString::number(i);
    return l;
}

class GradeTest : public SistemaTest {
protected:
    // Twelve entries, five rows a page.
    frmMenu& AbreDoze() {
        SoEntradas(12);
        auto& f = Abre<frmMenu>();
        Linhas(5);
        Clica(BotaoPrimeiro);
        return f;
    }
    // The page, the marker and the current row agree.
    void ConfereAtual(const QString& id, int ponteiro) {
        EXPECT_EQ(form->PegaCampo(0), id);
        EXPECT_EQ(form->PonteiroLinha(), ponteiro);
        EXPECT_EQ(form->flxGrade()->textMatrix(ponteiro, 0), id);
        EXPECT_EQ(form->ResultadoPrincipal()->value("IdMenu").toString(), id);
        EXPECT_TRUE(form->imgPosicao()->isVisible());
        EXPECT_DOUBLE_EQ(platform::ui::top(*form->imgPosicao()),
                         ponteiro * 315 + (315 - 150) / 2.0 + 480);
    }
};

}  // namespace

TEST_F(GradeTest, PagingByRowsAndPages) {
    struct Caso {
        const char* nome;
        QList<int> botoes;
        QStringList mostrados;
        QString atual;
        int ponteiro;
    };
    const Caso casos[] = {
        {"first page", {}, Faixa(1, 5), "1", 1},
        {"next row", {BotaoProximo}, Faixa(2, 6), "2", 1},
        {"next page", {BotaoProximaPagina}, Faixa(6, 10), "6", 1},
        {"partial last page", {BotaoProximaPagina, BotaoProximaPagina}, Faixa(8, 12), "8", 1},
        {"next page at the end drops the top row",
         {BotaoProximaPagina, BotaoProximaPagina, BotaoProximaPagina},
         Faixa(9, 12),
         "9",
         1},
        {"previous page: the row before the old first",
         {BotaoProximaPagina, BotaoPaginaAnterior},
         Faixa(1, 5),
         "5",
         5},
        {"previous row: the marker follows its row",
         {BotaoProximaPagina, BotaoAnterior},
         Faixa(5, 9),
         "6",
         2},
        {"previous row at the start", {BotaoAnterior}, Faixa(1, 5), "1", 1},
        {"previous page at the start", {BotaoPaginaAnterior}, Faixa(1, 5), "1", 1},
        {"last", {BotaoUltimo}, Faixa(8, 12), "12", 5},
        {"next row after the last shrinks the page",
         {BotaoUltimo, BotaoProximo},
         Faixa(9, 12),
         "12",
         4},
        {"first after the last", {BotaoUltimo, BotaoPrimeiro}, Faixa(1, 5), "1", 1},
    };
    auto& f = AbreDoze();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Clica(BotaoPrimeiro);
        for (int b : c.botoes) Clica(b);
        EXPECT_EQ(Coluna(), c.mostrados);
        ConfereAtual(c.atual, c.ponteiro);
        EXPECT_EQ(f.Marcadores().size(), c.mostrados.size());
        EXPECT_EQ(f.Rotina(), Paginacao);
    }
}

TEST_F(GradeTest, EmptyTableAndSingleRow) {
    exec("DELETE FROM Menu");
    auto& f = Abre<frmMenu>();
    Linhas(5);
    EXPECT_EQ(f.flxGrade()->rows(), 1);
    EXPECT_EQ(f.PonteiroLinha(), 0);
    EXPECT_FALSE(f.imgPosicao()->isVisible());
    for (int b :
         {BotaoPrimeiro, BotaoPaginaAnterior, BotaoAnterior, BotaoProximo, BotaoProximaPagina,
          BotaoUltimo, BotaoCopiar, BotaoAlterar, BotaoExcluir, BotaoFiltrar, BotaoImprimir})
        EXPECT_FALSE(Habilitado(b)) << b;
    EXPECT_TRUE(Habilitado(BotaoIncluir));
    EXPECT_TRUE(Habilitado(BotaoSair));

    Entrada(7, {}, "Sozinha", "A");
    f.RefrescaTela();
    EXPECT_EQ(Coluna(), Ids({7}));
    for (int b : {BotaoAnterior, BotaoPaginaAnterior, BotaoProximo, BotaoProximaPagina}) {
        Clica(b);
        EXPECT_EQ(Coluna(), Ids({7})) << b;
        ConfereAtual("7", 1);
    }
}

// Cells show descriptions: the parent's text, the system's and the routine's names (the
// routine of the row's own system) and the status caption.
TEST_F(GradeTest, CellsShowDescriptions) {
    exec("INSERT INTO Sistema (CodSistema, NomeSistema) VALUES (31, 'Outro Sistema')");
    exec("INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (31, 29, 'Rotina Alheia')");
    exec("DELETE FROM Menu");
    Entrada(1, {}, "Raiz", "A");
    Entrada(2, 1, "Bancos", "B", "frmCADBanco", 30, 29);
    Entrada(3, 99, "Órfã", "C", {}, 31, 29, "I");
    auto& f = Abre<frmMenu>();
    EXPECT_EQ(LinhaGrade(0), (QStringList{"   ID", "   Menu Pai", "   Descrição", "   Chave",
                                          "   Classe", "   Sistema", "   Rotina", "   Situação"}));
    EXPECT_EQ(LinhaGrade(1), (QStringList{"1", "", "Raiz", "A", "", "Quendra", "", "Ativo"}));
    EXPECT_EQ(LinhaGrade(2), (QStringList{"2", "Raiz", "Bancos", "B", "frmCADBanco", "Quendra",
                                          "Bancos", "Ativo"}));
    EXPECT_EQ(LinhaGrade(3),
              (QStringList{"3", "", "Órfã", "C", "", "Outro Sistema", "Rotina Alheia", "Inativo"}));
    // The fields hold codes; the lists beside them show the descriptions.
    ClicaLinha(2);
    EXPECT_EQ(f.PegaCampo(1), "1");
    EXPECT_EQ(f.cmbTabelas(0)->text(), "Raiz");
    EXPECT_EQ(f.PegaCampo(6), "29");
    EXPECT_EQ(f.cmbTabelas(2)->text(), "Bancos");
    EXPECT_EQ(f.PegaCampo(7), "A");
    EXPECT_EQ(f.cmbTabelas(3)->text(), "Ativo");
    EXPECT_EQ(f.PegaDescr(2, {}).value_or("<absent>"), "Bancos");
    EXPECT_EQ(f.PegaDescr(3, "I").value_or("<absent>"), "Inativo");
}

// A column the user may not read is empty in every row, its header kept, its editor hidden.
TEST_F(GradeTest, ColumnWithoutReadRightStaysEmpty) {
    SoEntradas(3);
    Restringe(1134, 3, {{3, 3}}, {{1, 3}, {2, 3}, {3, 3}, {4, 1}, {5, 3}, {6, 3}, {7, 3}, {8, 3}});
    auto& f = Abre<frmMenu>();
    EXPECT_EQ(f.flxGrade()->textMatrix(0, 3), "   Chave");
    EXPECT_EQ(Coluna(3), (QStringList{"", "", ""}));
    EXPECT_EQ(Coluna(2), (QStringList{"Item 01", "Item 02", "Item 03"}));
    EXPECT_FALSE(txt(3).isVisible());
}

// The row chosen with the mouse becomes current; a row another workstation deleted is
// reported once and the page read again; paging passes over such rows.
TEST_F(GradeTest, RowsDeletedByAnotherWorkstation) {
    auto& f = AbreDoze();
    ClicaLinha(4);
    ConfereAtual("4", 4);
    otherConnection().execute("DELETE FROM Menu WHERE IdMenu = 3");
    dialogs.answerMessage(MsgAnswer::Ok, "Este registro não existe mais no banco de dados !");
    ClicaLinha(3);
    EXPECT_EQ(Coluna(), Ids({1, 2, 4, 5, 6}));
    ConfereAtual("1", 1);

    otherConnection().execute("DELETE FROM Menu WHERE IdMenu IN (8, 9)");
    Clica(BotaoProximaPagina);
    EXPECT_EQ(Coluna(), Ids({6, 7, 10, 11, 12}));
    Clica(BotaoUltimo);
    Clica(BotaoPaginaAnterior);
    EXPECT_FALSE(Coluna().contains("8"));
    EXPECT_FALSE(Coluna().contains(""));

    // Altering a row gone meanwhile says so and leaves the page without it.
    Clica(BotaoPrimeiro);
    ClicaLinha(2);
    otherConnection().execute("DELETE FROM Menu WHERE IdMenu = 2");
    dialogs.answerMessage(MsgAnswer::Ok,
                          "Este registro não pode ser alterado porque o mesmo não existe mais no "
                          "banco de dados ! (ID = 2)");
    Clica(BotaoAlterar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_FALSE(Coluna().contains("2"));
}

TEST_F(GradeTest, ClicksOnlyWhileBrowsingAndOnWholeRows) {
    auto& f = AbreDoze();
    Clica(BotaoFiltrar);
    EXPECT_FALSE(f.flxGrade()->isEnabled());
    Clica(BotaoCancelar);
    EXPECT_EQ(Coluna(), Faixa(1, 5));
    EXPECT_TRUE(f.flxGrade()->isEnabled());
    // A panel 6.67 rows high shows the header, five whole rows and two thirds of a sixth,
    // which is not chosen.
    form->resize(form->width(), 21 * 5 + 122 + 7);
    Clica(BotaoPrimeiro);
    ASSERT_EQ(f.flxGrade()->rows(), 7);
    ClicaLinha(6);
    ConfereAtual("1", 1);
    ClicaLinha(2);
    ConfereAtual("2", 2);
}

// Include lays the fields on the line below the last row of the last page; the row written is
// then the last of the page, current.
TEST_F(GradeTest, IncludeOnTheLastPage) {
    auto& f = AbreDoze();
    Clica(BotaoIncluir);
    EXPECT_EQ(f.caption(), "Menu do Sistema (Incluir)");
    EXPECT_EQ(Coluna(), Faixa(9, 12));  // the first row of the full page made room
    EXPECT_EQ(LinhaDosCampos(0), 5);
    EXPECT_FALSE(f.imgPosicao()->isVisible());
    EXPECT_FALSE(f.flxGrade()->isEnabled());
    EXPECT_EQ(txt(0).text(), "");
    EXPECT_EQ(f.PegaCampo(5), "30");
    EXPECT_EQ(f.cmbTabelas(1)->text(), "Quendra");
    EXPECT_EQ(f.PegaCampo(6), "");
    EXPECT_EQ(f.PegaCampo(7), "");
    testsupport::type(txt(0), "40");
    testsupport::type(txt(2), "Nova");
    testsupport::type(txt(3), "m99");
    f.AtribuiCampo(7, "A");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Coluna(), Ids({9, 10, 11, 12, 40}));
    ConfereAtual("40", 5);
    EXPECT_EQ(LinhaDosCampos(0), -1);
    EXPECT_EQ(Valor("SELECT Menu || '/' || Status || '/' || CodSistema || '/' || "
                    "COALESCE(CAST(IdMenuPai AS VARCHAR(10)), 'null') || '/' || "
                    "COALESCE(CAST(CodRotina AS VARCHAR(10)), 'null') "
                    "FROM Menu WHERE IdMenu = 40")
                  .toString(),
              "M99/A/30/null/null");

    // With room on the page nothing goes, and copy keeps the current entry's values.
    SoEntradas(3);
    f.Exibir();
    Clica(BotaoCopiar);
    EXPECT_EQ(Coluna(), Faixa(1, 3));
    EXPECT_EQ(LinhaDosCampos(0), 4);
    EXPECT_EQ(f.PegaCampo(2), "Item 01");
    Clica(BotaoCancelar);
    EXPECT_EQ(Coluna(), Faixa(1, 3));
}

// Alter lays the fields over the current row; the grid is greyed and comes back on confirm.
TEST_F(GradeTest, AlterInPlace) {
    auto& f = AbreDoze();
    const QColor normal = f.flxGrade()->foreColor();
    ClicaLinha(3);
    Clica(BotaoAlterar);
    EXPECT_EQ(LinhaDosCampos(0), 3);
    EXPECT_EQ(LinhaDosCampos(2), 3);
    EXPECT_NE(f.flxGrade()->foreColor(), normal);
    EXPECT_TRUE(txt(0).isEnabled());             // the key may change
    EXPECT_FALSE(f.cmbTabelas(1)->isEnabled());  // the system never does
    retype(txt(2), "Terceiro Item");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.flxGrade()->foreColor(), normal);
    EXPECT_EQ(Coluna(2)[2], "Terceiro Item");
    ConfereAtual("3", 3);
    EXPECT_EQ(Valor("SELECT Descricao FROM Menu WHERE IdMenu = 3").toString(), "Terceiro Item");
}

// Deleting the first row of the page starts the page at the next row; a row further down
// reads the page again from its first row, the marker keeping its place.
TEST_F(GradeTest, DeleteFirstRowOrARowBelow) {
    auto& f = AbreDoze();
    Clica(BotaoProximaPagina);  // 6..10
    ClicaLinha(3);              // 8
    Clica(BotaoExcluir);
    EXPECT_EQ(f.caption(), "Menu do Sistema (Excluir)");
    Clica(BotaoConfirmar);
    EXPECT_EQ(Coluna(), Ids({6, 7, 9, 10, 11}));
    ConfereAtual("9", 3);
    ClicaLinha(1);
    Clica(BotaoExcluir);
    Clica(BotaoConfirmar);
    EXPECT_EQ(Coluna(), Ids({7, 9, 10, 11, 12}));
    ConfereAtual("7", 1);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM Menu").toInt(), 10);
}

// The reload after a change of height, per state.
TEST_F(GradeTest, ResizeReloadsPerState) {
    auto& f = AbreDoze();
    int cargas = 0;
    f.DefineOuvinte([&](Evento e, QVariantList&, bool&) {
        if (e == Evento::PosCarregaGrade) ++cargas;
    });
    // Browsing: the page is filled for the new height, the marker on its row.
    ClicaLinha(4);
    Linhas(8);
    EXPECT_EQ(Coluna(), Faixa(1, 8));
    ConfereAtual("4", 4);
    // Width alone reloads nothing.
    cargas = 0;
    form->resize(form->width() + 40, form->height());
    EXPECT_EQ(cargas, 0);

    // Altering: the row being altered stays, as the last row when it no longer fits, with
    // what was typed.
    Linhas(5);
    ClicaLinha(4);
    Clica(BotaoAlterar);
    retype(txt(2), "Digitado");
    Linhas(3);
    EXPECT_EQ(Coluna(), Faixa(2, 4));
    EXPECT_EQ(LinhaDosCampos(2), 3);
    EXPECT_EQ(txt(2).text(), "Digitado");
    EXPECT_EQ(f.Rotina(), Altera);
    Clica(BotaoConfirmar);
    EXPECT_EQ(Valor("SELECT Descricao FROM Menu WHERE IdMenu = 4").toString(), "Digitado");

    // Including: the last page again, a free line for the new row, the typed key kept.
    Linhas(5);
    Clica(BotaoIncluir);
    testsupport::type(txt(0), "77");
    Linhas(3);
    EXPECT_EQ(Coluna(), Faixa(11, 12));
    EXPECT_EQ(LinhaDosCampos(0), 3);
    EXPECT_EQ(txt(0).text(), "77");
    // Too low for one row: the include is abandoned.
    form->resize(form->width(), 21 * 0 + 122);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM Menu WHERE IdMenu = 77").toInt(), 0);

    // Filtering: the same.
    Linhas(5);
    Clica(BotaoFiltrar);
    form->resize(form->width(), 122);
    EXPECT_EQ(f.Rotina(), Paginacao);
    // And a grid too low for a row neither pages nor enters a state.
    Clica(BotaoIncluir);
    EXPECT_EQ(f.Rotina(), Paginacao);
}

// The before-events can stop a load; an unknown action only raises the events.
TEST_F(GradeTest, LoadEvents) {
    auto& f = AbreDoze();
    QList<Evento> vistos;
    bool cancela = true;
    f.DefineOuvinte([&](Evento e, QVariantList&, bool& c) {
        vistos << e;
        if (e == Evento::AntesCarregaGrade) c = cancela;
    });
    Clica(BotaoProximaPagina);
    EXPECT_EQ(Coluna(), Faixa(1, 5));
    EXPECT_FALSE(vistos.contains(Evento::PosCarregaGrade));
    cancela = false;
    vistos.clear();
    f.CarregaGrade(9);
    EXPECT_EQ(vistos, (QList<Evento>{Evento::AntesCarregaGrade, Evento::PosCarregaGrade}));
    EXPECT_EQ(Coluna(), Faixa(1, 5));
}

// The panel slides sideways with the bar, ten twips a step, and a focused field comes into
// view.
TEST_F(GradeTest, HorizontalBar) {
    auto& f = AbreDoze();
    auto& barra = *f.hscBarra();
    EXPECT_DOUBLE_EQ(platform::ui::width(*f.picPaineis(1)), 720 + 6 * 2500 + 1000 + 30);
    ASSERT_GT(barra.max(), 0);
    barra.setValue(barra.max());
    EXPECT_DOUBLE_EQ(platform::ui::left(*f.picPaineis(1)), -10.0 * barra.max());
    Clica(BotaoAlterar);
    EXPECT_EQ(barra.value(), 0);  // the first field is in view again
    EXPECT_DOUBLE_EQ(platform::ui::left(*f.picPaineis(1)), 0);
    f.cmbTabelas(3)->setFocus();
    EXPECT_GT(barra.value(), 0);
    Clica(BotaoCancelar);
    EXPECT_EQ(barra.value(), 0);
}
