#include <QMdiSubWindow>
#include <QPointer>

#include "base/CallRelat.h"
#include "base/Listagem.h"
#include "base/Ordem.h"
#include "base/RelatorioFixture.h"
#include "base/frmMsgBox.h"
#include "forms/pattern/FormularioCadastro.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Grid.h"

namespace {

// The owning form of a listing: only its result set.
class Dono : public forms::FormularioCadastro {
public:
    platform::db::Resultset* ResultadoPrincipal() override { return rs.get(); }
    std::unique_ptr<platform::db::Resultset> rs;
};

class WrappersTest : public basetest::RelatorioTest {
protected:
    void TearDown() override {
        nelmara::frmMsgBox::CloseOpenBox();
        RelatorioTest::TearDown();
    }
};

TEST_F(WrappersTest, ListagemListsAndTellsEachUnload) {
    Dono dono;
    dono.rs = con.openResultset("SELECT Codigo, Nome FROM Motorista ORDER BY Codigo",
                                platform::db::CursorType::Keyset,
                                platform::db::LockType::OptimisticValues);
    ASSERT_TRUE(dono.rs);
    nelmara::Listagem listagem;
    int unloads = 0;
    QObject::connect(&listagem, &nelmara::Listagem::Unload, [&] { ++unloads; });

    core::CampoLista codigo, nome;
    codigo.Coluna = "Codigo";
    codigo.Descricao = "Código";
    nome.Coluna = nome.Descricao = "Nome";
    ASSERT_TRUE(listagem.CriaLista("Motoristas", dono, dono.rs.get(), {codigo, nome}));
    EXPECT_EQ(listagem.Janela().caption(), "Listagem Motoristas");
    platform::ui::Grid& grade = listagem.Janela().grdLista();
    EXPECT_EQ(grade.textMatrix(grade.fixedRows(), 1), "Ana");
    listagem.Janela().showForm();
    EXPECT_TRUE(listagem.Visible());
    listagem.Hide();
    EXPECT_FALSE(listagem.Visible());

    listagem.Janela().close();  // the title bar's close only hides: no unload
    EXPECT_EQ(unloads, 0);
    for (int i = 1; i <= 2; ++i) {
        listagem.Janela().showForm();
        ASSERT_TRUE(listagem.Janela().unload());
        EXPECT_EQ(unloads, i);
    }
}

TEST_F(WrappersTest, ListagemGoneLeavesAnOpenWindowOpen) {
    QPointer<core::frmListagem> janela;
    {
        nelmara::Listagem listagem;
        janela = &listagem.Janela();
        janela->showForm();
    }
    ASSERT_TRUE(janela);
    EXPECT_TRUE(janela->isVisible());
    janela->unload();
    testsupport::flushDeferredDeletes();
    EXPECT_FALSE(janela);
}

TEST_F(WrappersTest, OrdemTrimsTheCallersTextsAndReadsTheChoice) {
    nelmara::Ordem ordem;
    QString campos = " Código;Codigo|Nome;Nome| ";
    QString defOrdem = " Order By Nome DESC";
    QString tabela = " Motorista ";
    dialogs.answerModal(
        [](QWidget& janela) {
            auto& chooser = static_cast<core::frmOrdem&>(janela);
            EXPECT_EQ(chooser.Selecao(), QStringList{"Nome-"});
            chooser.CmdOrdem(core::frmOrdem::Confirmar).click();
            return 0;
        },
        "Selecionar Ordem");
    ordem.Exibir(campos, defOrdem, tabela);
    EXPECT_EQ(defOrdem, "Order By Nome DESC");
    EXPECT_EQ(campos, "Código;Codigo|Nome;Nome|");
    EXPECT_EQ(tabela, "Motorista");
    EXPECT_EQ(ordem.TextoOrdem(), "Order By Nome DESC");
    EXPECT_EQ(ordem.TextoCrystal()[0][0].toString(), "{Motorista.Nome}");
}

TEST_F(WrappersTest, OrdemWarnsInTheLibrarysMessageBox) {
    nelmara::Ordem ordem;
    QString campos = "sem separadores", defOrdem, tabela = "Motorista";
    dialogs.answerModal(
        [](QWidget& janela) {
            auto& caixa = static_cast<nelmara::frmMsgBox&>(janela);
            EXPECT_EQ(caixa.IconeExibido(), 0);
            caixa.cmdButton_Click(0);
            return 0;
        },
        "Argumento 'Campos' Inválido");
    ordem.Exibir(campos, defOrdem, tabela);
}

TEST_F(WrappersTest, CallRelatHoldsTheCallAndHandsItOver) {
    nelmara::CallRelat chamada;
    EXPECT_EQ(chamada.CrystalRelatorio(), nullptr);
    EXPECT_FALSE(chamada.Exibir());  // no runner: nothing is shown
    EXPECT_FALSE(chamada.Janela().isVisible());

    EXPECT_TRUE(chamada.setFiltro(5));
    EXPECT_EQ(chamada.Filtro(), "5");
    EXPECT_FALSE(chamada.setFiltro(QVariant()));
    EXPECT_EQ(chamada.Filtro(), "5");

    chamada.setCrystalRelatorio(&runner);
    EXPECT_EQ(chamada.CrystalRelatorio(), &runner);
    chamada.Titulo = "Motorista_P.RPT";
    ASSERT_TRUE(chamada.setFiltro("{Motorista.Nome} like \"B*\""));
    chamada.Formulas = base::ListaRelatorio{{"EMPRESA", "\"Cooperativa\""}};
    chamada.hWnd = &principal;
    ASSERT_TRUE(chamada.Exibir());
    base::frmCallRelat& dialogo = chamada.Janela();
    EXPECT_TRUE(dialogo.isVisible());
    EXPECT_EQ(dialogo.Titulo, "Motorista_P.RPT");
    EXPECT_EQ(dialogo.CrystalRelatorio.data(), &runner);

    testsupport::press(*dialogo.lvButtons_H2);
    ASSERT_TRUE(runner.JanelaAberta()) << runner.UltimoErro().toStdString();
    EXPECT_EQ(Codigos(), (QStringList{"2"}));
    EXPECT_EQ(runner.Documento()->formula("EMPRESA"), "Cooperativa");

    // With the preview open the place and size reach the runner, in whole twips.
    chamada.top = 1500.4f;
    chamada.left = 3000.2f;
    chamada.Width = 7500;
    chamada.Height = 4500;
    ASSERT_TRUE(chamada.Exibir());
    EXPECT_EQ(runner.top(), 1500);
    EXPECT_EQ(runner.left(), 3000);
    EXPECT_EQ(runner.Width(), 7500);
    EXPECT_EQ(runner.Height(), 4500);
    dialogo.lvButtons_H1_Click();
}

}  // namespace
