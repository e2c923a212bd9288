// The menu form as an operator uses it: the entries of the main window's tree changed here and
// seen there, the checks at confirm, the filter, rights, keys, look-ups and printing.
#include <QLineEdit>
#include <QTreeWidget>

#include "SistemaFixture.h"
#include "core/frmCallRelat.h"
#include "forms/pattern/Filtro.h"
#include "forms/system/frmMenu.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "shell/Formularios.h"
#include "shell/modMenu.h"

using namespace forms;
using testsupport::EsperaBusca;
using testsupport::retype;
using testsupport::SistemaTest;
using testsupport::type;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

const QString SemDireito = "Usuário não têm direitos para acessar esta subrotina.";

class MenuTest : public SistemaTest {
protected:
    // Shows only the entry with this IdMenu, through the form's own filter.
    void Mostra(int id) {
        Clica(BotaoFiltrar);
        Clica(BotaoLimpar);
        form->AtribuiCampo(0, id);
        Clica(BotaoConfirmar);
        ASSERT_EQ(Coluna(), QStringList{QString::number(id)});
    }
};

}  // namespace

// What the form writes is what the main window shows the next time it builds its tree.
TEST_F(MenuTest, TheMainWindowsTreeFollowsTheEntriesAlteredHere) {
    auto& f = Abre<frmMenu>();
    EXPECT_EQ(f.caption(), "Menu do Sistema");
    Mostra(802);
    Clica(BotaoAlterar);
    retype(txt(2), "Contadores de Chaves");
    retype(txt(3), "08.00");  // before "Menu do Sistema" now
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.caption(), "Menu do Sistema (Filtro Ativado)");

    // A new entry under "Sistema" (80), and the menu form's own entry made inactive.
    Clica(BotaoIncluir);
    type(txt(0), "803");
    f.AtribuiCampo(1, 80);
    EXPECT_EQ(f.cmbTabelas(0)->text(), "Sistema");
    type(txt(2), "Bancos");
    type(txt(3), "08.03");
    type(txt(4), "frmCADBanco");
    f.AtribuiCampo(6, 29);
    f.AtribuiCampo(7, "A");
    Clica(BotaoConfirmar);
    ASSERT_EQ(f.Rotina(), Paginacao);
    Mostra(801);
    Clica(BotaoAlterar);
    f.cmbTabelas(3)->setFocus();
    f.cmbTabelas(3)->lineEdit()->selectAll();
    QTest::keyClicks(f.cmbTabelas(3), "i");  // the fixed list answers at once
    EXPECT_EQ(f.PegaCampo(7), "I");
    Clica(BotaoConfirmar);

    QTreeWidget arvore;
    shell::LoadMenu(arvore, 30);
    QTreeWidgetItem* sistema = shell::NoDoMenu(arvore, "K_080");
    ASSERT_NE(sistema, nullptr);
    QStringList filhos;
    for (int i = 0; i < sistema->childCount(); ++i) filhos << sistema->child(i)->text(0);
    EXPECT_EQ(filhos, (QStringList{"Contadores de Chaves", "Bancos"}));
    EXPECT_EQ(shell::NoDoMenu(arvore, "K_801"), nullptr);
    EXPECT_EQ(Valor("SELECT COALESCE(Objeto, '') || '/' || CodRotina FROM Menu WHERE IdMenu = 803")
                  .toString(),
              "frmCADBanco/29");
}

// The main window's dispatcher opens the two forms by their menu entries.
TEST_F(MenuTest, TheDispatcherOpensTheForms) {
    core::Direitos = {core::Direito{}};
    core::CacheDireitos = {};
    ASSERT_TRUE(core::LoadDireitos(1, 30));
    QWidget dono;
    shell::RegistraFormularios();
    shell::Despachante despachante(dono);
    despachante.AbreFormularioMenu(801);
    despachante.AbreFormularioMenu(802);
    auto* menu = qobject_cast<frmMenu*>(despachante.Instancia("frmMenu"));
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->OrdemEscolhida(), " Order By Menu");
    auto* contador = qobject_cast<FormularioPadrao*>(despachante.Instancia("frmContador"));
    ASSERT_NE(contador, nullptr);
    EXPECT_EQ(contador->caption(), "Numeração de Cadastros");
}

