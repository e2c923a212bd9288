#include <QHash>

#include "platform/db/SqlRules.h"

// PostgreSQL. Letter case is the schema's: every text column is declared with the collation
// "ci" (ICU, case-blind and accent-sensitive, not deterministic), so comparisons, ORDER BY,
// GROUP BY and keys on columns ignore case and keep accents as on SQLite. Such a collation
// takes no LIKE and no substring search, so LIKE becomes ILIKE under a deterministic ICU
// collation (case folded beyond ASCII, accents kept) and substring searches run under "C"
// (exact, as on SQLite). Unquoted names fold to lower case here, so quoted ones are folded too.

namespace platform::db::sql {
namespace postgres {
namespace {

constexpr FunctionSql kTemplates[] = {
    {Fn::IfNull, "COALESCE($1, $2)"},
    {Fn::Now, "LOCALTIMESTAMP(0)"},
    {Fn::UtcNow, "CAST(now() AT TIME ZONE 'UTC' AS timestamp(0))"},
    {Fn::Today, "CURRENT_DATE"},
    {Fn::TimeOfDay, "LOCALTIME(0)"},
    {Fn::TrimmedLength, "length(rtrim($1))"},
    {Fn::Length, "char_length($1)"},
    {Fn::Upper, "upper($1)"},
    {Fn::Lower, "lower($1)"},
    {Fn::LTrim, "ltrim($1)"},
    {Fn::RTrim, "rtrim($1)"},
    {Fn::Concat, "concat($1, $2)"},
    {Fn::Substring, "substr($*)"},
    {Fn::Left, "left($1, $2)"},
    {Fn::Right, "right($1, $2)"},
    {Fn::Replace, "replace(($1) COLLATE \"C\", $2, $3)"},
    {Fn::Space, "repeat(' ', $1)"},
    {Fn::Ascii, "ascii($1)"},
    {Fn::Char, "chr($1)"},
    {Fn::Abs, "abs($1)"},
    {Fn::Mod, "mod($1, $2)"},
};

QString ts(const QString& x) { return QStringLiteral("CAST(%1 AS timestamp)").arg(x); }

constexpr PartSql kParts[] = {
    {Part::Year, "CAST(EXTRACT(YEAR FROM CAST($1 AS timestamp)) AS INTEGER)",
     "(CAST(EXTRACT(YEAR FROM CAST($2 AS timestamp)) AS INTEGER) - CAST(EXTRACT(YEAR FROM CAST($1 "
     "AS timestamp)) AS INTEGER))"},
    {Part::Quarter, "CAST(EXTRACT(QUARTER FROM CAST($1 AS timestamp)) AS INTEGER)",
     "((CAST(EXTRACT(YEAR FROM CAST($2 AS timestamp)) AS INTEGER) * 4 + CAST(EXTRACT(QUARTER FROM "
     "CAST($2 AS timestamp)) AS INTEGER)) - (CAST(EXTRACT(YEAR FROM CAST($1 AS timestamp)) AS "
     "INTEGER) * 4 + CAST(EXTRACT(QUARTER FROM CAST($1 AS timestamp)) AS INTEGER)))"},
    {Part::Month, "CAST(EXTRACT(MONTH FROM CAST($1 AS timestamp)) AS INTEGER)",
     "((CAST(EXTRACT(YEAR FROM CAST($2 AS timestamp)) AS INTEGER) * 12 + CAST(EXTRACT(MONTH FROM "
     "CAST($2 AS timestamp)) AS INTEGER)) - (CAST(EXTRACT(YEAR FROM CAST($1 AS timestamp)) AS "
     "INTEGER) * 12 + CAST(EXTRACT(MONTH FROM CAST($1 AS timestamp)) AS INTEGER)))"},
    {Part::DayOfYear, "CAST(EXTRACT(DOY FROM CAST($1 AS timestamp)) AS INTEGER)",
     "(CAST($2 AS date) - CAST($1 AS date))"},
    {Part::Day, "CAST(EXTRACT(DAY FROM CAST($1 AS timestamp)) AS INTEGER)",
     "(CAST($2 AS date) - CAST($1 AS date))"},
    {Part::Week,
     "((CAST(EXTRACT(DOY FROM CAST($1 AS timestamp)) AS INTEGER) + CAST(EXTRACT(DOW FROM "
     "date_trunc('year', CAST($1 AS timestamp))) AS INTEGER) - 1) / 7 + 1)",
     "(((CAST($2 AS date) - CAST(EXTRACT(DOW FROM CAST($2 AS timestamp)) AS INTEGER)) - (CAST($1 "
     "AS date) - CAST(EXTRACT(DOW FROM CAST($1 AS timestamp)) AS INTEGER))) / 7)"},
    {Part::Weekday, "(CAST(EXTRACT(DOW FROM CAST($1 AS timestamp)) AS INTEGER) + 1)",
     "(CAST($2 AS date) - CAST($1 AS date))"},
    {Part::Hour, "CAST(EXTRACT(HOUR FROM CAST($1 AS timestamp)) AS INTEGER)",
     "CAST((EXTRACT(EPOCH FROM date_trunc('hour', CAST($2 AS timestamp))) - EXTRACT(EPOCH FROM "
     "date_trunc('hour', CAST($1 AS timestamp)))) / 3600 AS bigint)"},
    {Part::Minute, "CAST(EXTRACT(MINUTE FROM CAST($1 AS timestamp)) AS INTEGER)",
     "CAST((EXTRACT(EPOCH FROM date_trunc('minute', CAST($2 AS timestamp))) - EXTRACT(EPOCH FROM "
     "date_trunc('minute', CAST($1 AS timestamp)))) / 60 AS bigint)"},
    {Part::Second, "CAST(floor(EXTRACT(SECOND FROM CAST($1 AS timestamp))) AS INTEGER)",
     "CAST(EXTRACT(EPOCH FROM date_trunc('second', CAST($2 AS timestamp))) - EXTRACT(EPOCH FROM "
     "date_trunc('second', CAST($1 AS timestamp))) AS bigint)"},
};

}  // namespace
}  // namespace postgres

namespace {

using namespace postgres;

// The current schema's tables, views and triggers as the original's sysobjects shows them.
const char* const kSystemObjects =
    "(SELECT lower(c.relname) AS id, CAST(c.relname AS text) AS name, CASE c.relkind WHEN 'v' "
    "THEN 'V' ELSE 'U' END AS xtype, CASE c.relkind WHEN 'v' THEN 'V' ELSE 'U' END AS type FROM "
    "pg_class c WHERE c.relnamespace = CAST(current_schema() AS regnamespace) AND c.relkind IN "
    "('r', 'p', 'v') UNION ALL SELECT lower(t.tgname), CAST(t.tgname AS text), 'TR', 'TR' FROM "
    "pg_trigger t JOIN pg_class c ON c.oid = t.tgrelid WHERE NOT t.tgisinternal AND "
    "c.relnamespace = CAST(current_schema() AS regnamespace))";

constexpr TypeSql kTypes[] = {
    {Family::Integer, "CAST(trunc(CAST($1 AS numeric)) AS bigint)"},  // truncated, not rounded
    {Family::Bit, "CAST((CAST($1 AS numeric) <> 0) AS INTEGER)"},
    {Family::Decimal, "CAST(round(CAST($1 AS numeric)) AS bigint)",
     "round(CAST($1 AS numeric), $2)"},
    {Family::Money, "round(CAST($1 AS numeric), 4)"},
    {Family::Float, "CAST($1 AS double precision)"},
    {Family::Text, "CAST($1 AS text)", "substr($1, 1, $2)"},
    {Family::FixedText, "CAST($1 AS text)", "rpad($1, $2)"},
    {Family::DateTime, "CAST($1 AS timestamp(0))"},
    {Family::Date, "CAST($1 AS date)"},
    {Family::Time, "CAST($1 AS time(0))"},
};

class PostgresRules final : public TargetRules {
public:
    PostgresRules() : TargetRules(kTemplates, kTypes, kParts) {}

