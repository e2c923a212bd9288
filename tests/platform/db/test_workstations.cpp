// Several workstations on one database, each with a connection (or a process) of its own.
#include <QCoreApplication>
#include <QProcess>
#include <QThread>

#include "support/DatabaseFixture.h"

using namespace platform::db;

namespace {

class WorkstationsTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        exec(
            "CREATE TABLE Conta (IdConta INTEGER NOT NULL PRIMARY KEY, "
            "Titular VARCHAR(40) COLLATE ci, Saldo DECIMAL(12,2))");
        exec("INSERT INTO Conta VALUES (1, 'Ana', 100)");
    }

    QVariant saldo(Connection& on) {
        auto rs = on.openResultset("SELECT Saldo FROM Conta WHERE IdConta = 1");
        return rs && !rs->isEof() ? rs->value(0) : QVariant();
    }
};

// Both read the row, both change it: the second write is refused with 40010 whether or not
// the workstations work in transactions, and the first one's change stays.
TEST_F(WorkstationsTest, SecondEditOfOneRowGets40010) {
    for (bool inTransactions : {false, true}) {
        SCOPED_TRACE(inTransactions ? "in transactions" : "without transactions");
        exec("UPDATE Conta SET Saldo = 100 WHERE IdConta = 1");
        Connection other = otherConnection();
        auto mine = con.openResultset("SELECT * FROM Conta", CursorType::Keyset,
                                      LockType::OptimisticValues);
        auto theirs = other.openResultset("SELECT * FROM Conta", CursorType::Keyset,
                                          LockType::OptimisticValues);
        ASSERT_TRUE(mine && theirs);
        ASSERT_TRUE(theirs->edit());
        theirs->setValue("Saldo", 150);
        if (inTransactions) ASSERT_TRUE(other.beginTrans());
        ASSERT_TRUE(theirs->update());
        if (inTransactions) ASSERT_TRUE(other.commitTrans());

        if (inTransactions) ASSERT_TRUE(con.beginTrans());
        ASSERT_TRUE(mine->edit());
        mine->setValue("Saldo", 90);
        con.clearErrors();
        EXPECT_FALSE(mine->update());
        ASSERT_FALSE(con.errors().isEmpty());
        EXPECT_EQ(con.errors().last().number, kErrRowChanged);
        if (inTransactions) ASSERT_TRUE(con.commitTrans());
        EXPECT_EQ(saldo(con).toDouble(), 150.0);
    }
}

// Run by the test below in a process of its own: writes in a transaction, says so, and waits
// to be killed before it commits.
TEST(WorkstationChild, DiesInTheMiddleOfATransaction) {
    const QString db = qEnvironmentVariable("QUENDRA_DYING_DB");
    if (db.isEmpty()) GTEST_SKIP() << "only run as a child process";
    Connection con;
    QString error;
    ASSERT_TRUE(database::openDatabase(con, db, &error)) << error.toStdString();
    ASSERT_TRUE(con.beginTrans());
    ASSERT_TRUE(con.execute("UPDATE Conta SET Saldo = 0 WHERE IdConta = 1"));
    ASSERT_TRUE(con.execute("INSERT INTO Conta VALUES (2, 'Meio feito', 1)"));
    fputs("written\n", stdout);
    fflush(stdout);
    QThread::sleep(600);
}

// A workstation that dies before its commit leaves nothing of its transaction, and nothing
// locked: the others read and write the row at once.
TEST_F(WorkstationsTest, WorkstationKilledInATransactionLeavesNothing) {
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUENDRA_DYING_DB", path);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {"--gtest_filter=WorkstationChild.DiesInTheMiddleOfATransaction"});
    QByteArray said;
    while (!said.contains("written") && child.state() != QProcess::NotRunning) {
        child.waitForReadyRead(1000);
        said += child.readAllStandardOutput();
    }
    ASSERT_TRUE(said.contains("written")) << said.toStdString();
    child.kill();
    ASSERT_TRUE(child.waitForFinished(10000));

    Connection other = otherConnection();
    other.setQueryTimeout(20);
    EXPECT_EQ(saldo(other).toDouble(), 100.0);
    auto rs = other.openResultset("SELECT COUNT(*) FROM Conta");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value(0).toInt(), 1);
    ASSERT_TRUE(other.beginTrans());
    EXPECT_TRUE(other.execute("UPDATE Conta SET Saldo = 110 WHERE IdConta = 1"));
    EXPECT_TRUE(other.execute("INSERT INTO Conta VALUES (2, 'Depois', 1)"));
    EXPECT_TRUE(other.commitTrans());
    EXPECT_EQ(saldo(con).toDouble(), 110.0);
}

}  // namespace
