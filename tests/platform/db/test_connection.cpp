#include <QFile>
#include <QProcess>
#include <QCoreApplication>

#include "platform/db/Procedures.h"
#include "support/DatabaseFixture.h"

using namespace platform::db;

namespace {

class ConnectionTest : public testsupport::DatabaseTest {
protected:
    int count(const QString& table) {
        auto rs = con.openResultset("SELECT count(*) FROM " + table);
        return rs ? rs->value(0).toInt() : -1;
    }
};

TEST_F(ConnectionTest, TextComparesWithoutLetterCaseBeyondAscii) {
    exec("CREATE TABLE Pessoa (Nome VARCHAR(40) COLLATE ci PRIMARY KEY)");
    exec("INSERT INTO Pessoa VALUES ('Conceição'), ('ÁGUA'), ('bento')");
    struct Case {
        const char* where;
        int expected;
    };
    const Case cases[] = {
        {"Nome = 'CONCEIÇÃO'", 1},
        {"Nome = 'água'", 1},
        {"Nome LIKE '%ção'", 1},
        {"Nome LIKE 'Á_UA'", 1},
        {"Nome LIKE 'B%'", 1},
        {"Nome LIKE 'x%'", 0},
        {"upper(Nome) = 'CONCEIÇÃO'", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        auto rs = con.openResultset(QStringLiteral("SELECT count(*) FROM Pessoa WHERE ") + c.where);
        ASSERT_TRUE(rs) << lastError().toStdString();
        EXPECT_EQ(rs->value(0).toInt(), c.expected);
    }
    // The key refuses the same name in other letters.
    EXPECT_FALSE(con.execute("INSERT INTO Pessoa VALUES ('conceição')"));
    auto ordered = con.openResultset("SELECT Nome FROM Pessoa ORDER BY Nome");
    EXPECT_EQ(ordered->value(0).toString(), "ÁGUA");
}

TEST_F(ConnectionTest, ConcatReadsNullAsEmpty) {
    auto rs = con.openResultset("SELECT CONCAT('a', NULL, 1, 'b')");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value(0).toString(), "a1b");
}

TEST_F(ConnectionTest, NestedTransactionsCommitAtTheOutermostAndRollBackAll) {
    exec("CREATE TABLE T (N INTEGER)");
    ASSERT_TRUE(con.beginTrans());
    exec("INSERT INTO T VALUES (1)");
    ASSERT_TRUE(con.beginTrans());
    exec("INSERT INTO T VALUES (2)");
    ASSERT_TRUE(con.commitTrans());
    EXPECT_EQ(con.transactionDepth(), 1);
    ASSERT_TRUE(con.rollbackTrans());
    EXPECT_EQ(con.transactionDepth(), 0);
    EXPECT_EQ(count("T"), 0);
    EXPECT_FALSE(con.commitTrans());  // nothing to commit: an error, not a crash
    ASSERT_TRUE(con.beginTrans());
    exec("INSERT INTO T VALUES (3)");
    ASSERT_TRUE(con.commitTrans());
    EXPECT_EQ(otherConnection().openResultset("SELECT count(*) FROM T")->value(0).toInt(), 1);
}

TEST_F(ConnectionTest, ErrorsAreListedUntilCleared) {
    EXPECT_FALSE(con.execute("SELECT * FROM NaoExiste"));
    EXPECT_FALSE(con.openResultset("SELEC 1"));
    ASSERT_EQ(con.errors().size(), 2);
    EXPECT_TRUE(con.errors().first().description.contains("NaoExiste"));
    con.clearErrors();
    EXPECT_TRUE(con.errors().isEmpty());
}

TEST_F(ConnectionTest, QueryTimeoutStopsALongQuery) {
    con.setQueryTimeout(1);
    auto rs = con.openResultset(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) SELECT count(*) FROM n");
    EXPECT_FALSE(rs);
    ASSERT_FALSE(con.errors().isEmpty());
    EXPECT_EQ(con.errors().last().number, kErrTimeout);
    con.setQueryTimeout(120);
    EXPECT_TRUE(con.openResultset("SELECT 1"));
}

TEST_F(ConnectionTest, ProceduresRunInsideTheCallersTransaction) {
    exec("CREATE TABLE Log (Texto VARCHAR(20))");
    registerProcedure("sp_Registra", [](Connection& c, const QVariantList& args, ProcedureResult& r) {
        if (!c.execute("INSERT INTO Log VALUES (?)", {args.value(0)})) return false;
        if (args.value(1).toInt() == 1) {
            c.addError({kErrGeneral, "falhou de propósito", 0});
            return false;
        }
        r.columns = {"Ok"};
        r.rows = {{1}};
        return true;
    });
    auto rs = con.openResultset("Exec sp_Registra 'um', 0");
    ASSERT_TRUE(rs) << lastError().toStdString();
    EXPECT_EQ(rs->value("Ok").toInt(), 1);
    // A failing procedure leaves nothing of its own behind, and the caller's work stands.
    ASSERT_TRUE(con.beginTrans());
    exec("INSERT INTO Log VALUES ('antes')");
    EXPECT_FALSE(con.execute("Exec sp_Registra 'dois', 1"));
    EXPECT_EQ(con.transactionDepth(), 1);
    ASSERT_TRUE(con.commitTrans());
    EXPECT_EQ(count("Log"), 2);
    // The caller's roll-back takes the procedure's work with it.
    ASSERT_TRUE(con.beginTrans());
    exec("Exec sp_Registra 'tres', 0");
    ASSERT_TRUE(con.rollbackTrans());
    EXPECT_EQ(count("Log"), 2);
    EXPECT_FALSE(con.execute("Exec sp_NaoExiste 1"));
    EXPECT_TRUE(con.errors().last().description.contains("sp_NaoExiste"));
}

TEST(ConnectionOpen, RefusesWhatIsNotADatabaseWithoutTouchingIt) {
    QTemporaryDir dir;
    const QString path = dir.filePath("texto.db");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const QByteArray content(4096, 'x');
    file.write(content);
    file.close();
    Connection con;
    QString error;
    EXPECT_FALSE(database::openDatabase(con, path, &error));
    EXPECT_FALSE(con.isOpen());
    EXPECT_TRUE(error.contains("não é um banco de dados")) << error.toStdString();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), content);
}

