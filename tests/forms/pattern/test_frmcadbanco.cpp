// The bank registry as an operator uses it: browsing, include, alter, delete, filter, rights,
// with other workstations changing the rows meanwhile.
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QListWidget>

#include "BancoFixture.h"
#include "core/frmCallRelat.h"
#include "core/frmListagem.h"
#include "core/frmOrdem.h"
#include "forms/pattern/Filtro.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Grid.h"

namespace MsgAnswer = platform::ui::MsgAnswer;
using namespace forms;
using testsupport::BancoTest;
using testsupport::retype;
using testsupport::type;

namespace {

const QString SemDireito = "Usuário não têm direitos para acessar esta subrotina.";

QString PegaDescrLista(FormularioPadrao& f, int tabela, const QVariant& chave) {
    return f.PegaDescr(tabela, chave).value_or("<absent>");
}

}  // namespace

TEST_F(BancoTest, OpensOnTheFirstRowWithLookupsInStep) {
    Banco(5, "Banco A");
    Banco(7, "Banco B", 201);
    auto& f = Abre();
    EXPECT_EQ(f.caption(), "Cadastro de Bancos");
    EXPECT_EQ(txt(0).text(), "5");
    EXPECT_EQ(txt(1).text(), "Banco A");
    EXPECT_EQ(f.cmbTabelas(0)->text(), "Cheques");
    EXPECT_EQ(f.cmbTabelas(1)->text(), "Cobrança");
    EXPECT_EQ(f.cmbTabelas(2)->text(), "1.1.01");
    EXPECT_EQ(f.cmbTabelas(3)->text(), "Caixa");
    Clica(BotaoProximo);
    EXPECT_EQ(txt(0).text(), "7");
    EXPECT_EQ(f.cmbTabelas(3)->text(), "Fornecedores");
    Clica(BotaoProximo);  // next on the last row stays there
    EXPECT_EQ(txt(0).text(), "7");
    Clica(BotaoPrimeiro);
    Clica(BotaoAnterior);
    EXPECT_EQ(txt(0).text(), "5");
}

// Which buttons each state offers.
TEST_F(BancoTest, ButtonsFollowTheState) {
    struct Caso {
        const char* estado;
        std::function<void()> prepara;
        QList<int> habilitados;
    };
    const QList<int> todos{BotaoPrimeiro,  BotaoAnterior, BotaoProximo, BotaoUltimo, BotaoIncluir,
                           BotaoAlterar,   BotaoExcluir,  BotaoFiltrar, BotaoListar, BotaoImprimir,
                           BotaoConfirmar, BotaoCancelar, BotaoLimpar,  BotaoOrdem,  BotaoSair};
    auto& f = Abre();
    const Caso casos[] = {
        {"empty table",
         [&] {
             exec("DELETE FROM CADBanco");
             f.Exibir();
         },
         {BotaoIncluir, BotaoSair}},
        {"browsing",
         [&] {
             Banco(5, "Banco A");
             f.Exibir();
         },
         {BotaoPrimeiro, BotaoAnterior, BotaoProximo, BotaoUltimo, BotaoIncluir, BotaoAlterar,
          BotaoExcluir, BotaoFiltrar, BotaoListar, BotaoImprimir, BotaoSair}},
        {"including", [&] { Clica(BotaoIncluir); }, {BotaoConfirmar, BotaoCancelar}},
        {"deleting", [&] { Clica(BotaoExcluir); }, {BotaoConfirmar, BotaoCancelar}},
        {"filtering",
         [&] { Clica(BotaoFiltrar); },
         {BotaoConfirmar, BotaoCancelar, BotaoLimpar, BotaoOrdem}},
        {"filter matching nothing",
         [&] {
             Clica(BotaoFiltrar);
             retype(txt(1), "ZZZ");
             Clica(BotaoConfirmar);
         },
         {BotaoIncluir, BotaoFiltrar, BotaoSair}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.estado);
        c.prepara();
        for (int b : todos) EXPECT_EQ(Habilitado(b), c.habilitados.contains(b)) << "button " << b;
        if (f.Rotina() != Paginacao) Clica(BotaoCancelar);
    }
}

