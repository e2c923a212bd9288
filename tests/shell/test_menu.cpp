// The menu tree read from table Menu, with rights applied, and the dispatcher that opens the form
// an entry names.
#include <gtest/gtest.h>

#include <QTest>
#include <QTreeWidget>

#include "core/Globals.h"
#include "core/modDireitos.h"
#include "forms/pattern/frmCADBanco.h"
#include "platform/ui/Form.h"
#include "platform/ui/MousePointer.h"
#include "shell/Formularios.h"
#include "shell/IFormularioMDI.h"
#include "shell/modMenu.h"
#include "support/CoreFixture.h"

namespace {

using shell::ChaveMenu;
using shell::NoDoMenu;

// A form that records how it was shown.
class FormTeste : public platform::ui::Form {
public:
    using Form::Form;
    int exibicoes = 0;
    QVariantList ultimosArgumentos;
};

class MenuTest : public testsupport::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        core::Direitos = {core::Direito{}};
        core::CacheDireitos = {};
    }

    void TearDown() override {
        for (const QString& nome : registrados) shell::RemoveFormulario(nome);
        CoreTest::TearDown();
    }

    // Logs a user in whose one group has the system level and the routine levels given.
    void usuario(int nivelSistema, const QList<std::pair<int, int>>& rotinas = {}) {
        exec("INSERT INTO GrupoUsuario (CodGrupo, NomeGrupo) VALUES (50, 'Teste')");
        exec("INSERT INTO GrupoxSistema VALUES (50, 30, ?)", {nivelSistema});
        for (auto [rotina, nivel] : rotinas)
            exec("INSERT INTO GrupoxRotina VALUES (50, 30, ?, ?)", {rotina, nivel});
        exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (50, 'ana', 'Ana')");
        exec("INSERT INTO GrupoxUsuario VALUES (50, 50, '2099-12-31')");
        ASSERT_TRUE(core::LoadDireitos(50, 30));
    }

    void menu(int id, QVariant pai, const QString& descricao, const QString& chave, QVariant objeto,
              int sistema, QVariant rotina, const QString& status = "A") {
        exec("INSERT INTO Menu VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
             {id, pai, descricao, chave, objeto, sistema, rotina, status});
    }

    // Registers a test form under a form's name; counts what the dispatcher made.
    void registra(const QString& nome, bool apagaAoDescarregar = false) {
        registrados << nome;
        shell::RegistraFormulario(nome, {[this, apagaAoDescarregar](QWidget& dono) -> QWidget* {
                                             ++criados;
                                             auto* form = new FormTeste(&dono);
                                             form->setDeleteOnUnload(apagaAoDescarregar);
                                             return form;
                                         },
                                         [](QWidget& w, const QVariantList& args) {
                                             auto& form = static_cast<FormTeste&>(w);
                                             ++form.exibicoes;
                                             form.ultimosArgumentos = args;
                                         }});
    }

    FormTeste* instancia(const QString& nome) {
        return static_cast<FormTeste*>(despachante.Instancia(nome));
    }

    QTreeWidget arvore;
    QWidget dono;
    shell::Despachante despachante{dono};
    QStringList registrados;
    int criados = 0;
};

// ---- the tree ----

