#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <span>

#include "platform/db/SqlDialect.h"
#include "platform/db/SqlTree.h"

// What a target engine writes for the original dialect's functions, literals and row limits.
// Which functions exist, their argument counts and their meaning are the dialect's and listed
// once (SqlRules.cpp); each engine gives a table of SQL templates for them, and builds in code
// only what a template cannot say.

namespace platform::db::sql {

struct Rewrite {
    enum Action { Keep, Replace, Fail } action = Keep;
    QString text;  // Replace: the new SQL; Fail: the error

    static Rewrite keep() { return {}; }
    static Rewrite replace(const QString& sql) { return {Replace, sql}; }
    static Rewrite fail(const QString& error) { return {Fail, error}; }
};

enum class Part { Year, Quarter, Month, DayOfYear, Day, Week, Weekday, Hour, Minute, Second };

// "year", "yy", "dw", "sql_tsi_day", ...
std::optional<Part> datePart(const QString& text);

// What a function of the original dialect does, whatever the engine.
enum class Fn {
    Refuse,  // no counterpart on any engine
    IfNull,
    Now,
    UtcNow,
    Today,
    TimeOfDay,
    TrimmedLength,  // trailing blanks do not count
    Length,
    Upper,
    Lower,
    LTrim,
    RTrim,
    Concat,
    Substring,
    Left,
    Right,
    CharIndex,  // (needle, haystack[, start])
    Replace,
    Space,
    Ascii,
    Char,
    Abs,
    Round,
    Mod,
    Convert,  // (type, expression[, style])
    Cast,     // (expression, type)
    DateAdd,
    DateDiff,
    DatePart,
    PartOf,  // YEAR(d), MONTH(d), ...: the spec's part
    ObjectId,
    ObjectProperty,
};

enum class Scope { Call, Odbc };  // Name(args) or {fn Name(args)}

struct FunctionSpec {
    const char* name;  // upper case
    Scope scope;
    int minArgs;
    int maxArgs;
    Fn fn;
    Part part = Part::Year;  // PartOf only
};

// One engine's SQL for a function: $1..$9 stand for the translated arguments, $* for all of
// them separated by commas. An empty template keeps the call as written.
struct FunctionSql {
    Fn fn;
    const char* sql;
};

// Replaces $1..$9 and $* in one pass, so an argument's own text is never read as a marker.
QString fillTemplate(const char* sql, const QStringList& args);

class TargetRules {
public:
    virtual ~TargetRules() = default;
    virtual QString limitClause(qint64 rows) const = 0;
    virtual QString dateLiteral(const DateEscape& escape) const = 0;
    // The catalogue the original's "sysobjects" is read from.
    virtual QString systemObjects() const = 0;

    // A call of one of the original dialect's functions, arguments already translated; Keep
    // for names the dialect does not define (the engine's and the database's own functions).
    // CAST arrives as ("CAST", {expression, type}).
    Rewrite function(const QString& name, const QStringList& args) const;
    // {fn name(args)}: every name must be known.
    Rewrite odbcFunction(const QString& name, const QStringList& args) const;

protected:
    explicit TargetRules(std::span<const FunctionSql> templates) : templates_(templates) {}
    // The functions the engine's template table leaves out.
    virtual Rewrite build(const FunctionSpec& spec, const QString& name,
                          const QStringList& args) const = 0;

private:
    Rewrite rewrite(Scope scope, const QString& name, const QStringList& args) const;
    std::span<const FunctionSql> templates_;
};

const TargetRules& sqliteRules();

// nullptr for an engine without rules yet.
const TargetRules* rulesFor(Dialect target);

// The original dialect's types, as CAST and CONVERT name them.
enum class Family { Integer, Bit, Decimal, Money, Float, Text, FixedText, DateTime, Date, Time };

struct SqlType {
    Family family = Family::Text;
    int length = -1;  // -1: none given (or max)
    int scale = 0;
};

std::optional<SqlType> parseType(const QString& text);

// The bare, lower-case name inside OBJECT_ID('[dbo].[Name]').
std::optional<QString> objectName(const QString& literal);

// A literal count of a date function times a factor, refused when it leaves 64 bits instead of
// wrapping round to another date.
std::optional<qint64> literalCount(const QString& count, qint64 factor);
QString countOutOfRange(const QString& name, const QStringList& args);

}  // namespace platform::db::sql