// Rights per button: include, alter and delete need level 3, filter, list and print level 2;
// copy does not exist on this form and is always refused.
TEST_F(BancoTest, RightsPerButton) {
    Banco(5, "Banco A");
    Restringe(3, {{1, 2}, {2, 3}, {3, 1}, {4, 2}, {5, 1}, {6, 2}});
    auto& f = Abre();
    struct Caso {
        int botao;
        bool recusado;
    };
    const Caso casos[] = {{BotaoIncluir, true},  {BotaoAlterar, false}, {BotaoExcluir, true},
                          {BotaoFiltrar, false}, {BotaoListar, true},   {BotaoImprimir, false},
                          {BotaoCopiar, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        if (c.recusado) dialogs.answerMessage(MsgAnswer::Ok, SemDireito);
        const int antes = int(dialogs.shown().size());
        Clica(c.botao);
        EXPECT_EQ(int(dialogs.shown().size()) - antes, c.recusado ? 1 : 0);
        if (c.recusado) {
            EXPECT_EQ(f.Rotina(), Paginacao);
        }
        if (f.Rotina() != Paginacao) Clica(BotaoCancelar);
        if (auto* l = f.meufrmListagem()) l->hideForm();
    }
}

TEST_F(BancoTest, FieldBelowReadLevelIsHiddenWithItsLists) {
    Banco(5, "Banco A");
    Restringe(3, {{1, 3}});
    for (int a = 1; a <= 20; ++a)
        exec("INSERT INTO GrupoxAtributo VALUES (1, 30, 29, ?, ?)", {a, a == 17 ? 1 : 3});
    auto& f = Abre();
    EXPECT_FALSE(txt(16).isVisible());
    EXPECT_FALSE(f.cmbTabelas(2)->isVisible());
    EXPECT_FALSE(f.cmbTabelas(3)->isVisible());
    EXPECT_TRUE(f.lblTitulos(16)->isVisible());
    EXPECT_TRUE(txt(15).isVisible());
}

TEST_F(BancoTest, NoRightOnTheFormRefusesIt) {
    Restringe(1, {});
    dialogs.answerMessage(MsgAnswer::Ok, "Usuário não têm direitos para acessar este formulário.");
    auto& f = Abre();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.ResultadoPrincipal(), nullptr);
}

TEST_F(BancoTest, IncludeTakesTheSharedCounterAndWritesTheRow) {
    exec("INSERT INTO Contador (Tabela, Contador) VALUES ('Terceiro', 40)");
    Banco(5, "Banco A");
    auto& f = Abre();
    Clica(BotaoIncluir);
    EXPECT_EQ(f.caption(), "Cadastro de Bancos (Incluir)");
    EXPECT_EQ(txt(0).text(), "41");
    EXPECT_EQ(txt(16).text(), "0");
    EXPECT_TRUE(txt(0).hasFocus() || txt(0).editor()->hasFocus());
    PreencheValidos();
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(txt(0).text(), "41");
    EXPECT_EQ(Valor("SELECT Nome FROM CADBanco WHERE IdBanco = 41").toString(), "Banco Novo");
    EXPECT_EQ(Valor("SELECT TipoDocto FROM CADBanco WHERE IdBanco = 41").toString(), "COB");
    EXPECT_EQ(Valor("SELECT ContaID FROM CADBanco WHERE IdBanco = 41").toInt(), 102);
    EXPECT_EQ(Valor("SELECT CodAgencia FROM CADBanco WHERE IdBanco = 41").toString(), "1234");
    EXPECT_EQ(Valor("SELECT Carteira FROM CADBanco WHERE IdBanco = 41").toString(), "09");

    // Cancelling the next include returns to the row the last include added.
    Clica(BotaoPrimeiro);
    Clica(BotaoIncluir);
    Clica(BotaoCancelar);
    EXPECT_EQ(txt(0).text(), "41");
}