TEST_F(MenuTest, SeededTreeShowsEveryEntryToAnAdministrator) {
    usuario(255);
    shell::LoadMenu(arvore, 30);

    QStringList raizes;
    for (int i = 0; i < arvore.topLevelItemCount(); ++i) {
        QTreeWidgetItem* raiz = arvore.topLevelItem(i);
        raizes << raiz->text(0).trimmed();
        EXPECT_EQ(raiz->text(0).size(), 32);
        EXPECT_TRUE(raiz->font(0).bold());
        EXPECT_TRUE(raiz->isExpanded());
        EXPECT_EQ(raiz->background(0).color(), QColor(255, 255, 192));
    }
    EXPECT_EQ(raizes, (QStringList{"Cooperados", "Clientes", "Operações", "Cobrança", "Pagamentos",
                                   "Tabelas", "Financeiro", "Sistema"}));

    int folhas = 0;
    for (QTreeWidgetItemIterator it(&arvore); *it; ++it) {
        if ((*it)->parent() == nullptr || (*it)->childCount() > 0) continue;
        ++folhas;
        EXPECT_FALSE((*it)->isHidden()) << (*it)->text(0).toStdString();
        EXPECT_FALSE((*it)->font(0).bold());
    }
    EXPECT_EQ(folhas, 74);

    QTreeWidgetItem* pasta = NoDoMenu(arvore, "K_041");  // a folder below a root
    ASSERT_NE(pasta, nullptr);
    EXPECT_EQ(pasta->text(0), "Processamento");
    EXPECT_TRUE(pasta->font(0).bold());
    EXPECT_EQ(pasta->parent(), NoDoMenu(arvore, "K_040"));
    EXPECT_EQ(ChaveMenu(7), "K_007");
    EXPECT_EQ(ChaveMenu(1234), "K_1234");
}

TEST_F(MenuTest, LeavesTheUserMayNotReadAreHiddenFoldersAndRootsStay) {
    // Restricted system level: the routines decide; bank read, menu denied, counters complete,
    // the rest without a row.
    usuario(3, {{29, 2}, {1134, 1}, {1133, 255}});
    shell::LoadMenu(arvore, 30);

    EXPECT_FALSE(NoDoMenu(arvore, "K_601")->isHidden());  // bank: read
    EXPECT_TRUE(NoDoMenu(arvore, "K_801")->isHidden());   // menu: denied
    EXPECT_FALSE(NoDoMenu(arvore, "K_802")->isHidden());  // counters: complete
    EXPECT_TRUE(NoDoMenu(arvore, "K_401")->isHidden());   // no entry
    // Roots and folders show whatever the rights below them.
    EXPECT_FALSE(NoDoMenu(arvore, "K_010")->isHidden());
    EXPECT_FALSE(NoDoMenu(arvore, "K_041")->isHidden());
    EXPECT_EQ(arvore.topLevelItemCount(), 8);
}

TEST_F(MenuTest, TreeFollowsTheTableOfItsOwnSystem) {
    usuario(3, {{5, 255}});
    const int s = 77;
    menu(7, {}, "Raiz curta", "B", {}, s, {});
    menu(1234, {}, QString(40, 'x'), "A", {}, s, {});
    menu(9008, {}, "Raiz inativa", "C", {}, s, {}, "I");
    menu(9009, 9008, "Filho da inativa", "A", "frmMenu", s, 5);
    menu(9010, 7, "Pasta", "B", {}, s, 5);
    menu(9011, 9010, "Folha permitida", "A", "frmMenu", s, 5);
    menu(9012, 9010, "Folha negada", "B", "frmMenu", s, 6);
    menu(9013, 7, "Pasta sem filhos ativos", "A", {}, s, 6);
    menu(9014, 9013, "Inativa", "A", "frmMenu", s, 5, "I");
    menu(9015, 1234, "Outro sistema, mesmo pai", "A", "frmMenu", 30, 5);
    shell::LoadMenu(arvore, s);

    ASSERT_EQ(arvore.topLevelItemCount(), 2);
    // Siblings in the order of column Menu; roots cut or padded to 32 characters.
    EXPECT_EQ(shell::ChaveDoNo(arvore.topLevelItem(0)), "K_1234");
    EXPECT_EQ(arvore.topLevelItem(0)->text(0), QString(32, 'x'));
    EXPECT_EQ(arvore.topLevelItem(1)->text(0), "Raiz curta" + QString(22, ' '));
    EXPECT_EQ(NoDoMenu(arvore, "K_9008"), nullptr);
    EXPECT_EQ(NoDoMenu(arvore, "K_9009"), nullptr);

    QTreeWidgetItem* raiz = NoDoMenu(arvore, "K_007");
    ASSERT_EQ(raiz->childCount(), 2);
    EXPECT_EQ(shell::ChaveDoNo(raiz->child(0)), "K_9013");
    EXPECT_EQ(shell::ChaveDoNo(raiz->child(1)), "K_9010");
    // An entry whose children are all inactive is a leaf: its own routine decides.
    EXPECT_TRUE(NoDoMenu(arvore, "K_9013")->isHidden());
    EXPECT_FALSE(NoDoMenu(arvore, "K_9013")->font(0).bold());
    EXPECT_FALSE(NoDoMenu(arvore, "K_9011")->isHidden());
    EXPECT_TRUE(NoDoMenu(arvore, "K_9012")->isHidden());
    // Children are found by parent, whatever their system.
    EXPECT_NE(NoDoMenu(arvore, "K_9015"), nullptr);

    shell::LoadMenu(arvore, s);  // a second build starts from an empty tree
    EXPECT_EQ(arvore.topLevelItemCount(), 2);
}

