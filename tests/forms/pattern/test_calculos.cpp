// What the engine writes and opens by itself while a row is edited: the fields each operation
// opens, values computed from another field, the fields a copy starts afresh, and look-ups
// searched by a date.
#include <QTest>

#include "forms/pattern/Construtores.h"
#include "forms/pattern/FormularioPadrao.h"
#include "forms/pattern/SqlTabela.h"
#include "support/FormularioFixture.h"

using namespace forms;
using namespace testsupport;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

const QString Cartao = QStringLiteral("PAGO EM CARTÃO");

// A ride: its kind decides its state and reason; a batch chosen by its date; a note typed only
// when altering, a date typed only when including or copying.
DefinicaoFormulario DefinicaoViagens() {
    DefinicaoFormulario d = DefinicaoRegistro("Viagens", "frmViagens", "Viagem", 29, 9000, 5000);
    d.ColunasChave = {QStringLiteral("IdViagem")};
    d.estrategia = EstrategiaChave::MaiorMaisUm;
    d.Botoes << BotaoCopiar;
    d.SubRotinas[BotaoCopiar] = 7;
    d.PainelCampos = {0, 0, 8500, 2600};
    d.Campos << Faixa(Em(CampoInteiro("IdViagem", "ID", 6), {1800, 50, 900}), 1, 999999);
    Campo emissao = Em(CampoTexto("Emissao", "Emissão", Familia::Data, 10), {1800, 380, 1200});
    emissao.PadraoHoje = true;
    d.Campos << AbertoEm(emissao, AbreInclusao | AbreCopia);
    Campo especie = Em(CampoInteiro("Especie", "Espécie", 3), {1800, 710, 600});
    especie.Padrao = QStringLiteral("4");
    d.Campos << especie;
    Campo estado = Em(CampoTexto("Estado", "Estado", Familia::CaracMai, 1), {1800, 1040, 300});
    estado.Padrao = QStringLiteral("L");
    d.Campos << ReiniciaNaCopia(estado);
    d.Campos << ReiniciaNaCopia(
        Em(CampoTexto("Motivo", "Motivo", Familia::CaracMai, 40), {1800, 1370, 4000}));
    d.Campos << ReiniciaNaCopia(
        SoSePreenchido(Em(CampoInteiro("Lote", "Lote", 6), {1800, 1700, 900})));
    d.Campos << AbertoEm(Em(CampoTexto("Obs", "Obs", Familia::Carac, 20), {1800, 2030, 3000}),
                         AbreAlteracao);
    d.Consultas << Em(PorData(ConsultaTabela("Lote", "Lote", "IdLote", "DataLote", true, 0)),
                      {2800, 1700, 2000});
    d.Calculados << Calculo("Especie", "Estado", {{QStringLiteral("1"), QStringLiteral("B")}},
                            QStringLiteral("L"))
                 << Calculo("Especie", "Motivo", {{QStringLiteral("1"), Cartao}}, QString())
                 << Calculo("Estado", "Motivo", {{QStringLiteral("1"), Cartao}}, QString(),
                            "Especie");
    return d;
}

class Viagens : public FormularioPadrao {
public:
    Viagens() : FormularioPadrao(DefinicaoViagens()) {}
};

class CalculosTest : public FormularioTest<Viagens> {
protected:
    enum { Id, Emissao, Especie, Estado, Motivo, Lote, Obs };

    void SetUp() override {
        FormularioTest::SetUp();
        exec(
            "CREATE TABLE Viagem (IdViagem INTEGER PRIMARY KEY, Emissao DATE, Especie INTEGER, "
            "Estado VARCHAR(1), Motivo VARCHAR(40), Lote INTEGER, Obs VARCHAR(20))");
        exec("CREATE TABLE Lote (IdLote INTEGER PRIMARY KEY, DataLote DATE)");
        exec(
            "INSERT INTO Lote VALUES (1, '2026-01-05'), (2, '2026-03-09'), (3, '2026-03-10'), "
            "(4, '2026-04-01'), (5, NULL)");
        exec(
            "INSERT INTO Viagem VALUES (1, '2026-02-01', 1, 'F', 'FATURADA', 3, 'nota'), "
            "(2, '2026-02-02', 4, 'C', NULL, 2, NULL)");
    }
    Viagens& Abre() { return FormularioTest::Abre<Viagens>(); }
    QString Texto(int i) { return form->txtCampos(i)->text(); }
};

