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
// them separated by commas.
struct FunctionSql {
    Fn fn;
    const char* sql;
};

// A date picture (see TargetRules::formatDate) in an engine's own letters: each token is tried
// in the order given, longer ones first; other characters are kept.
QString convertPicture(const QString& picture, std::span<const std::pair<QString, QString>> tokens);

// Replaces $1..$9 and $* in one pass, so an argument's own text is never read as a marker.
QString fillTemplate(const char* sql, const QStringList& args);

// The original dialect's types, as CAST and CONVERT name them.
enum class Family { Integer, Bit, Decimal, Money, Float, Text, FixedText, DateTime, Date, Time };

struct SqlType {
    Family family = Family::Text;
    int length = -1;  // -1: none given (or max)
    int scale = 0;
};

std::optional<SqlType> parseType(const QString& text);

// One engine's SQL for a CONVERT or CAST to a type of the family: $1 is the expression (for
// text, the text already made of it), $2 the length or scale when the type gives one.
struct TypeSql {
    Family family;
    const char* sql;
    const char* sized = nullptr;  // with a length (text) or a scale above 0 (decimal)
};

// One engine's SQL for a date part: its value in one date ($1), and the boundaries of it
// crossed from $1 to $2 (DATEDIFF).
struct PartSql {
    Part part;
    const char* partOf;
    const char* diff;
};

// A number of units to add to a date. A literal count arrives multiplied by the factor already
// (and refused when that leaves 64 bits); an expression still wants truncating and multiplying.
struct DateStep {
    QString count;
    bool literal;
    qint64 factor;
    const char* unit;  // "months", "days", "hours", "minutes" or "seconds"
};

// How a date style of CONVERT reads text back into a date.
enum class StyleRead { Iso, DayMonthYear, Compact };

class TargetRules {
public:
    virtual ~TargetRules() = default;
    QString limitClause(qint64 rows) const { return QStringLiteral("LIMIT %1").arg(rows); }
    QString dateLiteral(const DateEscape& escape) const;
    // The catalogue the original's "sysobjects" is read from.
    virtual QString systemObjects() const = 0;

    // A quoted name as the engine must see it to find what an unquoted one names.
    virtual QString foldName(const QString& name) const { return name; }
    // Whether parameters are written $1, $2, ... (numbered in the order the caller binds them).
    virtual bool numbersParameters() const { return false; }
    // How "a LIKE p" is written where the engine's own LIKE does not ignore letter case: the
    // operator, and what follows the pattern's first term. nullopt: LIKE as written.
    struct LikeForm {
        QString op;
        QString afterPattern;
    };
    virtual std::optional<LikeForm> likeForm() const { return std::nullopt; }
    // A column's type in CREATE TABLE or ALTER TABLE ... ADD, as the engine writes it: the
    // text that replaces the type name and its length, if any; nullopt keeps it as written.
    virtual std::optional<QString> columnType(const QString& type) const {
        Q_UNUSED(type);
        return std::nullopt;
    }

    // A call of one of the original dialect's functions, arguments already translated; Keep
    // for names the dialect does not define (the engine's and the database's own functions).
    // CAST arrives as ("CAST", {expression, type}).
    Rewrite function(const QString& name, const QStringList& args) const;
    // {fn name(args)}: every name must be known.
    Rewrite odbcFunction(const QString& name, const QStringList& args) const;

protected:
    TargetRules(std::span<const FunctionSql> functions, std::span<const TypeSql> types,
                std::span<const PartSql> parts)
        : functions_(functions), types_(types), parts_(parts) {}

    // An ISO date ("yyyy-MM-dd"), timestamp or time text as a literal of its type.
    virtual QString typedLiteral(DateEscape::Type type, const QString& iso) const = 0;
    virtual QString dateAdd(const QString& x, const DateStep& step) const = 0;
    // x as text in a picture of yyyy, yy, MM, dd, HH, mm, ss, fff and literal characters.
    virtual QString formatDate(const QString& picture, const QString& x) const = 0;
    virtual QString readDate(StyleRead style, const QString& x) const = 0;
    // Whether CAST(x AS type) means the same here as on the original server.
    virtual bool castAsWritten(const SqlType& type) const = 0;
    // OBJECT_ID of a bare lower-case name; OBJECTPROPERTY's IsUserTable ('U') or IsView ('V').
    virtual QString objectId(const QString& name) const = 0;
    virtual QString objectIs(const QString& id, char xtype) const = 0;
    // What neither the tables nor the members above write (CHARINDEX with its start, ...).
    virtual Rewrite build(const FunctionSpec& spec, const QString& name,
                          const QStringList& args) const = 0;

private:
    Rewrite rewrite(Scope scope, const QString& name, const QStringList& args) const;
    QString partSql(Part part, const QStringList& args, bool diff) const;
    Rewrite dateFunction(const FunctionSpec& spec, const QString& name,
                         const QStringList& args) const;
    Rewrite convert(const QString& typeText, const QString& x, const QString& styleText,
                    const QString& construct) const;
    Rewrite objectFunction(const FunctionSpec& spec, const QString& name,
                           const QStringList& args) const;
    std::span<const FunctionSql> functions_;
    std::span<const TypeSql> types_;
    std::span<const PartSql> parts_;
};

const TargetRules& sqliteRules();
const TargetRules& postgresRules();
const TargetRules& rulesFor(Dialect target);

}  // namespace platform::db::sql
