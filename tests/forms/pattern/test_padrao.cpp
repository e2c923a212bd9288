// The engine on a form of its own: a child form whose rows belong to the calling form's row,
// with its key as the highest + 1 within the parent, and an optional number column.
#include <QTest>

#include "core/modDireitos.h"
#include "forms/pattern/CondicaoFixa.h"
#include "forms/pattern/FormularioPadrao.h"
#include "platform/db/Resultset.h"
#include "platform/report/SelectionFormula.h"
#include "support/CoreFixture.h"
#include "support/FormDriver.h"

using namespace forms;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

Campo Numero(const char* coluna, const char* rotulo, double esquerda, double topo) {
    Campo c;
    c.Coluna = coluna;
    c.Titulo = QString(rotulo) + ":";
    c.Rotulo = rotulo;
    c.familia = Familia::Inteiro;
    c.Tamanho = 5;
    c.MascaraEdicao = "#####";
    c.MascaraExibicao = "####0";
    c.TamanhoNumero = 5;
    c.PosCampo = {esquerda, topo, 600};
    return c;
}

DefinicaoFormulario DefinicaoItens() {
    DefinicaoFormulario d;
    d.NomeForm = "Itens";
    d.NomeObjeto = "frmItens";
    d.Tabela = "Item";
    d.IDRotina = 29;
    d.Altura = 4000;
    d.Largura = 8000;
    d.PainelCampos = {0, 0, 7000, 2000};
    d.CamposChave = {0, 1};
    d.CamposLigacao = {0};
    d.estrategia = EstrategiaChave::MaiorMaisUm;
    d.Campos << Numero("IdPai", "Pai", 1500, 50) << Numero("IdItem", "Item", 1500, 400)
             << Numero("Qtd", "Quantidade", 1500, 750);
    d.Campos[1].Faixa = std::make_pair(1.0, 99999.0);
    Campo nome;
    nome.Coluna = "Descricao";
    nome.Titulo = "Descrição:";
    nome.Rotulo = "Descrição";
    nome.Obrigatorio = true;
    nome.PosCampo = {1500, 1100, 3000};
    d.Campos << nome;
    return d;
}

class Pai : public FormularioCadastro {
public:
    platform::db::Resultset* ResultadoPrincipal() override { return nullptr; }
    std::optional<QString> PegaChave(int Index) override {
        return Index == 0 ? std::optional<QString>(chave) : std::optional<QString>(QString());
    }
    QString chave = "7";
};

class Itens : public FormularioPadrao {
public:
    explicit Itens(DefinicaoFormulario d = DefinicaoItens()) : FormularioPadrao(std::move(d)) {}
    QString consultaFiltro;  // replaces the filter's query when set

    QString CriaQuery() override {
        const QString q = FormularioPadrao::CriaQuery();
        return consultaFiltro.isEmpty() ? q : consultaFiltro;
    }
};

class PadraoTest : public testsupport::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        exec(
            "CREATE TABLE Item (IdPai INTEGER NOT NULL, IdItem INTEGER NOT NULL, Qtd INTEGER, "
            "Descricao VARCHAR(30), PRIMARY KEY (IdPai, IdItem))");
        exec("INSERT INTO Item VALUES (7, 1, 5, 'um'), (7, 2, NULL, 'dois'), (8, 9, 1, 'outro')");
        exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (1, 'ana', 'Ana')");
        exec("INSERT INTO GrupoxUsuario VALUES (1, 1, '2099-12-31')");
        core::IDUsuario = 1;
        core::Direitos = {core::Direito{}};
        core::CacheDireitos = {};
        ASSERT_TRUE(core::LoadDireitos(1, 30));
        form = std::make_unique<Itens>();
        form->setDeleteOnUnload(false);
    }
    void TearDown() override {
        form.reset();
        testsupport::flushDeferredDeletes();
        CoreTest::TearDown();
    }
    QVariant Valor(const QString& sql) {
        auto rs = con.openResultset(sql, platform::db::CursorType::ForwardOnly,
                                    platform::db::LockType::ReadOnly, 0, {});
        return rs && !rs->isEof() ? rs->value(0) : QVariant();
    }
    // How Item's Qtd is stored, kind and value. Only the embedded engine's columns can hold
    // a number as text; on the server the kind is always the column's.
    QString Guardado(int id) {
        if (!testsupport::onServer())
            return Valor(QStringLiteral("SELECT typeof(Qtd) || ':' || COALESCE(Qtd, '') FROM Item "
                                        "WHERE IdItem = %1")
                             .arg(id))
                .toString()
                .replace(QLatin1String("null:"), QLatin1String("null"));
        const QVariant v = Valor(QStringLiteral("SELECT Qtd FROM Item WHERE IdItem = %1").arg(id));
        return v.isNull() ? QStringLiteral("null") : QStringLiteral("integer:") + v.toString();
    }
    platform::ui::TextBox& txt(int i) { return *form->txtCampos(i); }

    Pai pai;
    std::unique_ptr<Itens> form;
};

}  // namespace

