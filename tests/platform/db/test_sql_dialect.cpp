#include <gtest/gtest.h>

#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include "platform/db/SqlDialect.h"

using platform::db::Dialect;
using platform::db::parseProcedureCall;
using platform::db::translateSql;

namespace {

struct Rewritten {
    const char* input;
    const char* expected;
};

void PrintTo(const Rewritten& c, std::ostream* os) { *os << c.input; }

class SqlDialectRewrite : public ::testing::TestWithParam<Rewritten> {};

TEST_P(SqlDialectRewrite, GivesTheTargetText) {
    const auto t = translateSql(QString::fromUtf8(GetParam().input), Dialect::SQLite);
    ASSERT_TRUE(t.ok()) << t.error.toStdString();
    EXPECT_EQ(t.sql.toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    PlainSql, SqlDialectRewrite,
    ::testing::Values(Rewritten{"SELECT a, b FROM t WHERE c = 'x' ORDER BY a",
                                "SELECT a, b FROM t WHERE c = 'x' ORDER BY a"},
                      Rewritten{"SELECT CONCAT(a, ' ', b), a + b FROM t",
                                "SELECT CONCAT(a, ' ', b), a + b FROM t"},
                      Rewritten{"SELECT a FROM t WHERE a IS NULL",
                                "SELECT a FROM t WHERE a IS NULL"},
                      Rewritten{"WITH q AS (SELECT 1 AS n) SELECT n FROM q",
                                "WITH q AS (SELECT 1 AS n) SELECT n FROM q"},
                      // Nothing inside literals, quoted names or comments is touched.
                      Rewritten{"SELECT 'TOP 5 GetDate() [x] {d ''1''}', \"Top 1\" FROM t -- TOP 3 "
                                "IsNull(a, b)\n/* {fn X()} */",
                                "SELECT 'TOP 5 GetDate() [x] {d ''1''}', \"Top 1\" FROM t -- TOP 3 "
                                "IsNull(a, b)\n/* {fn X()} */"},
                      Rewritten{"SELECT 1 /* outer /* inner */ still comment */",
                                "SELECT 1 /* outer / * inner * / still comment */"}));

INSTANTIATE_TEST_SUITE_P(
    Top, SqlDialectRewrite,
    ::testing::Values(
        Rewritten{"SELECT TOP 10 * FROM CADBanco ORDER BY Nome",
                  "SELECT * FROM CADBanco ORDER BY Nome LIMIT 10"},
        Rewritten{"Select top 1 Estado From CEPEndereco ",
                  "Select Estado From CEPEndereco LIMIT 1 "},
        Rewritten{"SELECT DISTINCT TOP 100 NOME FROM CADCOOPERADO",
                  "SELECT DISTINCT NOME FROM CADCOOPERADO LIMIT 100"},
        Rewritten{"SELECT TOP (5) a FROM t", "SELECT a FROM t LIMIT 5"},
        Rewritten{
            "SELECT TOP 100 A FROM T WHERE B IN (SELECT TOP 100 B FROM U ORDER BY B) ORDER BY A",
            "SELECT A FROM T WHERE B IN (SELECT B FROM U ORDER BY B LIMIT 100) ORDER BY A LIMIT "
            "100"},
        Rewritten{"SELECT a FROM t WHERE EXISTS (SELECT TOP 1 * FROM u WHERE u.a = t.a)",
                  "SELECT a FROM t WHERE EXISTS (SELECT * FROM u WHERE u.a = t.a LIMIT 1)"},
        Rewritten{"select top 1 a from t -- last\n", "select a from t LIMIT 1 -- last\n"},
        Rewritten{"SELECT TOP 1 a FROM t; SELECT TOP 2 b FROM u",
                  "SELECT a FROM t LIMIT 1; SELECT b FROM u LIMIT 2"},
        Rewritten{"INSERT INTO t (a) SELECT TOP 1 a FROM u",
                  "INSERT INTO t (a) SELECT a FROM u LIMIT 1"}));

INSTANTIATE_TEST_SUITE_P(
    OdbcEscapes, SqlDialectRewrite,
    ::testing::Values(
        Rewritten{"SELECT * FROM t WHERE d >= {d '2024-03-05'}",
                  "SELECT * FROM t WHERE d >= '2024-03-05'"},
        Rewritten{"SELECT {D '2024-03-05'}", "SELECT '2024-03-05'"},
        Rewritten{"SELECT {ts '2024-03-05 14:07:09'}", "SELECT '2024-03-05 14:07:09'"},
        Rewritten{"SELECT {ts '2024-03-05 14:07:09.123'}", "SELECT '2024-03-05 14:07:09'"},
        Rewritten{"SELECT {t '14:07:09'}", "SELECT '14:07:09'"},
        Rewritten{"SELECT {fn UCASE(Nome)}, {fn LCASE(Nome)}", "SELECT upper(Nome), lower(Nome)"},
        Rewritten{"SELECT {fn LENGTH(Nome)}", "SELECT length(rtrim(Nome))"},
        Rewritten{"SELECT {fn CONCAT({fn UCASE(a)}, b)}", "SELECT concat(upper(a), b)"},
        Rewritten{"SELECT {fn SUBSTRING(Nome, 2, 3)}, {fn LEFT(Nome, 3)}",
                  "SELECT substr(Nome, 2, 3), substr(Nome, 1, 3)"},
        Rewritten{"SELECT {fn LTRIM(a)}, {fn RTRIM(a)}, {fn ABS(-1)}, {fn ROUND(v, 2)}",
                  "SELECT ltrim(a), rtrim(a), abs(-1), round(v, 2)"},
        Rewritten{
            "SELECT {fn NOW()}, {fn CURDATE()}, {fn CURTIME()}",
            "SELECT datetime('now','localtime'), date('now','localtime'), time('now','localtime')"},
        Rewritten{"SELECT {fn IFNULL(a, 0)}", "SELECT ifnull(a, 0)"},
        Rewritten{"SELECT * FROM {oj t LEFT OUTER JOIN u ON t.a = u.a}",
                  "SELECT * FROM t LEFT OUTER JOIN u ON t.a = u.a"},
        Rewritten{"SELECT * FROM t WHERE a LIKE 'x!%' {escape '!'}",
                  "SELECT * FROM t WHERE a LIKE 'x!%' ESCAPE '!'"}));

INSTANTIATE_TEST_SUITE_P(
    ServerFunctions, SqlDialectRewrite,
    ::testing::Values(
        Rewritten{"Select IsNULL(IdEspecieFaturamento,0) Especie From CadClienteFaturamento",
                  "Select ifnull(IdEspecieFaturamento, 0) Especie From CadClienteFaturamento"},
        Rewritten{"Update DOCPagamento Set Situacao = 'X' , DataCancelado =  GetDate() Where "
                  "idDocPagto = 5",
                  "Update DOCPagamento Set Situacao = 'X' , DataCancelado =  "
                  "datetime('now','localtime') Where idDocPagto = 5"},
        Rewritten{"SELECT GETDATE ( )", "SELECT datetime('now','localtime')"},
        Rewritten{"SELECT Len(Nome) FROM t", "SELECT length(rtrim(Nome)) FROM t"},
        Rewritten{"SELECT Convert(int, a), Convert(float, b)",
                  "SELECT CAST(a AS INTEGER), CAST(b AS REAL)"},
        Rewritten{"SELECT Convert(numeric(12,2), v)", "SELECT round(CAST(v AS REAL), 2)"},
        Rewritten{"SELECT Convert(varchar(10), d, 103)",
                  "SELECT substr(strftime('%d/%m/%Y', d), 1, 10)"},
        Rewritten{"SELECT Convert(varchar, d, 112)", "SELECT strftime('%Y%m%d', d)"},
        Rewritten{
            "SELECT Cast(d AS datetime), Cast(n AS INTEGER), CAST(v AS NUMERIC), CAST(s AS TEXT)",
            "SELECT datetime(d), Cast(n AS INTEGER), CAST(v AS NUMERIC), CAST(s AS TEXT)"},
        Rewritten{"SELECT Cast(v AS decimal(10,2)), Cast(s AS varchar(3))",
                  "SELECT round(CAST(v AS REAL), 2), substr(CAST(s AS TEXT), 1, 3)"},
        Rewritten{"SELECT Dateadd(day,30,DataOperacao)",
                  "SELECT datetime(DataOperacao, '+30 days')"},
        Rewritten{"SELECT fn_NomeMes(d), Upper(a), Coalesce(a, b) FROM t",
                  "SELECT fn_NomeMes(d), Upper(a), Coalesce(a, b) FROM t"},
        // A table named like a function, followed by its column list, is no call.
        Rewritten{"INSERT INTO Day (a) VALUES (Day(d))",
                  "INSERT INTO Day (a) VALUES (CAST(strftime('%d', d) AS INTEGER))"}));

INSTANTIATE_TEST_SUITE_P(
    NamesAndHints, SqlDialectRewrite,
    ::testing::Values(
        Rewritten{"SELECT [Nome do Campo] FROM [Tabela]",
                  "SELECT \"Nome do Campo\" FROM \"Tabela\""},
        Rewritten{"SELECT [a]]b], [x\"y]", "SELECT \"a]b\", \"x\"\"y\""},
        Rewritten{"SELECT N'Relatórios', n'it''s'", "SELECT 'Relatórios', 'it''s'"},
        Rewritten{"SELECT a FROM t WITH (NOLOCK) WHERE b = 1", "SELECT a FROM t WHERE b = 1"},
        Rewritten{"SELECT a FROM t (NOLOCK) WHERE b = 1", "SELECT a FROM t WHERE b = 1"},
        Rewritten{
            "SELECT a FROM t x WITH (NOLOCK, READUNCOMMITTED) JOIN u WITH (NOLOCK) ON x.a = u.a",
            "SELECT a FROM t x JOIN u ON x.a = u.a"},
        Rewritten{"SELECT * FROM dbo.CADBanco", "SELECT * FROM CADBanco"},
        Rewritten{"SELECT * FROM Plinvale.dbo.CADCooperado CADCooperado",
                  "SELECT * FROM CADCooperado CADCooperado"},
        Rewritten{"SELECT dbo.fn_NomeMes(DataEmissao) AS NomeMes FROM [dbo].[DOCPagamento]",
                  "SELECT fn_NomeMes(DataEmissao) AS NomeMes FROM \"DOCPagamento\""}));

INSTANTIATE_TEST_SUITE_P(
    Statements, SqlDialectRewrite,
    ::testing::Values(
        Rewritten{"Delete PagamentoPosto Where IdDocPagto = 7",
                  "Delete FROM PagamentoPosto Where IdDocPagto = 7"},
        Rewritten{"DELETE FROM t WHERE a IN (SELECT a FROM u)",
                  "DELETE FROM t WHERE a IN (SELECT a FROM u)"},
        Rewritten{
            "Update CadOperacao Set DataAtendimento = Dateadd(day,30,DataOperacao)  From "
            "CadOperacao a Join "
            "CadOperadoraFinanceira b On (a.IdOperadoraCredito = b.IdOperadoraCredito) Where "
            "TipPagto = 1 "
            "and dataatendimento is NULL and b.Avista = 'N'",
            "Update CadOperacao AS a Set DataAtendimento = datetime(DataOperacao, '+30 days') From "
            "CadOperadoraFinanceira b Where (a.IdOperadoraCredito = b.IdOperadoraCredito) AND "
            "(TipPagto = 1 "
            "and dataatendimento is NULL and b.Avista = 'N')"},
        Rewritten{"UPDATE a SET a.Valor = 0 FROM DOCReceber a INNER JOIN DOCCobranca c ON c.Id = "
                  "a.IdDoc, Outra o "
                  "WHERE c.Situacao = 'X'",
                  "UPDATE DOCReceber AS a SET Valor = 0 FROM DOCCobranca c, Outra o WHERE (c.Id = "
                  "a.IdDoc) AND "
                  "(c.Situacao = 'X')"},
        Rewritten{"UPDATE t SET a = 1 FROM t WHERE b = 2", "UPDATE t SET a = 1 WHERE b = 2"},
        // Target not repeated in FROM: the engine's own UPDATE ... FROM means the same.
        Rewritten{"UPDATE t SET a = u.a FROM u WHERE u.id = t.id",
                  "UPDATE t SET a = u.a FROM u WHERE u.id = t.id"}));

struct Refused {
    const char* input;
    const char* error;
};

void PrintTo(const Refused& c, std::ostream* os) { *os << c.input; }

class SqlDialectRefusal : public ::testing::TestWithParam<Refused> {};

TEST_P(SqlDialectRefusal, FailsNamingTheConstruct) {
    const auto t = translateSql(QString::fromUtf8(GetParam().input), Dialect::SQLite);
    EXPECT_FALSE(t.ok());
    EXPECT_TRUE(t.sql.isEmpty());
    EXPECT_EQ(t.error.toStdString(), GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    Unsupported, SqlDialectRefusal,
    ::testing::Values(
        Refused{"SELECT TOP 10 PERCENT * FROM t", "Construção SQL não suportada: TOP 10 PERCENT"},
        Refused{"SELECT TOP 5 WITH TIES a FROM t ORDER BY a",
                "Construção SQL não suportada: TOP 5 WITH TIES"},
        Refused{"SELECT TOP (?) a FROM t", "Construção SQL não suportada: TOP (?)"},
        Refused{"SELECT TOP 1 a FROM t UNION SELECT b FROM u",
                "Construção SQL não suportada: TOP 1 com UNION"},
        Refused{"SELECT a INTO Copia FROM t", "Construção SQL não suportada: SELECT ... INTO"},
        Refused{"UPDATE TOP (1) t SET a = 1", "Construção SQL não suportada: UPDATE TOP"},
        Refused{"DELETE TOP (1) FROM t", "Construção SQL não suportada: DELETE TOP"},
        Refused{"DELETE a FROM t a JOIN u ON u.x = a.x",
                "Construção SQL não suportada: DELETE ... FROM ... JOIN"},
        Refused{"UPDATE t SET a = 1 FROM t x LEFT JOIN u ON u.a = x.a",
                "Construção SQL não suportada: UPDATE ... FROM ... LEFT JOIN"},
        Refused{"SELECT @@IDENTITY", "Construção SQL não suportada: @@IDENTITY"},
        Refused{"SELECT * FROM t WHERE a = @Codigo", "Construção SQL não suportada: @Codigo"},
        Refused{"DECLARE x int", "Construção SQL não suportada: DECLARE"},
        Refused{"SET NOCOUNT ON", "Construção SQL não suportada: SET NOCOUNT"},
        Refused{"SELECT * FROM #Temp", "Construção SQL não suportada: #Temp"},
        Refused{"INSERT INTO t EXEC sp_x", "Construção SQL não suportada: EXEC"},
        Refused{"SELECT DateName(month, d) FROM t", "Construção SQL não suportada: DateName"},
        Refused{"SELECT DateAdd(ms, 1, d)", "Construção SQL não suportada: DateAdd(ms)"},
        Refused{"SELECT Round(v, 2, 1)", "Construção SQL não suportada: Round(..., ..., 1)"},
        Refused{"SELECT Convert(uniqueidentifier, a)",
                "Construção SQL não suportada: Convert(uniqueidentifier)"},
        Refused{"SELECT Convert(varchar, d, 999)",
                "Construção SQL não suportada: Convert(varchar, ..., 999)"},
        Refused{"SELECT {fn DAYNAME(d)}", "Construção SQL não suportada: {fn DAYNAME}"}));

INSTANTIATE_TEST_SUITE_P(
    Malformed, SqlDialectRefusal,
    ::testing::Values(
        Refused{"SELECT {d '2024-13-01'}", "Sequência de escape ODBC inválida: {d '2024-13-01'}"},
        Refused{"SELECT {d '2024-02-30'}", "Sequência de escape ODBC inválida: {d '2024-02-30'}"},
        Refused{"SELECT {ts '2024-03-05'}", "Sequência de escape ODBC inválida: {ts '2024-03-05'}"},
        Refused{"SELECT {d 20240305}", "Sequência de escape ODBC inválida: {d 20240305}"},
        Refused{"SELECT {x 1}", "Sequência de escape ODBC inválida: {x 1}"},
        Refused{"SELECT IsNull(a)", "SQL inválido: número de argumentos errado em IsNull"},
        Refused{"SELECT 'abc", "SQL inválido: texto entre aspas sem fechamento"},
        Refused{"SELECT [abc", "SQL inválido: nome entre colchetes sem fechamento"},
        Refused{"SELECT (a", "SQL inválido: '(' sem fechamento"},
        Refused{"SELECT a)", "SQL inválido: ')' sem abertura correspondente"},
        Refused{"SELECT (a}", "SQL inválido: '(' sem fechamento"},
        Refused{"SELECT (a 'b", "SQL inválido: texto entre aspas sem fechamento"},
        // A count that leaves 64 bits would wrap round to some other date.
        Refused{"SELECT DateAdd(year, 9223372036854775807, d)",
                "SQL inválido: quantidade fora do intervalo em DateAdd(year, 9223372036854775807, "
                "d)"},
        Refused{"SELECT {fn TIMESTAMPADD(SQL_TSI_WEEK, -9223372036854775807, d)}",
                "SQL inválido: quantidade fora do intervalo em TIMESTAMPADD(SQL_TSI_WEEK, "
                "-9223372036854775807, d)"},
        Refused{"SELECT DateAdd(day, 99999999999999999999, d)",
                "SQL inválido: quantidade fora do intervalo em DateAdd(day, 99999999999999999999, "
                "d)"}));

TEST(SqlDialect, RefusesNestingDeeperThanTheLimit) {
    const auto nested = [](int depth) {
        return QStringLiteral("SELECT ") + QString(depth, QLatin1Char('(')) + QStringLiteral("1") +
               QString(depth, QLatin1Char(')'));
    };
    EXPECT_TRUE(translateSql(nested(200), Dialect::SQLite).ok());
    for (int depth : {201, 20000}) {
        const auto t = translateSql(nested(depth), Dialect::SQLite);
        EXPECT_EQ(t.error.toStdString(), "SQL inválido: mais de 200 níveis de parênteses ou chaves")
            << depth;
    }
    // Braces count as well, and so do the calls read on their own.
    const QString braces = QStringLiteral("{call p(") + QString(20000, QLatin1Char('{'));
    QString error;
    EXPECT_FALSE(parseProcedureCall(braces, &error));
    EXPECT_EQ(error.toStdString(), "SQL inválido: mais de 200 níveis de parênteses ou chaves");
}

// ------------------------------------------------------------------------------------------
// The translated date, text and conversion functions run on a real database and must give
// the original server's answers.

class SqliteDatabase : public ::testing::Test {
protected:
    void SetUp() override {
        name = QUuid::createUuid().toString();
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open()) << db.lastError().text().toStdString();
    }
    void TearDown() override {
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
    }

    // Translates and runs; returns the first column of the first row.
    QVariant value(const QString& serverSql) {
        const auto t = translateSql(serverSql, Dialect::SQLite);
        EXPECT_TRUE(t.ok()) << serverSql.toStdString() << ": " << t.error.toStdString();
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(t.sql))
            << t.sql.toStdString() << ": " << q.lastError().text().toStdString();
        EXPECT_TRUE(q.next()) << t.sql.toStdString();
        return q.value(0);
    }

    void run(const QString& serverSql) {
        const auto t = translateSql(serverSql, Dialect::SQLite);
        ASSERT_TRUE(t.ok()) << t.error.toStdString();
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(t.sql))
            << t.sql.toStdString() << ": " << q.lastError().text().toStdString();
    }