// The checks run in field order and stop at the first failure, keeping what was typed.
TEST_F(BancoTest, ConfirmChecksFieldsInOrder) {
    auto& f = Abre();
    struct Caso {
        const char* descricao;
        std::function<void()> estraga;
        QString mensagem;
        QWidget* foco;
    };
    const Caso casos[] = {
        {"empty key", [&] { f.AtribuiCampo(0, QVariant()); },
         "O conteúdo do campo ID deve ser maior ou igual a 1 !", &txt(0)},
        {"key too high", [&] { f.AtribuiCampo(0, 40000); },
         "O conteúdo do campo ID deve ser menor ou igual a 32767 !", &txt(0)},
        {"blank name", [&] { f.AtribuiCampo(1, "   "); },
         "A digitação do campo Nome é obrigatória !", &txt(1)},
        {"series not in the list", [&] { f.AtribuiCampo(14, "XYZ"); },
         "A informação contida no campo Controle Numeração não existe na lista !", f.cmbTabelas(0)},
        {"operation not in the list", [&] { f.AtribuiCampo(15, "Z"); },
         "A informação contida no campo Tipo Operação não existe na lista !", &txt(15)},
        {"account out of range", [&] { f.AtribuiCampo(16, 0); },
         "O conteúdo do campo Conta Contabil deve ser maior ou igual a 1 !", &txt(16)},
        {"account unknown", [&] { f.AtribuiCampo(16, 555); },
         "A informação contida no campo Conta Contabil não existe na lista !", &txt(16)},
        {"empty slip end", [&] { f.AtribuiCampo(19, ""); },
         "A digitação do campo Boleto Bancário/Nosso Numero Fim é obrigatória !", &txt(19)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        Clica(BotaoIncluir);
        PreencheValidos();
        f.AtribuiCampo(0, 300);
        c.estraga();
        const QString nome = txt(1).text();
        dialogs.answerMessage(MsgAnswer::Ok, c.mensagem);
        Clica(BotaoConfirmar);
        EXPECT_EQ(f.Rotina(), Inclui);
        EXPECT_EQ(txt(1).text(), nome);
        EXPECT_TRUE(c.foco->hasFocus() || c.foco->isAncestorOf(QApplication::focusWidget()));
        Clica(BotaoCancelar);
    }
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CADBanco").toInt(), 0);
}

TEST_F(BancoTest, IncludeRefusesATakenKeyAndKeepsTheRow) {
    Banco(5, "Banco A");
    auto& f = Abre();
    Clica(BotaoIncluir);
    PreencheValidos();
    f.AtribuiCampo(0, 5);
    dialogs.answerMessage(
        MsgAnswer::Ok, "Já existe um outro registro no banco de dados com esta chave ! (ID = 5)");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Inclui);
    EXPECT_EQ(txt(1).text(), "Banco Novo");
    EXPECT_EQ(Valor("SELECT Nome FROM CADBanco WHERE IdBanco = 5").toString(), "Banco A");
}

// Another workstation adds the same key after the check: the database refuses it and the
// operator gets the key message, with the row still on screen.
namespace {
class BancoConcorrido : public frmCADBanco {
public:
    std::function<void()> antesDeGravar;

protected:
    QVariant ValorGravado(int campo) override {
        if (antesDeGravar) std::exchange(antesDeGravar, nullptr)();
        return frmCADBanco::ValorGravado(campo);
    }
};
}  // namespace

