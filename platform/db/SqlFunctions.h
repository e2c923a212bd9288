#pragma once

#include <QString>
#include <QVariant>

struct sqlite3;

namespace platform::db {

// Name of the case-insensitive, Unicode-aware collation every text column is declared with.
inline constexpr const char* kCaseInsensitiveCollation = "ci";

// Registers on a connection what the original server offered: the collation, a LIKE and
// UPPER/LOWER that fold case beyond ASCII, and CONCAT with nulls read as empty text.
void registerFunctions(sqlite3* db);

// How a value is written into the database: dates and times as ISO text.
QString storageText(const QVariant& value);

// Case-insensitive LIKE with % and _ (and an optional escape character).
bool likeMatch(const QString& pattern, const QString& text, QChar escape = QChar());

}  // namespace platform::db