// ---- the dispatcher ----

TEST(DispatcherList, HoldsTheNinetySevenNamesOnce) {
    const auto& lista = shell::ListaDespacho();
    EXPECT_EQ(lista.size(), 97);
    QSet<QString> nomes;
    int semAcao = 0;
    for (const auto& entrada : lista) {
        nomes.insert(entrada.nome.toUpper());
        if (entrada.formulario.isEmpty()) ++semAcao;
    }
    EXPECT_EQ(nomes.size(), 97);
    EXPECT_EQ(semAcao, 23);
    ASSERT_NE(shell::ProcuraDespacho("FRMLOTEPAGAMENTO"), nullptr);
    EXPECT_EQ(shell::ProcuraDespacho("frmlotepagamento")->formulario, "frmLotePagCooperado");
    EXPECT_EQ(shell::ProcuraDespacho("frmNaoExiste"), nullptr);
    EXPECT_EQ(shell::ProcuraDespacho(""), nullptr);
}

TEST_F(MenuTest, OpensTheNamedFormWithoutRegardToLetterCaseOnOneInstance) {
    registra("frmCADBanco");
    for (const char* objeto : {"frmCadBanco", "FRMCADBANCO", "frmcadbanco", "FrmCadBanco"}) {
        exec("UPDATE Menu SET Objeto = ? WHERE IdMenu = 601", {QString(objeto)});
        despachante.AbreFormularioMenu(601);
    }
    ASSERT_NE(instancia("frmCADBanco"), nullptr);
    EXPECT_EQ(criados, 1);
    EXPECT_EQ(instancia("frmCADBanco")->exibicoes, 4);
    EXPECT_EQ(instancia("frmCADBanco")->parentWidget(), &dono);
}

TEST_F(MenuTest, EntriesThatOpenNothing) {
    registra("frmCADBanco");
    registra("frmDefineSenha");
    menu(9001, {}, "Sem rotina", "A", "frmCadBanco", 30, {});
    menu(9002, {}, "Desconhecido", "A", "frmNaoExiste", 30, 29);
    menu(9003, {}, "Listado sem ação", "A", "frmDefineSenha", 30, 105);
    menu(9004, {}, "Sem objeto", "A", {}, 30, 29);
    for (double id : {9001.0, 9002.0, 9003.0, 9004.0, 123456.0}) despachante.AbreFormularioMenu(id);
    EXPECT_EQ(criados, 0);
    EXPECT_TRUE(dialogs.shown().isEmpty());
    EXPECT_EQ(platform::ui::mousePointer(), platform::ui::Pointer::Default);
}