TEST_F(PadraoTest, ChildShowsTheCallersRowsAndTakesItsKey) {
    form->Exibir(&pai);
    EXPECT_EQ(form->ResultadoPrincipal()->rowCount(), 2);
    form->cmdBotoes_Click(BotaoIncluir);
    EXPECT_EQ(txt(0).text(), "7");
    EXPECT_FALSE(txt(0).isEnabled());  // the caller's key is never typed
    EXPECT_EQ(txt(1).text(), "3");     // highest + 1 within the caller's rows
    form->AtribuiCampo(3, "três");
    form->cmdBotoes_Click(BotaoConfirmar);
    EXPECT_EQ(Valor("SELECT Descricao FROM Item WHERE IdPai = 7 AND IdItem = 3").toString(),
              "três");
}

// A number the operator typed as 0 is written as 0; a number left empty stays Null.
TEST_F(PadraoTest, ZeroTypedIsKeptAndEmptyIsNull) {
    form->Exibir(&pai);
    testsupport::showActive(*form);
    form->cmdBotoes_Click(BotaoIncluir);
    testsupport::type(txt(2), "0");
    testsupport::tabOut(txt(2));
    form->AtribuiCampo(3, "zero");
    form->cmdBotoes_Click(BotaoConfirmar);
    EXPECT_EQ(Guardado(3), "integer:0");

    form->cmdBotoes_Click(BotaoIncluir);
    form->AtribuiCampo(3, "vazio");
    form->cmdBotoes_Click(BotaoConfirmar);
    EXPECT_EQ(Guardado(4), "null");

    // Altering another field leaves a stored 0 alone, even after the field was visited.
    form->cmdBotoes_Click(BotaoPrimeiro);
    while (form->PegaCampo(1) != "3") form->cmdBotoes_Click(BotaoProximo);
    form->cmdBotoes_Click(BotaoAlterar);
    txt(2).setFocus();
    testsupport::tabOut(txt(2));
    form->AtribuiCampo(3, "zero alterado");
    form->cmdBotoes_Click(BotaoConfirmar);
    EXPECT_EQ(Guardado(3), "integer:0");
}

// A key taken by another workstation between the proposal and the confirm is taken again.
TEST_F(PadraoTest, HighestPlusOneIsRetakenAtConfirm) {
    form->Exibir(&pai);
    form->cmdBotoes_Click(BotaoIncluir);
    ASSERT_EQ(txt(1).text(), "3");
    otherConnection().execute("INSERT INTO Item VALUES (7, 3, 1, 'deles')");
    form->AtribuiCampo(3, "meu");
    form->cmdBotoes_Click(BotaoConfirmar);
    EXPECT_EQ(form->Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT Descricao FROM Item WHERE IdPai = 7 AND IdItem = 4").toString(), "meu");
    EXPECT_EQ(Valor("SELECT Descricao FROM Item WHERE IdPai = 7 AND IdItem = 3").toString(),
              "deles");
}

// A query the database refuses leaves the form hidden and usable: nothing crashes and the next
// showing opens the rows again.
TEST_F(PadraoTest, FailedQueriesLeaveTheFormUsable) {
    form->Exibir(&pai);
    form->cmdBotoes_Click(BotaoFiltrar);
    form->consultaFiltro = "Select * From TabelaQueNaoExiste";
    dialogs.answerMessage(MsgAnswer::Ok);
    form->cmdBotoes_Click(BotaoConfirmar);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(form->Rotina(), Paginacao);
    EXPECT_EQ(form->ResultadoPrincipal(), nullptr);
    for (int b :
         {BotaoPrimeiro, BotaoProximo, BotaoCancelar, BotaoExcluir, BotaoAlterar, BotaoConfirmar})
        form->cmdBotoes_Click(b);
    form->LerTela();
    EXPECT_EQ(form->Rotina(), Paginacao);

    form->consultaFiltro.clear();
    exec("ALTER TABLE Item RENAME TO ItemVelho");
    dialogs.answerMessage(MsgAnswer::Ok);
    form->Exibir(&pai);
    EXPECT_FALSE(form->isVisible());
    exec("ALTER TABLE ItemVelho RENAME TO Item");
    form->Exibir(&pai);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->ResultadoPrincipal()->rowCount(), 2);
}

