#include <QHash>
#include <QRegularExpression>

#include "platform/db/SqlRules.h"

// SQLite: dates are ISO text read by strftime/date/datetime, LIKE and text comparison ignore
// letter case through the connection's own collation and functions.

namespace platform::db::sql {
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

QString field(const char* format, const QString& x) {
    return QStringLiteral("CAST(strftime('%1', %2) AS INTEGER)").arg(QLatin1String(format), x);
}

QString datePartExpr(Part part, const QString& x) {
    switch (part) {
        case Part::Year:
            return field("%Y", x);
        case Part::Quarter:
            return QStringLiteral("((%1 + 2) / 3)").arg(field("%m", x));
        case Part::Month:
            return field("%m", x);
        case Part::DayOfYear:
            return field("%j", x);
        case Part::Day:
            return field("%d", x);
        case Part::Week:
            // Week 1 holds 1 January; weeks begin on Sunday.
            return QStringLiteral(
                       "((%1 + CAST(strftime('%w', %2, 'start of year') AS INTEGER) - 1) / 7 + 1)")
                .arg(field("%j", x), x);
        case Part::Weekday:
            return QStringLiteral("(%1 + 1)").arg(field("%w", x));  // Sunday = 1
        case Part::Hour:
            return field("%H", x);
        case Part::Minute:
            return field("%M", x);
        case Part::Second:
            return field("%S", x);
    }
    return {};
}

// A whole count for a date modifier: literal numbers are folded, expressions truncated as the
// original server truncates them.
std::optional<QString> modifier(const QString& count, qint64 factor, const char* unit) {
    if (isIntegerText(count)) {
        const auto n = literalCount(count, factor);
        if (!n) return std::nullopt;
        return QStringLiteral("'%1%2 %3'")
            .arg(*n < 0 ? QString() : QStringLiteral("+"))
            .arg(*n)
            .arg(QLatin1String(unit));
    }
    QString n = QStringLiteral("CAST((%1) AS INTEGER)").arg(count);
    if (factor != 1) n = QStringLiteral("(%1 * %2)").arg(n, QString::number(factor));
    return QStringLiteral("%1 || ' %2'").arg(n, QLatin1String(unit));
}

std::optional<QString> dateAddExpr(Part part, const QString& n, const QString& x) {
    const auto plain = [&](qint64 factor, const char* unit) -> std::optional<QString> {
        const auto m = modifier(n, factor, unit);
        if (!m) return std::nullopt;
        return QStringLiteral("datetime(%1, %2)").arg(x, *m);
    };
    qint64 months = 0;
    switch (part) {
        case Part::Year:
            months = 12;
            break;
        case Part::Quarter:
            months = 3;
            break;
        case Part::Month:
            months = 1;
            break;
        case Part::DayOfYear:
        case Part::Day:
        case Part::Weekday:
            return plain(1, "days");
        case Part::Week:
            return plain(7, "days");
        case Part::Hour:
            return plain(1, "hours");
        case Part::Minute:
            return plain(1, "minutes");
        case Part::Second:
            return plain(1, "seconds");
    }
    // Months keep the day but never run past the target month's end (31 January + 1 month is
    // the last day of February), and keep the time of day.
    const auto counted = modifier(n, months, "months");
    if (!counted) return std::nullopt;
    const QString& m = *counted;
    const QString lastDay =
        QStringLiteral(
            "CAST(strftime('%d', %1, 'start of month', %2, '+1 months', '-1 days') "
            "AS INTEGER)")
            .arg(x, m);
    return QStringLiteral(
               "(date(%1, 'start of month', %2, (min(%3, %4) - 1) || ' days') || ' ' || time(%1))")
        .arg(x, m, field("%d", x), lastDay);
}

QString dateDiffExpr(Part part, const QString& a, const QString& b) {
    // Counts the boundaries crossed between a and b, as the original server does.
    switch (part) {
        case Part::Year:
            return QStringLiteral("(%1 - %2)").arg(field("%Y", b), field("%Y", a));
        case Part::Quarter:
            return QStringLiteral("((%1 * 4 + (%2 - 1) / 3) - (%3 * 4 + (%4 - 1) / 3))")
                .arg(field("%Y", b), field("%m", b), field("%Y", a), field("%m", a));
        case Part::Month:
            return QStringLiteral("((%1 * 12 + %2) - (%3 * 12 + %4))")
                .arg(field("%Y", b), field("%m", b), field("%Y", a), field("%m", a));
        case Part::DayOfYear:
        case Part::Day:
        case Part::Weekday:
            return QStringLiteral("CAST(julianday(date(%1)) - julianday(date(%2)) AS INTEGER)")
                .arg(b, a);
        case Part::Week:
            return QStringLiteral(
                       "CAST(((julianday(date(%1)) - %2) - (julianday(date(%3)) - %4)) / 7 AS "
                       "INTEGER)")
                .arg(b, field("%w", b), a, field("%w", a));
        case Part::Hour:
            return QStringLiteral(
                       "((strftime('%s', strftime('%Y-%m-%d %H:00:00', %1)) - strftime('%s', "
                       "strftime('%Y-%m-%d %H:00:00', %2))) / 3600)")
                .arg(b, a);
        case Part::Minute:
            return QStringLiteral(
                       "((strftime('%s', strftime('%Y-%m-%d %H:%M:00', %1)) - strftime('%s', "
                       "strftime('%Y-%m-%d %H:%M:00', %2))) / 60)")
                .arg(b, a);
        case Part::Second:
            return QStringLiteral("(strftime('%s', %1) - strftime('%s', %2))").arg(b, a);
    }
    return {};
}

// The text styles of Convert for dates, as strftime formats ("%y" is a two-digit year, which
// this engine's strftime lacks).
std::optional<QString> dateStyleFormat(int style) {
    static const QHash<int, QString> styles = {
        {1, QStringLiteral("%m/%d/%y")},
        {101, QStringLiteral("%m/%d/%Y")},
        {2, QStringLiteral("%y.%m.%d")},
        {102, QStringLiteral("%Y.%m.%d")},
        {3, QStringLiteral("%d/%m/%y")},
        {103, QStringLiteral("%d/%m/%Y")},
        {4, QStringLiteral("%d.%m.%y")},
        {104, QStringLiteral("%d.%m.%Y")},
        {5, QStringLiteral("%d-%m-%y")},
        {105, QStringLiteral("%d-%m-%Y")},
        {8, QStringLiteral("%H:%M:%S")},
        {108, QStringLiteral("%H:%M:%S")},
        {10, QStringLiteral("%m-%d-%y")},
        {110, QStringLiteral("%m-%d-%Y")},
        {11, QStringLiteral("%y/%m/%d")},
        {111, QStringLiteral("%Y/%m/%d")},
        {12, QStringLiteral("%y%m%d")},
        {112, QStringLiteral("%Y%m%d")},
        {20, QStringLiteral("%Y-%m-%d %H:%M:%S")},
        {120, QStringLiteral("%Y-%m-%d %H:%M:%S")},
        {21, QStringLiteral("%Y-%m-%d %H:%M:%f")},
        {121, QStringLiteral("%Y-%m-%d %H:%M:%f")},
        {23, QStringLiteral("%Y-%m-%d")},
        {126, QStringLiteral("%Y-%m-%dT%H:%M:%f")},
    };
    const auto it = styles.constFind(style);
    if (it == styles.constEnd()) return std::nullopt;
    return *it;
}

QString formatDate(const QString& format, const QString& x) {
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

// A text in the given style read as a date, in the ISO form the engine's date functions take.
std::optional<QString> isoFromStyle(int style, const QString& x) {
    switch (style) {
        case 103:  // dd/mm/yyyy[ hh:mm:ss]
            return QStringLiteral(
                       "(substr(%1, 7, 4) || '-' || substr(%1, 4, 2) || '-' || substr(%1, 1, 2) || "
                       "substr(%1, 11))")
                .arg(x);
        case 112:  // yyyymmdd
            return QStringLiteral(
                       "(substr(%1, 1, 4) || '-' || substr(%1, 5, 2) || '-' || substr(%1, 7, 2))")
                .arg(x);
        case 20:
        case 21:
        case 23:
        case 120:
        case 121:
        case 126:
            return x;
    }
    return std::nullopt;
}

Rewrite convert(const QString& typeText, const QString& x, const QString& styleText,
                const QString& construct) {
    const auto type = parseType(typeText);
    if (!type) return Rewrite::fail(unsupported(construct));
    std::optional<int> style;
    if (!styleText.isEmpty()) {
        if (!isIntegerText(styleText)) return Rewrite::fail(unsupported(construct));
        style = styleText.toInt();
    }
    switch (type->family) {
        case Family::Integer:
            return Rewrite::replace(QStringLiteral("CAST(%1 AS INTEGER)").arg(x));
        case Family::Bit:
            return Rewrite::replace(QStringLiteral("(CAST(%1 AS INTEGER) <> 0)").arg(x));
        case Family::Decimal:
            if (type->scale == 0)
                return Rewrite::replace(
                    QStringLiteral("CAST(round(CAST(%1 AS REAL)) AS INTEGER)").arg(x));
            return Rewrite::replace(
                QStringLiteral("round(CAST(%1 AS REAL), %2)").arg(x, QString::number(type->scale)));
        case Family::Money:
            return Rewrite::replace(QStringLiteral("round(CAST(%1 AS REAL), 4)").arg(x));
        case Family::Float:
            return Rewrite::replace(QStringLiteral("CAST(%1 AS REAL)").arg(x));
        case Family::Text:
        case Family::FixedText: {
            QString text;
            if (style) {
                const auto format = dateStyleFormat(*style);
                if (!format) return Rewrite::fail(unsupported(construct));
                text = formatDate(*format, x);
            } else {
                text = QStringLiteral("CAST(%1 AS TEXT)").arg(x);
            }
            if (type->length < 0) return Rewrite::replace(text);
            if (type->family == Family::FixedText)  // char(n) is padded with blanks
                return Rewrite::replace(QStringLiteral("substr(%1 || printf('%*s', %2, ''), 1, %2)")
                                            .arg(text, QString::number(type->length)));
            return Rewrite::replace(
                QStringLiteral("substr(%1, 1, %2)").arg(text, QString::number(type->length)));
        }
        case Family::DateTime:
        case Family::Date:
        case Family::Time: {
            QString iso = x;
            if (style) {
                const auto read = isoFromStyle(*style, x);
                if (!read) return Rewrite::fail(unsupported(construct));
                iso = *read;
            }
            const char* fn = type->family == Family::DateTime ? "datetime"
                             : type->family == Family::Date   ? "date"
                                                              : "time";
            return Rewrite::replace(QStringLiteral("%1(%2)").arg(QLatin1String(fn), iso));
        }
    }
    return Rewrite::fail(unsupported(construct));
}

QString charIndex(const QString& needle, const QString& haystack, const QString& start) {
    if (start.isEmpty()) return QStringLiteral("instr(%1, %2)").arg(haystack, needle);
    const QString from = QStringLiteral("max(%1, 1)").arg(start);
    const QString found = QStringLiteral("instr(substr(%1, %2), %3)").arg(haystack, from, needle);
    return QStringLiteral("(%1 + (%1 > 0) * (%2 - 1))").arg(found, from);
}

class SqliteRules final : public TargetRules {
public:
    SqliteRules() : TargetRules(kTemplates) {}

    QString limitClause(qint64 rows) const override { return QStringLiteral("LIMIT %1").arg(rows); }

    QString dateLiteral(const DateEscape& e) const override {
        // Dates are stored as ISO text, so string order is date order.
        switch (e.type) {
            case DateEscape::Date:
                return stringLiteral(e.date.toString(QStringLiteral("yyyy-MM-dd")));
            case DateEscape::Timestamp:
                return stringLiteral(e.date.toString(QStringLiteral("yyyy-MM-dd")) +
                                     QLatin1Char(' ') +
                                     e.time.toString(QStringLiteral("HH:mm:ss")));
            case DateEscape::Time:
                return stringLiteral(e.time.toString(QStringLiteral("HH:mm:ss")));
        }
        return {};
    }

    QString systemObjects() const override {
        return QStringLiteral(
            "(SELECT lower(name) AS id, name, CASE type WHEN 'table' THEN 'U' WHEN 'view' THEN "
            "'V' ELSE 'TR' END AS xtype, CASE type WHEN 'table' THEN 'U' WHEN 'view' THEN 'V' "
            "ELSE 'TR' END AS type FROM sqlite_master WHERE type IN ('table', 'view', "
            "'trigger'))");
    }

protected:
    Rewrite build(const FunctionSpec& spec, const QString& name,
                  const QStringList& a) const override {
        switch (spec.fn) {
            case Fn::PartOf:
                return Rewrite::replace(datePartExpr(spec.part, a[0]));
            case Fn::DatePart:
            case Fn::DateAdd:
            case Fn::DateDiff: {
                const auto part = datePart(a[0]);
                if (!part)
                    return Rewrite::fail(unsupported(QStringLiteral("%1(%2)").arg(name, a[0])));
                if (spec.fn == Fn::DatePart) return Rewrite::replace(datePartExpr(*part, a[1]));
                if (spec.fn == Fn::DateDiff)
                    return Rewrite::replace(dateDiffExpr(*part, a[1], a[2]));
                const auto added = dateAddExpr(*part, a[1], a[2]);
                return added ? Rewrite::replace(*added) : Rewrite::fail(countOutOfRange(name, a));
            }
            case Fn::Convert: {
                const QString construct =
                    QStringLiteral("%1(%2%3)")
                        .arg(name, a[0],
                             a.size() > 2 ? QStringLiteral(", ..., ") + a[2] : QString());
                return convert(a[0], a[1], a.value(2), construct);
            }
            case Fn::Cast: {
                // CAST is also portable SQL: only what this engine would read differently (dates,
                // sizes, scales) is rewritten.
                const auto type = parseType(a[1]);
                if (!type) return Rewrite::keep();
                const bool differs = type->family == Family::DateTime ||
                                     type->family == Family::Date || type->family == Family::Time ||
                                     type->length >= 0 || type->scale > 0;
                return differs ? convert(a[1], a[0], QString(), name) : Rewrite::keep();
            }
            case Fn::CharIndex:
                return Rewrite::replace(charIndex(a[0], a[1], a.value(2)));
            case Fn::ObjectId: {
                const auto object = objectName(a[0]);
                if (!object)
                    return Rewrite::fail(unsupported(QStringLiteral("%1(%2)").arg(name, a[0])));
                return Rewrite::replace(
                    QStringLiteral("(SELECT lower(name) FROM sqlite_master WHERE "
                                   "lower(name) = %1 AND type IN ('table', "
                                   "'view', 'trigger'))")
                        .arg(stringLiteral(*object)));
            }
            case Fn::ObjectProperty: {
                const auto property = objectName(a[1]);
                const char* type = !property                                   ? nullptr
                                   : *property == QLatin1String("isusertable") ? "table"
                                   : *property == QLatin1String("isview")      ? "view"
                                                                               : nullptr;
                if (!type)
                    return Rewrite::fail(unsupported(QStringLiteral("%1(%2)").arg(name, a[1])));
                return Rewrite::replace(
                    QStringLiteral(
                        "(%1 IN (SELECT lower(name) FROM sqlite_master WHERE type = '%2'))")
                        .arg(a[0], QLatin1String(type)));
            }
            default:
                return Rewrite::fail(unsupported(name));
        }
    }
};

}  // namespace

const TargetRules& sqliteRules() {
    static const SqliteRules rules;
    return rules;
}

}  // namespace platform::db::sql
