#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace platform::db {

// Error numbers the callers test for, as the original data layer gave them.
inline constexpr int kErrGeneral = 40002;
inline constexpr int kErrRowChanged = 40010;  // row changed or deleted by another user
inline constexpr int kErrNotSupported = 40069;
inline constexpr int kErrTimeout = 40079;

struct DbError {
    DbError() = default;
    DbError(int number_, QString description_, int nativeCode_ = 0)
        : number(number_), description(std::move(description_)), nativeCode(nativeCode_) {}

    int number = kErrGeneral;
    QString description;
    int nativeCode = 0;
    // A write refused because a primary key or unique index already holds the value, with the
    // columns named as "Table.Column" when the engine tells them.
    bool duplicateKey = false;
    QStringList duplicateColumns;
};

enum class CursorType { ForwardOnly, Keyset };
enum class LockType { ReadOnly, OptimisticValues };
enum class EditMode { None, Editing, Adding };

// Position of a row in a keyset result set; stays valid while the result set lives.
using Bookmark = qint64;
inline constexpr Bookmark kNoBookmark = -1;

}  // namespace platform::db
