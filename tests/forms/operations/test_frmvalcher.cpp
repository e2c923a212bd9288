// The voucher register as an operator uses it: only vouchers, the species deciding what opens
// and what the billing state says, the sixteen checks, the document number, the copy starting
// its billing and payment afresh, the filter's fixed condition, the descriptions and the
// discounts button.
#include <QTest>

#include "core/modCampos.h"
#include "core/modConversao.h"
#include "forms/operations/ValcherFixture.h"
#include "forms/pattern/FormularioFilho.h"
#include "forms/pattern/MembrosCadastro.h"

using namespace forms;
using namespace testsupport;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

const QString Cartao = QStringLiteral("OPERAÇÃO C/ PAGTO EM CARTÃO");
const QString Obrigatoria = QStringLiteral("A Informação ao lado é Obrigatória.");
const QString Opcional = QStringLiteral("A Informação ao lado é Opcional.");

// The register browses vouchers only, in date order, and describes each code by its lists.
TEST_F(ValcherTest, BrowsesVouchersOnlyInDateOrder) {
    auto& f = Abre();
    EXPECT_EQ(f.caption(), "Cadastro de Vouchers");
    EXPECT_EQ(f.ResultadoPrincipal()->rowCount(), 2);
    EXPECT_EQ(f.TiraFormato(0), "101");  // attended on 5 February, before voucher 100
    EXPECT_EQ(f.cmbTabelas(0)->text(), "Cartão");
    EXPECT_EQ(f.cmbTabelas(6)->text(), "Visa");
    EXPECT_EQ(f.cmbTabelas(1)->text(), "");  // an inactive member is not described
    EXPECT_EQ(f.cmbTabelas(9)->text(), "Bloqueado");
    Clica(BotaoProximo);
    EXPECT_EQ(f.TiraFormato(0), "100");
    EXPECT_EQ(f.cmbTabelas(1)->text(), "12/1");
    EXPECT_EQ(f.cmbTabelas(2)->text(), "Ana Motorista");
    EXPECT_EQ(f.cmbTabelas(4)->text(), "Acme");
    EXPECT_EQ(f.cmbTabelas(10)->text(), "31/01/2026");
    EXPECT_EQ(f.cmbTabelas(11)->text(), "F-001");
    EXPECT_EQ(f.cmbTabelas(13)->text(), "Pago");
}

// The listing's descriptions by index: each reads the code of the row the listing stands on;
// an inactive member and an empty key describe nothing; the fixed lists answer from their code.
TEST_F(ValcherTest, PegaDescrByIndex) {
    auto& f = Abre();
    struct Caso {
        int tabela;
        QVariant chave;
        const char* voucher100;
        const char* voucher101;
    };
    const Caso casos[] = {
        {0, {}, "Faturado", "Cartão"},
        {1, {}, "12/1", ""},
        {2, {}, "Ana Motorista", ""},
        {3, {}, "C-7", ""},
        {4, {}, "Acme", ""},
        {5, {}, "", ""},
        {6, {}, "", "Visa"},
        {7, {}, "Posto Central", "Posto Central"},
        {8, "S", "Sim", "Sim"},
        {9, "F", "Faturado", "Faturado"},
        {10, {}, "31/01/2026", ""},
        {11, {}, "F-001", ""},
        {13, "P", "Pago", "Pago"},
        {14, {}, "05/03/2026", ""},
        {15, {}, "P-001", ""},
        {16, {}, "06/03/2026", ""},
        {17, {}, "", ""},
        {9, "X", "", ""},
    };
    for (int linha : {100, 101}) {
        Clica(BotaoPrimeiro);
        if (f.TiraFormato(0) != QString::number(linha)) Clica(BotaoProximo);
        for (const Caso& c : casos) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(linha).arg(c.tabela).toStdString());
            EXPECT_EQ(f.PegaDescr(c.tabela, c.chave).value_or("?"),
                      linha == 100 ? c.voucher100 : c.voucher101);
        }
    }
}