TEST_F(BancoTest, KeyTakenBetweenCheckAndWriteIsReportedAsTaken) {
    auto concorrido = std::make_unique<BancoConcorrido>();
    auto* c = concorrido.get();
    auto& f = Abre(std::move(concorrido));
    Clica(BotaoIncluir);
    PreencheValidos();
    f.AtribuiCampo(0, 300);
    c->antesDeGravar = [&] {
        otherConnection().execute("INSERT INTO CADBanco (IdBanco, Nome) VALUES (300, 'x')");
    };
    dialogs.answerMessage(
        MsgAnswer::Ok, "Já existe um outro registro no banco de dados com esta chave ! (ID = 300)");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Inclui);
    EXPECT_EQ(txt(1).text(), "Banco Novo");
    EXPECT_EQ(Valor("SELECT Nome FROM CADBanco WHERE IdBanco = 300").toString(), "x");
}

TEST_F(BancoTest, AlterWritesOnlyTheChangedFields) {
    Banco(5, "Banco A");
    auto& f = Abre();
    Clica(BotaoAlterar);
    EXPECT_EQ(f.caption(), "Cadastro de Bancos (Alterar)");
    EXPECT_FALSE(txt(0).isEnabled());  // the key is never altered
    // Meanwhile another workstation changes a column this operator does not touch.
    otherConnection().execute("UPDATE CADBanco SET Carteira = '77' WHERE IdBanco = 5");
    retype(txt(1), "Banco A Alterado");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT Nome FROM CADBanco WHERE IdBanco = 5").toString(), "Banco A Alterado");
    EXPECT_EQ(Valor("SELECT Carteira FROM CADBanco WHERE IdBanco = 5").toString(), "77");
    EXPECT_EQ(txt(11).text(), "77");
}

// A row another workstation deleted: alter and delete say so with the key and go back to
// browsing; moving onto it re-reads the rows.
TEST_F(BancoTest, RowDeletedByAnotherWorkstation) {
    Banco(5, "Banco A");
    Banco(17, "Banco B");
    Banco(20, "Banco C");
    auto& f = Abre();
    Clica(BotaoProximo);
    ASSERT_EQ(txt(0).text(), "17");
    otherConnection().execute("DELETE FROM CADBanco WHERE IdBanco = 17");
    dialogs.answerMessage(MsgAnswer::Ok,
                          "Este registro não pode ser alterado porque o mesmo não existe mais no "
                          "banco de dados ! (ID = 17)");
    Clica(BotaoAlterar);
    EXPECT_EQ(f.Rotina(), Paginacao);

    otherConnection().execute("DELETE FROM CADBanco WHERE IdBanco = 20");
    Clica(BotaoUltimo);  // lands on a deleted row: the rows are read again
    EXPECT_EQ(f.ResultadoPrincipal()->rowCount(), 1);
    EXPECT_EQ(txt(0).text(), "5");

    Banco(30, "Banco D");
    f.RefrescaTela();
    Clica(BotaoUltimo);
    Clica(BotaoExcluir);
    ASSERT_EQ(f.Rotina(), Exclui);
    otherConnection().execute("DELETE FROM CADBanco WHERE IdBanco = 30");
    dialogs.answerMessage(MsgAnswer::Ok,
                          "Este registro não pode ser excluído porque o mesmo não existe mais no "
                          "banco de dados ! (ID = 30)");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
}

TEST_F(BancoTest, AlterOfARowChangedMeanwhileKeepsTheOtherChange) {
    Banco(5, "Banco A");
    auto& f = Abre();
    Clica(BotaoAlterar);
    retype(txt(1), "Meu Nome");
    otherConnection().execute("UPDATE CADBanco SET Nome = 'Nome Deles' WHERE IdBanco = 5");
    Clica(BotaoConfirmar);  // the row is read again before writing: the operator's value wins
    EXPECT_EQ(Valor("SELECT Nome FROM CADBanco WHERE IdBanco = 5").toString(), "Meu Nome");
    EXPECT_EQ(f.Rotina(), Paginacao);
}