// The checks run in field order and stop at the first failure, the form still including.
TEST_F(MenuTest, ConfirmChecksFieldsInOrder) {
    SoEntradas(3);
    auto& f = Abre<frmMenu>();
    struct Caso {
        const char* descricao;
        std::function<void()> estraga;
        QString mensagem;
        QWidget* foco;
    };
    const Caso casos[] = {
        {"empty key", [&] { f.AtribuiCampo(0, 0); }, "A digitação do campo ID é obrigatória !",
         &txt(0)},
        {"parent that is no entry", [&] { f.AtribuiCampo(1, 555); },
         "A informação contida no campo Menu Pai não existe na lista !", f.cmbTabelas(0)},
        {"routine of no system's list", [&] { f.AtribuiCampo(6, 9999); },
         "A informação contida no campo Rotina não existe na lista !", f.cmbTabelas(2)},
        {"empty status", [&] { f.AtribuiCampo(7, ""); },
         "A digitação do campo Situação é obrigatória !", f.cmbTabelas(3)},
        {"status not in the list", [&] { f.AtribuiCampo(7, "X"); },
         "A informação contida no campo Situação não existe na lista !", f.cmbTabelas(3)},
        {"key taken", [&] { f.AtribuiCampo(0, 2); },
         "Já existe um outro registro no banco de dados com esta chave ! (ID = 2)", &txt(0)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        Clica(BotaoIncluir);
        f.AtribuiCampo(0, 50);
        f.AtribuiCampo(1, 1);
        f.AtribuiCampo(2, "Nova");
        f.AtribuiCampo(6, 1134);
        f.AtribuiCampo(7, "A");
        c.estraga();
        dialogs.answerMessage(MsgAnswer::Ok, c.mensagem);
        Clica(BotaoConfirmar);
        EXPECT_EQ(f.Rotina(), Inclui);
        EXPECT_EQ(f.PegaCampo(2), "Nova");
        if (c.foco != &txt(0)) {
            EXPECT_TRUE(c.foco->hasFocus() || c.foco->isAncestorOf(QApplication::focusWidget()));
        }
        Clica(BotaoCancelar);
    }
    // An entry without parent nor routine is a root; both are written as Null.
    Clica(BotaoIncluir);
    f.AtribuiCampo(0, 50);
    f.AtribuiCampo(7, "I");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT COALESCE(CAST(IdMenuPai AS VARCHAR(10)), 'n') || "
                    "COALESCE(CAST(CodRotina AS VARCHAR(10)), 'n') || "
                    "COALESCE(Descricao, 'n') || Status FROM Menu WHERE IdMenu = 50")
                  .toString(),
              "nnnI");
}

// An entry can hang neither below itself nor below one of its own entries; moving it
// elsewhere, or renaming its key, is fine.
TEST_F(MenuTest, AnEntryCannotHangBelowItself) {
    exec("DELETE FROM Menu");
    Entrada(1, {}, "Raiz", "A");
    Entrada(2, 1, "Filho", "B");
    Entrada(3, 2, "Neto", "C");
    Entrada(4, {}, "Outra Raiz", "D");
    auto& f = Abre<frmMenu>();
    const QString ciclo = "O Menu Pai não pode ser o próprio menu nem um menu que está abaixo dele";
    struct Caso {
        int linha;
        int pai;
        bool recusado;
    };
    const Caso casos[] = {{1, 1, true}, {1, 3, true}, {2, 2, true}, {3, 4, false}, {1, 4, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "row " << c.linha << " below " << c.pai);
        Clica(BotaoPrimeiro);
        ClicaLinha(c.linha);
        Clica(BotaoAlterar);
        f.AtribuiCampo(1, c.pai);
        if (c.recusado) dialogs.answerMessage(MsgAnswer::Ok, ciclo);
        Clica(BotaoConfirmar);
        EXPECT_EQ(f.Rotina(), c.recusado ? Altera : Paginacao);
        if (c.recusado) {
            EXPECT_TRUE(f.cmbTabelas(0)->hasFocus() ||
                        f.cmbTabelas(0)->isAncestorOf(QApplication::focusWidget()));
            Clica(BotaoCancelar);
        }
    }
    EXPECT_EQ(Valor("SELECT IdMenuPai FROM Menu WHERE IdMenu = 1").toInt(), 4);
    // The key of an entry with entries below cannot change: they would drop from the tree.
    Clica(BotaoPrimeiro);
    ClicaLinha(1);  // Raiz (1), with Filho (2) below it
    Clica(BotaoAlterar);
    retype(txt(0), "10");
    dialogs.answerMessage(MsgAnswer::Ok, "há menus abaixo dele ! (ID = 1)");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Altera);
    Clica(BotaoCancelar);
    Clica(BotaoPrimeiro);
    ClicaLinha(3);  // Neto (3), a leaf: its key may change
    Clica(BotaoAlterar);
    retype(txt(0), "30");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT Descricao FROM Menu WHERE IdMenu = 30").toString(), "Neto");
}

