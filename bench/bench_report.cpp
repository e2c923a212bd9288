// A 10,000-row tabular report (no template: every column of the table) read from the database,
// laid out and written to a PDF file; the time per report and the rows per second.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include "platform/db/Connection.h"
#include "platform/db/TransactionScope.h"
#include "platform/report/Report.h"

using namespace platform::report;

namespace {

constexpr int kRows = 10'000;

struct Fixture {
    QTemporaryDir dir;
    platform::db::Connection con;
    Fixture() {
        con.open(dir.filePath("bench.db"));
        con.execute(
            "CREATE TABLE CADCooperado (Codigo INTEGER PRIMARY KEY, Nome TEXT, "
            "Placa TEXT, Admissao DATE, Saldo REAL)");
        platform::db::TransactionScope transacao(con);
        con.execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) "
            "INSERT INTO CADCooperado SELECT i, 'Cooperado ' || i, 'ABC-' || (1000 + i), "
            "'2026-01-01', i * 1.25 FROM n");
        transacao.commit();
    }
};

void BM_ReportToPdf(benchmark::State& state) {
    static Fixture fixture;
    ReportRequest request;
    request.templateName = "CADCooperado_P.RPT";
    request.reportFolder = fixture.dir.path();
    request.connection = fixture.con;
    request.formulas = {{"EMPRESA", "\"Cooperativa\""},
                        {"SISTEMA", "\"Quendra\""},
                        {"FILTRO", "\"\""},
                        {"NOMERELATORIO", "\"Cooperados\""}};
    const QString pdf = fixture.dir.filePath("bench.pdf");
    qint64 pages = 0;
    for (auto _ : state) {
        QString error;
        auto doc = buildReport(request, error);
        if (!doc || doc->rows.size() != kRows || !writePdf(*doc, pdf, error)) {
            state.SkipWithError(error.toUtf8().constData());
            break;
        }
        pages = doc->pages.size();
    }
    state.counters["rows/s"] =
        benchmark::Counter(double(kRows) * state.iterations(), benchmark::Counter::kIsRate);
    state.counters["pages"] = double(pages);
}
BENCHMARK(BM_ReportToPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    // Fonts and the PDF writer need a GUI application, but no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
