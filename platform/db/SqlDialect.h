#pragma once

#include <QString>
#include <QVariantList>
#include <optional>

namespace platform::db {

// The engines the data layer can run on. Statements are written in the original server's
// dialect (ODBC escapes included) and rewritten for the engine here, in one place.
enum class Dialect { SQLite, PostgreSQL };

struct Translation {
    QString sql;
    QString error;  // empty when the text could be translated
    bool ok() const { return error.isEmpty(); }
};

// Rewrites one statement (or several separated by ';') for the target engine. Text inside
// string literals, quoted names and comments is never changed. A construct of the original
// dialect that has no equivalent fails with an error naming it.
Translation translateSql(const QString& sql, Dialect target);

struct ProcedureCall {
    QString name;  // without owner prefix ("dbo.")
    QVariantList args;
};

// "Exec name arg, ..." / "Execute name ..." / "{call name(arg, ...)}" / "{? = call name(...)}"
// -> the call, with text as QString, whole numbers as qlonglong, decimals as double, NULL as a
// null QVariant, {d ...} as QDate, {ts ...} as QDateTime and {t ...} as QTime. nullopt when the
// text is not a procedure call; nullopt with *error set when it is one but malformed.
std::optional<ProcedureCall> parseProcedureCall(const QString& sql, QString* error);

}  // namespace platform::db