// Filter criteria per field, the SQL and report forms they take, and the captions.
TEST_F(MenuTest, FilterQueryAndCaptions) {
    exec("DELETE FROM Menu");
    Entrada(1, {}, "Cadastros", "A");
    Entrada(12, 1, "Cadastro de Bancos", "B");
    Entrada(13, 1, "Cad'astro", "C");
    Entrada(14, 1, "x", "D");
    exec("UPDATE Menu SET Descricao = NULL WHERE IdMenu = 14");
    auto& f = Abre<frmMenu>();
    Clica(BotaoFiltrar);
    EXPECT_EQ(f.caption(), "Menu do Sistema (Filtrar)");
    EXPECT_EQ(f.flxGrade()->rows(), 1);
    EXPECT_EQ(LinhaDosCampos(0), 1);
    EXPECT_TRUE(f.cmbTabelas(1)->isEnabled());  // the system is a criterion
    f.AtribuiCampo(0, 12);
    f.AtribuiCampo(2, "Cad*");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.caption(), "Menu do Sistema (Filtro Ativado - 1 registro selecionado)");
    EXPECT_EQ(f.QueryDoCrystal(), "{Menu.IdMenu} = 12 And {Menu.Descricao} Like \"Cad*\" ");
    EXPECT_EQ(Coluna(), QStringList{"12"});

    // The next filter shows the last criteria; a lone minus asks for an empty column.
    Clica(BotaoFiltrar);
    EXPECT_EQ(txt(2).text(), "Cad*");
    Clica(BotaoLimpar);
    EXPECT_EQ(f.Filtros(2, 0), "");
    f.AtribuiCampo(2, "-");
    Clica(BotaoConfirmar);
    EXPECT_EQ(Coluna(), QStringList{"14"});
    EXPECT_EQ(f.QueryDoCrystal(), " IsNull({Menu.Descricao}) ");

    struct Caso {
        int campo;
        QString valor;
        QStringList linhas;
        QString legenda;
    };
    const Caso casos[] = {
        {2, "Cad'*", {"13"}, "Menu do Sistema (Filtro Ativado - 1 registro selecionado)"},
        {2,
         "Cad?stro*",
         {"1", "12"},
         "Menu do Sistema (Filtro Ativado - 2 registros selecionados)"},
        // A parent empty or not negative: every entry.
        {1,
         "-",
         {"1", "12", "13", "14"},
         "Menu do Sistema (Filtro Ativado - 4 registros selecionados)"},
        {2, "zzz", {}, "Menu do Sistema (Filtro Ativado - Nenhum registro foi selecionado) "},
        {2,
         "",
         {"1", "12", "13", "14"},
         "Menu do Sistema (Filtro Desligado - 4 registros selecionados)"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor.toStdString());
        Clica(BotaoFiltrar);
        Clica(BotaoLimpar);
        f.AtribuiCampo(c.campo, c.valor);
        Clica(BotaoConfirmar);
        EXPECT_EQ(Coluna(), c.linhas);
        EXPECT_EQ(f.caption(), c.legenda);
    }
    // A filter that keeps no row still lets the operator filter again.
    Clica(BotaoFiltrar);
    f.AtribuiCampo(2, "zzz");
    Clica(BotaoConfirmar);
    EXPECT_TRUE(Habilitado(BotaoFiltrar));
    EXPECT_FALSE(Habilitado(BotaoAlterar));
    // Shown again: no filter, the order by the sort key.
    f.Exibir();
    EXPECT_EQ(f.caption(), "Menu do Sistema");
    EXPECT_EQ(Coluna().size(), 4);
}