    QString name;
    QSqlDatabase db;
};

struct Evaluated {
    const char* expression;  // in the original dialect
    const char* expected;    // nullptr: NULL
};

void PrintTo(const Evaluated& c, std::ostream* os) { *os << c.expression; }

class SqlDialectValue : public SqliteDatabase, public ::testing::WithParamInterface<Evaluated> {};

TEST_P(SqlDialectValue, MatchesTheOriginalServer) {
    const QVariant v = value(QStringLiteral("SELECT ") + QString::fromUtf8(GetParam().expression));
    if (!GetParam().expected) {
        EXPECT_TRUE(v.isNull()) << v.toString().toStdString();
    } else {
        EXPECT_FALSE(v.isNull());
        EXPECT_EQ(v.toString().toStdString(), GetParam().expected);
    }
}

INSTANTIATE_TEST_SUITE_P(
    DateDiff, SqlDialectValue,
    ::testing::Values(
        Evaluated{"DateDiff(day, '2023-12-31', '2024-01-01')", "1"},
        Evaluated{"DateDiff(day, '2023-12-31 23:59:59', '2024-01-01 00:00:01')", "1"},
        Evaluated{"DateDiff(dd, '2024-01-01 00:00:00', '2024-01-01 23:59:59')", "0"},
        Evaluated{"DateDiff(day, {d '2024-03-01'}, {d '2024-02-01'})", "-29"},
        Evaluated{"DateDiff(month, '2023-12-31', '2024-01-01')", "1"},
        Evaluated{"DateDiff(month, '2023-01-31', '2024-03-01')", "14"},
        Evaluated{"DateDiff(mm, '2024-03-01', '2024-03-31')", "0"},
        Evaluated{"DateDiff(year, '2023-12-31', '2024-01-01')", "1"},
        Evaluated{"DateDiff(quarter, '2023-12-31', '2024-01-01')", "1"},
        Evaluated{"DateDiff(week, '2024-01-06', '2024-01-07')", "1"},  // Saturday to Sunday
        Evaluated{"DateDiff(week, '2024-01-07', '2024-01-13')", "0"},  // Sunday to Saturday
        Evaluated{"DateDiff(hour, '2024-01-01 10:59:59', '2024-01-01 11:00:00')", "1"},
        Evaluated{"DateDiff(minute, '2024-01-01 10:59:59', '2024-01-01 11:00:00')", "1"},
        Evaluated{"DateDiff(second, '2024-01-01 10:59:59', '2024-01-01 11:00:00')", "1"},
        Evaluated{"DateDiff(day, NULL, '2024-01-01')", nullptr}));