// The species rules in include and alter: what opens, what is written, what the markers say.
TEST_F(ValcherTest, SpeciesDecideListsValuesAndMarkers) {
    auto& f = Abre();
    showActive(f);
    struct Caso {
        int botao;
        const char* especie;
        bool cliente, operadora, cobranca, motivo;
        const char* situacao;
        QString descricao;
    };
    const Caso casos[] = {
        {BotaoIncluir, "4", true, false, true, false, "L", ""},
        {BotaoIncluir, "1", false, true, false, false, "B", Cartao},
        {BotaoIncluir, "2", false, false, false, false, "B", ""},
        {BotaoAlterar, "4", true, false, true, false, "L", ""},
        {BotaoAlterar, "1", false, true, false, false, "B", Cartao},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.botao).arg(c.especie).toStdString());
        Clica(c.botao);
        if (c.botao == BotaoAlterar) f.AtribuiCampo(frmValcher::TipPagto, 2);  // a change, then
        f.AtribuiCampo(frmValcher::TipPagto, c.especie);
        EXPECT_EQ(Aberta(3), c.cliente);
        EXPECT_EQ(Aberta(4), c.cliente);
        EXPECT_EQ(Aberta(6), c.operadora);
        EXPECT_EQ(Aberta(9), c.cobranca);
        EXPECT_EQ(txt(frmValcher::DescrSituacaoCobranca).isEnabled(), c.motivo);
        EXPECT_EQ(Texto(frmValcher::SituacaoCobranca), c.situacao);
        EXPECT_EQ(Texto(frmValcher::DescrSituacaoCobranca), c.descricao);
        if (!c.cliente) {
            EXPECT_EQ(f.TiraFormato(frmValcher::IdCliente), "");
        }
        if (!c.operadora) {
            EXPECT_EQ(Texto(12), "0");
        }
        EXPECT_EQ(f.picIndicadores(10)->toolTip(), c.cliente ? Obrigatoria : Opcional);
        EXPECT_EQ(f.picIndicadores(12)->toolTip(), c.operadora ? Obrigatoria : Opcional);
        Clica(BotaoCancelar);
    }
    // Species 4 with a state the operator blocks or suspends opens the reason.
    Clica(BotaoIncluir);
    f.AtribuiCampo(frmValcher::SituacaoCobranca, "S");
    EXPECT_TRUE(txt(frmValcher::DescrSituacaoCobranca).isEnabled());
    Clica(BotaoCancelar);
}

// A client billed per cost centre opens and requires the cost centre; a new client empties it.
TEST_F(ValcherTest, CostCentreFollowsTheClient) {
    auto& f = Abre();
    Clica(BotaoIncluir);
    f.AtribuiCampo(frmValcher::IdCliente, 8);
    EXPECT_TRUE(Aberta(frmValcher::ListaCentroCusto));
    EXPECT_EQ(f.picIndicadores(11)->toolTip(), Obrigatoria);
    f.AtribuiCampo(frmValcher::IdCentroCusto, 3);
    EXPECT_EQ(f.cmbTabelas(5)->text(), "Vendas");
    f.AtribuiCampo(frmValcher::IdCliente, 7);
    EXPECT_EQ(f.TiraFormato(frmValcher::IdCentroCusto), "");
    EXPECT_FALSE(Aberta(frmValcher::ListaCentroCusto));
    EXPECT_EQ(f.picIndicadores(11)->toolTip(), Opcional);
    Clica(BotaoCancelar);
}

