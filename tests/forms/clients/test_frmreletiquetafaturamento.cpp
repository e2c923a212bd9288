// The billing address labels: the period up to the end date's last second, the client chosen by
// its key, only issued documents, and the query handed to the report output dialog that the
// template prints.
#include "core/frmCallRelat.h"
#include "forms/clients/frmRELEtiquetaFaturamento.h"
#include "platform/report/Report.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DatePicker.h"
#include "support/ExecutorGravador.h"
#include "support/FormularioFixture.h"

using namespace forms;
using namespace testsupport;
namespace MsgAnswer = platform::ui::MsgAnswer;

namespace {

class EtiquetaTest : public FormularioTest<> {
protected:
    void SetUp() override {
        FormularioTest::SetUp();
        anterior = core::DefineObjRelatorio(&executor);
        // Two clients of one name, each with its billing address.
        exec(
            "INSERT INTO CADCliente (IdCliente, Nome, RazaoSocial) VALUES (41, 'A', "
            "'Transportes D''Ávila'), (42, 'B', 'Transportes D''Ávila'), (43, 'C', 'Zeta')");
        exec(
            "INSERT INTO CADCobranca (IdCliente, IdEndereco, Endereco, Contato) VALUES "
            "(41, 2, 'Rua Dois', 'Rui'), (41, 1, 'Rua Um', 'Ana'), (42, 1, 'Av. Beta', NULL)");
        exec(
            "INSERT INTO DOCCobranca (IdDocCobranca, NumDocumento, DataEmissao, IdCliente, "
            "Situacao) VALUES "
            "(1, '00000004', {ts '2024-03-31 15:00:00'}, 41, 'E'), "
            "(2, '00000002', {d '2024-03-01'}, 42, 'E'), "
            "(3, '00000003', {d '2024-03-10'}, 41, 'X'), "
            "(4, '00000001', {d '2024-02-29'}, 41, 'E'), "
            "(5, '00000005', {d '2024-04-01'}, 43, 'E'), "
            "(6, '00000006', {d '2024-03-15'}, 43, 'E')");
    }
    void TearDown() override {
        delete dialogo.data();
        core::DefineObjRelatorio(anterior);
        FormularioTest::TearDown();
    }

    // Runs the labels' query: the clients and billing addresses, in the order printed.
    QStringList Etiquetas(const QString& sql) {
        auto rs = con.openResultset(sql, platform::db::CursorType::ForwardOnly,
                                    platform::db::LockType::ReadOnly);
        EXPECT_TRUE(rs) << sql.toStdString();
        QStringList linhas;
        for (; rs && !rs->isEof(); rs->moveNext())
            linhas << rs->value(QStringLiteral("IDCLI")).toString() + QLatin1Char(' ') +
                          rs->value(QStringLiteral("Ende")).toString();
        return linhas;
    }
    // The rights of the user, loaded as at login.
    void Entra() {
        core::Direitos = {core::Direito{}};
        core::CacheDireitos = {};
        ASSERT_TRUE(core::LoadDireitos(core::IDUsuario, Sistema));
    }
    core::frmCallRelat* Relatorio() { return dialogo ? dialogo->Relatorio() : nullptr; }

    ExecutorGravador executor;
    core::ExecutorRelatorio* anterior = nullptr;
    QPointer<frmRELEtiquetaFaturamento> dialogo;
};

}  // namespace

