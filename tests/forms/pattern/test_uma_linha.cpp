// A child keyed by its caller's key alone keeps one row per calling row: include is offered only
// while the caller's row has none, and the database's key has the last word. The older edition
// may also do without the paging keys.
#include <QTest>

#include "forms/pattern/Construtores.h"
#include "support/FormularioFixture.h"

using namespace forms;
using namespace testsupport;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

DefinicaoFormulario DefinicaoNota() {
    DefinicaoFormulario d =
        UmaLinhaDoChamador(DefinicaoRegistro("Nota", "frmNota", "Nota", 29, 6000, 3000), "IdPai");
    d.EdicaoAntiga = true;
    d.TeclasPagina = false;
    d.PainelCampos = {0, 0, 5500, 800};
    d.Campos << Em(CampoOculto(Faixa(CampoInteiro("IdPai", "Pai", 7), 1, 9999999)),
                   {-5640, 50, 720})
             << Em(CampoTexto("Texto", "Texto", Familia::Carac, 30), {1200, 50, 3000});
    return d;
}

class Pai : public FormularioCadastro {
public:
    std::optional<QString> PegaChave(int Index) override { return Index == 0 ? chave : QString(); }
    QString chave;
};

class UmaLinhaTest : public FormularioTest<> {
protected:
    void SetUp() override {
        FormularioTest::SetUp();
        exec("CREATE TABLE Nota (IdPai INTEGER NOT NULL PRIMARY KEY, Texto VARCHAR(30))");
        exec("INSERT INTO Nota VALUES (7, 'sete')");
    }
    FormularioPadrao& AbrePara(const QString& chave, DefinicaoFormulario d = DefinicaoNota()) {
        pai.chave = chave;
        auto& f = Abre<FormularioPadrao>(std::make_unique<FormularioPadrao>(std::move(d)));
        f.Exibir(&pai);
        return f;
    }
    Pai pai;
};

}  // namespace

TEST_F(UmaLinhaTest, IncludeIsOfferedOnlyWhileTheCallersRowHasNone) {
    struct Caso {
        const char* chave;
        QList<int> botoes;
    };
    const Caso casos[] = {
        {"7", {BotaoAlterar, BotaoExcluir, BotaoSair}},
        {"8", {BotaoIncluir, BotaoSair}},
        {"", {BotaoSair}},  // no calling row: nothing to add to
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.chave);
        AbrePara(QString::fromLatin1(c.chave));
        EXPECT_EQ(Oferecidos(*form), c.botoes);
    }

    // The row added takes the caller's key; include is then withdrawn.
    auto& f = AbrePara("8");
    Clica(BotaoIncluir);
    EXPECT_EQ(Oferecidos(*form), (QList<int>{BotaoConfirmar, BotaoCancelar}));
    retype(txt(1), "oito");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT Texto FROM Nota WHERE IdPai = 8").toString(), "oito");
    EXPECT_EQ(Oferecidos(*form), (QList<int>{BotaoAlterar, BotaoExcluir, BotaoSair}));

    // Deleting it offers include again.
    Clica(BotaoExcluir);
    Clica(BotaoConfirmar);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM Nota WHERE IdPai = 8").toInt(), 0);
    EXPECT_EQ(Oferecidos(*form), (QList<int>{BotaoIncluir, BotaoSair}));
}

// Another workstation gave the caller its row meanwhile: the key check refuses the second one
// and keeps what was typed.
TEST_F(UmaLinhaTest, RowAddedMeanwhileIsNotAddedTwice) {
    auto& f = AbrePara("9");
    Clica(BotaoIncluir);
    retype(txt(1), "minha");
    exec("INSERT INTO Nota VALUES (9, 'outra')");
    dialogs.answerMessage(MsgAnswer::Ok,
                          "Já existe um outro registro no banco de dados com esta chave ! "
                          "(Pai = 9)");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Inclui);
    EXPECT_EQ(txt(1).text(), "minha");
    EXPECT_EQ(Valor("SELECT Texto FROM Nota WHERE IdPai = 9").toString(), "outra");
}

// Page Up/Down move through the rows in the older edition unless it does without them.
TEST_F(UmaLinhaTest, OlderEditionWithoutPagingKeysIgnoresThem) {
    exec("INSERT INTO Nota VALUES (8, 'oito')");
    for (bool teclas : {true, false}) {
        SCOPED_TRACE(teclas);
        DefinicaoFormulario d = DefinicaoNota();
        d.ColunasLigacao.clear();
        d.UmaLinhaPorChamador = false;
        d.estrategia = EstrategiaChave::Digitada;
        d.TeclasPagina = teclas;
        d.Botoes = {BotaoPrimeiro, BotaoAnterior, BotaoProximo, BotaoUltimo};
        d.OrdemPadrao = QStringLiteral("IdPai");
        auto& f = Abre<FormularioPadrao>(std::make_unique<FormularioPadrao>(std::move(d)));
        ASSERT_EQ(f.PegaChave(0), "7");
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &f,
                        Qt::Key_PageDown);
        EXPECT_EQ(f.PegaChave(0), teclas ? "8" : "7");
    }
}

TEST(UmaLinhaDefinicaoTest, ValidaRefusesWhatCannotHold) {
    struct Caso {
        const char* descricao;
        std::function<void(DefinicaoFormulario&)> estraga;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"no link", [](auto& d) { d.ColunasLigacao.clear(); },
         "Formulário frmNota, uma linha por chamador: sem ligação ao chamador"},
        {"key beyond the link",
         [](auto& d) {
             d.ColunasChave = QStringList{"IdPai", "Texto"};
         },
         "Formulário frmNota, uma linha por chamador: a chave tem o campo 1 (Texto) além da "
         "ligação"},
        {"paging keys dropped by the newer edition", [](auto& d) { d.EdicaoAntiga = false; },
         "Formulário frmNota, teclado: só a edição antiga dispensa as teclas de página"},
    };
    ASSERT_EQ(DefinicaoNota().Valida(), "");
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        DefinicaoFormulario d = DefinicaoNota();
        c.estraga(d);
        EXPECT_EQ(d.Valida(), QString::fromUtf8(c.mensagem));
    }
}