// A filter or count query the database refuses leaves the form hidden with an empty grid that
// nothing breaks; the next showing opens the rows again.
namespace {
class MenuComConsulta : public frmMenu {
public:
    QString consulta;
    QString CriaQuery() override {
        const QString q = frmMenu::CriaQuery();
        return consulta.isEmpty() ? q : consulta;
    }
};
}  // namespace

TEST_F(MenuTest, FailedQueryLeavesAUsableEmptyGrid) {
    SoEntradas(3);
    auto& f = Abre<MenuComConsulta>(std::make_unique<MenuComConsulta>());
    Clica(BotaoFiltrar);
    f.consulta = "Select * From TabelaQueNaoExiste";
    dialogs.answerMessage(MsgAnswer::Ok);
    Clica(BotaoConfirmar);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.ResultadoPrincipal(), nullptr);
    EXPECT_EQ(f.flxGrade()->rows(), 1);
    EXPECT_EQ(f.PonteiroLinha(), 0);
    for (int b : {BotaoPrimeiro, BotaoProximaPagina, BotaoUltimo, BotaoCancelar, BotaoExcluir,
                  BotaoAlterar, BotaoConfirmar})
        Clica(b);
    EXPECT_EQ(f.Rotina(), Paginacao);
    f.consulta.clear();
    f.Exibir();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(Coluna().size(), 3);
}

// Rights per button, and the double click that opens the row for alteration.
TEST_F(MenuTest, RightsAndDoubleClick) {
    SoEntradas(3);
    Restringe(1134, 3, {{1, 2}, {2, 3}, {3, 2}, {4, 3}, {5, 2}, {6, 1}},
              {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}, {8, 3}});
    auto& f = Abre<frmMenu>();
    struct Caso {
        int botao;
        bool recusado;
    };
    const Caso casos[] = {{BotaoIncluir, true},  {BotaoCopiar, false},  {BotaoAlterar, true},
                          {BotaoExcluir, false}, {BotaoFiltrar, false}, {BotaoImprimir, true},
                          {BotaoListar, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        if (c.recusado) dialogs.answerMessage(MsgAnswer::Ok, SemDireito);
        Clica(c.botao);
        if (c.recusado) {
            EXPECT_EQ(f.Rotina(), Paginacao);
        }
        if (f.Rotina() != Paginacao) Clica(BotaoCancelar);
    }
    // Without the alter right a double click chooses the row and then says so.
    dialogs.answerMessage(MsgAnswer::Ok, SemDireito);
    ClicaLinha(3, true);
    EXPECT_EQ(f.PegaCampo(0), "3");
    EXPECT_EQ(f.Rotina(), Paginacao);
}

TEST_F(MenuTest, DoubleClickAlters) {
    SoEntradas(3);
    auto& f = Abre<frmMenu>();
    ClicaLinha(2, true);
    EXPECT_EQ(f.Rotina(), Altera);
    EXPECT_EQ(f.caption(), "Menu do Sistema (Alterar)");
    EXPECT_EQ(f.PegaCampo(0), "2");
    EXPECT_EQ(LinhaDosCampos(0), 2);
    EXPECT_TRUE(txt(0).hasFocus() || txt(0).editor()->hasFocus());
}

