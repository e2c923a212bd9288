#include <QDate>

#include "support/DatabaseFixture.h"

using namespace platform::db;

namespace {

class ResultsetTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        exec(
            "CREATE TABLE Banco (IdBanco INTEGER NOT NULL PRIMARY KEY, "
            "Nome VARCHAR(40) COLLATE ci, Saldo DECIMAL(12,2), Abertura DATE)");
        for (int id : {10, 20, 30, 40})
            exec("INSERT INTO Banco VALUES (?, ?, ?, ?)",
                 {id, QStringLiteral("Banco %1").arg(id), id * 1.5, QDate(2026, 1, id / 10)});
    }

    std::unique_ptr<Resultset> keyset(const QString& sql, Connection* on = nullptr) {
        auto rs =
            (on ? *on : con).openResultset(sql, CursorType::Keyset, LockType::OptimisticValues);
        EXPECT_TRUE(rs) << lastError().toStdString();
        return rs;
    }

    static QList<int> ids(Resultset& rs) {
        QList<int> out;
        for (rs.moveFirst(); !rs.isEof(); rs.moveNext()) out << rs.value("IdBanco").toInt();
        return out;
    }
};

TEST_F(ResultsetTest, MovesBofEofAndBookmarks) {
    auto rs = keyset("SELECT IdBanco, Nome FROM Banco ORDER BY IdBanco DESC");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->rowCount(), 4);
    EXPECT_FALSE(rs->isBof());
    EXPECT_EQ(rs->value("idbanco").toInt(), 40);  // column names ignore letter case
    ASSERT_TRUE(rs->moveLast());
    EXPECT_EQ(rs->value(0).toInt(), 10);
    const Bookmark last = rs->bookmark();
    ASSERT_TRUE(rs->moveNext());
    EXPECT_TRUE(rs->isEof());
    EXPECT_FALSE(rs->moveNext());  // past the end is an error, not a crash
    ASSERT_TRUE(rs->moveFirst());
    ASSERT_TRUE(rs->movePrevious());
    EXPECT_TRUE(rs->isBof());
    ASSERT_TRUE(rs->setBookmark(last));
    EXPECT_EQ(rs->value("Nome").toString(), "Banco 10");
    EXPECT_FALSE(rs->setBookmark(99));
}

TEST_F(ResultsetTest, EmptySetIsBothBofAndEof) {
    auto rs = keyset("SELECT * FROM Banco WHERE IdBanco > 1000");
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->isBof());
    EXPECT_TRUE(rs->isEof());
    EXPECT_EQ(rs->rowCount(), 0);
    EXPECT_TRUE(rs->moveFirst());
    EXPECT_TRUE(rs->isEof());
    EXPECT_EQ(rs->bookmark(), kNoBookmark);
}

TEST_F(ResultsetTest, ValuesComeTypedByDeclaredType) {
    auto rs = keyset("SELECT * FROM Banco WHERE IdBanco = 20");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value("Abertura").typeId(), QMetaType::QDate);
    EXPECT_EQ(rs->value("Abertura").toDate(), QDate(2026, 1, 2));
    EXPECT_EQ(rs->value("Saldo").typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(rs->value("Saldo").toDouble(), 30.0);
}

TEST_F(ResultsetTest, EditWritesOnlyChangedColumnsAndKeepsPosition) {
    auto rs = keyset("SELECT IdBanco, Nome, Saldo FROM Banco ORDER BY IdBanco");
    ASSERT_TRUE(rs->moveNext());
    ASSERT_TRUE(rs->edit());
    EXPECT_EQ(rs->editMode(), EditMode::Editing);
    ASSERT_TRUE(rs->setValue("Nome", "Caixa"));
    ASSERT_TRUE(rs->update()) << lastError().toStdString();
    EXPECT_EQ(rs->editMode(), EditMode::None);
    EXPECT_EQ(rs->value("Nome").toString(), "Caixa");
    EXPECT_EQ(rs->lastModified(), rs->bookmark());
    auto check = con.openResultset("SELECT Nome, Saldo FROM Banco WHERE IdBanco = 20");
    EXPECT_EQ(check->value("Nome").toString(), "Caixa");
    EXPECT_DOUBLE_EQ(check->value("Saldo").toDouble(), 30.0);
}

