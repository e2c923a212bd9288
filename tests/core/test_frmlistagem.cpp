#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTest>
#include <functional>

#include "core/frmListagem.h"
#include "core/frmListagemModal.h"
#include "core/modConexao.h"
#include "forms/pattern/FormularioCadastro.h"
#include "platform/db/Resultset.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Form.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "support/CoreFixture.h"

using core::CampoLista;
using core::frmListagem;
using core::ListaCampos;
namespace ui = platform::ui;

namespace {

// A maintenance form reduced to what the listing calls: its result set, LerTela, PegaDescr and
// one computed column.
class FormTeste : public ui::Form, public forms::FormularioCadastro {
public:
    platform::db::Resultset* ResultadoPrincipal() override { return rs.get(); }
    bool LerTela() override {
        lidas << rs->value("Id").toInt();
        return true;
    }
    std::optional<QString> PegaDescr(int Tabela, const QVariant& Chave) override {
        ++descricoes;
        return QStringLiteral("T%1:%2").arg(Tabela).arg(Chave.toString());
    }
    std::optional<QVariant> CalculaInsercao(const QString& Index) override {
        return QVariant(Index + QLatin1Char('=') + rs->value("Nome").toString());
    }
    int Atual() const { return rs->isBof() || rs->isEof() ? -1 : rs->value("Id").toInt(); }

    std::unique_ptr<platform::db::Resultset> rs;
    QList<int> lidas;
    int descricoes = 0;
};

CampoLista Campo(const QString& coluna, const QString& descricao, const QString& formato,
                 qint16 primeiro = -1, qint16 segundo = -1, std::optional<qint32> direito = {}) {
    return CampoLista{coluna, descricao, formato, primeiro, segundo, direito};
}

const ListaCampos kColunas = {Campo("Id", "||ID", ">####0"), Campo("Nome", "||Nome", "<")};

class ListagemTest : public testsupport::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        exec("CREATE TABLE ListaTeste (Id INTEGER PRIMARY KEY, Nome VARCHAR(300), Tipo INTEGER)");
        area.resize(900, 650);
        area.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&area));
        dono = new FormTeste;
        ui::addToMdiArea(area, *dono);
        dono->showForm();
        lista = new frmListagem(&area);
    }
    void TearDown() override {
        dono->rs.reset();
        CoreTest::TearDown();
    }

    void Preenche(int linhas, int desde = 1) {
        for (int i = desde; i < desde + linhas; ++i)
            exec("INSERT INTO ListaTeste (Id, Nome, Tipo) VALUES (?, ?, ?)",
                 {i, QStringLiteral("Nome %1").arg(i), i % 3});
    }
    void Abre() {
        ASSERT_TRUE(core::AbreRS(dono->rs, "SELECT Id, Nome, Tipo FROM ListaTeste ORDER BY Id"));
    }
    bool Lista(const ListaCampos& campos = kColunas) {
        return lista->CriaLista("Teste", *dono, dono->rs.get(), campos);
    }
    // The page size the window shows for kColunas (learnt on an empty set).
    int Pagina() {
        Abre();
        EXPECT_TRUE(Lista());
        return lista->TamanhoPagina();
    }
    QList<int> Ids() {
        QList<int> ids;
        ui::Grid& g = lista->grdLista();
        for (int r = g.fixedRows(); r < g.rows(); ++r) ids << g.textMatrix(r, 0).toInt();
        return ids;
    }
    QString Celula(int linha, int coluna) {
        return lista->grdLista().textMatrix(lista->grdLista().fixedRows() + linha, coluna);
    }
    void Ativa(QWidget& form) { area.setActiveSubWindow(ui::formOf(&form)->subWindow()); }

    QMdiArea area;
    FormTeste* dono = nullptr;
    frmListagem* lista = nullptr;
};

QList<int> Faixa(int de, int ate) {
    QList<int> ids;
    for (int i = de; i <= ate; ++i) ids << i;
    return ids;
}

}  // namespace