// Include opens the dates and number, never the states, batches and documents; alter opens
// the payment state and keeps the emission date and number closed.
TEST_F(ValcherTest, IncludeAndAlterOpenTheirFields) {
    auto& f = Abre();
    showActive(f);
    Clica(BotaoIncluir);
    EXPECT_GT(core::ParaDbl(f.TiraFormato(0)), 102);
    EXPECT_EQ(Texto(1), core::DataFmt2(core::DataAtual()));
    EXPECT_TRUE(txt(1).hasFocus());
    for (int i : {1, 2, 3, 4, 14}) EXPECT_TRUE(txt(i).isEnabled()) << i;
    EXPECT_FALSE(Aberta(13));
    for (int i : {0, 18, 19, 21, 22, 23}) EXPECT_FALSE(txt(i).isEnabled()) << i;
    EXPECT_EQ(Texto(15), "N");
    EXPECT_EQ(Texto(20), "S");
    EXPECT_EQ(Texto(24), "1");
    Clica(BotaoCancelar);
    Clica(BotaoAlterar);
    EXPECT_FALSE(txt(1).isEnabled());
    EXPECT_FALSE(txt(2).isEnabled());
    EXPECT_TRUE(Aberta(13));
    EXPECT_TRUE(txt(3).hasFocus());
    Clica(BotaoCancelar);
}