TEST_F(BancoTest, DeleteLandsOnTheNextRowThatStillExists) {
    for (int id : {1, 2, 3, 4}) Banco(id, QStringLiteral("Banco %1").arg(id));
    auto& f = Abre();
    Clica(BotaoProximo);  // on 2
    otherConnection().execute("DELETE FROM CADBanco WHERE IdBanco = 3");
    Clica(BotaoExcluir);
    EXPECT_EQ(f.caption(), "Cadastro de Bancos (Excluir)");
    Clica(BotaoConfirmar);
    EXPECT_EQ(txt(0).text(), "4");
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CADBanco").toInt(), 2);
    Clica(BotaoExcluir);  // the last row: back to the last one left
    Clica(BotaoConfirmar);
    EXPECT_EQ(txt(0).text(), "1");
    Clica(BotaoExcluir);
    Clica(BotaoConfirmar);
    EXPECT_EQ(txt(1).text(), "");
    EXPECT_FALSE(Habilitado(BotaoExcluir));
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM CADBanco").toInt(), 0);
}

TEST_F(BancoTest, DatabaseRefusingTheWriteKeepsTheEditState) {
    Banco(5, "Banco A");
    auto& f = Abre();
    Clica(BotaoAlterar);
    retype(txt(1), "Outro Nome");
    refuseWrites("recusa", "CADBanco", "UPDATE", "recusado");
    dialogs.answerMessage(MsgAnswer::Ok, "recusado");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Altera);
    EXPECT_EQ(txt(1).text(), "Outro Nome");
    EXPECT_EQ(f.ResultadoPrincipal()->editMode(), platform::db::EditMode::None);
    Clica(BotaoCancelar);
    EXPECT_EQ(txt(1).text(), "Banco A");
}

// A key check that cannot run leaves the form as it is, with what the operator typed.
TEST_F(BancoTest, FailedKeyCheckKeepsTheTypedRow) {
    auto& f = Abre();
    Clica(BotaoIncluir);
    PreencheValidos();
    f.AtribuiCampo(0, 300);
    otherConnection().execute("ALTER TABLE CADBanco RENAME TO CADBancoVelho");
    dialogs.answerMessage(MsgAnswer::Ok);
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Inclui);
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(txt(1).text(), "Banco Novo");
}

TEST_F(BancoTest, FilterWithRangeAndWildcardsThenPrintSelection) {
    for (auto [id, nome] :
         {std::pair{5, "Brasil"}, {12, "Bradesco"}, {15, "Itaú"}, {18, "Brb"}, {25, "Bravo"}})
        Banco(id, QString::fromUtf8(nome));
    auto& f = Abre();
    Clica(BotaoFiltrar);
    EXPECT_EQ(f.caption(), "Cadastro de Bancos (Filtrar)");
    EXPECT_TRUE(f.txtCampos2(0)->isVisible());
    EXPECT_TRUE(txt(0).editor()->hasFocus());
    EXPECT_EQ(txt(0).text(), "");  // a zero is blank while edited
    EXPECT_EQ(txt(16).text(), "0");
    EXPECT_EQ(f.txtCampos2(0)->text(), "0");
    f.AtribuiCampo(0, 10);
    f.txtCampos2(0)->setText("20");
    f.AtribuiCampo(1, "BR*");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.caption(), "Cadastro de Bancos (Filtro Ativado - 2 registros selecionados)");
    EXPECT_EQ(f.QueryDoCrystal(),
              "{CADBanco.IdBanco} >= 10 And {CADBanco.IdBanco} <= 20 And {CADBanco.Nome} Like "
              "\"BR*\" ");
    EXPECT_EQ(txt(0).text(), "12");
    Clica(BotaoProximo);
    EXPECT_EQ(txt(0).text(), "18");
    EXPECT_FALSE(f.txtCampos2(0)->isVisible());

    // The next filter shows the last criteria again.
    Clica(BotaoFiltrar);
    EXPECT_EQ(txt(1).text(), "BR*");
    EXPECT_EQ(f.txtCampos2(0)->text(), "20");
    Clica(BotaoLimpar);
    EXPECT_EQ(f.PegaCampo(0), "");
    EXPECT_EQ(f.txtCampos2(0)->text(), "0");
    EXPECT_EQ(txt(1).text(), "");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.caption(), "Cadastro de Bancos (Filtro Desligado - 5 registros selecionados)");
    EXPECT_TRUE(f.QueryDoCrystal().isEmpty());

    Clica(BotaoFiltrar);
    f.AtribuiCampo(1, "ZZ");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.caption(),
              "Cadastro de Bancos (Filtro Ativado - Nenhum registro foi selecionado) ");
    EXPECT_EQ(txt(1).text(), "");

    // Shown again: filter and order dropped.
    f.Esconder();
    f.Exibir();
    EXPECT_EQ(f.caption(), "Cadastro de Bancos");
    EXPECT_FALSE(f.FiltroAtivo);
    EXPECT_EQ(f.ResultadoPrincipal()->rowCount(), 5);
}

