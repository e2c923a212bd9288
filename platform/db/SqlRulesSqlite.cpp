#include <QHash>
#include <QRegularExpression>

#include "platform/db/SqlRules.h"

// SQLite: dates are ISO text read by strftime/date/datetime, LIKE and text comparison ignore
// letter case through the connection's own collation and functions.

namespace platform::db::sql {
namespace sqlite {
namespace {

constexpr FunctionSql kTemplates[] = {
    {Fn::IfNull, "ifnull($1, $2)"},
    {Fn::Now, "datetime('now','localtime')"},
    {Fn::UtcNow, "datetime('now')"},
    {Fn::Today, "date('now','localtime')"},
    {Fn::TimeOfDay, "time('now','localtime')"},
    {Fn::TrimmedLength, "length(rtrim($1))"},
    {Fn::Length, "length($1)"},
    {Fn::Upper, "upper($1)"},
    {Fn::Lower, "lower($1)"},
    {Fn::LTrim, "ltrim($1)"},
    {Fn::RTrim, "rtrim($1)"},
    {Fn::Concat, "concat($1, $2)"},
    {Fn::Substring, "substr($*)"},
    {Fn::Left, "substr($1, 1, $2)"},
    {Fn::Right, "substr($1, max(length($1) - ($2) + 1, 1))"},
    {Fn::Replace, "replace($1, $2, $3)"},
    {Fn::Space, "printf('%*s', $1, '')"},
    {Fn::Ascii, "unicode($1)"},
    {Fn::Char, "char($1)"},
    {Fn::Abs, "abs($1)"},
    {Fn::Round, "round($*)"},
    {Fn::Mod, "(($1) % ($2))"},
};

// A whole count for a date modifier; expressions truncated as the original server truncates.
QString modifier(const DateStep& step) {
    if (step.literal)
        return QStringLiteral("'%1%2 %3'")
            .arg(step.count.startsWith(QLatin1Char('-')) ? QString() : QStringLiteral("+"),
                 step.count, QLatin1String(step.unit));
    QString n = QStringLiteral("CAST((%1) AS INTEGER)").arg(step.count);
    if (step.factor != 1) n = QStringLiteral("(%1 * %2)").arg(n, QString::number(step.factor));
    return QStringLiteral("%1 || ' %2'").arg(n, QLatin1String(step.unit));
}

QString dateAddSqlite(const QString& x, const DateStep& step) {
    const QString m = modifier(step);
    if (qstrcmp(step.unit, "months") != 0) return QStringLiteral("datetime(%1, %2)").arg(x, m);
    // Months keep the day but never run past the target month's end (31 January + 1 month is
    // the last day of February), and keep the time of day.
    const QString day = QStringLiteral("CAST(strftime('%d', %1) AS INTEGER)").arg(x);
    const QString lastDay =
        QStringLiteral(
            "CAST(strftime('%d', %1, 'start of month', %2, '+1 months', '-1 days') "
            "AS INTEGER)")
            .arg(x, m);
    return QStringLiteral(
               "(date(%1, 'start of month', %2, (min(%3, %4) - 1) || ' days') || ' ' || time(%1))")
        .arg(x, m, day, lastDay);
}

constexpr PartSql kParts[] = {
    {Part::Year, "CAST(strftime('%Y', $1) AS INTEGER)",
     "(CAST(strftime('%Y', $2) AS INTEGER) - CAST(strftime('%Y', $1) AS INTEGER))"},
    {Part::Quarter, "((CAST(strftime('%m', $1) AS INTEGER) + 2) / 3)",
     "((CAST(strftime('%Y', $2) AS INTEGER) * 4 + (CAST(strftime('%m', $2) AS INTEGER) - 1) / 3) - "
     "(CAST(strftime('%Y', $1) AS INTEGER) * 4 + (CAST(strftime('%m', $1) AS INTEGER) - 1) / 3))"},
    {Part::Month, "CAST(strftime('%m', $1) AS INTEGER)",
     "((CAST(strftime('%Y', $2) AS INTEGER) * 12 + CAST(strftime('%m', $2) AS INTEGER)) - "
     "(CAST(strftime('%Y', $1) AS INTEGER) * 12 + CAST(strftime('%m', $1) AS INTEGER)))"},
    {Part::DayOfYear, "CAST(strftime('%j', $1) AS INTEGER)",
     "CAST(julianday(date($2)) - julianday(date($1)) AS INTEGER)"},
    {Part::Day, "CAST(strftime('%d', $1) AS INTEGER)",
     "CAST(julianday(date($2)) - julianday(date($1)) AS INTEGER)"},
    {Part::Week,
     "((CAST(strftime('%j', $1) AS INTEGER) + CAST(strftime('%w', $1, 'start of year') AS INTEGER) "
     "- 1) / 7 + 1)",
     "CAST(((julianday(date($2)) - CAST(strftime('%w', $2) AS INTEGER)) - (julianday(date($1)) - "
     "CAST(strftime('%w', $1) AS INTEGER))) / 7 AS INTEGER)"},
    {Part::Weekday, "(CAST(strftime('%w', $1) AS INTEGER) + 1)",
     "CAST(julianday(date($2)) - julianday(date($1)) AS INTEGER)"},
    {Part::Hour, "CAST(strftime('%H', $1) AS INTEGER)",
     "((strftime('%s', strftime('%Y-%m-%d %H:00:00', $2)) - strftime('%s', strftime('%Y-%m-%d "
     "%H:00:00', $1))) / 3600)"},
    {Part::Minute, "CAST(strftime('%M', $1) AS INTEGER)",
     "((strftime('%s', strftime('%Y-%m-%d %H:%M:00', $2)) - strftime('%s', strftime('%Y-%m-%d "
     "%H:%M:00', $1))) / 60)"},
    {Part::Second, "CAST(strftime('%S', $1) AS INTEGER)",
     "(strftime('%s', $2) - strftime('%s', $1))"},
};

// A picture as strftime formats; "yy" is a two-digit year, which this engine's strftime lacks.
QString formatDateSqlite(const QString& picture, const QString& x) {
    static const std::pair<QString, QString> tokens[] = {
        {QStringLiteral("yyyy"), QStringLiteral("%Y")},
        {QStringLiteral("yy"), QStringLiteral("%y")},
        {QStringLiteral("MM"), QStringLiteral("%m")},
        {QStringLiteral("dd"), QStringLiteral("%d")},
        {QStringLiteral("HH"), QStringLiteral("%H")},
        {QStringLiteral("mm"), QStringLiteral("%M")},
        {QStringLiteral("ss.fff"), QStringLiteral("%f")},
        {QStringLiteral("ss"), QStringLiteral("%S")},
    };
    const QString format = convertPicture(picture, tokens);
    QStringList pieces;
    const QStringList parts = format.split(QStringLiteral("%y"));
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) pieces << QStringLiteral("substr(strftime('%Y', %1), 3, 2)").arg(x);
        if (!parts[i].isEmpty())
            pieces << QStringLiteral("strftime(%1, %2)").arg(stringLiteral(parts[i]), x);
    }
    return pieces.size() == 1
               ? pieces.first()
               : QLatin1Char('(') + pieces.join(QLatin1String(" || ")) + QLatin1Char(')');
}

QString charIndex(const QString& needle, const QString& haystack, const QString& start) {
    if (start.isEmpty()) return QStringLiteral("instr(%1, %2)").arg(haystack, needle);
    const QString from = QStringLiteral("max(%1, 1)").arg(start);
    const QString found = QStringLiteral("instr(substr(%1, %2), %3)").arg(haystack, from, needle);
    return QStringLiteral("(%1 + (%1 > 0) * (%2 - 1))").arg(found, from);
}

}  // namespace
}  // namespace sqlite

