#include <gtest/gtest.h>

#include <QLocale>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>
#include <limits>

#include "platform/db/SqlDialect.h"
#include "platform/db/SqlLiterals.h"

using namespace platform::db;

namespace {

TEST(SqlLiterals, TextIsOneQuotedLiteral) {
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("Banco"), QStringLiteral("'Banco'")},
        {QString(), QStringLiteral("''")},
        {QStringLiteral("D'Ávila"), QStringLiteral("'D''Ávila'")},
        {QStringLiteral("''"), QStringLiteral("''''''")},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"), QStringLiteral("'ab'")},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(sqlText(value), expected) << value.toStdString();
}

TEST(SqlLiterals, NumbersAreInvariantWithoutExponent) {
    // Whatever the user's locale, the decimal separator is a point and there is no grouping.
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const std::pair<double, const char*> cases[] = {
        {1500.5, "1500.5"},
        {0.1, "0.1"},
        {-1234567.89, "-1234567.89"},
        {12345678901.23, "12345678901.23"},
        {1e15, "1000000000000000"},
        {0.000001, "0.000001"},
        {3.0, "3"},
        {-0.0, "0"},
        {std::numeric_limits<double>::quiet_NaN(), "NULL"},
        {std::numeric_limits<double>::infinity(), "NULL"},
    };
    for (const auto& [value, expected] : cases) EXPECT_EQ(sqlNumber(value).toStdString(), expected);
    EXPECT_EQ(sqlInteger(-9223372036854775807LL), QStringLiteral("-9223372036854775807"));
    EXPECT_EQ(sqlInteger(1234567), QStringLiteral("1234567"));
    QLocale::setDefault(saved);
}

TEST(SqlLiterals, DatesAreOdbcEscapesOrNull) {
    EXPECT_EQ(sqlDate(QDate(2024, 3, 5)), QStringLiteral("{d '2024-03-05'}"));
    EXPECT_EQ(sqlDate(QDate()), QStringLiteral("NULL"));
    EXPECT_EQ(sqlDate(QDate(10000, 1, 1)), QStringLiteral("NULL"));
    EXPECT_EQ(sqlDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9, 500))),
              QStringLiteral("{ts '2024-03-05 14:07:09'}"));
    EXPECT_EQ(sqlDateTime(QDateTime()), QStringLiteral("NULL"));
}

// What the helpers write must survive the translator and the engine unchanged: one literal
// with the operator's value, never a second statement.
TEST(SqlLiterals, ValuesReachTheDatabaseIntact) {
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(":memory:"));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE t (a TEXT)")));

        const QString attack = QStringLiteral("x'); DROP TABLE t; -- [a] {d '2024-01-01'} @x");
        const QString sql = QStringLiteral("INSERT INTO t VALUES (%1)").arg(sqlText(attack));
        const auto translated = translateSql(sql, Dialect::SQLite);
        ASSERT_TRUE(translated.ok()) << translated.error.toStdString();
        ASSERT_TRUE(q.exec(translated.sql)) << q.lastError().text().toStdString();

        const auto select =
            translateSql(QStringLiteral("SELECT a, %1, %2, %3 FROM t")
                             .arg(sqlNumber(-1234.56), sqlDate(QDate(2024, 2, 29)),
                                  sqlDateTime(QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)))),
                         Dialect::SQLite);
        ASSERT_TRUE(select.ok()) << select.error.toStdString();
        ASSERT_TRUE(q.exec(select.sql)) << q.lastError().text().toStdString();
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.value(0).toString(), attack);
        EXPECT_DOUBLE_EQ(q.value(1).toDouble(), -1234.56);
        EXPECT_EQ(q.value(2).toString(), QStringLiteral("2024-02-29"));
        EXPECT_EQ(q.value(3).toString(), QStringLiteral("2024-02-29 23:59:58"));
        EXPECT_FALSE(q.next());
    }
    QSqlDatabase::removeDatabase(name);
}

}  // namespace
