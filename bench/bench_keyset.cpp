// Keyset result sets against the engine's own minimum: opening a keyset over a million rows
// (keys read, first and last row fetched) beside a raw scan of the keys alone, with the memory
// the open set holds per row, for whole-number keys and for text keys; and 100,000
// single-row updates through the keyset beside the same raw UPDATEs, each in one transaction,
// and beside raw reads-then-updates, the work a keyset does for each row it moves to.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include "RatioReporter.h"
#include "platform/db/Connection.h"
#include "platform/db/Resultset.h"
#include "platform/db/TransactionScope.h"

using namespace platform::db;

namespace {

constexpr int kRows = 1'000'000;
constexpr int kUpdates = 100'000;

const char* kCreate =
    "CREATE TABLE Grande (Id INTEGER NOT NULL PRIMARY KEY, Nome VARCHAR(40) COLLATE ci, "
    "Valor DECIMAL(12,2), Data DATE, Situacao CHAR(1) COLLATE ci)";

// The counter form's case: a million names as the key.
const char* kCreateText =
    "CREATE TABLE Nomes (Nome VARCHAR(40) COLLATE ci NOT NULL PRIMARY KEY, Id INTEGER)";

// Bytes the heap holds now, mapped blocks included.
double heapBytes() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd);
}

struct Database {
    QTemporaryDir dir;
    QString path;
    Database() {
        path = dir.filePath("bench.db");
        Connection con;
        con.open(path);  // registers the collation the table is declared with
        con.execute(kCreate);
        TransactionScope transacao(con);
        con.execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000000) "
            "INSERT INTO Grande SELECT i, 'Cooperado ' || i, i * 1.25, '2026-01-01', 'A' FROM n");
        con.execute(kCreateText);
        con.execute("INSERT INTO Nomes SELECT Nome, Id FROM Grande");
        transacao.commit();
    }
};

Database& db() {
    static Database instance;
    return instance;
}

sqlite3* rawOpen() {
    sqlite3* raw = nullptr;
    sqlite3_open(db().path.toUtf8().constData(), &raw);
    return raw;
}

// Both update runs start from an emptied write-ahead log, so neither pays for the other's.
void checkpoint(sqlite3* raw) {
    sqlite3_wal_checkpoint_v2(raw, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
}

void openKeyset(benchmark::State& state, const char* sql) {
    Connection con;
    con.open(db().path);
    double held = 0;
    for (auto _ : state) {
        const double before = heapBytes();
        auto rs = con.openResultset(sql, CursorType::Keyset, LockType::OptimisticValues);
        benchmark::DoNotOptimize(rs->value(1));
        rs->moveLast();
        benchmark::DoNotOptimize(rs->value(1));
        held = heapBytes() - before;
    }
    state.counters["bytes/row"] = held / kRows;
}

void KeysetOpen(benchmark::State& state) { openKeyset(state, "SELECT * FROM Grande"); }
void KeysetOpenTextKey(benchmark::State& state) { openKeyset(state, "SELECT * FROM Nomes"); }

void RawKeyScan(benchmark::State& state) {
    sqlite3* raw = rawOpen();
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(raw, "SELECT Id FROM Grande", -1, &stmt, nullptr);
        qint64 sum = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) sum += sqlite3_column_int64(stmt, 0);
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(sum);
    }
    sqlite3_close(raw);
}

void KeysetUpdates(benchmark::State& state) {
    Connection con;
    con.open(db().path);
    sqlite3* raw = rawOpen();
    double value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        checkpoint(raw);
        state.ResumeTiming();
        TransactionScope transacao(con);
        auto rs = con.openResultset("SELECT * FROM Grande WHERE Id <= 100000", CursorType::Keyset,
                                    LockType::OptimisticValues);
        for (int i = 0; i < kUpdates && !rs->isEof(); ++i) {
            rs->edit();
            rs->setValue("Valor", ++value);
            if (!rs->update()) state.SkipWithError("update failed");
            rs->moveNext();
        }
        transacao.commit();
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
    sqlite3_close(raw);
}

void RawUpdates(benchmark::State& state) {
    sqlite3* raw = rawOpen();
    double value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        checkpoint(raw);
        state.ResumeTiming();
        sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(raw, "UPDATE Grande SET Valor = ? WHERE Id = ?", -1, &stmt, nullptr);
        for (int id = 1; id <= kUpdates; ++id) {
            sqlite3_bind_double(stmt, 1, ++value);
            sqlite3_bind_int64(stmt, 2, id);
            sqlite3_step(stmt);
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
    sqlite3_close(raw);
}

// What a keyset cannot avoid: reading each row it moves to, then updating it by key.
void RawReadUpdates(benchmark::State& state) {
    sqlite3* raw = rawOpen();
    double value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        checkpoint(raw);
        state.ResumeTiming();
        sqlite3_exec(raw, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* read = nullptr;
        sqlite3_stmt* write = nullptr;
        sqlite3_prepare_v2(raw, "SELECT * FROM Grande WHERE Id = ?", -1, &read, nullptr);
        sqlite3_prepare_v2(raw, "UPDATE Grande SET Valor = ? WHERE Id = ?", -1, &write, nullptr);
        qint64 bytes = 0;
        for (int id = 1; id <= kUpdates; ++id) {
            sqlite3_bind_int64(read, 1, id);
            if (sqlite3_step(read) == SQLITE_ROW)
                for (int c = 0; c < sqlite3_column_count(read); ++c)
                    bytes +=
                        sqlite3_column_bytes(read, c) + (sqlite3_column_text(read, c) != nullptr);
            sqlite3_reset(read);
            sqlite3_bind_double(write, 1, ++value);
            sqlite3_bind_int64(write, 2, id);
            sqlite3_step(write);
            sqlite3_reset(write);
        }
        benchmark::DoNotOptimize(bytes);
        sqlite3_finalize(read);
        sqlite3_finalize(write);
        sqlite3_exec(raw, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
    sqlite3_close(raw);
}

BENCHMARK(RawKeyScan)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(KeysetOpen)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(KeysetOpenTextKey)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(RawUpdates)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(RawReadUpdates)->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK(KeysetUpdates)->Unit(benchmark::kMillisecond)->Iterations(8);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    db();
    RatioReporter reporter({{"KeysetOpen", "RawKeyScan", 1.5},
                            {"KeysetUpdates", "RawUpdates", 2.0},
                            {"KeysetUpdates", "RawReadUpdates", 2.0}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
