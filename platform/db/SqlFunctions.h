#pragma once

#include <QString>
#include <QVariant>
#include <functional>

struct sqlite3;

namespace platform::db {

// Name of the case-insensitive, Unicode-aware collation every text column is declared with.
inline constexpr const char* kCaseInsensitiveCollation = "ci";

// Registers on a connection what the original server offered: the collation, a LIKE and
// UPPER/LOWER that fold case beyond ASCII, and CONCAT with nulls read as empty text. stop is
// asked now and then during a long LIKE; true interrupts the statement.
void registerFunctions(sqlite3* db, const std::function<bool()>& stop = {});

// How a value is written into the database: as a whole number (booleans too), a real, bytes,
// null, or else as text (dates and times as ISO text).
enum class StoredAs { Null, Integer, Real, Text, Blob };
StoredAs storedAs(const QVariant& value);
QString storageText(const QVariant& value);

// Case-insensitive LIKE with % and _ (and an optional escape character), in steps bounded by
// the pattern's length times the text's. When stop answers true the match gives up: false,
// with *stopped set.
bool likeMatch(const QString& pattern, const QString& text, QChar escape = QChar(),
               const std::function<bool()>& stop = {}, bool* stopped = nullptr);

}  // namespace platform::db
