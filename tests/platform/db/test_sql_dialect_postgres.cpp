#include <gtest/gtest.h>

#include "platform/db/SqlDialect.h"

// What the translator writes for a PostgreSQL server. The texts were run on a server by hand;
// here they are checked as text, so the suite needs no server.

using platform::db::Dialect;
using platform::db::translateSql;

namespace {

struct Case {
    const char* input;
    const char* expected;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.input; }

class PostgresRewrite : public ::testing::TestWithParam<Case> {};

TEST_P(PostgresRewrite, GivesTheServerText) {
    const auto t = translateSql(QString::fromUtf8(GetParam().input), Dialect::PostgreSQL);
    ASSERT_TRUE(t.ok()) << t.error.toStdString();
    EXPECT_EQ(t.sql.toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    LimitsAndLiterals, PostgresRewrite,
    ::testing::Values(
        Case{"SELECT DISTINCT TOP 2 Nome FROM CADBanco WHERE Nome IN (SELECT TOP 1 Nome FROM "
             "CADBanco ORDER BY Nome) ORDER BY Nome",
             "SELECT DISTINCT Nome FROM CADBanco WHERE Nome IN (SELECT Nome FROM CADBanco ORDER "
             "BY Nome LIMIT 1) ORDER BY Nome LIMIT 2"},
        Case{"SELECT * FROM t WHERE d >= {d '2024-03-05'} AND e < {ts '2024-03-05 "
             "14:07:09.123'} AND f = {t '14:07:09'}",
             "SELECT * FROM t WHERE d >= DATE '2024-03-05' AND e < TIMESTAMP '2024-03-05 "
             "14:07:09' AND f = TIME '14:07:09'"},
        Case{"SELECT IsNull(a, 0), GetDate(), {fn NOW()}, {fn CURDATE()}, {fn CURTIME()} FROM t",
             "SELECT COALESCE(a, 0), LOCALTIMESTAMP(0), LOCALTIMESTAMP(0), CURRENT_DATE, "
             "LOCALTIME(0) FROM t"},
        // The server's own concat reads NULL as empty text, as the one given to SQLite.
        Case{"SELECT CONCAT(a, ' ', b), {fn CONCAT(a, b)}, Len(a), {fn UCASE(a)} FROM t",
             "SELECT CONCAT(a, ' ', b), concat(a, b), length(rtrim(a)), upper(a) FROM t"}));

INSTANTIATE_TEST_SUITE_P(
    NamesAndParameters, PostgresRewrite,
    ::testing::Values(
        // Quoted names fold to lower case, as the server folds the unquoted ones.
        Case{"SELECT [Nome do Campo], \"CADBanco\".Nome FROM [dbo].[CADBanco]",
             "SELECT \"nome do campo\", \"cadbanco\".Nome FROM \"cadbanco\""},
        // Numbered in the caller's order even where the rewrite moves them: the outer join's
        // condition comes before the inner one's in the written statement.
        Case{"UPDATE a SET a.Valor = ? FROM DOCReceber a JOIN DOCCobranca c ON c.Id = ? LEFT "
             "JOIN Outra o ON o.Id = ? WHERE c.Situacao = ?",
             "UPDATE DOCReceber AS a SET Valor = $1 FROM DOCCobranca c LEFT JOIN Outra o ON o.Id "
             "= $3 WHERE (c.Id = $2) AND (c.Situacao = $4)"},
        Case{"SELECT '?', \"?\" FROM t WHERE a = ? -- ?\n",
             "SELECT '?', \"?\" FROM t WHERE a = $1 -- ?\n"},
        Case{"Delete CADBanco Where Nome = ?", "Delete FROM CADBanco Where Nome = $1"}));

// LIKE ignores letter case and keeps accents, as on SQLite: ILIKE under a deterministic ICU
// collation, which the columns' case-blind collation does not allow LIKE to use.
INSTANTIATE_TEST_SUITE_P(
    LetterCase, PostgresRewrite,
    ::testing::Values(
        Case{"SELECT a FROM t WHERE Nome LIKE ?",
             "SELECT a FROM t WHERE Nome ILIKE $1 COLLATE \"und-x-icu\""},
        Case{"SELECT a FROM t WHERE x NOT LIKE 'a!%' {escape '!'}",
             "SELECT a FROM t WHERE x NOT ILIKE 'a!%' COLLATE \"und-x-icu\" ESCAPE '!'"},
        Case{"SELECT a FROM t WHERE y like '%' || ? || '%'",
             "SELECT a FROM t WHERE y ILIKE '%' COLLATE \"und-x-icu\" || $1 || '%'"},
        Case{"SELECT a FROM t WHERE z LIKE Upper(?) AND w LIKE t.Outro AND v LIKE IsNull(?, '')",
             "SELECT a FROM t WHERE z ILIKE Upper($1) COLLATE \"und-x-icu\" AND w ILIKE t.Outro "
             "COLLATE \"und-x-icu\" AND v ILIKE COALESCE($2, '') COLLATE \"und-x-icu\""},
        Case{"SELECT 'x LIKE y' AS \"LIKE\" FROM t", "SELECT 'x LIKE y' AS \"like\" FROM t"},
        // Substring searches are exact, as SQLite's instr and replace are.
        Case{"SELECT CharIndex('b', Nome), {fn REPLACE(Nome, 'X', 'y')} FROM t",
             "SELECT strpos((Nome) COLLATE \"C\", 'b'), replace((Nome) COLLATE \"C\", 'X', 'y') "
             "FROM t"}));

INSTANTIATE_TEST_SUITE_P(
    DatesAndConversions, PostgresRewrite,
    ::testing::Values(
        Case{"SELECT DateAdd(year, 1, d), DateAdd(day, 1.9, d)",
             "SELECT (CAST(d AS timestamp) + INTERVAL '12 months'), (CAST(d AS timestamp) + "
             "CAST(trunc(CAST(1.9 AS numeric)) AS bigint) * INTERVAL '1 days')"},
        Case{"SELECT DateDiff(day, a, b), DatePart(weekday, a)",
             "SELECT (CAST(b AS date) - CAST(a AS date)), (CAST(EXTRACT(DOW FROM CAST(a AS "
             "timestamp)) AS INTEGER) + 1)"},
        Case{"SELECT Convert(varchar(10), d, 103), Convert(datetime, '25/12/2024', 103), "
             "Convert(int, 2.7), Cast(2.5 AS money), Round(v, 2)",
             "SELECT substr(to_char(CAST(d AS timestamp), 'DD/MM/YYYY'), 1, 10), "
             "CAST(to_timestamp('25/12/2024', 'DD/MM/YYYY HH24:MI:SS') AS timestamp(0)), "
             "CAST(trunc(CAST(2.7 AS numeric)) AS bigint), round(CAST(2.5 AS numeric), 4), "
             "round(CAST(v AS numeric), 2)"}));

TEST(PostgresRefusal, SameConstructsAsOnSqlite) {
    for (const char* sql :
         {"SELECT TOP 10 PERCENT * FROM t", "SELECT @@IDENTITY", "INSERT INTO t EXEC sp_x",
          "SELECT DateAdd(year, 9223372036854775807, d)", "SELECT (a"}) {
        const auto server = translateSql(QString::fromUtf8(sql), Dialect::PostgreSQL);
        const auto embedded = translateSql(QString::fromUtf8(sql), Dialect::SQLite);
        EXPECT_FALSE(server.ok()) << sql;
        EXPECT_EQ(server.error, embedded.error) << sql;
    }
}

}  // namespace

// The schema's one source: the types this server lacks, and text of any length as on SQLite.
namespace {
INSTANTIATE_TEST_SUITE_P(
    ColumnTypes, PostgresRewrite,
    ::testing::Values(
        Case{"CREATE TABLE F (Id INTEGER NOT NULL, CEP CHAR(8) COLLATE ci, Foto BLOB, Quando "
             "DATETIME, Ativo BIT, Nome VARCHAR(40) COLLATE ci, PRIMARY KEY (Id))",
             "CREATE TABLE F (Id BIGINT NOT NULL, CEP VARCHAR COLLATE ci, Foto BYTEA, Quando "
             "TIMESTAMP(0), Ativo SMALLINT, Nome VARCHAR COLLATE ci, PRIMARY KEY (Id))"},
        Case{"ALTER TABLE F ADD Hora DATETIME", "ALTER TABLE F ADD Hora TIMESTAMP(0)"},
        // Only where a type is declared: a call or a cast keeps its own words.
        Case{"SELECT CAST(a AS VARCHAR(10)) FROM t",
             "SELECT substr(CAST(a AS text), 1, 10) FROM t"}));
}  // namespace