INSTANTIATE_TEST_SUITE_P(
    DateAdd, SqlDialectValue,
    ::testing::Values(
        Evaluated{"DateAdd(month, 1, '2024-01-31')", "2024-02-29 00:00:00"},
        Evaluated{"DateAdd(month, 1, {d '2023-01-31'})", "2023-02-28 00:00:00"},
        Evaluated{"DateAdd(mm, -1, '2024-03-31 08:30:00')", "2024-02-29 08:30:00"},
        Evaluated{"DateAdd(month, 1 + 0, '2024-01-31')", "2024-02-29 00:00:00"},
        Evaluated{"DateAdd(month, 13, '2024-01-15 10:00:00')", "2025-02-15 10:00:00"},
        Evaluated{"DateAdd(year, 1, '2024-02-29')", "2025-02-28 00:00:00"},
        Evaluated{"DateAdd(quarter, 1, '2024-11-30')", "2025-02-28 00:00:00"},
        Evaluated{"DateAdd(day, 30, '2024-01-31')", "2024-03-01 00:00:00"},
        Evaluated{"DateAdd(day, 1.9, '2024-01-01')", "2024-01-02 00:00:00"},
        Evaluated{"DateAdd(dd, -1, {ts '2024-03-01 10:00:00'})", "2024-02-29 10:00:00"},
        Evaluated{"DateAdd(week, 2, '2024-12-25')", "2025-01-08 00:00:00"},
        Evaluated{"DateAdd(hour, 25, '2024-12-31 00:00:00')", "2025-01-01 01:00:00"},
        Evaluated{"DateAdd(minute, 90, '2024-12-31 23:00:00')", "2025-01-01 00:30:00"},
        Evaluated{"DateAdd(month, 1, NULL)", nullptr}));