    QString systemObjects() const override { return QLatin1String(kSystemObjects); }
    QString foldName(const QString& name) const override { return name.toLower(); }
    bool numbersParameters() const override { return true; }
    // The column types as the embedded engine keeps them: whole numbers of 64 bits, text of
    // any length (a value written there is never refused here), and the original's types this
    // engine lacks.
    std::optional<QString> columnType(const QString& type) const override {
        static const QHash<QString, QString> types = {
            // Whole numbers take 64 bits there.
            {QStringLiteral("INTEGER"), QStringLiteral("BIGINT")},
            {QStringLiteral("INT"), QStringLiteral("BIGINT")},
            {QStringLiteral("CHAR"), QStringLiteral("VARCHAR")},
            {QStringLiteral("NCHAR"), QStringLiteral("VARCHAR")},
            {QStringLiteral("VARCHAR"), QStringLiteral("VARCHAR")},
            {QStringLiteral("NVARCHAR"), QStringLiteral("VARCHAR")},
            {QStringLiteral("NTEXT"), QStringLiteral("TEXT")},
            {QStringLiteral("BLOB"), QStringLiteral("BYTEA")},
            {QStringLiteral("IMAGE"), QStringLiteral("BYTEA")},
            {QStringLiteral("BINARY"), QStringLiteral("BYTEA")},
            {QStringLiteral("VARBINARY"), QStringLiteral("BYTEA")},
            {QStringLiteral("DATETIME"), QStringLiteral("TIMESTAMP(0)")},
            {QStringLiteral("SMALLDATETIME"), QStringLiteral("TIMESTAMP(0)")},
            {QStringLiteral("TINYINT"), QStringLiteral("SMALLINT")},
            {QStringLiteral("BIT"), QStringLiteral("SMALLINT")},
            {QStringLiteral("MONEY"), QStringLiteral("NUMERIC(19,4)")},
            {QStringLiteral("SMALLMONEY"), QStringLiteral("NUMERIC(10,4)")},
        };
        const auto it = types.constFind(type.toUpper());
        if (it == types.constEnd()) return std::nullopt;
        return *it;
    }
    std::optional<LikeForm> likeForm() const override {
        return LikeForm{QStringLiteral("ILIKE"), QStringLiteral(" COLLATE \"und-x-icu\"")};
    }

protected:
    QString typedLiteral(DateEscape::Type type, const QString& iso) const override {
        const char* name = type == DateEscape::Date   ? "DATE "
                           : type == DateEscape::Time ? "TIME "
                                                      : "TIMESTAMP ";
        return QLatin1String(name) + stringLiteral(iso);
    }
    QString dateAdd(const QString& x, const DateStep& step) const override {
        // Months keep the day but never run past the target month's end, as intervals do.
        if (step.literal)
            return QStringLiteral("(%1 + INTERVAL '%2 %3')")
                .arg(ts(x), step.count, QLatin1String(step.unit));
        // Expressions are truncated as the original server truncates them.
        return QStringLiteral(
                   "(%1 + CAST(trunc(CAST(%2 AS numeric)) AS bigint) * INTERVAL '%3 %4')")
            .arg(ts(x), step.count, QString::number(step.factor), QLatin1String(step.unit));
    }
    QString formatDate(const QString& picture, const QString& x) const override {
        static const std::pair<QString, QString> tokens[] = {
            {QStringLiteral("yyyy"), QStringLiteral("YYYY")},
            {QStringLiteral("yy"), QStringLiteral("YY")},
            {QStringLiteral("MM"), QStringLiteral("MM")},
            {QStringLiteral("dd"), QStringLiteral("DD")},
            {QStringLiteral("HH"), QStringLiteral("HH24")},
            {QStringLiteral("mm"), QStringLiteral("MI")},
            {QStringLiteral("ss"), QStringLiteral("SS")},
            {QStringLiteral("fff"), QStringLiteral("MS")},
            {QStringLiteral("T"), QStringLiteral("\"T\"")},
        };
        return QStringLiteral("to_char(%1, %2)")
            .arg(ts(x), stringLiteral(convertPicture(picture, tokens)));
    }
    QString readDate(StyleRead style, const QString& x) const override {
        switch (style) {
            case StyleRead::DayMonthYear:
                return QStringLiteral("to_timestamp(%1, 'DD/MM/YYYY HH24:MI:SS')").arg(x);
            case StyleRead::Compact:
                return QStringLiteral("to_timestamp(%1, 'YYYYMMDD')").arg(x);
            case StyleRead::Iso:
                break;
        }
        return x;
    }
    // The original's type names are not all this engine's (datetime, bit, money).
    bool castAsWritten(const SqlType&) const override { return false; }
    QString objectId(const QString& name) const override {
        return QStringLiteral("(SELECT id FROM %1 o WHERE o.id = %2 LIMIT 1)")
            .arg(QLatin1String(kSystemObjects), stringLiteral(name));
    }
    QString objectIs(const QString& id, char xtype) const override {
        return QStringLiteral("CAST((%1 IN (SELECT id FROM %2 o WHERE o.xtype = '%3')) AS INTEGER)")
            .arg(id, QLatin1String(kSystemObjects), QChar::fromLatin1(xtype));
    }
    Rewrite build(const FunctionSpec& spec, const QString& name,
                  const QStringList& a) const override {
        switch (spec.fn) {
            case Fn::CharIndex: {
                // An exact search, as on SQLite.
                if (a.size() == 2)
                    return Rewrite::replace(
                        QStringLiteral("strpos((%1) COLLATE \"C\", %2)").arg(a[1], a[0]));
                const QString from = QStringLiteral("greatest(%1, 1)").arg(a[2]);
                const QString found = QStringLiteral("strpos(substr((%1) COLLATE \"C\", %2), %3)")
                                          .arg(a[1], from, a[0]);
                return Rewrite::replace(
                    QStringLiteral("(CASE WHEN %1 > 0 THEN %1 + %2 - 1 ELSE 0 END)")
                        .arg(found, from));
            }
            case Fn::Round:  // round(double, int) does not exist here
                return Rewrite::replace(
                    QStringLiteral("round(CAST(%1 AS numeric)%2)")
                        .arg(a[0], a.size() > 1 ? QStringLiteral(", ") + a[1] : QString()));
            default:
                return Rewrite::fail(unsupported(name));
        }
    }
};

}  // namespace

const TargetRules& postgresRules() {
    static const PostgresRules rules;
    return rules;
}

}  // namespace platform::db::sql
