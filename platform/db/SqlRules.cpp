#include "platform/db/SqlRules.h"

#include <QHash>
#include <QRegularExpression>

namespace platform::db::sql {
namespace {

// The original dialect's functions that the translator knows. Names missing here pass through
// as calls; {fn ...} names missing here are refused.
constexpr FunctionSpec kFunctions[] = {
    {"ISNULL", Scope::Call, 2, 2, Fn::IfNull},
    {"GETDATE", Scope::Call, 0, 0, Fn::Now},
    {"GETUTCDATE", Scope::Call, 0, 0, Fn::UtcNow},
    {"LEN", Scope::Call, 1, 1, Fn::TrimmedLength},
    {"CONVERT", Scope::Call, 2, 3, Fn::Convert},
    {"CAST", Scope::Call, 2, 2, Fn::Cast},
    {"DATEADD", Scope::Call, 3, 3, Fn::DateAdd},
    {"DATEDIFF", Scope::Call, 3, 3, Fn::DateDiff},
    {"DATEPART", Scope::Call, 2, 2, Fn::DatePart},
    {"YEAR", Scope::Call, 1, 1, Fn::PartOf, Part::Year},
    {"MONTH", Scope::Call, 1, 1, Fn::PartOf, Part::Month},
    {"DAY", Scope::Call, 1, 1, Fn::PartOf, Part::Day},
    {"CHARINDEX", Scope::Call, 2, 3, Fn::CharIndex},
    {"SUBSTRING", Scope::Call, 3, 3, Fn::Substring},
    {"LEFT", Scope::Call, 2, 2, Fn::Left},
    {"RIGHT", Scope::Call, 2, 2, Fn::Right},
    {"SPACE", Scope::Call, 1, 1, Fn::Space},
    {"ASCII", Scope::Call, 1, 1, Fn::Ascii},
    {"ROUND", Scope::Call, 1, 3, Fn::Round},  // a third argument asks for truncation: refused
    {"OBJECT_ID", Scope::Call, 1, 1, Fn::ObjectId},
    {"OBJECTPROPERTY", Scope::Call, 2, 2, Fn::ObjectProperty},
    {"DATENAME", Scope::Call, 0, 99, Fn::Refuse},
    {"NEWID", Scope::Call, 0, 99, Fn::Refuse},
    {"SCOPE_IDENTITY", Scope::Call, 0, 99, Fn::Refuse},
    {"IDENT_CURRENT", Scope::Call, 0, 99, Fn::Refuse},
    {"REPLICATE", Scope::Call, 0, 99, Fn::Refuse},
    {"STR", Scope::Call, 0, 99, Fn::Refuse},
    {"STUFF", Scope::Call, 0, 99, Fn::Refuse},
    {"PATINDEX", Scope::Call, 0, 99, Fn::Refuse},
    {"ISNUMERIC", Scope::Call, 0, 99, Fn::Refuse},
    {"ISDATE", Scope::Call, 0, 99, Fn::Refuse},
    {"TRY_CONVERT", Scope::Call, 0, 99, Fn::Refuse},
    {"TRY_CAST", Scope::Call, 0, 99, Fn::Refuse},
    {"DATEFROMPARTS", Scope::Call, 0, 99, Fn::Refuse},
    {"EOMONTH", Scope::Call, 0, 99, Fn::Refuse},
    {"SOUNDEX", Scope::Call, 0, 99, Fn::Refuse},
    {"QUOTENAME", Scope::Call, 0, 99, Fn::Refuse},
    {"SUSER_SNAME", Scope::Call, 0, 99, Fn::Refuse},
    {"USER_NAME", Scope::Call, 0, 99, Fn::Refuse},
    {"HOST_NAME", Scope::Call, 0, 99, Fn::Refuse},
    {"DB_NAME", Scope::Call, 0, 99, Fn::Refuse},

    {"UCASE", Scope::Odbc, 1, 1, Fn::Upper},
    {"LCASE", Scope::Odbc, 1, 1, Fn::Lower},
    {"LENGTH", Scope::Odbc, 1, 1, Fn::TrimmedLength},
    {"CHAR_LENGTH", Scope::Odbc, 1, 1, Fn::Length},
    {"CHARACTER_LENGTH", Scope::Odbc, 1, 1, Fn::Length},
    {"LTRIM", Scope::Odbc, 1, 1, Fn::LTrim},
    {"RTRIM", Scope::Odbc, 1, 1, Fn::RTrim},
    {"CONCAT", Scope::Odbc, 2, 2, Fn::Concat},
    {"SUBSTRING", Scope::Odbc, 2, 3, Fn::Substring},
    {"LEFT", Scope::Odbc, 2, 2, Fn::Left},
    {"RIGHT", Scope::Odbc, 2, 2, Fn::Right},
    {"LOCATE", Scope::Odbc, 2, 3, Fn::CharIndex},
    {"REPLACE", Scope::Odbc, 3, 3, Fn::Replace},
    {"SPACE", Scope::Odbc, 1, 1, Fn::Space},
    {"ASCII", Scope::Odbc, 1, 1, Fn::Ascii},
    {"CHAR", Scope::Odbc, 1, 1, Fn::Char},
    {"NOW", Scope::Odbc, 0, 0, Fn::Now},
    {"CURDATE", Scope::Odbc, 0, 0, Fn::Today},
    {"CURTIME", Scope::Odbc, 0, 0, Fn::TimeOfDay},
    {"YEAR", Scope::Odbc, 1, 1, Fn::PartOf, Part::Year},
    {"QUARTER", Scope::Odbc, 1, 1, Fn::PartOf, Part::Quarter},
    {"MONTH", Scope::Odbc, 1, 1, Fn::PartOf, Part::Month},
    {"WEEK", Scope::Odbc, 1, 1, Fn::PartOf, Part::Week},
    {"DAYOFYEAR", Scope::Odbc, 1, 1, Fn::PartOf, Part::DayOfYear},
    {"DAYOFMONTH", Scope::Odbc, 1, 1, Fn::PartOf, Part::Day},
    {"DAYOFWEEK", Scope::Odbc, 1, 1, Fn::PartOf, Part::Weekday},
    {"HOUR", Scope::Odbc, 1, 1, Fn::PartOf, Part::Hour},
    {"MINUTE", Scope::Odbc, 1, 1, Fn::PartOf, Part::Minute},
    {"SECOND", Scope::Odbc, 1, 1, Fn::PartOf, Part::Second},
    {"TIMESTAMPADD", Scope::Odbc, 3, 3, Fn::DateAdd},
    {"TIMESTAMPDIFF", Scope::Odbc, 3, 3, Fn::DateDiff},
    {"ABS", Scope::Odbc, 1, 1, Fn::Abs},
    {"ROUND", Scope::Odbc, 2, 2, Fn::Round},
    {"MOD", Scope::Odbc, 2, 2, Fn::Mod},
    {"IFNULL", Scope::Odbc, 2, 2, Fn::IfNull},
};

const FunctionSpec* findFunction(Scope scope, const QString& name) {
    static const QHash<QString, const FunctionSpec*> index = [] {
        QHash<QString, const FunctionSpec*> h;
        for (const FunctionSpec& f : kFunctions)
            h.insert(QString::number(int(f.scope)) + QLatin1String(f.name), &f);
        return h;
    }();
    return index.value(QString::number(int(scope)) + name.toUpper());
}

// The bare, lower-case name inside OBJECT_ID('[dbo].[Name]').
std::optional<QString> objectName(const QString& literal) {
    if (literal.size() < 2 || !literal.startsWith(QLatin1Char('\'')) ||
        !literal.endsWith(QLatin1Char('\'')))
        return std::nullopt;
    Node n{Kind::String, literal, {}};
    QString name = stringValue(n).split(QLatin1Char('.')).last().trimmed();
    if (name.startsWith(QLatin1Char('[')) && name.endsWith(QLatin1Char(']')))
        name = name.mid(1, name.size() - 2);
    return name.toLower();
}

// The text styles of CONVERT for dates, as pictures for TargetRules::formatDate.
std::optional<QString> dateStylePicture(int style) {
    static const QHash<int, QString> styles = {
        {1, QStringLiteral("MM/dd/yy")},
        {101, QStringLiteral("MM/dd/yyyy")},
        {2, QStringLiteral("yy.MM.dd")},
        {102, QStringLiteral("yyyy.MM.dd")},
        {3, QStringLiteral("dd/MM/yy")},
        {103, QStringLiteral("dd/MM/yyyy")},
        {4, QStringLiteral("dd.MM.yy")},
        {104, QStringLiteral("dd.MM.yyyy")},
        {5, QStringLiteral("dd-MM-yy")},
        {105, QStringLiteral("dd-MM-yyyy")},
        {8, QStringLiteral("HH:mm:ss")},
        {108, QStringLiteral("HH:mm:ss")},
        {10, QStringLiteral("MM-dd-yy")},
        {110, QStringLiteral("MM-dd-yyyy")},
        {11, QStringLiteral("yy/MM/dd")},
        {111, QStringLiteral("yyyy/MM/dd")},
        {12, QStringLiteral("yyMMdd")},
        {112, QStringLiteral("yyyyMMdd")},
        {20, QStringLiteral("yyyy-MM-dd HH:mm:ss")},
        {120, QStringLiteral("yyyy-MM-dd HH:mm:ss")},
        {21, QStringLiteral("yyyy-MM-dd HH:mm:ss.fff")},
        {121, QStringLiteral("yyyy-MM-dd HH:mm:ss.fff")},
        {23, QStringLiteral("yyyy-MM-dd")},
        {126, QStringLiteral("yyyy-MM-ddTHH:mm:ss.fff")},
    };
    const auto it = styles.constFind(style);
    if (it == styles.constEnd()) return std::nullopt;
    return *it;
}

// The styles CONVERT reads text to a date in.
std::optional<StyleRead> styleRead(int style) {
    switch (style) {
        case 103:  // dd/mm/yyyy[ hh:mm:ss]
            return StyleRead::DayMonthYear;
        case 112:  // yyyymmdd
            return StyleRead::Compact;
        case 20:
        case 21:
        case 23:
        case 120:
        case 121:
        case 126:
            return StyleRead::Iso;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Part> datePart(const QString& text) {
    static const QHash<QString, Part> parts = {
        {QStringLiteral("year"), Part::Year},
        {QStringLiteral("yy"), Part::Year},
        {QStringLiteral("yyyy"), Part::Year},
        {QStringLiteral("quarter"), Part::Quarter},
        {QStringLiteral("qq"), Part::Quarter},
        {QStringLiteral("q"), Part::Quarter},
        {QStringLiteral("month"), Part::Month},
        {QStringLiteral("mm"), Part::Month},
        {QStringLiteral("m"), Part::Month},
        {QStringLiteral("dayofyear"), Part::DayOfYear},
        {QStringLiteral("dy"), Part::DayOfYear},
        {QStringLiteral("y"), Part::DayOfYear},
        {QStringLiteral("day"), Part::Day},
        {QStringLiteral("dd"), Part::Day},
        {QStringLiteral("d"), Part::Day},
        {QStringLiteral("week"), Part::Week},
        {QStringLiteral("wk"), Part::Week},
        {QStringLiteral("ww"), Part::Week},
        {QStringLiteral("weekday"), Part::Weekday},
        {QStringLiteral("dw"), Part::Weekday},
        {QStringLiteral("hour"), Part::Hour},
        {QStringLiteral("hh"), Part::Hour},
        {QStringLiteral("minute"), Part::Minute},
        {QStringLiteral("mi"), Part::Minute},
        {QStringLiteral("n"), Part::Minute},
        {QStringLiteral("second"), Part::Second},
        {QStringLiteral("ss"), Part::Second},
        {QStringLiteral("s"), Part::Second},
        // the ODBC interval names of TIMESTAMPADD / TIMESTAMPDIFF
        {QStringLiteral("sql_tsi_year"), Part::Year},
        {QStringLiteral("sql_tsi_quarter"), Part::Quarter},
        {QStringLiteral("sql_tsi_month"), Part::Month},
        {QStringLiteral("sql_tsi_week"), Part::Week},
        {QStringLiteral("sql_tsi_day"), Part::Day},
        {QStringLiteral("sql_tsi_hour"), Part::Hour},
        {QStringLiteral("sql_tsi_minute"), Part::Minute},
        {QStringLiteral("sql_tsi_second"), Part::Second},
    };
    const auto it = parts.constFind(text.trimmed().toLower());
    if (it == parts.constEnd()) return std::nullopt;
    return *it;
}

std::optional<SqlType> parseType(const QString& text) {
    static const QRegularExpression re(
        QStringLiteral("^\\s*(\\w+)\\s*(?:\\(\\s*(\\d+|max)\\s*(?:,\\s*(\\d+)\\s*)?\\))?\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    static const QHash<QString, Family> families = {
        {QStringLiteral("int"), Family::Integer},
        {QStringLiteral("integer"), Family::Integer},
        {QStringLiteral("bigint"), Family::Integer},
        {QStringLiteral("smallint"), Family::Integer},
        {QStringLiteral("tinyint"), Family::Integer},
        {QStringLiteral("bit"), Family::Bit},
        {QStringLiteral("decimal"), Family::Decimal},
        {QStringLiteral("numeric"), Family::Decimal},
        {QStringLiteral("dec"), Family::Decimal},
        {QStringLiteral("money"), Family::Money},
        {QStringLiteral("smallmoney"), Family::Money},
        {QStringLiteral("float"), Family::Float},
        {QStringLiteral("real"), Family::Float},
        {QStringLiteral("varchar"), Family::Text},
        {QStringLiteral("nvarchar"), Family::Text},
        {QStringLiteral("text"), Family::Text},
        {QStringLiteral("ntext"), Family::Text},
        {QStringLiteral("sysname"), Family::Text},
        {QStringLiteral("char"), Family::FixedText},
        {QStringLiteral("nchar"), Family::FixedText},
        {QStringLiteral("datetime"), Family::DateTime},
        {QStringLiteral("smalldatetime"), Family::DateTime},
        {QStringLiteral("datetime2"), Family::DateTime},
        {QStringLiteral("date"), Family::Date},
        {QStringLiteral("time"), Family::Time},
    };
    const auto m = re.match(text);
    if (!m.hasMatch()) return std::nullopt;
    const auto it = families.constFind(m.captured(1).toLower());
    if (it == families.constEnd()) return std::nullopt;
    SqlType type;
    type.family = *it;
    if (!m.captured(2).isEmpty() &&
        m.captured(2).compare(QLatin1String("max"), Qt::CaseInsensitive))
        type.length = m.captured(2).toInt();
    if (!m.captured(3).isEmpty()) type.scale = m.captured(3).toInt();
    return type;
}

QString convertPicture(const QString& picture,
                       std::span<const std::pair<QString, QString>> tokens) {
    QString out;
    for (qsizetype i = 0; i < picture.size();) {
        bool matched = false;
        for (const auto& [token, replacement] : tokens) {
            if (QStringView(picture).mid(i).startsWith(token)) {
                out += replacement;
                i += token.size();
                matched = true;
                break;
            }
        }
        if (!matched) out += picture.at(i++);
    }
    return out;
}

QString fillTemplate(const char* sql, const QStringList& args) {
    const QString pattern = QString::fromUtf8(sql);
    QString out;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        const QChar next = i + 1 < pattern.size() ? pattern.at(i + 1) : QChar();
        if (c == QLatin1Char('$') && next == QLatin1Char('*')) {
            out += args.join(QLatin1String(", "));
            ++i;
        } else if (c == QLatin1Char('$') && next >= QLatin1Char('1') && next <= QLatin1Char('9')) {
            out += args.value(next.digitValue() - 1);
            ++i;
        } else {
            out += c;
        }
    }
    return out;
}

namespace {

// A literal count of a date function times a factor, refused when it leaves 64 bits instead of
// wrapping round to another date.
std::optional<qint64> literalCount(const QString& count, qint64 factor) {
    bool ok = false;
    const qint64 n = count.toLongLong(&ok);
    qint64 product = 0;
    if (!ok || __builtin_mul_overflow(n, factor, &product)) return std::nullopt;
    return product;
}

QString countOutOfRange(const QString& name, const QStringList& args) {
    return invalidSql(QStringLiteral("quantidade fora do intervalo em %1(%2)")
                          .arg(name, args.join(QLatin1String(", "))));
}

struct PartUnit {
    qint64 factor;
    const char* unit;
};

PartUnit unitOf(Part part) {
    switch (part) {
        case Part::Year:
            return {12, "months"};
        case Part::Quarter:
            return {3, "months"};
        case Part::Month:
            return {1, "months"};
        case Part::Week:
            return {7, "days"};
        case Part::Hour:
            return {1, "hours"};
        case Part::Minute:
            return {1, "minutes"};
        case Part::Second:
            return {1, "seconds"};
        case Part::DayOfYear:
        case Part::Day:
        case Part::Weekday:
            break;
    }
    return {1, "days"};
}

}  // namespace

Rewrite TargetRules::function(const QString& name, const QStringList& args) const {
    return rewrite(Scope::Call, name, args);
}

Rewrite TargetRules::odbcFunction(const QString& name, const QStringList& args) const {
    return rewrite(Scope::Odbc, name, args);
}

Rewrite TargetRules::rewrite(Scope scope, const QString& name, const QStringList& args) const {
    const FunctionSpec* spec = findFunction(scope, name);
    if (!spec)
        return scope == Scope::Odbc
                   ? Rewrite::fail(unsupported(QStringLiteral("{fn %1}").arg(name)))
                   : Rewrite::keep();
    if (spec->fn == Fn::Refuse) return Rewrite::fail(unsupported(name));
    if (args.size() < spec->minArgs || args.size() > spec->maxArgs)
        return Rewrite::fail(wrongArgumentCount(name));
    if (spec->fn == Fn::Round && args.size() == 3)
        return Rewrite::fail(
            unsupported(name + QStringLiteral("(..., ..., ") + args[2] + QLatin1Char(')')));
    for (const FunctionSql& t : functions_)
        if (t.fn == spec->fn) return Rewrite::replace(fillTemplate(t.sql, args));
    switch (spec->fn) {
        case Fn::PartOf:
            return Rewrite::replace(partSql(spec->part, args, false));
        case Fn::DatePart:
        case Fn::DateAdd:
        case Fn::DateDiff:
            return dateFunction(*spec, name, args);
        case Fn::Convert: {
            const QString construct =
                QStringLiteral("%1(%2%3)")
                    .arg(name, args[0],
                         args.size() > 2 ? QStringLiteral(", ..., ") + args[2] : QString());
            return convert(args[0], args[1], args.value(2), construct);
        }
        case Fn::Cast: {
            // CAST is also portable SQL: only what the engine reads differently is rewritten.
            const auto type = parseType(args[1]);
            if (!type || castAsWritten(*type)) return Rewrite::keep();
            return convert(args[1], args[0], QString(), name);
        }
        case Fn::ObjectId:
        case Fn::ObjectProperty:
            return objectFunction(*spec, name, args);
        default:
            return build(*spec, name, args);
    }
}

Rewrite TargetRules::dateFunction(const FunctionSpec& spec, const QString& name,
                                  const QStringList& a) const {
    const auto part = datePart(a[0]);
    if (!part) return Rewrite::fail(unsupported(QStringLiteral("%1(%2)").arg(name, a[0])));
    if (spec.fn == Fn::DatePart) return Rewrite::replace(partSql(*part, {a[1]}, false));
    if (spec.fn == Fn::DateDiff) return Rewrite::replace(partSql(*part, {a[1], a[2]}, true));
    const PartUnit unit = unitOf(*part);
    DateStep step{a[1], isIntegerText(a[1]), unit.factor, unit.unit};
    if (step.literal) {
        const auto product = literalCount(a[1], unit.factor);
        if (!product) return Rewrite::fail(countOutOfRange(name, a));
        step.count = QString::number(*product);
    }
    return Rewrite::replace(dateAdd(a[2], step));
}

QString TargetRules::partSql(Part part, const QStringList& args, bool diff) const {
    for (const PartSql& p : parts_)
        if (p.part == part) return fillTemplate(diff ? p.diff : p.partOf, args);
    return {};
}

Rewrite TargetRules::convert(const QString& typeText, const QString& x, const QString& styleText,
                             const QString& construct) const {
    const auto type = parseType(typeText);
    if (!type) return Rewrite::fail(unsupported(construct));
    std::optional<int> style;
    if (!styleText.isEmpty()) {
        if (!isIntegerText(styleText)) return Rewrite::fail(unsupported(construct));
        style = styleText.toInt();
    }
    const TypeSql* t = nullptr;
    for (const TypeSql& candidate : types_)
        if (candidate.family == type->family) t = &candidate;
    if (!t) return Rewrite::fail(unsupported(construct));
    switch (type->family) {
        case Family::Text:
        case Family::FixedText: {
            QString text;
            if (style) {
                const auto picture = dateStylePicture(*style);
                if (!picture) return Rewrite::fail(unsupported(construct));
                text = formatDate(*picture, x);
            } else {
                text = fillTemplate(t->sql, {x});
            }
            if (type->length < 0) return Rewrite::replace(text);
            return Rewrite::replace(fillTemplate(t->sized, {text, QString::number(type->length)}));
        }
        case Family::DateTime:
        case Family::Date:
        case Family::Time: {
            QString value = x;
            if (style) {
                const auto read = styleRead(*style);
                if (!read) return Rewrite::fail(unsupported(construct));
                value = readDate(*read, x);
            }
            return Rewrite::replace(fillTemplate(t->sql, {value}));
        }
        default:
            if (t->sized && type->scale > 0)
                return Rewrite::replace(fillTemplate(t->sized, {x, QString::number(type->scale)}));
            return Rewrite::replace(fillTemplate(t->sql, {x}));
    }
}

Rewrite TargetRules::objectFunction(const FunctionSpec& spec, const QString& name,
                                    const QStringList& a) const {
    if (spec.fn == Fn::ObjectId) {
        const auto object = objectName(a[0]);
        if (!object) return Rewrite::fail(unsupported(QStringLiteral("%1(%2)").arg(name, a[0])));
        return Rewrite::replace(objectId(*object));
    }
    const auto property = objectName(a[1]);
    const char xtype = !property                                   ? 0
                       : *property == QLatin1String("isusertable") ? 'U'
                       : *property == QLatin1String("isview")      ? 'V'
                                                                   : 0;
    if (!xtype) return Rewrite::fail(unsupported(QStringLiteral("%1(%2)").arg(name, a[1])));
    return Rewrite::replace(objectIs(a[0], xtype));
}

QString TargetRules::dateLiteral(const DateEscape& e) const {
    // Whole seconds: dates are stored as ISO text on SQLite, where string order is date order.
    const QString date = e.date.toString(QStringLiteral("yyyy-MM-dd"));
    const QString time = e.time.toString(QStringLiteral("HH:mm:ss"));
    switch (e.type) {
        case DateEscape::Date:
            return typedLiteral(e.type, date);
        case DateEscape::Timestamp:
            return typedLiteral(e.type, date + QLatin1Char(' ') + time);
        case DateEscape::Time:
            return typedLiteral(e.type, time);
    }
    return {};
}

const TargetRules& rulesFor(Dialect target) {
    return target == Dialect::PostgreSQL ? postgresRules() : sqliteRules();
}

}  // namespace platform::db::sql