INSTANTIATE_TEST_SUITE_P(
    DatePart, SqlDialectValue,
    ::testing::Values(Evaluated{"DatePart(weekday, '2024-01-07')", "1"},  // Sunday
                      Evaluated{"DatePart(dw, '2024-01-06')", "7"},       // Saturday
                      Evaluated{"DatePart(week, '2024-01-06')", "1"},
                      Evaluated{"DatePart(week, '2024-01-07')", "2"},
                      Evaluated{"DatePart(wk, '2023-12-31')", "53"},
                      Evaluated{"DatePart(quarter, '2024-05-01')", "2"},
                      Evaluated{"DatePart(dayofyear, '2024-12-31')", "366"},
                      Evaluated{"DatePart(hour, '2024-01-01 13:45:10')", "13"},
                      Evaluated{"DatePart(minute, '2024-01-01 13:45:10')", "45"},
                      Evaluated{"Year({d '2024-03-05'}) * 10000 + Month({d '2024-03-05'}) * 100 + "
                                "Day({d '2024-03-05'})",
                                "20240305"},
                      Evaluated{"{fn DAYOFWEEK({d '2024-01-07'})}", "1"},
                      Evaluated{"Year(NULL)", nullptr}));

INSTANTIATE_TEST_SUITE_P(
    TextAndConversion, SqlDialectValue,
    ::testing::Values(
        Evaluated{"Len('abc  ')", "3"}, Evaluated{"Len('  abc')", "5"}, Evaluated{"Len('')", "0"},
        Evaluated{"Len(NULL)", nullptr}, Evaluated{"{fn LENGTH('ab ')}", "2"},
        Evaluated{"IsNull(NULL, 'x')", "x"}, Evaluated{"CharIndex('b', 'abcb')", "2"},
        Evaluated{"CharIndex('b', 'abcb', 3)", "4"}, Evaluated{"CharIndex('z', 'abc', 2)", "0"},
        Evaluated{"Right('abcdef', 2)", "ef"}, Evaluated{"Right('ab', 5)", "ab"},
        Evaluated{"Left('abc', 0)", ""}, Evaluated{"Substring('abcdef', 2, 3)", "bcd"},
        Evaluated{"Convert(varchar(10), {d '2024-03-05'}, 103)", "05/03/2024"},
        Evaluated{"Convert(varchar(8), {d '2024-03-05'}, 3)", "05/03/24"},
        Evaluated{"Convert(char(8), {d '2024-03-05'}, 112)", "20240305"},
        Evaluated{"Convert(varchar, {ts '2024-03-05 14:07:09'}, 120)", "2024-03-05 14:07:09"},
        Evaluated{"Convert(varchar(5), {ts '2024-03-05 14:07:09'}, 108)", "14:07"},
        Evaluated{"Convert(datetime, '25/12/2024', 103)", "2024-12-25 00:00:00"},
        Evaluated{"Convert(datetime, '20241225', 112)", "2024-12-25 00:00:00"},
        Evaluated{"Convert(date, '2024-12-25 10:00:00')", "2024-12-25"},
        Evaluated{"Cast('2024-12-25' AS datetime)", "2024-12-25 00:00:00"},
        Evaluated{"Convert(char(5), 'ab') || '|'", "ab   |"},
        Evaluated{"Convert(int, '42') + 1", "43"},
        Evaluated{"Convert(numeric(10,2), 2.3456)", "2.35"},
        Evaluated{"Convert(varchar(10), NULL, 103)", nullptr}));