// The keyboard: the form's shortcuts press what their buttons offer now.
TEST_F(MenuTest, Keyboard) {
    SoEntradas(12);
    auto& f = Abre<frmMenu>();
    Linhas(5);
    Clica(BotaoPrimeiro);
    auto tecla = [&](Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
        QTest::keyClick(alvo, k, m);
    };
    tecla(Qt::Key_Return);  // browsing: the next page
    EXPECT_EQ(Coluna().first(), "6");
    tecla(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(Coluna().first(), "1");
    tecla(Qt::Key_PageDown);  // the next row comes in; the marker stays with its row
    EXPECT_EQ(Coluna().first(), "2");
    EXPECT_EQ(f.PegaCampo(0), "5");
    tecla(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(f.Rotina(), Copia);
    tecla(Qt::Key_Return);  // in a field: the next field
    EXPECT_EQ(f.Rotina(), Copia);
    tecla(Qt::Key_Escape);
    EXPECT_EQ(f.Rotina(), Paginacao);
    tecla(Qt::Key_U, Qt::ControlModifier);
    EXPECT_EQ(f.Rotina(), Altera);
    tecla(Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(f.Rotina(), Paginacao);

    // With no rows the row and edit keys find their buttons disabled.
    exec("DELETE FROM Menu");
    f.RefrescaTela();
    tecla(Qt::Key_D, Qt::ControlModifier);
    tecla(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(f.Rotina(), Paginacao);
    tecla(Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(f.Rotina(), Inclui);
    EXPECT_EQ(LinhaDosCampos(0), 1);
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
}

// The routine list follows the system in field 5; markers tell required from optional fields.
TEST_F(MenuTest, LookupsAndMarkers) {
    exec("INSERT INTO Sistema (CodSistema, NomeSistema) VALUES (31, 'Outro Sistema')");
    exec("INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (31, 7, 'Bandeiras')");
    SoEntradas(2);
    auto& f = Abre<frmMenu>();
    Clica(BotaoIncluir);
    auto& rotinas = *f.cmbTabelas(2);
    rotinas.setFocus();
    QTest::keyClicks(&rotinas, "Ban");
    EsperaBusca();
    EXPECT_EQ(f.PegaCampo(6), "29");  // "Bancos" of system 30, not "Bandeiras" of 31
    EXPECT_EQ(rotinas.text(), "Bancos");
    auto& pais = *f.cmbTabelas(0);
    pais.setFocus();
    QTest::keyClicks(&pais, "Item 02");
    EsperaBusca();
    EXPECT_EQ(f.PegaCampo(1), "2");

    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(f.picIndicadores(i)->isVisible());
        const bool obrigatorio = i == 0 || i == 5 || i == 7;
        EXPECT_EQ(f.picIndicadores(i)->toolTip(), obrigatorio ? "A Informação abaixo é Obrigatória."
                                                              : "A Informação abaixo é Opcional.");
    }
    Clica(BotaoCancelar);
    EXPECT_FALSE(f.picIndicadores(0)->isVisible());
}

// Printing hands the selection and the formulas to the report dialog; the template lists the
// entries the filter kept.
TEST_F(MenuTest, PrintsTheFilteredEntries) {
    auto& f = Abre<frmMenu>();
    Clica(BotaoFiltrar);
    f.AtribuiCampo(2, "Cadastro*");
    Clica(BotaoConfirmar);
    const int linhas = int(Coluna().size());
    ASSERT_GT(linhas, 1);
    Clica(BotaoImprimir);
    core::frmCallRelat* dialogo = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<core::frmCallRelat*>(w)) dialogo = d;
    ASSERT_NE(dialogo, nullptr);
    EXPECT_TRUE(dialogo->isVisible());
    dialogo->Command2_Click();

    platform::report::ReportRequest pedido;
    pedido.templateName = "Menu.RPT";
    pedido.reportFolder = QStringLiteral(QUENDRA_SOURCE_DIR "/Rpt");
    pedido.selection = f.QueryDoCrystal();
    pedido.formulas = {{"NOMERELATORIO", "\"Menu do Sistema\""},
                       {"FILTRO", MontadorFiltro::TextoFiltro(f.QueryDoCrystal())}};
    pedido.connection = con;
    QString erro;
    auto documento = platform::report::buildReport(pedido, erro);
    ASSERT_TRUE(documento) << erro.toStdString();
    EXPECT_EQ(documento->rows.size(), linhas);
    for (const auto& linha : documento->rows) EXPECT_TRUE(linha[2].startsWith("Cadastro"));
}