// Notifications: a cancelled "Antes" stops the step and its "Pos"; a listener may change the
// action of a click.
TEST_F(PadraoTest, NotificationsCancelAndRedirect) {
    form->Exibir(&pai);
    QList<Evento> vistos;
    form->DefineOuvinte([&](Evento e, QVariantList& a, bool& cancela) {
        vistos << e;
        if (e == Evento::AntesIncluir) cancela = true;
        if (e == Evento::AntescmdBotoesClick && a[0].toInt() == BotaoExcluir) a[0] = BotaoUltimo;
    });
    form->cmdBotoes_Click(BotaoIncluir);
    EXPECT_EQ(form->Rotina(), Paginacao);
    EXPECT_TRUE(form->cmdBotoes(BotaoConfirmar)->isEnabled());  // the toolbar already switched
    EXPECT_TRUE(vistos.contains(Evento::AntesIncluir));
    EXPECT_FALSE(vistos.contains(Evento::PosIncluir));
    EXPECT_EQ(form->caption(), "Itens");
    form->cmdBotoes_Click(BotaoCancelar);
    form->cmdBotoes_Click(BotaoExcluir);  // turned into "last"
    EXPECT_EQ(form->Rotina(), Paginacao);
    EXPECT_EQ(form->PegaCampo(1), "2");
}

// The highest + 1 that cannot be read proposes nothing: its error is shown and the include
// stops, the form hidden as after any failed query, and nothing is written.
TEST_F(PadraoTest, HighestPlusOneThatFailsStopsTheInclude) {
    form->Exibir(&pai);
    exec("ALTER TABLE Item RENAME TO ItemVelho");
    dialogs.answerMessage(MsgAnswer::Ok);
    form->cmdBotoes_Click(BotaoIncluir);
    EXPECT_EQ(dialogs.shown().size(), 1u);
    EXPECT_EQ(form->Rotina(), Paginacao);
    EXPECT_FALSE(form->isVisible());
    EXPECT_NE(txt(1).text(), "1");
    exec("ALTER TABLE ItemVelho RENAME TO Item");
    EXPECT_EQ(Valor("SELECT Count(*) FROM Item").toInt(), 3);
}

// C++ listeners read and change the arguments by name: the calling form of Exibir, the field
// and key of a key press (a key changed there is what the field receives).
TEST_F(PadraoTest, TypedListenerReadsAndChangesArguments) {
    core::FormularioCadastro* chamador = nullptr;
    int campo = -1;
    form->DefineOuvinteTipado([&](ArgumentosEvento& a, bool&) {
        if (a.Qual() == Evento::AntesExibir) chamador = a.Chamador();
        if (a.Qual() == Evento::AntestxtCamposKeypress && a.Tecla() == 'x') {
            campo = a.Index();
            a.DefineTecla('y');
        }
    });
    form->Exibir(&pai);
    EXPECT_EQ(chamador, &pai);
    testsupport::showActive(*form);
    form->cmdBotoes_Click(BotaoIncluir);
    testsupport::type(txt(3), "x");
    EXPECT_EQ(campo, 3);
    EXPECT_EQ(txt(3).text(), "y");
    form->cmdBotoes_Click(BotaoCancelar);
}