TEST_F(SqliteDatabase, GetDateIsTheLocalDateAndTime) {
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime db = QDateTime::fromString(value(QStringLiteral("SELECT GetDate()")).toString(),
                                               QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    ASSERT_TRUE(db.isValid());
    EXPECT_LE(std::abs(now.secsTo(db)), 5);
}

TEST_F(SqliteDatabase, TopLimitsEachSelectOnItsOwn) {
    run(QStringLiteral("CREATE TABLE t (a INTEGER)"));
    run(QStringLiteral("INSERT INTO t VALUES (1), (2), (3), (4)"));
    // The inner TOP keeps the two highest, the outer one the lowest of those.
    EXPECT_EQ(value(QStringLiteral("SELECT TOP 1 a FROM t WHERE a IN (SELECT TOP (2) a FROM t "
                                   "ORDER BY a DESC) ORDER BY a"))
                  .toInt(),
              3);
}

TEST_F(SqliteDatabase, UpdateFromJoinUpdatesOnlyTheJoinedRows) {
    run(QStringLiteral(
        "CREATE TABLE CadOperacao (IdOperacao INTEGER PRIMARY KEY, IdOperadoraCredito "
        "INTEGER, TipPagto INTEGER, DataOperacao TEXT, DataAtendimento TEXT)"));
    run(QStringLiteral(
        "CREATE TABLE CadOperadoraFinanceira (IdOperadoraCredito INTEGER, Avista TEXT)"));
    run(QStringLiteral("INSERT INTO CadOperadoraFinanceira VALUES (1, 'N'), (2, 'S')"));
    run(
        QStringLiteral("INSERT INTO CadOperacao VALUES (1, 1, 1, '2024-01-31', NULL), "
                       "(2, 2, 1, '2024-01-31', NULL), (3, 1, 2, '2024-01-31', NULL), "
                       "(4, 1, 1, '2024-01-31', '2024-01-01')"));
    run(QStringLiteral(
        "Update CadOperacao Set DataAtendimento = Dateadd(day,30,DataOperacao)  From CadOperacao a "
        "Join CadOperadoraFinanceira b On (a.IdOperadoraCredito = b.IdOperadoraCredito) Where "
        "TipPagto = 1 and dataatendimento is NULL and b.Avista = 'N'"));
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec(QStringLiteral(
        "SELECT group_concat(IdOperacao || '=' || ifnull(DataAtendimento, '-'), ';') FROM "
        "(SELECT * FROM CadOperacao ORDER BY IdOperacao)")));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.value(0).toString().toStdString(), "1=2024-03-01 00:00:00;2=-;3=-;4=2024-01-01");
}