// The period includes a document stamped later on its end date; only issued documents, in
// number order, each with its client's first billing address.
TEST_F(EtiquetaTest, QuerySelectsThePeriodAndTheClientByKey) {
    struct Caso {
        const char* nome;
        std::optional<qint64> cliente;
        QStringList etiquetas;
    };
    const Caso casos[] = {
        {"every client", std::nullopt, {"42 Av. Beta", "41 Rua Um", "43 "}},
        {"one of two clients of one name", 41, {"41 Rua Um"}},
        {"the other one", 42, {"42 Av. Beta"}},
        {"no client chosen", 0, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString sql = frmRELEtiquetaFaturamento::QueryEtiquetas(
            QDate(2024, 3, 1), QDate(2024, 3, 31), c.cliente);
        EXPECT_EQ(Etiquetas(sql), c.etiquetas);
    }
}

// The dialog as the operator uses it: dates, "Definir Cliente" and the list, "Processar"
// handing the template and the query to the report output dialog; the template prints it.
TEST_F(EtiquetaTest, ProcessHandsTheQueryToTheReport) {
    Entra();
    dialogo = new frmRELEtiquetaFaturamento();
    dialogo->setDeleteOnUnload(false);
    dialogo->Exibir();
    ASSERT_TRUE(dialogo->isVisible());
    EXPECT_TRUE(dialogo->caption().endsWith("-Etiqueta Faturamento"));
    EXPECT_EQ(dialogo->DtIni->value(), QDate::currentDate());
    EXPECT_FALSE(dialogo->cmbCliente->isEnabled());
    ASSERT_EQ(dialogo->cmbCliente->count(), 3);
    EXPECT_EQ(dialogo->cmbCliente->listIndex(), -1);

    dialogo->DtIni->setValue(QDate(2024, 3, 1));
    dialogo->DtFim->setValue(QDate(2024, 3, 31));
    dialogo->chkCliente->click();
    EXPECT_TRUE(dialogo->cmbCliente->isEnabled());
    dialogo->cmbCliente->setListIndex(1);  // the second of the two names
    dialogo->cmdProcessar->click();
    ASSERT_TRUE(Relatorio() && Relatorio()->isVisible());
    ASSERT_TRUE(Relatorio()->Command1_Click());
    ASSERT_EQ(executor.chamadas.size(), 1);
    const core::ChamadaRelatorio& chamada = executor.chamadas.first();
    EXPECT_TRUE(chamada.NomeRelatorio.endsWith("EtiquetaFaturamento.RPT"));
    EXPECT_EQ(chamada.Selecao, "");
    ASSERT_TRUE(chamada.SQLQuery);
    const QString nome = Etiquetas(*chamada.SQLQuery).value(0);
    EXPECT_TRUE(nome == "41 Rua Um" || nome == "42 Av. Beta") << nome.toStdString();
    EXPECT_EQ(Etiquetas(*chamada.SQLQuery).size(), 1);

    // Unchecked: the list keeps its entry, closed, and the run covers every client.
    dialogo->chkCliente->click();
    EXPECT_FALSE(dialogo->cmbCliente->isEnabled());
    EXPECT_EQ(dialogo->cmbCliente->listIndex(), 1);
    dialogo->cmdProcessar->click();
    ASSERT_TRUE(Relatorio()->Command1_Click());
    const QString todas = *executor.chamadas.last().SQLQuery;
    EXPECT_EQ(Etiquetas(todas).size(), 3);

    platform::report::ReportRequest pedido;
    pedido.templateName = QStringLiteral("EtiquetaFaturamento.RPT");
    pedido.reportFolder = QStringLiteral(QUENDRA_SOURCE_DIR "/Rpt");
    pedido.sqlText = todas;
    pedido.connection = con;
    QString erro;
    auto documento = platform::report::buildReport(pedido, erro);
    ASSERT_TRUE(documento) << erro.toStdString();
    EXPECT_EQ(documento->rows.size(), 3);

    dialogo->cmdCancelar->click();
    EXPECT_FALSE(dialogo->isVisible());
}

// Without the routine's right the dialog says so and reads nothing.
TEST_F(EtiquetaTest, RefusedWithoutTheRight) {
    Restringe(frmRELEtiquetaFaturamento::IDRotina, 1, {});
    Entra();
    dialogo = new frmRELEtiquetaFaturamento();
    dialogo->setDeleteOnUnload(false);
    dialogs.answerMessage(MsgAnswer::Ok, "Usuário não têm direitos para acessar este formulário.");
    dialogo->Exibir();
    EXPECT_FALSE(dialogo->isVisible());
    EXPECT_EQ(dialogo->cmbCliente->count(), 0);
}
