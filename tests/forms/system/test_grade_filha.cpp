// A grid form with two header rows as the child of the menu form: it shows the rows of the
// entry current in its caller, takes the caller's key on include, and follows the caller as
// the operator chooses another entry.
#include "SistemaFixture.h"
#include "forms/system/frmMenu.h"

using namespace forms;
using testsupport::SistemaTest;

namespace {

Campo Numero(const char* coluna, const char* rotulo, QStringList cabecalho) {
    Campo c;
    c.Coluna = coluna;
    c.Rotulo = c.Titulo = rotulo;
    c.familia = Familia::Inteiro;
    c.Tamanho = 5;
    c.MascaraEdicao = "#####";
    c.MascaraExibicao = "####0";
    c.TamanhoNumero = 5;
    c.Cabecalho = std::move(cabecalho);
    c.LarguraColuna = 900;
    c.AlinhamentoColuna = platform::ui::Grid::RightCenter;
    c.indicador = Indicador::SetaVrtObrigatoria;
    return c;
}

DefinicaoFormulario DefinicaoItens() {
    DefinicaoFormulario d;
    d.NomeForm = "Itens do Menu";
    d.NomeObjeto = "frmItensMenu";
    d.Tabela = "ItemMenu";
    d.IDRotina = 1134;
    d.Altura = 5000;
    d.Largura = 5000;
    d.leiaute = Leiaute::Grade;
    d.LinhasFixas = 2;
    d.OrdemPadrao = "IdItem";
    d.CamposChave = {0, 1};
    d.CamposLigacao = {0};
    d.estrategia = EstrategiaChave::MaiorMaisUm;
    d.Botoes = {BotaoPrimeiro, BotaoAnterior, BotaoProximo, BotaoUltimo, BotaoIncluir,
                BotaoAlterar,  BotaoExcluir,  BotaoFiltrar, BotaoLimpar, BotaoOrdem};
    d.Campos << Numero("IdMenu", "Menu", {"Item do Menu", "   Menu"})
             << Numero("IdItem", "Item", {"Item do Menu", "   Item"});
    d.Campos[1].Faixa = std::make_pair(1.0, 99999.0);
    Campo nota;
    nota.Coluna = "Nota";
    nota.Rotulo = nota.Titulo = "Nota";
    nota.Tamanho = 30;
    nota.Obrigatorio = true;
    nota.Cabecalho = {"   Nota"};
    nota.LarguraColuna = 2000;
    d.Campos << nota;
    return d;
}

class ItensDoMenu : public FormularioPadrao {
public:
    ItensDoMenu() : FormularioPadrao(DefinicaoItens()) { setDeleteOnUnload(false); }
};

// The menu form keeps its open child on its current entry.
class MenuComItens : public frmMenu {
public:
    ItensDoMenu* filha = nullptr;

protected:
    void Notifica(Evento evento, QVariantList& argumentos, bool& Cancela) override {
        frmMenu::Notifica(evento, argumentos, Cancela);
        if (evento == Evento::PosLerCampos && filha && filha->isVisible()) filha->Exibir(this);
    }
};

class GradeFilhaTest : public SistemaTest {
protected:
    void SetUp() override {
        SistemaTest::SetUp();
        exec(
            "CREATE TABLE ItemMenu (IdMenu INTEGER NOT NULL, IdItem INTEGER NOT NULL, "
            "Nota VARCHAR(30), PRIMARY KEY (IdMenu, IdItem))");
        exec("INSERT INTO ItemMenu VALUES (1, 1, 'a1'), (1, 2, 'a2'), (2, 1, 'b1')");
        SoEntradas(3);
    }
    static QStringList Notas(const FormularioPadrao& f) {
        QStringList notas;
        auto* g = f.flxGrade();
        for (int r = g->fixedRows(); r < g->rows(); ++r) notas << g->textMatrix(r, 2);
        return notas;
    }
};

}  // namespace

TEST_F(GradeFilhaTest, ChildFollowsTheCurrentEntry) {
    auto& menu = Abre<MenuComItens>(std::make_unique<MenuComItens>());
    ItensDoMenu filha;
    menu.filha = &filha;
    filha.Exibir(&menu);
    auto& g = *filha.flxGrade();

    // Two header rows: the group caption joins over its columns.
    EXPECT_EQ(g.fixedRows(), 2);
    EXPECT_EQ(g.textMatrix(0, 0), "Item do Menu");
    EXPECT_EQ(g.mergedRange(0, 0), QRect(0, 0, 2, 1));
    EXPECT_EQ(g.textMatrix(1, 1), "   Item");
    EXPECT_EQ(g.textMatrix(1, 2), "   Nota");
    EXPECT_EQ(filha.LinhasNaGrade(),
              qRound(platform::ui::scaleHeight(*filha.picPaineis(1)) / 315 + 0.05 - 2));
    EXPECT_EQ(Notas(filha), (QStringList{"a1", "a2"}));
    EXPECT_EQ(filha.PonteiroLinha(), 2);

    // The operator chooses another entry in the menu form.
    ClicaLinha(2);
    EXPECT_EQ(Notas(filha), QStringList{"b1"});
    ClicaLinha(3);
    EXPECT_TRUE(Notas(filha).isEmpty());
    EXPECT_FALSE(filha.cmdBotoes(BotaoAlterar)->isEnabled());

    // A new item takes the caller's key and the next number within it, on the line below.
    ClicaLinha(1);
    filha.cmdBotoes_Click(BotaoIncluir);
    EXPECT_EQ(filha.PegaCampo(0), "1");
    EXPECT_FALSE(filha.txtCampos(0)->isEnabled());
    EXPECT_EQ(filha.PegaCampo(1), "3");
    EXPECT_DOUBLE_EQ(platform::ui::top(*filha.txtCampos(2)), 315.0 * 4);
    filha.AtribuiCampo(2, "a3");
    filha.cmdBotoes_Click(BotaoConfirmar);
    EXPECT_EQ(filha.Rotina(), Paginacao);
    EXPECT_EQ(Notas(filha), (QStringList{"a1", "a2", "a3"}));
    EXPECT_EQ(filha.PegaCampo(1), "3");
    EXPECT_EQ(Valor("SELECT Nota FROM ItemMenu WHERE IdMenu = 1 AND IdItem = 3").toString(), "a3");
}
