// A million amounts summed as they are read from the database: as the currency type (each
// column value converted, the sum checked for overflow) beside the same amounts kept as raw
// 64-bit integers of ten-thousandths. The currency must cost no more than half as much again.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "RatioReporter.h"
#include "platform/db/Connection.h"
#include "platform/db/Resultset.h"
#include "platform/db/TransactionScope.h"
#include "regional/Currency.h"

using namespace platform::db;
using regional::Currency;

namespace {

constexpr int kRows = 1'000'000;

Connection criaBanco(const QString& arquivo) {
    Connection con;
    con.open(arquivo);
    con.execute("CREATE TABLE Lancamento (Id INTEGER PRIMARY KEY, Valor MONEY, Unidades INTEGER)");
    TransactionScope carga(con);
    // Amounts with cents, from 0,00 to 9.999,99; Unidades holds the same in ten-thousandths.
    con.execute(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                               "WHERE i < %1) INSERT INTO Lancamento SELECT i, "
                               "((i * 7919) %% 1000000) / 100.0, ((i * 7919) %% 1000000) * 100 "
                               "FROM n")
                    .arg(kRows)
                    .replace("%%", "%"));
    carga.commit();
    return con;
}

Connection& banco() {
    static QTemporaryDir pasta;
    static Connection con = criaBanco(pasta.filePath("moeda.db"));
    return con;
}

void SomaMoeda(benchmark::State& state) {
    for (auto _ : state) {
        auto rs = banco().openResultset("SELECT Valor FROM Lancamento");
        Currency soma;
        for (; !rs->isEof(); rs->moveNext()) soma += Currency::fromVariant(rs->value(0));
        benchmark::DoNotOptimize(soma);
        state.counters["total"] = double(soma.raw());
    }
}

void SomaInteiros(benchmark::State& state) {
    for (auto _ : state) {
        auto rs = banco().openResultset("SELECT Unidades FROM Lancamento");
        qint64 soma = 0;
        for (; !rs->isEof(); rs->moveNext()) soma += rs->value(0).toLongLong();
        benchmark::DoNotOptimize(soma);
        state.counters["total"] = double(soma);
    }
}

BENCHMARK(SomaInteiros)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(SomaMoeda)->Unit(benchmark::kMillisecond)->MinTime(2);

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    banco();
    RatioReporter reporter({RatioReporter::Razao{"SomaMoeda", "SomaInteiros", 1.5}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