namespace {

using namespace sqlite;

constexpr TypeSql kTypes[] = {
    {Family::Integer, "CAST($1 AS INTEGER)"},
    {Family::Bit, "(CAST($1 AS INTEGER) <> 0)"},
    {Family::Decimal, "CAST(round(CAST($1 AS REAL)) AS INTEGER)", "round(CAST($1 AS REAL), $2)"},
    {Family::Money, "round(CAST($1 AS REAL), 4)"},
    {Family::Float, "CAST($1 AS REAL)"},
    {Family::Text, "CAST($1 AS TEXT)", "substr($1, 1, $2)"},
    {Family::FixedText, "CAST($1 AS TEXT)", "substr($1 || printf('%*s', $2, ''), 1, $2)"},
    {Family::DateTime, "datetime($1)"},
    {Family::Date, "date($1)"},
    {Family::Time, "time($1)"},
};

class SqliteRules final : public TargetRules {
public:
    SqliteRules() : TargetRules(kTemplates, kTypes, kParts) {}

    QString systemObjects() const override {
        return QStringLiteral(
            "(SELECT lower(name) AS id, name, CASE type WHEN 'table' THEN 'U' WHEN 'view' THEN "
            "'V' ELSE 'TR' END AS xtype, CASE type WHEN 'table' THEN 'U' WHEN 'view' THEN 'V' "
            "ELSE 'TR' END AS type FROM sqlite_master WHERE type IN ('table', 'view', "
            "'trigger'))");
    }

protected:
    QString typedLiteral(DateEscape::Type, const QString& iso) const override {
        return stringLiteral(iso);
    }
    QString dateAdd(const QString& x, const DateStep& step) const override {
        return dateAddSqlite(x, step);
    }
    QString formatDate(const QString& picture, const QString& x) const override {
        return formatDateSqlite(picture, x);
    }
    QString readDate(StyleRead style, const QString& x) const override {
        // Into the ISO form the engine's date functions take.
        switch (style) {
            case StyleRead::DayMonthYear:
                return QStringLiteral(
                           "(substr(%1, 7, 4) || '-' || substr(%1, 4, 2) || '-' || substr(%1, 1, "
                           "2) || substr(%1, 11))")
                    .arg(x);
            case StyleRead::Compact:
                return QStringLiteral(
                           "(substr(%1, 1, 4) || '-' || substr(%1, 5, 2) || '-' || substr(%1, 7, "
                           "2))")
                    .arg(x);
            case StyleRead::Iso:
                break;
        }
        return x;
    }
    bool castAsWritten(const SqlType& type) const override {
        // Dates, sizes and scales are read differently here.
        return type.family != Family::DateTime && type.family != Family::Date &&
               type.family != Family::Time && type.length < 0 && type.scale == 0;
    }
    QString objectId(const QString& name) const override {
        return QStringLiteral(
                   "(SELECT lower(name) FROM sqlite_master WHERE lower(name) = %1 AND type IN "
                   "('table', 'view', 'trigger'))")
            .arg(stringLiteral(name));
    }
    QString objectIs(const QString& id, char xtype) const override {
        return QStringLiteral("(%1 IN (SELECT lower(name) FROM sqlite_master WHERE type = '%2'))")
            .arg(id, QLatin1String(xtype == 'U' ? "table" : "view"));
    }
    Rewrite build(const FunctionSpec& spec, const QString& name,
                  const QStringList& a) const override {
        if (spec.fn == Fn::CharIndex) return Rewrite::replace(charIndex(a[0], a[1], a.value(2)));
        return Rewrite::fail(unsupported(name));
    }
};

}  // namespace

const TargetRules& sqliteRules() {
    static const SqliteRules rules;
    return rules;
}

}  // namespace platform::db::sql