TEST_F(ListagemTest, PagesTheOwnersResultSet) {
    const int p = Pagina();
    ASSERT_GE(p, 4);
    struct Cenario {
        const char* nome;
        int linhas;
        QList<int> botoes;
        QList<int> esperado;
        int apagada = 0;  // deleted by another workstation after the listing was made
    };
    const QList<Cenario> cenarios = {
        {"first page", 2 * p + 2, {}, Faixa(1, p)},
        {"last page", 2 * p + 2, {5}, Faixa(p + 3, 2 * p + 2)},
        {"next page, partial", p + 2, {4}, Faixa(p + 1, p + 2)},
        {"next page past the end", p, {4}, Faixa(1, p)},
        {"previous page before the start", 2 * p, {4, 1, 1}, Faixa(1, p)},
        {"last page of a short set", p - 1, {5}, Faixa(1, p - 1)},
        {"next row, then on the last row", 2, {3, 3}, {2}},
        {"previous row on the first row", 3, {2}, Faixa(1, 3)},
        {"first page again", 2 * p, {4, 0}, Faixa(1, p)},
        {"empty set", 0, {5, 4, 3}, {}},
        {"row deleted meanwhile", p + 2, {0}, QList<int>{1} + Faixa(3, p + 1), 2},
    };
    for (const Cenario& c : cenarios) {
        SCOPED_TRACE(c.nome);
        exec("DELETE FROM ListaTeste");
        Preenche(c.linhas);
        Abre();
        ASSERT_TRUE(Lista());
        Ativa(*lista);
        if (c.apagada) {
            auto outra = otherConnection();
            ASSERT_TRUE(outra.execute("DELETE FROM ListaTeste WHERE Id = ?", {c.apagada}));
        }
        for (int b : c.botoes) lista->cmdBotoes(b).click();
        EXPECT_EQ(Ids(), c.esperado);
        EXPECT_EQ(lista->grdLista().fixedRows(), 1);
    }
}

TEST_F(ListagemTest, SharesTheCursorWithItsOwnerThroughBookmarks) {
    Preenche(30);
    Abre();
    dono->rs->move(6);  // the owner shows row 7
    ASSERT_EQ(dono->Atual(), 7);
    ASSERT_TRUE(Lista());
    Ativa(*lista);
    EXPECT_EQ(dono->Atual(), 1) << "the listing stands on its page start";

    Ativa(*dono);
    EXPECT_EQ(dono->Atual(), 7) << "the owner finds the row it showed";

    Ativa(*lista);
    lista->cmdBotoes(4).click();
    const int inicio = lista->TamanhoPagina() + 1;
    EXPECT_EQ(dono->Atual(), inicio);

    // A click on the third data row: the owner reads it at once, the page stays.
    ui::Grid& g = lista->grdLista();
    const int linha = g.fixedRows() + 2;
    const QRect celula = g.cellRect(linha, 1);
    ASSERT_FALSE(celula.isEmpty());
    QWidget* vista = g.view()->viewport();
    QTest::mouseClick(vista, Qt::LeftButton, {}, vista->mapFrom(&g, celula.center()));
    EXPECT_EQ(dono->lidas, QList<int>{inicio + 2});
    EXPECT_FALSE(lista->imgPosicao().isHidden());
    EXPECT_EQ(dono->Atual(), inicio) << "the listing keeps its page";
    EXPECT_EQ(Ids().first(), inicio);

    Ativa(*dono);
    EXPECT_EQ(dono->Atual(), inicio + 2) << "the owner stands on the clicked row";
    EXPECT_TRUE(lista->imgPosicao().isHidden());
    Ativa(*lista);
    EXPECT_EQ(dono->Atual(), inicio);
}

TEST_F(ListagemTest, ResizingWhileTheOwnerIsActiveListsFromTheOwnersRow) {
    Preenche(30);
    Abre();
    ASSERT_TRUE(Lista());
    Ativa(*dono);
    dono->rs->move(9);
    ASSERT_EQ(dono->Atual(), 10);
    lista->subWindow()->resize(lista->subWindow()->width() - 40, lista->subWindow()->height() - 60);
    EXPECT_EQ(Ids().first(), 10);
    EXPECT_EQ(Ids().size(), lista->TamanhoPagina());
    EXPECT_EQ(dono->Atual(), 10);
    Ativa(*lista);
    EXPECT_EQ(dono->Atual(), 10) << "that row became the list position";
}