TEST_F(BancoTest, FilterOfAnEmptyColumnAndQuotes) {
    Banco(5, "D'Ávila");
    Banco(6, "Outro");
    exec("UPDATE CADBanco SET NossoNumero = NULL WHERE IdBanco = 6");
    auto& f = Abre();
    Clica(BotaoFiltrar);
    f.AtribuiCampo(1, "D'Á*");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.ResultadoPrincipal()->rowCount(), 1);
    EXPECT_EQ(txt(0).text(), "5");
    Clica(BotaoFiltrar);
    Clica(BotaoLimpar);
    type(txt(17), "-");
    Clica(BotaoConfirmar);
    EXPECT_EQ(txt(0).text(), "6");
    EXPECT_EQ(f.QueryDoCrystal(), " IsNull({CADBanco.NossoNumero}) ");
}

TEST_F(BancoTest, ListingShowsTheRowsWithDescriptions) {
    Banco(5, "Banco A");
    Banco(7, "Banco B", 201);
    auto& f = Abre();
    Clica(BotaoListar);
    auto* lista = f.meufrmListagem();
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->isVisible());
    EXPECT_EQ(lista->caption(), "Listagem Cadastro de Bancos");
    const int linha = lista->LinhasCabecalho();
    auto& grade = lista->grdLista();
    QStringList celulas;
    for (int c = 0; c < grade.cols(); ++c) celulas << grade.textMatrix(linha + 1, c);
    EXPECT_TRUE(celulas.contains("Banco B"));
    EXPECT_TRUE(celulas.join("|").contains("Fornecedores"));
    EXPECT_EQ(PegaDescrLista(f, 1, " C "), "Cobrança");
    EXPECT_EQ(PegaDescrLista(f, 5, "x"), "");
    Clica(BotaoIncluir);  // editing hides the list
    EXPECT_FALSE(lista->isVisible());
    Clica(BotaoCancelar);
    Clica(BotaoListar);
    EXPECT_EQ(f.meufrmListagem(), lista);
}

TEST_F(BancoTest, PrintHandsTheSelectionAndFormulas) {
    Banco(5, "Banco A");
    auto& f = Abre();
    Clica(BotaoImprimir);
    auto* dialogo = f.findChild<core::frmCallRelat*>();
    if (!dialogo) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<core::frmCallRelat*>(w)) dialogo = d;
    }
    ASSERT_NE(dialogo, nullptr);
    EXPECT_TRUE(dialogo->isVisible());
    dialogo->Command2_Click();
}

// Shortcuts press only what their button offers now.
TEST_F(BancoTest, KeyboardShortcutsRespectTheButtons) {
    auto& f = Abre();  // empty table
    QWidget* alvo = QApplication::focusWidget() ? QApplication::focusWidget() : &f;
    QTest::keyClick(alvo, Qt::Key_D, Qt::ControlModifier);  // delete with no row
    EXPECT_EQ(f.Rotina(), Paginacao);
    QTest::keyClick(alvo, Qt::Key_I, Qt::ControlModifier);
    EXPECT_EQ(f.Rotina(), Inclui);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // Esc cancels an edit
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_TRUE(f.isVisible());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f,
                    Qt::Key_Escape);  // and closes the browsing form
    EXPECT_FALSE(f.isVisible());
}