// Include and copy open what a new row takes, alter what a stored row may change; a field the
// operation does not open stays closed whatever the rights.
TEST_F(CalculosTest, EachOperationOpensItsFields) {
    Abre();
    struct Caso {
        int botao;
        bool emissao, obs;
    };
    for (const Caso& c : {Caso{BotaoIncluir, true, false}, Caso{BotaoCopiar, true, false},
                          Caso{BotaoAlterar, false, true}}) {
        SCOPED_TRACE(c.botao);
        Clica(c.botao);
        EXPECT_EQ(txt(Emissao).isEnabled(), c.emissao);
        EXPECT_EQ(txt(Obs).isEnabled(), c.obs);
        EXPECT_TRUE(txt(Especie).isEnabled());
        Clica(BotaoCancelar);
    }
}

// In include, copy and alter a change of the kind writes the state and the reason; the state's
// own change writes the reason from the kind. Browsing and filtering compute nothing.
TEST_F(CalculosTest, ComputedValuesFollowTheirFieldWhileEditing) {
    auto& f = Abre();
    showActive(f);
    struct Caso {
        int botao;
        const char* especie;
        const char* estado;
        QString motivo;
    };
    const Caso casos[] = {
        {BotaoIncluir, "1", "B", Cartao}, {BotaoIncluir, "2", "L", ""},
        {BotaoAlterar, "1", "B", Cartao}, {BotaoAlterar, "4", "L", ""},
        {BotaoCopiar, "1", "B", Cartao},  {BotaoFiltrar, "1", "", ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.botao).arg(c.especie).toStdString());
        Clica(c.botao);
        if (c.botao == BotaoFiltrar) Clica(BotaoLimpar);
        retype(txt(Especie), c.especie);
        tabOut(txt(Especie));
        EXPECT_EQ(Texto(Estado), c.estado);
        EXPECT_EQ(Texto(Motivo), c.motivo);
        if (c.botao != BotaoFiltrar) {
            f.AtribuiCampo(Estado, "X");  // the state's change: the reason from the kind
            EXPECT_EQ(Texto(Motivo), c.motivo);
        }
        Clica(BotaoCancelar);
    }
    // The stored row shows what it holds.
    Clica(BotaoPrimeiro);
    EXPECT_EQ(Texto(Estado), "F");
    EXPECT_EQ(Texto(Motivo), "FATURADA");
}

// A copy keeps the row's own values but starts its state, reason and batch as an include would,
// the state and reason computed from the kind it keeps; the saved copy holds them.
TEST_F(CalculosTest, CopyStartsTheResetFieldsAfresh) {
    auto& f = Abre();
    struct Caso {
        int linha;
        const char* estado;
        QString motivo;
    };
    for (const Caso& c : {Caso{1, "B", Cartao}, Caso{2, "L", ""}}) {
        SCOPED_TRACE(c.linha);
        Clica(BotaoPrimeiro);
        if (c.linha == 2) Clica(BotaoProximo);
        ASSERT_EQ(f.TiraFormato(Id), QString::number(c.linha));
        const QString especie = Texto(Especie), emissao = Texto(Emissao), obs = Texto(Obs);
        Clica(BotaoCopiar);
        EXPECT_EQ(Texto(Estado), c.estado);
        EXPECT_EQ(Texto(Motivo), c.motivo);
        EXPECT_EQ(f.TiraFormato(Lote), "");
        EXPECT_EQ(Texto(Especie), especie);
        EXPECT_EQ(Texto(Emissao), emissao);
        EXPECT_EQ(Texto(Obs), obs);
        f.AtribuiCampo(Id, 10 + c.linha);
        Clica(BotaoConfirmar);
        ASSERT_EQ(f.Rotina(), Paginacao);
        EXPECT_EQ(Valor("SELECT Estado FROM Viagem WHERE IdViagem = ?", {10 + c.linha}), c.estado);
        EXPECT_TRUE(Valor("SELECT Lote FROM Viagem WHERE IdViagem = ?", {10 + c.linha}).isNull());
    }
}