TEST_F(ListagemTest, CloseOnlyHidesAndKeepsTheList) {
    Preenche(3);
    Abre();
    ASSERT_TRUE(Lista());
    EXPECT_TRUE(lista->isVisible());
    lista->subWindow()->close();
    EXPECT_FALSE(lista->subWindow()->isVisible());
    EXPECT_TRUE(lista->isLoaded());
    EXPECT_EQ(Ids(), Faixa(1, 3));
    ASSERT_TRUE(Lista());
    EXPECT_TRUE(lista->subWindow()->isVisible());
    EXPECT_EQ(lista->caption(), "Listagem Teste");
}

TEST_F(ListagemTest, RefusesAColumnTheResultSetLacks) {
    Abre();
    EXPECT_FALSE(Lista({Campo("Id", "||ID", "<"), Campo("Sobrenome", "||X", "<")}));
    EXPECT_TRUE(lista->ErroLista().contains("Sobrenome"));
    EXPECT_FALSE(lista->Criada());
}

TEST_F(ListagemTest, SplitsAndMergesHeadings) {
    Abre();
    struct Caso {
        const char* nome;
        QStringList descricoes;
        QStringList esperado;      // heading rows, cells joined by "/"
        QList<int> larguraMescla;  // width of the block holding column 0, per heading row
    };
    const QList<Caso> casos = {
        {"one-line headings", {"||ID", "||Nome"}, {"ID/Nome"}, {1}},
        {"mixed", {"||ID", "|Boleto|Nosso"}, {"/Boleto", "ID/Nosso "}, {1, 1}},
        {"four parts keep the last three", {"a|b|c|d", "||e"}, {"b/", "c/ ", "d/e  "}, {1, 1, 1}},
        {"same line under the same upper heading merges", {"G|X", "G|X"}, {"G/G", "X/X"}, {2, 2}},
        {"same line under different upper headings stays apart",
         {"G1|X", "G2|X"},
         {"G1/G2", "X/X "},
         {1, 1}},
        {"same line with one heading row merges", {"X", "||X"}, {"X/X"}, {2}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ListaCampos campos;
        for (const QString& d : c.descricoes) campos << Campo("Nome", d, "<");
        ASSERT_TRUE(Lista(campos));
        ui::Grid& g = lista->grdLista();
        ASSERT_EQ(g.fixedRows(), c.esperado.size());
        EXPECT_EQ(lista->LinhasCabecalho(), c.esperado.size());
        for (int r = 0; r < c.esperado.size(); ++r) {
            EXPECT_EQ(g.textMatrix(r, 0) + "/" + g.textMatrix(r, 1), c.esperado[r]) << "row " << r;
            EXPECT_EQ(g.mergedRange(r, 0).width(), c.larguraMescla[r]) << "row " << r;
        }
    }
}

TEST_F(ListagemTest, BuildsCellsFromFormatsDescriptionsRightsAndComputedColumns) {
    Preenche(1);
    exec("INSERT INTO ListaTeste (Id, Nome, Tipo) VALUES (2, NULL, NULL)");
    exec("INSERT INTO ListaTeste (Id, Nome, Tipo) VALUES (3, ?, 1)", {QString(300, 'x')});
    Abre();
    ASSERT_TRUE(Lista({
        Campo("Id", "||ID", ">0000"),
        Campo("Tipo", "||Controle", "\\", 0, -1, 255),
        Campo("Tipo", "||Conta", ">00", 1, 2, 255),
        Campo("Nome", "||Nome", "<", -1, -1, 2),
        Campo("Nome", "||Oculto", "<", 0, -1, 1),
        Campo("Insercao1", "||Calculada", "<"),
        Campo("Nome", "||Direito padrão", "<"),
    }));
    EXPECT_EQ(Celula(0, 0), "0001");
    EXPECT_EQ(Celula(0, 1), "T0:1") << "a backslash shows the description alone";
    EXPECT_EQ(Celula(0, 2), "01 - T1:1 - T2:1");
    EXPECT_EQ(Celula(0, 3), "Nome 1");
    EXPECT_EQ(Celula(0, 4), "") << "level 1 shows nothing";
    EXPECT_EQ(Celula(0, 5), "Insercao1=Nome 1");
    EXPECT_EQ(Celula(0, 6), "Nome 1") << "a column without a level is shown";
    EXPECT_EQ(Celula(1, 2), "T1: - T2:") << "an empty value shows its descriptions alone";
    EXPECT_EQ(Celula(1, 3), "");
    EXPECT_EQ(Celula(2, 3).size(), 255);
    EXPECT_EQ(dono->descricoes, 9) << "the hidden column's description is never asked";

    ui::Grid& g = lista->grdLista();
    EXPECT_EQ(g.colAlignment(0), ui::Grid::RightCenter);
    EXPECT_EQ(g.colAlignment(2), ui::Grid::LeftCenter) << "a look-up column aligns left";
}

TEST_F(ListagemTest, KeepsTheWidthsTheUserSetWhileOtherColumnsOnlyGrow) {
    const int p = Pagina();
    Preenche(2 * p);
    exec("UPDATE ListaTeste SET Nome = ? WHERE Id = ?",
         {QStringLiteral("Um nome bem mais comprido que os outros"), p + 1});
    Abre();
    ASSERT_TRUE(Lista(
        {Campo("Id", "||ID", "<"), Campo("Nome", "||Nome", "<"), Campo("Tipo", "||Tipo", "<")}));
    Ativa(*lista);
    ui::Grid& g = lista->grdLista();
    const double nome = g.colWidth(1);
    g.setColWidth(2, 3000);  // as the user's drag leaves it

    lista->cmdBotoes(4).click();
    const double nomeLongo = g.colWidth(1);
    EXPECT_GT(nomeLongo, nome);
    EXPECT_NEAR(g.colWidth(2), 3000, 15);

    lista->cmdBotoes(0).click();
    EXPECT_DOUBLE_EQ(g.colWidth(1), nomeLongo) << "paging never narrows a column";
    EXPECT_NEAR(g.colWidth(2), 3000, 15);

    ASSERT_TRUE(Lista(
        {Campo("Id", "||ID", "<"), Campo("Nome", "||Nome", "<"), Campo("Tipo", "||Tipo", "<")}));
    EXPECT_DOUBLE_EQ(g.colWidth(1), nome) << "a new list measures afresh";
    EXPECT_LT(g.colWidth(2), 3000);
}

TEST_F(ListagemTest, KeysPressTheButtons) {
    const int p = Pagina();
    Preenche(2 * p + 1);
    Abre();
    ASSERT_TRUE(Lista());
    Ativa(*lista);
    lista->grdLista().setFocus();
    QTest::keyClick(&lista->grdLista(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(Ids(), Faixa(p + 2, 2 * p + 1));
    QTest::keyClick(&lista->grdLista(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Ids().first(), 1);
    QTest::keyClick(&lista->grdLista(), Qt::Key_Escape);
    EXPECT_FALSE(lista->isVisible());
}

class ListagemModalTest : public ListagemTest {};

TEST_F(ListagemModalTest, ListsWithoutShowingItself) {
    Preenche(5);
    Abre();
    QWidget dono2;
    core::frmListagemModal modal(&dono2);
    ASSERT_TRUE(modal.CriaLista("Modal", *dono, dono->rs.get(), kColunas));
    EXPECT_FALSE(modal.isVisible());
    EXPECT_EQ(modal.HScroll(), nullptr);
    EXPECT_EQ(modal.grdLista().rows(), 1 + std::min(5, modal.TamanhoPagina()));
    dialogs.answerModal(
        [&](QWidget&) {
            modal.cmdBotoes(3).click();
            EXPECT_EQ(modal.grdLista().textMatrix(1, 0), "2");
            modal.cmdBotoes(6).click();
            return 0;
        },
        "Listagem Modal");
    modal.showModal();
}
