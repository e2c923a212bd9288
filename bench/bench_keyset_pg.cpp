// The keyset on a PostgreSQL server against raw libpq: opening a keyset over a million rows
// and moving to the last one beside a raw scan of the keys, and 100,000 updates through the
// keyset in one transaction beside raw reads-then-updates by key, the work a keyset does for
// each row. The server is QUENDRA_TEST_PG's, or a throw-away local cluster.
#include <benchmark/benchmark.h>
#include <libpq-fe.h>

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>

#include "RatioReporter.h"
#include "platform/db/Connection.h"
#include "platform/db/Resultset.h"

using namespace platform::db;

namespace {

constexpr int kUpdates = 100'000;

struct Server {
    QTemporaryDir dir;
    QByteArray admin;  // libpq connection string of the maintenance database
    QByteArray bench;  // of the benchmark's database
    QString connectString;
    bool ownCluster = false;

    Server() {
        admin = qgetenv("QUENDRA_TEST_PG");
        if (admin.isEmpty()) {
            QProcess start;
            start.start(QStringLiteral(QUENDRA_SOURCE_DIR "/scripts/pg-cluster.sh"),
                        {QStringLiteral("start"), dir.filePath(QStringLiteral("pg"))});
            start.waitForFinished(120000);
            admin = start.readAllStandardOutput().trimmed();
            ownCluster = true;
        }
        run(admin, "DROP DATABASE IF EXISTS quendra_bench WITH (FORCE)");
        run(admin, "CREATE DATABASE quendra_bench");
        bench = QByteArray(admin).replace("dbname=postgres", "dbname=quendra_bench");
        QString host, port, user;
        for (const QByteArray& part : admin.split(' ')) {
            if (part.startsWith("host=")) host = QString::fromUtf8(part.mid(5));
            if (part.startsWith("port=")) port = QString::fromUtf8(part.mid(5));
            if (part.startsWith("user=")) user = QString::fromUtf8(part.mid(5));
        }
        connectString = QStringLiteral("SERVER=postgresql://%1:%2;DATABASE=quendra_bench;UID=%3")
                            .arg(host, port, user);
        Connection con;
        con.open(connectString);
        con.prepareNewDatabase();  // the collation the table is declared with
        con.execute(
            "CREATE TABLE Grande (Id INTEGER NOT NULL PRIMARY KEY, Nome VARCHAR(40) COLLATE ci, "
            "Valor DECIMAL(12,2), Data DATE, Situacao VARCHAR(1) COLLATE ci)");
        con.close();
        run(bench,
            "INSERT INTO Grande SELECT i, 'Cooperado ' || i, i * 1.25, '2026-01-01', 'A' "
            "FROM generate_series(1, 1000000) i");
        run(bench, "VACUUM ANALYZE Grande");
    }
    ~Server() {
        if (ownCluster)
            QProcess::execute(QStringLiteral(QUENDRA_SOURCE_DIR "/scripts/pg-cluster.sh"),
                              {QStringLiteral("stop"), dir.filePath(QStringLiteral("pg"))});
        else
            run(admin, "DROP DATABASE IF EXISTS quendra_bench WITH (FORCE)");
    }
    static void run(const QByteArray& info, const char* sql) {
        PGconn* conn = PQconnectdb(info.constData());
        PQclear(PQexec(conn, sql));
        PQfinish(conn);
    }
};

Server& server() {
    static Server instance;
    return instance;
}

// Each update run starts from a table without the dead rows of the runs before.
void tidy() { Server::run(server().bench, "VACUUM Grande"); }

void RawKeyScan(benchmark::State& state) {
    PGconn* raw = PQconnectdb(server().bench.constData());
    for (auto _ : state) {
        PGresult* res =
            PQexecParams(raw, "SELECT Id FROM Grande", 0, nullptr, nullptr, nullptr, nullptr, 0);
        qint64 sum = 0;
        for (int r = 0, n = PQntuples(res); r < n; ++r) sum += atoll(PQgetvalue(res, r, 0));
        PQclear(res);
        benchmark::DoNotOptimize(sum);
    }
    PQfinish(raw);
}

void KeysetOpen(benchmark::State& state) {
    Connection con;
    con.open(server().connectString);
    for (auto _ : state) {
        auto rs = con.openResultset("SELECT * FROM Grande", CursorType::Keyset,
                                    LockType::OptimisticValues);
        if (!rs) {
            state.SkipWithError("open failed");
            break;
        }
        benchmark::DoNotOptimize(rs->value(1));
        rs->moveLast();
        benchmark::DoNotOptimize(rs->value(1));
    }
}

void RawReadUpdates(benchmark::State& state) {
    PGconn* raw = PQconnectdb(server().bench.constData());
    PQclear(PQprepare(raw, "ler", "SELECT * FROM Grande WHERE Id = $1", 1, nullptr));
    PQclear(PQprepare(raw, "gravar", "UPDATE Grande SET Valor = $1 WHERE Id = $2", 2, nullptr));
    double value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tidy();
        state.ResumeTiming();
        PQclear(PQexec(raw, "BEGIN"));
        qint64 bytes = 0;
        for (int id = 1; id <= kUpdates; ++id) {
            const QByteArray key = QByteArray::number(id);
            const QByteArray novo = QByteArray::number(++value);
            const char* readArgs[] = {key.constData()};
            PGresult* row = PQexecPrepared(raw, "ler", 1, readArgs, nullptr, nullptr, 0);
            for (int c = 0; c < PQnfields(row); ++c) bytes += PQgetlength(row, 0, c);
            PQclear(row);
            const char* writeArgs[] = {novo.constData(), key.constData()};
            PQclear(PQexecPrepared(raw, "gravar", 2, writeArgs, nullptr, nullptr, 0));
        }
        PQclear(PQexec(raw, "COMMIT"));
        benchmark::DoNotOptimize(bytes);
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
    PQfinish(raw);
}

void KeysetUpdates(benchmark::State& state) {
    Connection con;
    con.open(server().connectString);
    double value = 0;
    for (auto _ : state) {
        state.PauseTiming();
        tidy();
        state.ResumeTiming();
        con.beginTrans();
        auto rs = con.openResultset("SELECT * FROM Grande WHERE Id <= 100000 ORDER BY Id",
                                    CursorType::Keyset, LockType::OptimisticValues);
        for (int i = 0; rs && i < kUpdates && !rs->isEof(); ++i) {
            rs->edit();
            rs->setValue("Valor", ++value);
            if (!rs->update()) state.SkipWithError("update failed");
            rs->moveNext();
        }
        con.commitTrans();
    }
    state.SetItemsProcessed(state.iterations() * kUpdates);
}

BENCHMARK(RawKeyScan)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(KeysetOpen)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(RawReadUpdates)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(KeysetUpdates)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    server();
    RatioReporter reporter(
        {{"KeysetOpen", "RawKeyScan", 1.5}, {"KeysetUpdates", "RawReadUpdates", 1.5}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