TEST_F(ResultsetTest, ChangedOrDeletedByAnotherUserRaises40010) {
    struct Case {
        const char* name;
        const char* otherStatement;
        const char* expected;
    };
    const Case cases[] = {
        {"changed", "UPDATE Banco SET Saldo = 1 WHERE IdBanco = 10", "alterada"},
        // Text compares without letter case, but the row as stored did change.
        {"letter case only", "UPDATE Banco SET Nome = 'BANCO 10' WHERE IdBanco = 10", "alterada"},
        {"deleted", "DELETE FROM Banco WHERE IdBanco = 10", "excluída"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM Banco WHERE IdBanco = 10");
        exec("INSERT INTO Banco VALUES (10, 'Banco 10', 15, '2026-01-01')");
        auto rs = keyset("SELECT * FROM Banco ORDER BY IdBanco");
        Connection other = otherConnection();
        ASSERT_TRUE(other.execute(c.otherStatement));
        ASSERT_TRUE(rs->edit());
        rs->setValue("Nome", "Perdido");
        con.clearErrors();
        EXPECT_FALSE(rs->update());
        ASSERT_FALSE(con.errors().isEmpty());
        EXPECT_EQ(con.errors().last().number, kErrRowChanged);
        EXPECT_TRUE(con.errors().last().description.contains(c.expected));
        EXPECT_EQ(rs->editMode(), EditMode::Editing);  // the caller decides what to do
        rs->cancelUpdate();
        auto stored = con.openResultset("SELECT Nome FROM Banco WHERE Nome = 'Perdido'");
        EXPECT_TRUE(stored->isEof()) << "nothing may be written over the other user's change";
    }
}

TEST_F(ResultsetTest, MoveZeroOnRowDeletedElsewhereRaises40010) {
    auto rs = keyset("SELECT * FROM Banco ORDER BY IdBanco");
    Connection other = otherConnection();
    ASSERT_TRUE(other.execute("DELETE FROM Banco WHERE IdBanco = 10"));
    con.clearErrors();
    EXPECT_FALSE(rs->move(0));
    EXPECT_EQ(con.errors().last().number, kErrRowChanged);
    EXPECT_TRUE(rs->rowDeleted());
    EXPECT_FALSE(rs->deleteRow());
    ASSERT_TRUE(rs->moveNext());
    EXPECT_EQ(rs->value("IdBanco").toInt(), 20);
}

TEST_F(ResultsetTest, AddNewAppendsToKeysetAndReportsLastModified) {
    auto rs = keyset("SELECT IdBanco, Nome FROM Banco ORDER BY Nome");
    ASSERT_TRUE(rs->moveLast());
    const Bookmark before = rs->bookmark();
    ASSERT_TRUE(rs->addNew());
    EXPECT_EQ(rs->editMode(), EditMode::Adding);
    rs->setValue("IdBanco", 5);
    rs->setValue("Nome", "Alfa");
    ASSERT_TRUE(rs->update()) << lastError().toStdString();
    EXPECT_EQ(rs->bookmark(), before);  // the cursor stays where it was
    ASSERT_TRUE(rs->setBookmark(rs->lastModified()));
    EXPECT_EQ(rs->value("IdBanco").toInt(), 5);
    EXPECT_EQ(rs->rowCount(), 5);
    // A duplicate key is the database's to refuse; nothing changes in the set.
    ASSERT_TRUE(rs->addNew());
    rs->setValue("IdBanco", 5);
    EXPECT_FALSE(rs->update());
    EXPECT_EQ(rs->rowCount(), 5);
}

TEST_F(ResultsetTest, AddNewOnTableWithTextKeyAndOnEmptySet) {
    exec("CREATE TABLE Tab (Codigo VARCHAR(5) COLLATE ci PRIMARY KEY, Valor INTEGER)");
    auto rs = keyset("SELECT * FROM Tab");
    ASSERT_TRUE(rs->isEof());
    ASSERT_TRUE(rs->addNew());
    rs->setValue("Codigo", "ab");
    rs->setValue("Valor", 7);
    ASSERT_TRUE(rs->update()) << lastError().toStdString();
    ASSERT_TRUE(rs->setBookmark(rs->lastModified()));
    EXPECT_EQ(rs->value("Codigo").toString(), "ab");
    // Changing the key keeps the row reachable.
    ASSERT_TRUE(rs->edit());
    rs->setValue("Codigo", "zz");
    ASSERT_TRUE(rs->update()) << lastError().toStdString();
    ASSERT_TRUE(rs->move(0));
    EXPECT_EQ(rs->value("Codigo").toString(), "zz");
    EXPECT_EQ(rs->value("Valor").toInt(), 7);
}

// Keys of several columns, of text of any length and of numbers, read back the rows they key,
// also after one of them changes to a longer text.
TEST_F(ResultsetTest, KeysetOverACompositeKey) {
    exec(
        "CREATE TABLE Tab (Codigo VARCHAR(300) COLLATE ci, Seq DECIMAL(5,1), Valor INTEGER, "
        "PRIMARY KEY (Codigo, Seq))");
    const QString longo = QString("ção").repeated(90);
    exec("INSERT INTO Tab VALUES ('', 1, 1), ('Ação', 2.5, 2), (?, -3, 3), ('z', 0, 4)", {longo});
    auto rs = keyset("SELECT * FROM Tab ORDER BY Valor");
    ASSERT_TRUE(rs->setBookmark(2));
    EXPECT_EQ(rs->value("Codigo").toString(), longo);
    ASSERT_TRUE(rs->movePrevious());
    EXPECT_EQ(rs->value("Seq").toDouble(), 2.5);
    ASSERT_TRUE(rs->edit());
    rs->setValue("Codigo", longo + "x");
    ASSERT_TRUE(rs->update()) << lastError().toStdString();
    QList<int> valores;
    for (rs->moveLast(); !rs->isBof(); rs->movePrevious()) valores << rs->value("Valor").toInt();
    EXPECT_EQ(valores, QList<int>({4, 3, 2, 1}));
    ASSERT_TRUE(rs->setBookmark(1));
    EXPECT_EQ(rs->value("Codigo").toString(), longo + "x");
}

TEST_F(ResultsetTest, DeleteSkipsTheRowOnLaterMoves) {
    auto rs = keyset("SELECT * FROM Banco ORDER BY IdBanco");
    ASSERT_TRUE(rs->moveNext());
    ASSERT_TRUE(rs->deleteRow());
    EXPECT_TRUE(rs->rowDeleted());
    EXPECT_EQ(rs->rowCount(), 3);
    EXPECT_EQ(ids(*rs), (QList<int>{10, 30, 40}));
    auto check = con.openResultset("SELECT count(*) FROM Banco");
    EXPECT_EQ(check->value(0).toInt(), 3);
}

TEST_F(ResultsetTest, RequerySeesOtherUsersRows) {
    auto rs = keyset("SELECT * FROM Banco WHERE Nome LIKE 'banco%' ORDER BY IdBanco");
    Connection other = otherConnection();
    ASSERT_TRUE(other.execute("INSERT INTO Banco (IdBanco, Nome) VALUES (50, 'Banco 50')"));
    EXPECT_EQ(rs->rowCount(), 4);
    ASSERT_TRUE(rs->requery());
    EXPECT_EQ(ids(*rs), (QList<int>{10, 20, 30, 40, 50}));
}

TEST_F(ResultsetTest, OrderByAnAliasOfTheSelectList) {
    auto rs = keyset("SELECT IdBanco AS ID, Nome AS Descricao FROM Banco ORDER BY Descricao DESC");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value("ID").toInt(), 40);
    EXPECT_TRUE(rs->updatable());
}