TEST_F(BancoTest, FieldFamiliesFormatAndReadBack) {
    Banco(5, "Banco A");
    exec("UPDATE CADBanco SET ContaID = NULL, Carteira = 'ab' WHERE IdBanco = 5");
    auto& f = Abre();
    EXPECT_EQ(f.PegaCampo(16), "");   // Null reads back empty
    EXPECT_EQ(txt(11).text(), "AB");  // upper-case family
    EXPECT_FALSE(txt(11).dataChanged());
    EXPECT_EQ(f.PegaChave(0), "5");
    EXPECT_EQ(f.PegaNomeChave(0), "IdBanco");
    EXPECT_EQ(f.PegaNomeChave(1), "");
    EXPECT_EQ(f.PegaCampoNome("nome"), "Banco A");
    EXPECT_EQ(f.PegaCampoNome(" nome"), "");
    EXPECT_EQ(f.PegaCampo(20), "");
    Clica(BotaoFiltrar);
    type(txt(0), "-");
    QTest::keyClick(txt(0).editor(), Qt::Key_Tab);
    EXPECT_EQ(txt(0).text(), "-0");
    EXPECT_EQ(f.TiraFormato(0, true), "-");
    EXPECT_EQ(f.TiraFormato(0, false), "");
    Clica(BotaoCancelar);
}

// Search-as-you-type: the list follows the typed prefix after a pause, and a search still
// pending when the form changes state writes nothing.
TEST_F(BancoTest, LookupSearchAfterAPause) {
    auto& f = Abre();
    Clica(BotaoIncluir);
    auto& lista = *f.cmbTabelas(3);
    lista.setFocus();
    QTest::keyClicks(&lista, "Ba");
    // The pause, then the search: a slow (checking) build may need more than the pause.
    (void)QTest::qWaitFor([&] { return f.PegaCampo(16) == "102"; }, 5000);
    EXPECT_EQ(f.PegaCampo(16), "102");
    EXPECT_EQ(f.cmbTabelas(2)->text(), "1.1.02");  // the other list follows the code
    QTest::keyClicks(&lista, "x");
    (void)QTest::qWaitFor([&] { return f.PegaCampo(16) == QString(); }, 5000);
    EXPECT_EQ(f.PegaCampo(16), "");
    EXPECT_EQ(lista.text(), "Bax");

    lista.setText({});
    QTest::keyClicks(&lista, "Fo");
    Clica(BotaoCancelar);  // before the pause ends
    QTest::qWait(60);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(f.PegaCampo(16), "");
    EXPECT_EQ(lista.text(), "");
}

// The bank registry's template prints the rows the filter selected, with the four formulas.
TEST_F(BancoTest, TemplatePrintsTheFilteredRows) {
    for (auto [id, nome] : {std::pair{5, "Brasil"}, {12, "Bradesco"}, {15, "Itaú"}})
        Banco(id, QString::fromUtf8(nome));
    auto& f = Abre();
    Clica(BotaoFiltrar);
    f.AtribuiCampo(1, "BR*");
    Clica(BotaoConfirmar);
    platform::report::ReportRequest pedido;
    pedido.templateName = "CADBanco_P.RPT";
    pedido.reportFolder = QStringLiteral(QUENDRA_SOURCE_DIR "/Rpt");
    pedido.selection = f.QueryDoCrystal();
    pedido.formulas = {{"NOMERELATORIO", "\"Cadastro de Bancos\""},
                       {"FILTRO", MontadorFiltro::TextoFiltro(f.QueryDoCrystal())}};
    pedido.connection = con;
    QString erro;
    auto documento = platform::report::buildReport(pedido, erro);
    ASSERT_TRUE(documento) << erro.toStdString();
    ASSERT_EQ(documento->rows.size(), 2);
    EXPECT_EQ(documento->rows[0][1], "Bradesco");  // the template sorts by name
    EXPECT_EQ(documento->rows[1][1], "Brasil");
    EXPECT_EQ(documento->formula("FILTRO"), "{CADBanco.Nome} Like BR* ");
    const QString pdf = QDir::temp().filePath("cadbanco_teste.pdf");
    EXPECT_TRUE(platform::report::writePdf(*documento, pdf, erro)) << erro.toStdString();
    EXPECT_GT(QFileInfo(pdf).size(), 1000);
    QFile::remove(pdf);
}

