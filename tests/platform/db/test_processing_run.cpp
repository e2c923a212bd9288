#include <QStringList>
#include <stdexcept>

#include "platform/db/ProcessingRun.h"
#include "platform/db/TransactionScope.h"
#include "support/DatabaseFixture.h"

using namespace platform::db;

namespace {

class RunTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        exec("CREATE TABLE Lote (Id INTEGER PRIMARY KEY, Valor MONEY)");
        exec("INSERT INTO Lote VALUES (1, 10.5), (2, 20.25)");
        antes = rows();
    }

    QString rows() {
        auto rs = con.openResultset("SELECT Id, Valor FROM Lote ORDER BY Id");
        QStringList linhas;
        for (; rs && !rs->isEof(); rs->moveNext())
            linhas << rs->value(0).toString() + '=' + rs->value(1).toString();
        return linhas.join(';');
    }

    bool insert(int id) { return con.execute("INSERT INTO Lote VALUES (?, ?)", {id, id * 1.5}); }

    QString antes;
};

}  // namespace

TEST_F(RunTest, ScopeRollsBackUnlessCommitted) {
    {
        TransactionScope t(con);
        ASSERT_TRUE(t.active());
        ASSERT_TRUE(insert(10));
    }
    EXPECT_EQ(rows(), antes);
    EXPECT_EQ(con.transactionDepth(), 0);

    EXPECT_THROW(
        {
            TransactionScope t(con);
            insert(11);
            throw std::runtime_error("falhou");
        },
        std::runtime_error);
    EXPECT_EQ(rows(), antes);

    {
        TransactionScope t(con);
        ASSERT_TRUE(insert(12));
        EXPECT_TRUE(t.commit());
        EXPECT_FALSE(t.active());
    }
    EXPECT_EQ(rows(), antes + ";12=18");
}

TEST_F(RunTest, NestedScopesCountAsTheConnectionDoes) {
    {
        TransactionScope externo(con);
        {
            TransactionScope interno(con);
            ASSERT_TRUE(insert(20));
            EXPECT_TRUE(interno.commit());
        }
        EXPECT_EQ(con.transactionDepth(), 1);  // the inner commit only counted down
        EXPECT_TRUE(externo.commit());
    }
    EXPECT_EQ(rows(), antes + ";20=30");

    const QString depois = rows();
    con.clearErrors();
    {
        TransactionScope externo(con);
        ASSERT_TRUE(insert(21));
        { TransactionScope interno(con); }  // left without commit: the whole transaction goes
        EXPECT_FALSE(externo.active());
        EXPECT_FALSE(externo.commit());
    }
    EXPECT_EQ(rows(), depois);
    EXPECT_EQ(con.transactionDepth(), 0);
    ASSERT_EQ(con.errors().size(), 1);  // the refused commit, and no roll-back of nothing
}

// A run that stops half-way, for any reason, leaves the database as it was and says why once.
TEST_F(RunTest, StoppedRunLeavesTheDatabaseAsItWas) {
    struct Caso {
        const char* nome;
        ProcessingRun::Result esperado;
        const char* motivo;  // in the message
    };
    const Caso casos[] = {
        {"falha", ProcessingRun::Result::Failed, "Documento 50 sem conta."},
        {"excecao", ProcessingRun::Result::Failed, "Valor monetário fora do limite."},
        {"sql", ProcessingRun::Result::Failed,
         testsupport::onServer() ? "duplicate key" : "UNIQUE"},  // the engine's own words
        {"cancelado", ProcessingRun::Result::Cancelled, "cancelado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::string nome = c.nome;
        qint64 ultimo = 0;
        ProcessingRun execucao(con, [&](qint64 feito, qint64, const QString&) {
            ultimo = feito;
            return !(nome == "cancelado" && feito >= 50);
        });
        const auto resultado = execucao.run([&](ProcessingRun& run) {
            for (int i = 1; i <= 100; ++i) {
                if (!insert(100 + i)) return false;
                if (i == 50) {
                    if (nome == "falha") {
                        run.fail(QStringLiteral("Documento 50 sem conta."));
                        return false;
                    }
                    if (nome == "excecao")
                        throw std::overflow_error("Valor monetário fora do limite.");
                    if (nome == "sql" && !insert(101)) return false;
                }
                if (!run.progress(i, 100)) return false;
            }
            return true;
        });
        EXPECT_EQ(resultado.result, c.esperado);
        EXPECT_TRUE(resultado.message.contains(QStringLiteral("Nenhuma alteração foi gravada.")))
            << resultado.message.toStdString();
        EXPECT_TRUE(resultado.message.contains(QString::fromUtf8(c.motivo)))
            << resultado.message.toStdString();
        EXPECT_EQ(rows(), antes);
        EXPECT_EQ(con.transactionDepth(), 0);
        EXPECT_LE(ultimo, 50);
    }
}

TEST_F(RunTest, CompletedRunWritesEverythingInOneTransaction) {
    qint64 ultimo = 0;
    ProcessingRun execucao(con, [&](qint64 feito, qint64 total, const QString&) {
        EXPECT_EQ(total, 3);
        ultimo = feito;
        return true;
    });
    int profundidade = 0;
    const auto resultado = execucao.run([&](ProcessingRun& run) {
        profundidade = run.connection().transactionDepth();
        for (int i = 1; i <= 3; ++i)
            if (!insert(200 + i) || !run.progress(i, 3)) return false;
        return true;
    });
    EXPECT_TRUE(resultado.ok());
    EXPECT_TRUE(resultado.message.isEmpty());
    EXPECT_EQ(profundidade, 1);
    EXPECT_EQ(ultimo, 3);
    EXPECT_EQ(rows(), antes + ";201=301.5;202=303;203=304.5");
    EXPECT_EQ(con.transactionDepth(), 0);
}

// A commit the database refuses (a deferred check fails) must not leave the transaction open
// with the rows in it.
TEST_F(RunTest, RefusedCommitLeavesNothingOpen) {
    if (!testsupport::onServer()) exec("PRAGMA foreign_keys = ON");  // always on a server
    exec(
        "CREATE TABLE Filho (Id INTEGER PRIMARY KEY, LoteId INTEGER REFERENCES Lote(Id) "
        "DEFERRABLE INITIALLY DEFERRED)");
    {
        TransactionScope t(con);
        exec("INSERT INTO Filho VALUES (1, 999)");
        EXPECT_FALSE(t.commit());
    }
    EXPECT_EQ(con.transactionDepth(), 0);
    auto rs = con.openResultset("SELECT count(*) FROM Filho");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value(0).toInt(), 0);
}
