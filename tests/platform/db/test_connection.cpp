#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "platform/db/Procedures.h"
#include "platform/db/SqlFunctions.h"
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
        {"Nome = 'CONCEIÇÃO'", 1},        {"Nome = 'água'", 1},  {"Nome LIKE '%ção'", 1},
        {"Nome LIKE 'Á_UA'", 1},          {"Nome LIKE 'B%'", 1}, {"Nome LIKE 'x%'", 0},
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

// The same rows in the same order on either engine: letter case never counts, accents always
// do, and a word without accents comes before the same word with them.
TEST_F(ConnectionTest, CaseBlindAccentKeepingRowsAndOrder) {
    exec("CREATE TABLE Palavra (Id INTEGER PRIMARY KEY, Nome VARCHAR(20) COLLATE ci)");
    const char* palavras[] = {"agua", "Água", "AGUA", "ação", "Acao",
                              "maçã", "Maca", "MAÇÃ", "Zé",   "ze"};
    int id = 0;
    for (const char* p : palavras)
        exec("INSERT INTO Palavra VALUES (?, ?)", {++id, QString::fromUtf8(p)});
    struct Case {
        const char* sql;
        QList<int> ids;
    };
    const Case cases[] = {
        {"WHERE Nome = 'AGUA' ORDER BY Id", {1, 3}},
        {"WHERE Nome = 'ÁGUA' ORDER BY Id", {2}},
        {"WHERE Nome LIKE 'ma%' ORDER BY Id", {6, 7, 8}},
        {"WHERE Nome LIKE '%ÇÃ' ORDER BY Id", {6, 8}},
        {"WHERE Nome LIKE 'ac_o' ORDER BY Id", {5}},
        {"WHERE Nome > 'MACA' ORDER BY Id", {6, 8, 9, 10}},
        {"ORDER BY Nome, Id", {5, 4, 1, 3, 2, 7, 6, 8, 10, 9}},
        {"ORDER BY Nome DESC, Id", {9, 10, 6, 8, 7, 2, 1, 3, 4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        auto rs = con.openResultset(QStringLiteral("SELECT Id FROM Palavra ") + c.sql);
        ASSERT_TRUE(rs) << lastError().toStdString();
        QList<int> ids;
        for (; !rs->isEof(); rs->moveNext()) ids << rs->value(0).toInt();
        EXPECT_EQ(ids, c.ids);
    }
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
    registerProcedure("sp_Registra",
                      [](Connection& c, const QVariantList& args, ProcedureResult& r) {
                          if (!c.execute("INSERT INTO Log VALUES (?)", {args.value(0)}))
                              return false;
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
    exec("CREATE TABLE T (Cod INTEGER PRIMARY KEY, Nome VARCHAR(10) NOT NULL UNIQUE)");
    exec("INSERT INTO T VALUES (1, 'a')");
    struct Caso {
        const char* sql;
        bool duplicada;
        const char* coluna;
    };
    const Caso casos[] = {{"INSERT INTO T VALUES (1, 'b')", true, "T.Cod"},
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

namespace {

// LIKE folds letter case beyond ASCII and keeps % , _ and the escape as they were.
TEST(Like, MatchesWithoutLetterCase) {
    struct Caso {
        const char* pattern;
        const char* text;
        char escape;
        bool matches;
    };
    const Caso casos[] = {
        {"CONCEIÇÃO", "conceição", 0, true},
        {"%ção", "Conceição", 0, true},
        {"Á_UA", "água", 0, true},
        {"_", "ç", 0, true},
        {"_", "", 0, false},
        {"", "", 0, true},
        {"%", "", 0, true},
        {"a%%b", "aXYb", 0, true},
        {"a%b%c", "abc", 0, true},
        {"a%b%c", "acb", 0, false},
        {"%ab%ab", "abab", 0, true},
        {"%ab%ab", "aba", 0, false},
        {"ab", "abc", 0, false},
        {"%a_", "abab", 0, true},
        {"10!%", "10%", '!', true},
        {"10!%", "100", '!', false},
        {"a!_c", "a_c", '!', true},
        {"a!", "a!", '!', true},  // an escape at the end stands for itself
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.pattern) + " / " + c.text);
        EXPECT_EQ(likeMatch(QString::fromUtf8(c.pattern), QString::fromUtf8(c.text),
                            c.escape ? QChar(c.escape) : QChar()),
                  c.matches);
    }
}

// Patterns that used to take back every wildcard (seconds for a 50-letter name) or to recurse
// once per wildcard (a crash for 100,000 of them).
TEST_F(ConnectionTest, HostileLikePatternsAnswerAtOnce) {
    struct Caso {
        QString pattern;
        QString text;
        bool matches;
    };
    const Caso casos[] = {
        {QString("%a").repeated(8) + "%b", QString(50, 'a'), false},
        {QString("%a").repeated(30) + "%", QString(50, 'a'), true},
        {QString("%_").repeated(100000), QString(100000, 'a'), true},
        {QString("_%").repeated(100000) + "b", QString(100000, 'a'), false},
    };
    for (const Caso& c : casos) {
        auto rs =
            con.openResultset("SELECT CASE WHEN ? LIKE ? THEN 1 ELSE 0 END",
                              CursorType::ForwardOnly, LockType::ReadOnly, 0, {c.text, c.pattern});
        ASSERT_TRUE(rs) << lastError().toStdString();
        EXPECT_EQ(rs->value(0).toInt(), c.matches ? 1 : 0) << c.pattern.left(20).toStdString();
    }
}

// One LIKE over a long text is a single call: the time-out must still stop it.
TEST_F(ConnectionTest, QueryTimeoutStopsALongLike) {
    con.setQueryTimeout(1);
    const QString text(4'000'000, 'a');
    const QString pattern = "%" + QString(2000, 'a') + "b%";
    auto rs = con.openResultset("SELECT CASE WHEN ? LIKE ? THEN 1 ELSE 0 END",
                                CursorType::ForwardOnly, LockType::ReadOnly, 0, {text, pattern});
    EXPECT_FALSE(rs);
    ASSERT_FALSE(con.errors().isEmpty());
    EXPECT_EQ(con.errors().last().number, kErrTimeout);
}

// Only the first statement of a text would run: a text with more is refused and nothing of it
// runs, unless it is given as a script.
TEST_F(ConnectionTest, SeveralStatementsRunOnlyAsAScript) {
    exec("CREATE TABLE T (N INTEGER)");
    exec("INSERT INTO T VALUES (1)");
    const char* texts[] = {"INSERT INTO T VALUES (2); INSERT INTO T VALUES (3)",
                           "SELECT 1; DELETE FROM T", "SELECT * FROM T; DELETE FROM T",
                           "DELETE FROM T WHERE N = 9;\n-- fim\nDROP TABLE T"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        con.clearErrors();
        EXPECT_FALSE(con.execute(text));
        EXPECT_FALSE(con.openResultset(text));
        EXPECT_FALSE(con.openResultset(text, CursorType::Keyset, LockType::OptimisticValues));
        ASSERT_EQ(con.errors().size(), 3);
        EXPECT_TRUE(con.errors().last().description.contains("mais de uma instrução"));
        EXPECT_EQ(count("T"), 1);
    }
    // Separators and comments after one statement are no second statement.
    exec("INSERT INTO T VALUES (2); -- e nada mais\n;");
    EXPECT_EQ(count("T"), 2);

    ASSERT_TRUE(con.executeScript("INSERT INTO T VALUES (3);\nINSERT INTO T VALUES (4);"))
        << lastError().toStdString();
    EXPECT_EQ(count("T"), 4);
    // A script that fails runs none of its statements, in the caller's transaction too.
    EXPECT_FALSE(con.executeScript("INSERT INTO T VALUES (5); INSERT INTO NaoExiste VALUES (6)"));
    ASSERT_TRUE(con.beginTrans());
    exec("INSERT INTO T VALUES (7)");
    EXPECT_FALSE(con.executeScript("INSERT INTO T VALUES (8); INSERT INTO NaoExiste VALUES (9)"));
    ASSERT_TRUE(con.commitTrans());
    EXPECT_EQ(count("T"), 5);
}

int openFiles() {
    return int(QDir("/proc/self/fd")
                   .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                   .size());
}

// A keyset kept after its connection is closed lets go of the database file, and answers as
// closed instead of reaching the engine.
TEST_F(ConnectionTest, ClosingWithAKeysetOpenReleasesTheFile) {
    SKIP_ON_SERVER("counts the database file's descriptors");
    exec("CREATE TABLE T (Nome VARCHAR(10) COLLATE ci PRIMARY KEY)");
    exec("INSERT INTO T VALUES ('um'), ('dois')");
    con.close();
    const int before = openFiles();
    for (int round = 0; round < 10; ++round) {
        Connection c;
        ASSERT_TRUE(c.open(path));
        auto rs =
            c.openResultset("SELECT * FROM T", CursorType::Keyset, LockType::OptimisticValues);
        ASSERT_TRUE(rs);
        ASSERT_TRUE(rs->edit());
        rs->setValue("Nome", "três");
        ASSERT_TRUE(rs->update());
        c.close();
        EXPECT_FALSE(rs->moveNext());
        EXPECT_FALSE(rs->requery());
        // Opened again, the connection does not lend the old set's statements a new file.
        ASSERT_TRUE(c.open(path));
        EXPECT_FALSE(rs->move(0));
        c.close();
    }
    EXPECT_EQ(openFiles(), before);
}

// While one workstation holds a write transaction, another still opens the database at once.
TEST_F(ConnectionTest, OpeningDoesNotWaitForAnotherWorkstationsWrite) {
    exec("CREATE TABLE T (N INTEGER)");
    ASSERT_TRUE(con.beginTrans());
    exec("INSERT INTO T VALUES (1)");
    Connection other;
    QString error;
    ASSERT_TRUE(database::openDatabase(other, path, &error)) << error.toStdString();
    auto rs = other.openResultset("SELECT count(*) FROM T");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value(0).toInt(), 0);
    ASSERT_TRUE(con.commitTrans());
}

}  // namespace