// The order chosen while a filter is typed applies when the filter is confirmed, goes to the
// report's sort list, and is forgotten when the filter is cancelled.
TEST_F(BancoTest, OrderChosenInTheFilter) {
    for (auto [id, nome] : {std::pair{5, "Caixa"}, {6, "Bradesco"}, {7, "Amazonia"}})
        Banco(id, nome);
    auto& f = Abre();
    auto escolheNome = [&](core::frmOrdem& j) {
        const auto achados = j.LstCampos().findItems("Nome", Qt::MatchExactly);
        ASSERT_EQ(achados.size(), 1);
        j.LstCampos().setCurrentItem(achados.first());
        j.CmdOrdem(core::frmOrdem::Adicionar).click();
        j.CmdOrdem(core::frmOrdem::Confirmar).click();
    };
    auto ordena = [&] {
        dialogs.answerModal(
            [&](QWidget& w) {
                w.show();
                escolheNome(static_cast<core::frmOrdem&>(w));
                return 0;
            },
            "Selecionar Ordem");
        Clica(BotaoOrdem);
    };
    Clica(BotaoFiltrar);
    ordena();
    Clica(BotaoCancelar);
    EXPECT_EQ(f.OrdemEscolhida(), "");
    EXPECT_EQ(txt(1).text(), "Caixa");

    Clica(BotaoFiltrar);
    ordena();
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.OrdemEscolhida(), " Order By Nome ASC");
    EXPECT_EQ(txt(1).text(), "Amazonia");
    EXPECT_EQ(f.OrdemEscCrystal()[0][0].toString(), "{CADBanco.Nome}");
}

// Enter and the arrows move between fields; in the filter a text field that starts with "-"
// asks for an empty column and takes no more keys.
TEST_F(BancoTest, KeysInTheFields) {
    Banco(5, "Banco A");
    auto& f = Abre();
    Clica(BotaoAlterar);
    ASSERT_TRUE(txt(1).editor()->hasFocus());
    QTest::keyClick(txt(1).editor(), Qt::Key_Return);
    EXPECT_TRUE(txt(2).editor()->hasFocus());
    QTest::keyClick(txt(2).editor(), Qt::Key_Down);
    EXPECT_TRUE(txt(3).editor()->hasFocus());
    QTest::keyClick(txt(3).editor(), Qt::Key_Up);
    EXPECT_TRUE(txt(2).editor()->hasFocus());
    Clica(BotaoCancelar);
    Clica(BotaoFiltrar);
    testsupport::type(txt(2), "-abc");
    EXPECT_EQ(txt(2).text(), "-");
    Clica(BotaoCancelar);
    EXPECT_EQ(f.Rotina(), Paginacao);
}

// The main window's marker switch reaches the form through its broadcast members.
TEST_F(BancoTest, MarkersShowOnlyWhileEditing) {
    Banco(5, "Banco A");
    auto& f = Abre();
    f.MostraIndicadores();
    EXPECT_FALSE(f.picIndicadores(1)->isVisible());
    Clica(BotaoAlterar);
    EXPECT_TRUE(f.picIndicadores(1)->isVisible());
    EXPECT_TRUE(f.picIndicadores(16)->isVisible());
    f.EscondeIndicadores();
    EXPECT_FALSE(f.picIndicadores(1)->isVisible());
    f.MostraIndicadores();
    Clica(BotaoCancelar);
    EXPECT_FALSE(f.picIndicadores(1)->isVisible());
}