// A new voucher filled validly; each case spoils one value and is refused with its message.
TEST_F(ValcherTest, ConfirmChecksInOrder) {
    auto& f = Abre();
    showActive(f);
    struct Caso {
        int campo;
        QVariant valor;
        const char* mensagem;
    };
    const Caso casos[] = {
        {0, 0, "O conteúdo do campo ID deve ser maior ou igual a 1 !"},
        {1, "", "A digitação do campo Emissão é obrigatória !"},
        {2, "", "A digitação do campo Nro. Doc. é obrigatória !"},
        {2, "V100", "Documento já Cadastrado."},
        {4, "", "A digitação do campo Dt. Atendimento é obrigatória !"},
        {8, 0, "O conteúdo do campo Documento/Espécie de Pagamento deve ser maior ou igual a 1 !"},
        {8, 3,
         "A informação contida no campo Documento/Espécie de Pagamento não existe na lista !"},
        {9, 6, "A informação contida no campo Documento/Associado não existe na lista !"},
        {10, "", "O conteúdo do campo Documento/Contrato deve ser maior ou igual a 1 !"},
        {10, 8, "O conteúdo do campo Documento/Centro/Custo deve ser maior ou igual a 1 !"},
        {13, 99, "A informação contida no campo Documento/Colaborador não existe na lista !"},
        {14, "", "O conteúdo do campo Documento/Valor deve ser maior ou igual a 0,01 !"},
        {14, "1000000000000",
         "O conteúdo do campo Documento/Valor deve ser menor ou igual a 999999999999,99 !"},
        {15, "", "A digitação do campo Documento/Calculado ? é obrigatória !"},
        {16, "X",
         "A informação contida no campo Cobrança/Situação de Cobrança não existe na "
         "lista !"},
        {20, "", "A digitação do campo Pagamento/Situação Pagamento é obrigatória !"},
        {24, 0, "O conteúdo do campo Tipo Operação deve ser maior ou igual a 1 !"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        Clica(BotaoIncluir);
        f.AtribuiCampo(2, "NOVO");
        f.AtribuiCampo(4, "01/03/2026");
        f.AtribuiCampo(10, 7);
        f.AtribuiCampo(14, "12,50");
        f.AtribuiCampo(c.campo, c.valor);
        dialogs.answerMessage(MsgAnswer::Ok, QString::fromUtf8(c.mensagem));
        Clica(BotaoConfirmar);
        EXPECT_EQ(f.Rotina(), Inclui);
        Clica(BotaoCancelar);
    }
    // Species 1 needs its credit operator; species 2 checks neither client nor operator.
    Clica(BotaoIncluir);
    f.AtribuiCampo(2, "NOVO");
    f.AtribuiCampo(4, "01/03/2026");
    f.AtribuiCampo(14, "12,50");
    f.AtribuiCampo(8, 1);
    dialogs.answerMessage(
        MsgAnswer::Ok,
        "O conteúdo do campo Documento/Operadora de Crédito deve ser maior ou igual a 1 !");
    Clica(BotaoConfirmar);
    f.AtribuiCampo(8, 2);
    Clica(BotaoConfirmar);
    EXPECT_EQ(Valor("SELECT TipPagto FROM CADOperacao WHERE NumDocto = 'NOVO'").toInt(), 2);
    EXPECT_EQ(Valor("SELECT TipOperacao FROM CADOperacao WHERE NumDocto = 'NOVO'").toInt(), 1);
    EXPECT_EQ(Valor("SELECT SituacaoCobranca FROM CADOperacao WHERE NumDocto = 'NOVO'"), "B");
    if (f.Rotina() != Paginacao) Clica(BotaoCancelar);
}

// A saved include starts the next one at once with a new key; Cancel shows the voucher saved.
TEST_F(ValcherTest, IncludeRepeatsUntilCancel) {
    auto& f = Abre();
    showActive(f);
    Clica(BotaoIncluir);
    const QString chave = f.TiraFormato(0);
    f.AtribuiCampo(2, "NOVO");
    f.AtribuiCampo(4, "01/03/2026");
    f.AtribuiCampo(10, 7);
    f.AtribuiCampo(14, "12,50");
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Inclui);
    EXPECT_NE(f.TiraFormato(0), chave);
    EXPECT_EQ(f.TiraFormato(2), "");
    Clica(BotaoCancelar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(f.TiraFormato(0), chave);
    EXPECT_EQ(f.TiraFormato(2), "NOVO");
    EXPECT_EQ(Valor("SELECT IdCliente FROM CADOperacao WHERE NumDocto = 'NOVO'").toInt(), 7);
}

// A copy starts the billing and payment afresh: states from the species, reasons, batches and
// documents empty; the rest of the voucher is copied. A repeated number is asked about.
TEST_F(ValcherTest, CopyStartsBillingAndPaymentAfresh) {
    auto& f = Abre();
    showActive(f);
    struct Caso {
        int id;
        const char* cobranca;
        QString motivo;
    };
    for (const Caso& c : {Caso{100, "L", ""}, Caso{101, "B", Cartao}}) {
        SCOPED_TRACE(c.id);
        Clica(BotaoPrimeiro);
        if (f.TiraFormato(0) != QString::number(c.id)) Clica(BotaoProximo);
        const QString especie = Texto(8), passageiro = Texto(5), valor = Texto(14);
        Clica(BotaoCopiar);
        EXPECT_EQ(Texto(15), "N");
        EXPECT_EQ(Texto(16), c.cobranca);
        EXPECT_EQ(Texto(17), c.motivo);
        EXPECT_EQ(Texto(20), "S");
        for (int i : {18, 19, 22, 23}) EXPECT_EQ(f.TiraFormato(i), "") << i;
        EXPECT_EQ(Texto(21), "");
        EXPECT_EQ(Texto(8), especie);
        EXPECT_EQ(Texto(5), passageiro);
        EXPECT_EQ(Texto(14), valor);
        Clica(BotaoCancelar);
    }
}

// The document number: refused on include, asked about on copy and on an alter that changes
// it; No keeps the state, Yes saves.
TEST_F(ValcherTest, RepeatedDocumentNumber) {
    auto& f = Abre();
    showActive(f);
    const QString pergunta = QStringLiteral(
        "Já existe um outro registro no banco de dados com esta chave ! (Nro. Doc. = 'V100')\r\n"
        "Você deseja prosseguir ?");
    Clica(BotaoUltimo);  // voucher 100
    Clica(BotaoAlterar);
    f.AtribuiCampo(3, "QRU1");
    Clica(BotaoConfirmar);  // the number unchanged: no question
    EXPECT_EQ(f.Rotina(), Paginacao);
    Clica(BotaoAlterar);
    f.AtribuiCampo(2, "V101");
    dialogs.answerMessage(MsgAnswer::No, QString(pergunta).replace("V100", "V101"));
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Altera);
    Clica(BotaoCancelar);
    // A copy keeps the number: the question; Yes saves the second voucher with it.
    Clica(BotaoCopiar);
    dialogs.answerMessage(MsgAnswer::Yes, pergunta);
    Clica(BotaoConfirmar);
    EXPECT_EQ(f.Rotina(), Paginacao);
    EXPECT_EQ(Valor("SELECT Count(*) FROM CADOperacao WHERE NumDocto = 'V100'").toInt(), 2);
}