TEST_F(ResultsetTest, QueriesThatCannotBeKeyedAreReadOnly) {
    exec("CREATE TABLE Agencia (IdAgencia INTEGER PRIMARY KEY, IdBanco INTEGER)");
    exec("INSERT INTO Agencia VALUES (1, 10), (2, 10), (3, 20)");
    const char* queries[] = {
        "SELECT b.Nome, a.IdAgencia FROM Banco b JOIN Agencia a ON a.IdBanco = b.IdBanco",
        "SELECT IdBanco, count(*) AS N FROM Agencia GROUP BY IdBanco",
        "SELECT Max(IdBanco) + 1 AS Num FROM Banco",
        "SELECT DISTINCT IdBanco FROM Agencia",
    };
    for (const char* sql : queries) {
        SCOPED_TRACE(sql);
        auto rs = keyset(sql);
        ASSERT_TRUE(rs);
        EXPECT_FALSE(rs->updatable());
        EXPECT_FALSE(rs->edit());
        EXPECT_EQ(con.errors().last().number, kErrNotSupported);
    }
    auto next = keyset("SELECT Max(IdBanco) + 1 AS Num FROM Banco");
    EXPECT_EQ(next->rowCount(), 1);
    EXPECT_EQ(next->value("Num").toInt(), 41);
}

TEST_F(ResultsetTest, ForwardOnlyReadsForwardAndHonoursRowLimit) {
    auto rs = con.openResultset("SELECT IdBanco FROM Banco ORDER BY IdBanco",
                                CursorType::ForwardOnly, LockType::ReadOnly, 2);
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value(0).toInt(), 10);
    EXPECT_FALSE(rs->movePrevious());
    EXPECT_FALSE(rs->edit());
    ASSERT_TRUE(rs->moveNext());
    EXPECT_EQ(rs->value(0).toInt(), 20);
    ASSERT_TRUE(rs->moveNext());
    EXPECT_TRUE(rs->isEof());
}

TEST_F(ResultsetTest, ClosedResultsetAndConnectionFailCleanly) {
    auto rs = keyset("SELECT * FROM Banco");
    rs->close();
    EXPECT_FALSE(rs->moveNext());
    EXPECT_TRUE(rs->isEof());
    auto again = keyset("SELECT * FROM Banco");
    con.close();
    EXPECT_FALSE(again->move(0));
    EXPECT_FALSE(again->edit());
}

TEST_F(ResultsetTest, TypedValuesNeverChangeTheStatement) {
    const QString typed = "x'); DELETE FROM Banco; --";
    auto rs = con.openResultset("SELECT * FROM Banco WHERE Nome = ?", CursorType::Keyset,
                                LockType::OptimisticValues, 0, {typed});
    ASSERT_TRUE(rs);
    EXPECT_TRUE(rs->isEof());
    auto count = con.openResultset("SELECT count(*) FROM Banco");
    EXPECT_EQ(count->value(0).toInt(), 4);
}

}  // namespace