// An entry of a form this version lacks tells the operator instead of doing nothing.
TEST_F(MenuTest, EntryOfAFormNotInThisVersionSaysSo) {
    menu(9005, {}, "Postos de Combustível", "A", "frmCadPosto", 30, 32);
    dialogs.answerMessage(platform::ui::MsgAnswer::Ok);
    despachante.AbreFormularioMenu(9005);
    EXPECT_EQ(criados, 0);
    ASSERT_EQ(dialogs.shown().size(), 1);
    EXPECT_EQ(dialogs.last().text,
              "\"Postos de Combustível\" não está disponível nesta versão do sistema.");
    EXPECT_EQ(dialogs.last().icon, platform::ui::MsgIcon::Information);
    EXPECT_EQ(platform::ui::mousePointer(), platform::ui::Pointer::Default);
}

TEST_F(MenuTest, PaymentBatchFormsGetTheirBatchKind) {
    registra("frmPagto");
    registra("frmPagtoCANCELA");
    registra("frmCapturaFoto");
    const struct {
        double idMenu;
        const char* formulario;
        QVariantList argumentos;
    } casos[] = {
        {501, "frmPagto", {QString("4")}},     {502, "frmPagto", {QString("3")}},
        {503, "frmPagtoCANCELA", {qint16(4)}}, {504, "frmPagtoCANCELA", {qint16(3)}},
        {105, "frmCapturaFoto", {qint32(0)}},
    };
    for (const auto& caso : casos) {
        despachante.AbreFormularioMenu(caso.idMenu);
        ASSERT_NE(instancia(caso.formulario), nullptr) << caso.formulario;
        EXPECT_EQ(instancia(caso.formulario)->ultimosArgumentos, caso.argumentos) << caso.idMenu;
    }
    EXPECT_EQ(criados, 3);  // posts and members share one frmPagto
    EXPECT_EQ(instancia("frmPagto")->exibicoes, 2);
}

TEST_F(MenuTest, FormThatDeletesItselfOnUnloadIsMadeAgain) {
    registra("frmMenu", true);
    despachante.AbreFormularioMenu(801);
    ASSERT_NE(instancia("frmMenu"), nullptr);
    instancia("frmMenu")->load();
    EXPECT_TRUE(instancia("frmMenu")->unload());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(instancia("frmMenu"), nullptr);
    despachante.AbreFormularioMenu(801);
    EXPECT_EQ(criados, 2);
    EXPECT_EQ(instancia("frmMenu")->exibicoes, 1);
}

TEST_F(MenuTest, FailingFormShowsTheErrorAndTheProgramGoesOn) {
    registrados << "frmContador";
    shell::RegistraFormulario(
        "frmContador", {[](QWidget& dono) -> QWidget* { return new FormTeste(&dono); },
                        [](QWidget&, const QVariantList&) { throw std::runtime_error("falhou"); }});
    dialogs.answerMessage(platform::ui::MsgAnswer::Ok, "erro: frmContador, proc: ");
    despachante.AbreFormularioMenu(802);
    EXPECT_TRUE(dialogs.last().text.endsWith("\r\nfalhou"));
}

}  // namespace

// The real bank registry, opened from its menu entry as the operator opens it.
TEST_F(MenuTest, BankRegistryOpensFromTheMenu) {
    usuario(255);
    shell::RegistraFormularios();
    registrados << "frmCADBanco";
    exec("INSERT INTO CADBanco (IdBanco, Nome) VALUES (3, 'Banco Três')");
    despachante.AbreFormularioMenu(601);
    auto* banco = qobject_cast<forms::frmCADBanco*>(despachante.Instancia("frmCADBanco"));
    ASSERT_NE(banco, nullptr);
    EXPECT_TRUE(banco->isVisible());
    EXPECT_EQ(banco->caption(), "Cadastro de Bancos");
    EXPECT_EQ(banco->PegaCampo(1), "Banco Três");
    // The main window's "Fechar Todas Janelas" reaches it through its broadcast members.
    EXPECT_TRUE(shell::ChamaMembro(banco, shell::MembroMDI::Esconder));
    EXPECT_FALSE(banco->isVisible());
    despachante.AbreFormularioMenu(601);  // the same form, shown again
    EXPECT_EQ(despachante.Instancia("frmCADBanco"), banco);
    EXPECT_TRUE(banco->isVisible());
    delete banco;
}