TEST_F(SqliteDatabase, SysobjectsTellsWhetherATableExists) {
    run(QStringLiteral("CREATE TABLE VBSScript (a INTEGER)"));
    EXPECT_EQ(value(QStringLiteral("select Count(*) Sucesso from dbo.sysobjects where id = "
                                   "object_id(N'[dbo].[VBSScript]') "))
                  .toInt(),
              1);
    EXPECT_EQ(value(QStringLiteral("select Count(*) Sucesso from dbo.sysobjects where id = "
                                   "object_id(N'[dbo].[VBSScript]') and OBJECTPROPERTY(id, "
                                   "N'IsUserTable') = 1"))
                  .toInt(),
              1);
    EXPECT_EQ(value(QStringLiteral("select Count(*) Sucesso from dbo.sysobjects where id = "
                                   "object_id(N'[dbo].[Ausente]')"))
                  .toInt(),
              0);
}

// ------------------------------------------------------------------------------------------
// Procedure calls

TEST(ProcedureCall, ReadsNameAndTypedArguments) {
    QString error;
    const auto call = parseProcedureCall(
        QStringLiteral("EXECUTE dbo.sp_Inclui_DocCobranca NULL, -5, 'Boleto d''água', 1500.5, "
                       "N'x', {d '2024-03-05'}, {ts '2024-03-05 14:07:09'};"),
        &error);
    ASSERT_TRUE(call) << error.toStdString();
    EXPECT_EQ(call->name, QStringLiteral("sp_Inclui_DocCobranca"));
    ASSERT_EQ(call->args.size(), 7);
    EXPECT_TRUE(call->args[0].isNull());
    EXPECT_EQ(call->args[1].typeId(), QMetaType::LongLong);
    EXPECT_EQ(call->args[1].toLongLong(), -5);
    EXPECT_EQ(call->args[2], QVariant(QStringLiteral("Boleto d'água")));
    EXPECT_EQ(call->args[3].typeId(), QMetaType::Double);
    EXPECT_DOUBLE_EQ(call->args[3].toDouble(), 1500.5);
    EXPECT_EQ(call->args[4], QVariant(QStringLiteral("x")));
    EXPECT_EQ(call->args[5], QVariant(QDate(2024, 3, 5)));
    EXPECT_EQ(call->args[6], QVariant(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))));
}