// The fixed condition's formula selects what its SQL selects; what has no formula is refused.
TEST(CondicaoFixa, FormulaOfTheCondition) {
    const std::pair<const char*, const char*> casos[] = {
        {"TipOperacao = 1", "{T.TipOperacao} = 1"},
        {" IDCliente Is Not NULL", "Not IsNull({T.IDCliente})"},
        {"Sufixo = 1 And Situacao = 'A'", "{T.Sufixo} = 1 And {T.Situacao} = \"A\""},
        {"(Nome Is Null Or Nome <> 'D''Ávila \"x\"') And T.Valor >= 2.5",
         "(IsNull({T.Nome}) Or {T.Nome} <> \"D'Ávila \"\"x\"\"\") And {T.Valor} >= 2.5"},
        {"Not Qtd != 0", "Not {T.Qtd} <> 0"},
    };
    for (auto [sql, formula] : casos) {
        SCOPED_TRACE(sql);
        const auto f = FormulaDaCondicao(QString::fromUtf8(sql), "T");
        ASSERT_TRUE(f);
        EXPECT_EQ(f->toStdString(), formula);
        EXPECT_TRUE(platform::report::translateSelection(*f).ok);
    }
    for (const char* sql : {"", "Len(Nome) > 3", "Nome Like 'A%'", "Id In (1, 2)", "(A = 1",
                            "A = 1)", "A Is 3", "A = 1; Delete From T", "A = 'aberto"}) {
        EXPECT_FALSE(FormulaDaCondicao(QString::fromUtf8(sql), "T")) << sql;
    }
    DefinicaoFormulario d = DefinicaoItens();
    d.QueryExtra = "Len(Descricao) > 3";
    EXPECT_TRUE(d.Valida().contains("condição fixa")) << d.Valida().toStdString();
}

// The fixed condition holds in the opening query, in every filter and in what printing selects,
// beside the caller's link (which printing keeps even before a filter).
TEST_F(PadraoTest, FixedConditionInEveryQueryAndInThePrintedSelection) {
    DefinicaoFormulario d = DefinicaoItens();
    d.QueryExtra = " Qtd Is Not Null";
    EXPECT_EQ(d.Valida(&con), "");
    form = std::make_unique<Itens>(d);
    form->setDeleteOnUnload(false);
    auto linhas = [&](const QString& selecao) {
        const auto condicao = platform::report::translateSelection(selecao);
        EXPECT_TRUE(condicao.ok) << condicao.error.toStdString();
        return Valor("SELECT COUNT(*) FROM Item WHERE " + condicao.condition).toInt();
    };

    form->Exibir(&pai);
    EXPECT_EQ(form->ResultadoPrincipal()->rowCount(), 1);  // (7, 2) has no Qtd
    EXPECT_EQ(form->SelecaoRelatorio(), "({Item.IdPai} = 7) and (Not IsNull({Item.Qtd}))");
    EXPECT_EQ(linhas(form->SelecaoRelatorio()), 1);

    form->cmdBotoes_Click(BotaoFiltrar);
    form->AtribuiCampo(3, "*");
    form->cmdBotoes_Click(BotaoConfirmar);
    EXPECT_EQ(form->ResultadoPrincipal()->rowCount(), 1);
    EXPECT_EQ(form->QueryDoCrystal(), "{Item.IdPai} = 7 And {Item.Descricao} Like \"*\" ");
    EXPECT_EQ(form->Filtros(0, 0), "7");
    EXPECT_EQ(linhas(form->SelecaoRelatorio()), 1);

    // Showing the form again drops the filter's formula, not the link or the fixed condition.
    pai.chave = "8";
    form->Exibir(&pai);
    EXPECT_EQ(form->QueryDoCrystal(), "");
    EXPECT_EQ(form->SelecaoRelatorio(), "({Item.IdPai} = 8) and (Not IsNull({Item.Qtd}))");

    d.QueryExtra = "Quantidade = 1";
    EXPECT_TRUE(d.Valida(&con).contains("não aceita")) << d.Valida(&con).toStdString();
}
