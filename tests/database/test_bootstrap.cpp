#include "support/DatabaseFixture.h"

using namespace platform::db;

namespace {

TEST(ScriptParser, SplitsSectionsAndStatements) {
    QString error;
    const auto sections = database::parseScript(
        "-- what this file holds\n"
        "-- version 1\n"
        "CREATE TABLE A (X INTEGER);\n"
        "CREATE TABLE B (\n  Y INTEGER\n);\n"
        "-- version 2\n"
        "CREATE TRIGGER T AFTER INSERT ON A BEGIN\n  DELETE FROM B;\nEND;\n",
        &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(sections.size(), 2);
    EXPECT_EQ(sections[0].version, 1);
    EXPECT_EQ(sections[0].statements.size(), 2);
    EXPECT_EQ(sections[1].statements.size(), 1);
    EXPECT_TRUE(sections[1].statements[0].contains("DELETE FROM B;"));
}

TEST(ScriptParser, RefusesMalformedScripts) {
    const char* scripts[] = {
        "CREATE TABLE A (X INTEGER);\n",                              // before any version
        "-- version 2\nCREATE TABLE A (X INTEGER);\n-- version 1\n",  // out of order
        "-- version 1\nCREATE TABLE A (X INTEGER)\n",                 // no ';'
    };
    for (const char* script : scripts) {
        QString error;
        EXPECT_TRUE(database::parseScript(script, &error).isEmpty());
        EXPECT_FALSE(error.isEmpty()) << script;
    }
}

class UpgradeTest : public testsupport::DatabaseTest {};

TEST_F(UpgradeTest, OlderDatabaseGetsOnlyTheNewSectionsAndKeepsItsRows) {
    const database::Script v1{"schema/99_teste.sql",
                              "-- version 1\nCREATE TABLE Teste (Id INTEGER PRIMARY KEY);\n"};
    QString error;
    ASSERT_TRUE(database::upgrade(con, {v1}, &error)) << error.toStdString();
    exec("INSERT INTO Teste VALUES (7)");
    const database::Script v2{v1.name,
                              v1.text + "-- version 2\nALTER TABLE Teste ADD Nome VARCHAR(10);\n"};
    ASSERT_TRUE(database::upgrade(con, {v2}, &error)) << error.toStdString();
    ASSERT_TRUE(database::upgrade(con, {v2}, &error)) << "applying twice is harmless";
    auto rs = con.openResultset("SELECT Id, Nome FROM Teste");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value("Id").toInt(), 7);
    auto version =
        con.openResultset("SELECT Versao FROM EsquemaVersao WHERE Arquivo = 'schema/99_teste.sql'");
    EXPECT_EQ(version->value(0).toInt(), 2);
}

TEST_F(UpgradeTest, FailingSectionLeavesNothingHalfDone) {
    const database::Script good{"schema/97_bom.sql",
                                "-- version 1\nCREATE TABLE Bom (Id INTEGER);\n"};
    const database::Script bad{
        "schema/98_ruim.sql",
        "-- version 1\nCREATE TABLE Ruim (Id INTEGER);\nCREATE TABLE Ruim (Id INTEGER);\n"};
    QString error;
    EXPECT_FALSE(database::upgrade(con, {good, bad}, &error));
    EXPECT_TRUE(error.contains("98_ruim.sql")) << error.toStdString();
    EXPECT_FALSE(con.openResultset("SELECT * FROM Bom"));
    EXPECT_EQ(con.transactionDepth(), 0);
}

TEST_F(UpgradeTest, ReopeningKeepsData) {
    exec("CREATE TABLE Guardado (Id INTEGER)");
    exec("INSERT INTO Guardado VALUES (1)");
    con.close();
    QString error;
    ASSERT_TRUE(database::openDatabase(con, path, &error)) << error.toStdString();
    auto rs = con.openResultset("SELECT count(*) FROM Guardado");
    EXPECT_EQ(rs->value(0).toInt(), 1);
}

}  // namespace