struct CallShape {
    const char* sql;
    const char* name;
    int argCount;
};

void PrintTo(const CallShape& c, std::ostream* os) { *os << c.sql; }

class ProcedureCallShape : public ::testing::TestWithParam<CallShape> {};

TEST_P(ProcedureCallShape, IsRecognised) {
    QString error;
    const auto call = parseProcedureCall(QString::fromUtf8(GetParam().sql), &error);
    ASSERT_TRUE(call) << error.toStdString();
    EXPECT_TRUE(error.isEmpty());
    EXPECT_EQ(call->name.toStdString(), GetParam().name);
    EXPECT_EQ(call->args.size(), GetParam().argCount);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, ProcedureCallShape,
    ::testing::Values(CallShape{"Exec AddIdTabela 'Terceiro', 1", "AddIdTabela", 2},
                      CallShape{"Exec sp_lanctoDocCobranca 77,1500.5,1425.25",
                                "sp_lanctoDocCobranca", 3},
                      CallShape{"Exec  sp_Sync_CredorDevedor ", "sp_Sync_CredorDevedor", 0},
                      CallShape{"EXEC SP_CANCELA_LOTEPAGTO  12", "SP_CANCELA_LOTEPAGTO", 1},
                      CallShape{"Exec [sp x] 1", "sp x", 1},
                      CallShape{"{call sp_x(1, 'a')}", "sp_x", 2},
                      CallShape{"{ call sp_x }", "sp_x", 0}, CallShape{"{call sp_x()}", "sp_x", 0},
                      CallShape{"{? = call dbo.sp_x(NULL)}", "sp_x", 1}));