// The filter keeps to vouchers in its query and in the report's selection; the operator's
// conditions come first.
TEST_F(ValcherTest, FilterKeepsTheFixedCondition) {
    auto& f = Abre();
    struct Caso {
        int campo;
        QVariant valor;
        const char* sql;
        const char* formula;
        int linhas;
    };
    const Caso casos[] = {
        {-1, {}, " Where TipOperacao = 1 ", "{CADOperacao.TipOperacao} = 1", 2},
        {2, "CART*", "NumDocto Like 'CART%' And TipOperacao = 1",
         "{CADOperacao.NumDocto} Like \"CART*\"", 0},
        {8, 1, "TipPagto = 1 And TipOperacao = 1", "{CADOperacao.TipPagto} = 1", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        Clica(BotaoFiltrar);
        Clica(BotaoLimpar);
        if (c.campo >= 0) f.AtribuiCampo(c.campo, c.valor);
        const QString sql = f.CriaQuery();
        EXPECT_TRUE(sql.contains(c.sql)) << sql.toStdString();
        EXPECT_TRUE(sql.endsWith(" Order By DataOperacao, DataEmissao")) << sql.toStdString();
        Clica(BotaoConfirmar);
        EXPECT_EQ(f.ResultadoPrincipal()->rowCount(), c.linhas);
        EXPECT_TRUE(f.SelecaoRelatorio().contains(c.formula)) << f.SelecaoRelatorio().toStdString();
        EXPECT_TRUE(f.SelecaoRelatorio().contains("{CADOperacao.TipOperacao} = 1"));
    }
}

// The batch list searched by a date lists the batches from that date; text that is no date
// lists the earliest.
TEST_F(ValcherTest, BatchListSearchedByDate) {
    auto& f = Abre();
    showActive(f);
    Clica(BotaoFiltrar);
    auto& lista = *f.cmbTabelas(10);
    for (auto [digitado, primeiro, linhas] :
         {std::tuple{"01/02/2026", "28/02/2026", 1}, std::tuple{"abc", "31/01/2026", 2}}) {
        SCOPED_TRACE(digitado);
        lista.setFocus();
        lista.setText({});
        QTest::keyClicks(&lista, digitado);
        EsperaBusca();
        ASSERT_EQ(lista.listCount(), linhas);
        EXPECT_EQ(lista.list(0), primeiro);
    }
    Clica(BotaoCancelar);
}

// "Descontos" opens the registered discounts window for the voucher on screen, while browsing.
class Descontos : public FormularioFilho {
public:
    void Exibir(FormularioCadastro& chamador) override {
        chave = chamador.PegaChave(0).value_or(QString());
        ++vezes;
        visivel = true;
    }
    void Esconder() override { visivel = false; }
    bool Visivel() const override { return visivel; }
    void Foca() override {}
    static inline QString chave;
    static inline int vezes = 0;
    bool visivel = false;
};

TEST_F(ValcherTest, DiscountsButtonOpensTheRegisteredChild) {
    RegistraFilho(QStringLiteral("frmCADOperacaoDesconto"),
                  [](FormularioPadrao&) { return std::make_unique<Descontos>(); });
    auto& f = Abre();
    Descontos::vezes = 0;
    ASSERT_TRUE(f.cmdBotoesFixos(0)->isVisibleTo(&f));
    EXPECT_EQ(f.cmdBotoesFixos(0)->caption(), "Descontos");
    f.cmdBotoesFixos_Click(0);
    EXPECT_EQ(Descontos::chave, "101");
    Clica(BotaoProximo);  // an open window follows the voucher
    EXPECT_EQ(Descontos::chave, "100");
    Clica(BotaoIncluir);
    EXPECT_FALSE(f.cmdBotoesFixos(0)->isVisibleTo(&f));
    Clica(BotaoCancelar);
    RegistraFilho(QStringLiteral("frmCADOperacaoDesconto"), nullptr);
}

}  // namespace