// A date typed into a date look-up lists the rows dated on or after it, earliest first; text that
// is no date lists the earliest dated rows, and reaches no statement.
TEST_F(CalculosTest, DateLookupListsRowsFromTheDateTyped) {
    auto& f = Abre();
    showActive(f);
    Clica(BotaoIncluir);
    auto& lista = *f.cmbTabelas(0);
    struct Caso {
        const char* digitado;
        QStringList datas;
        const char* campo;
    };
    const Caso casos[] = {
        {"10/03/2026", {"01/04/2026", "10/03/2026"}, "3"},
        {"09/03/2026", {"01/04/2026", "09/03/2026", "10/03/2026"}, "2"},
        {"02/04/2026", {}, ""},
        {"x'; --", {"01/04/2026", "05/01/2026", "09/03/2026", "10/03/2026"}, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.digitado);
        lista.setFocus();
        lista.setText({});
        QTest::keyClicks(&lista, c.digitado);
        EsperaBusca();
        QStringList datas;
        for (int n = 0; n < lista.listCount(); ++n) datas << lista.list(n);
        datas.sort();
        EXPECT_EQ(datas, c.datas);
        EXPECT_EQ(f.TiraFormato(Lote), c.campo);
    }
    Clica(BotaoCancelar);
}

TEST(BuscaDataTest, TheDateIsBoundAndTextThatIsNoDateSetsNoCondition) {
    Consulta q = PorData(ConsultaTabela("Lote", "Lote", "IdLote", "DataLote", true, 0));
    const Comando data = SqlTabela::Busca(q, "10/03/2026", {});
    EXPECT_TRUE(data.Sql.contains("DataLote >= ?")) << data.Sql.toStdString();
    ASSERT_EQ(data.Parametros.size(), 1);
    EXPECT_EQ(data.Parametros[0].toDate(), QDate(2026, 3, 10));
    const Comando texto = SqlTabela::Busca(q, "abc", {});
    EXPECT_TRUE(texto.Sql.contains("DataLote Is Not Null")) << texto.Sql.toStdString();
    EXPECT_FALSE(texto.Sql.contains("abc"));
    EXPECT_TRUE(texto.Parametros.isEmpty());
    EXPECT_TRUE(texto.Sql.endsWith("Order By DataLote"));
}

// What the computed values, the copy's resets, the operations' openings and the date search
// name must hold together.
TEST(CalculosDefinicaoTest, ValidaRefusesWhatCannotHold) {
    ASSERT_EQ(DefinicaoViagens().Valida(), "");
    struct Caso {
        const char* descricao;
        std::function<void(DefinicaoFormulario&)> estraga;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"unknown column", [](auto& d) { d.Calculados << Calculo("Especie", "Situacao", {}, "L"); },
         "Formulário frmViagens, valor calculado 3: não há campo na coluna Situacao"},
        {"writes itself", [](auto& d) { d.Calculados << Calculo("Estado", "Estado", {}, "L"); },
         "Formulário frmViagens, valor calculado 3: o campo escreve a si mesmo"},
        {"writes the key", [](auto& d) { d.Calculados << Calculo("Especie", "IdViagem", {}, "1"); },
         "Formulário frmViagens, valor calculado 3: escreve na chave"},
        {"mask of a text", [](auto& d) { d.Calculados << Formatado("Estado", "Motivo", "0000"); },
         "Formulário frmViagens, valor calculado 3: máscara de um campo que não é número"},
        {"copy resets the key", [](auto& d) { d.Campos[0].CopiaReinicia = true; },
         "Formulário frmViagens, campo 0 (IdViagem): a cópia não reinicia a chave"},
        {"required, never opened on include",
         [](auto& d) { d.Campos[6] = Obrigatorio(d.Campos[6]); },
         "Formulário frmViagens, campo 6 (Obs): obrigatório, fechado na inclusão e sem valor "
         "inicial"},
        {"date search on a fixed list",
         [](auto& d) { d.Consultas << PorData(ConsultaFixa("Estado", "L=Livre", 1)); },
         "Formulário frmViagens, consulta 1: busca por data numa lista sem busca"},
        {"date and number search", [](auto& d) { d.Consultas[0] = PorNumero(d.Consultas[0]); },
         "Formulário frmViagens, consulta 0: busca por data e por número"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.descricao);
        DefinicaoFormulario d = DefinicaoViagens();
        c.estraga(d);
        EXPECT_EQ(d.Valida().toStdString(), c.mensagem);
    }
}

}  // namespace