TEST(ConnectionOpen, ExplainsAFolderThatCannotBeUsed) {
    QTemporaryDir dir;
    Connection con;
    QString error;
    EXPECT_FALSE(database::openDatabase(con, dir.path(), &error));
    EXPECT_TRUE(error.contains("pasta")) << error.toStdString();
    QFile blocker(dir.filePath("arquivo"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    error.clear();
    EXPECT_FALSE(database::openDatabase(con, dir.filePath("arquivo/sub/q.db"), &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(ConnectionOpen, ConnectStringNamesTheDatabase) {
    QTemporaryDir dir;
    Connection con;
    EXPECT_TRUE(con.open("DSN=Quendra;UID=adm;PWD=segredo;DATABASE=" + dir.filePath("a.db")));
    EXPECT_TRUE(QFile::exists(dir.filePath("a.db")));
    Connection none;
    EXPECT_FALSE(none.open("DSN=Quendra;UID=adm"));
    ASSERT_FALSE(none.errors().isEmpty());
    EXPECT_FALSE(none.errors().last().description.contains("segredo"));
}

}  // namespace

// A value a primary key or unique index already holds is told apart from other failures, with
// the columns it names; other constraints are not.
TEST_F(ConnectionTest, DuplicateKeysAreRecognised) {
    exec("CREATE TABLE T (Id INTEGER PRIMARY KEY, Nome VARCHAR(10) NOT NULL UNIQUE)");
    exec("INSERT INTO T VALUES (1, 'a')");
    struct Caso {
        const char* sql;
        bool duplicada;
        const char* coluna;
    };
    const Caso casos[] = {{"INSERT INTO T VALUES (1, 'b')", true, "T.Id"},
                          {"INSERT INTO T VALUES (2, 'a')", true, "T.Nome"},
                          {"INSERT INTO T VALUES (3, NULL)", false, ""}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.sql);
        con.clearErrors();
        EXPECT_FALSE(con.execute(c.sql));
        ASSERT_FALSE(con.errors().isEmpty());
        const DbError e = con.errors().last();
        EXPECT_EQ(e.duplicateKey, c.duplicada);
        if (c.duplicada) {
            EXPECT_EQ(e.duplicateColumns, QStringList{c.coluna});
        }
    }
}