TEST(ProcedureCall, OtherTextIsNotACall) {
    for (const char* sql :
         {"SELECT 1", "  ", "Executados = 1", "{d '2024-01-01'}", "UPDATE t SET Exec = 1"}) {
        QString error = QStringLiteral("stale");
        EXPECT_FALSE(parseProcedureCall(QString::fromUtf8(sql), &error)) << sql;
        EXPECT_TRUE(error.isEmpty()) << sql;
    }
}

TEST(ProcedureCall, MalformedCallsSayWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {"Exec sp_x @a = 1", "Construção SQL não suportada: parâmetro nomeado @a"},
        {"Exec sp_x @a", "Construção SQL não suportada: @a"},
        {"Exec @r = sp_x", "Construção SQL não suportada: Exec @r"},
        {"Exec sp_x 'a' OUTPUT", "Construção SQL não suportada: OUTPUT"},
        {"Exec", "Chamada de procedimento inválida: Exec"},
        {"Exec sp_x 1,,2", "Chamada de procedimento inválida: argumento vazio"},
        {"Exec sp_x 1,", "Chamada de procedimento inválida: argumento vazio"},
        {"Exec sp_x GetDate()", "Chamada de procedimento inválida: argumento GetDate ()"},
        {"Exec sp_x {d '2024-02-30'}", "Sequência de escape ODBC inválida: {d '2024-02-30'}"},
        {"Exec sp_x 1; Exec sp_y", "Construção SQL não suportada: várias instruções com Exec"},
        {"{call sp_x(1}", "SQL inválido: '(' sem fechamento"},
        {"{call sp_x(1) 2}", "Chamada de procedimento inválida: {call sp_x(1) 2}"},
    };
    for (const auto& [sql, expected] : cases) {
        QString error;
        EXPECT_FALSE(parseProcedureCall(QString::fromUtf8(sql), &error)) << sql;
        EXPECT_EQ(error.toStdString(), expected) << sql;
    }
}

}  // namespace
