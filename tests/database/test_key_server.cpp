#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QSet>
#include <limits>

#include "support/DatabaseFixture.h"

using namespace platform::db;

namespace {

class KeyServerTest : public testsupport::DatabaseTest {
protected:
    qint64 newId(const QString& counter, int count = 1) {
        auto rs =
            con.openResultset(QStringLiteral("Exec AddIdTabela '%1', %2").arg(counter).arg(count),
                              CursorType::Keyset, LockType::OptimisticValues);
        EXPECT_TRUE(rs) << lastError().toStdString();
        return rs ? rs->value(0).toLongLong() : -1;
    }
};

TEST_F(KeyServerTest, HandsOutConsecutiveKeysPerCounter) {
    EXPECT_EQ(newId("Terceiro"), 1);
    EXPECT_EQ(newId("Terceiro"), 2);
    EXPECT_EQ(newId("terceiro"), 3);  // counter names ignore letter case, as every text key
    EXPECT_EQ(newId("Passageiro"), 1);
    exec("UPDATE Contador SET Contador = 500 WHERE Tabela = 'Terceiro'");
    EXPECT_EQ(newId("Terceiro"), 501);
    EXPECT_EQ(newId("Terceiro", 3), 502);  // a block of three: its first key
    EXPECT_EQ(newId("Terceiro"), 505);
}

TEST_F(KeyServerTest, RefusesBadArguments) {
    const char* calls[] = {"Exec AddIdTabela '', 1", "Exec AddIdTabela 'Terceiro', 0",
                           "Exec AddIdTabela 'Terceiro', -2"};
    for (const char* call : calls) {
        SCOPED_TRACE(call);
        EXPECT_FALSE(con.openResultset(call));
        EXPECT_TRUE(lastError().startsWith("AddIdTabela"));
    }
}

// At the largest whole number the server refuses, and hands out no key twice.
TEST_F(KeyServerTest, RefusesPastTheLargestKey) {
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    struct Caso {
        qint64 contador;
        qint64 maiorUsada;  // IdBanco of a row, 0 for none
        int quantidade;
        qint64 esperado;  // -1: refused
    };
    const Caso casos[] = {
        {kMax - 1, 0, 1, kMax},     {kMax, 0, 1, -1}, {kMax - 2, 0, 3, -1},
        {kMax - 3, 0, 3, kMax - 2}, {5, kMax, 1, -1}, {5, kMax - 1, 1, kMax},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.contador);
        exec("DELETE FROM CADBanco");
        if (c.maiorUsada) exec("INSERT INTO CADBanco (IdBanco) VALUES (?)", {c.maiorUsada});
        exec("DELETE FROM Contador WHERE Tabela = 'Terceiro'");
        exec("INSERT INTO Contador (Tabela, Contador) VALUES ('Terceiro', ?)", {c.contador});
        con.clearErrors();
        auto rs =
            con.openResultset(QStringLiteral("Exec AddIdTabela 'Terceiro', %1").arg(c.quantidade));
        if (c.esperado < 0) {
            EXPECT_FALSE(rs);
            EXPECT_TRUE(lastError().contains("maior valor possível")) << lastError().toStdString();
            auto stored =
                con.openResultset("SELECT Contador FROM Contador WHERE Tabela = 'Terceiro'");
            EXPECT_EQ(stored->value(0).toLongLong(), c.contador);
        } else {
            ASSERT_TRUE(rs) << lastError().toStdString();
            EXPECT_EQ(rs->value(0).toLongLong(), c.esperado);
        }
    }
    EXPECT_FALSE(con.openResultset("Exec AddIdTabela 'Terceiro', 1"));
}

TEST_F(KeyServerTest, RolledBackKeyIsGivenAgain) {
    ASSERT_TRUE(con.beginTrans());
    EXPECT_EQ(newId("CadOperacao"), 1);
    ASSERT_TRUE(con.rollbackTrans());
    EXPECT_EQ(newId("CadOperacao"), 1);
}

// Run by the test below in separate processes: allocates keys and writes them to a file.
TEST(KeyServerChild, Allocate) {
    const QString db = qEnvironmentVariable("QUENDRA_KEY_DB");
    if (db.isEmpty()) GTEST_SKIP() << "only run as a child process";
    Connection con;
    QString error;
    ASSERT_TRUE(database::openDatabase(con, db, &error)) << error.toStdString();
    QFile out(qEnvironmentVariable("QUENDRA_KEY_OUT"));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    const int n = qEnvironmentVariableIntValue("QUENDRA_KEY_COUNT");
    for (int i = 0; i < n; ++i) {
        auto rs = con.openResultset("Exec AddIdTabela 'Terceiro', 1");
        ASSERT_TRUE(rs) << con.errors().last().description.toStdString();
        out.write(QByteArray::number(rs->value(0).toLongLong()) + '\n');
    }
}

TEST_F(KeyServerTest, NeverGivesOneKeyToTwoProcesses) {
    constexpr int kProcesses = 8;
    constexpr int kEach = 150;
    QList<QProcess*> children;
    for (int p = 0; p < kProcesses; ++p) {
        auto* child = new QProcess;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QUENDRA_KEY_DB", path);
        env.insert("QUENDRA_KEY_OUT", dir.filePath(QStringLiteral("keys%1.txt").arg(p)));
        env.insert("QUENDRA_KEY_COUNT", QString::number(kEach));
        env.insert("QT_QPA_PLATFORM", "offscreen");
        child->setProcessEnvironment(env);
        child->start(QCoreApplication::applicationFilePath(),
                     {"--gtest_filter=KeyServerChild.Allocate"});
        children << child;
    }
    QSet<qint64> keys;
    for (int p = 0; p < kProcesses; ++p) {
        ASSERT_TRUE(children[p]->waitForFinished(120000));
        EXPECT_EQ(children[p]->exitCode(), 0) << children[p]->readAllStandardOutput().toStdString();
        QFile in(dir.filePath(QStringLiteral("keys%1.txt").arg(p)));
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        for (const QByteArray& line : in.readAll().split('\n'))
            if (!line.isEmpty()) keys.insert(line.toLongLong());
        delete children[p];
    }
    EXPECT_EQ(keys.size(), kProcesses * kEach);
    EXPECT_EQ(*std::max_element(keys.begin(), keys.end()), kProcesses * kEach);
}

}  // namespace
