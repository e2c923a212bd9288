#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "platform/db/Types.h"

namespace platform::db {

struct ConnectionData;
struct ProcedureResult;

// Rows of a query. Forward-only read-only sets hold their rows; keyset sets hold only the keys
// of their rows and read a row when the cursor reaches it, and write back with optimistic
// concurrency by values. Failures return false and leave their error in the connection's list.
class Resultset {
public:
    ~Resultset();

    bool isOpen() const;
    void close();
    CursorType cursorType() const;
    bool updatable() const;

    bool isBof() const;
    bool isEof() const;
    bool moveFirst();
    bool moveLast();
    bool moveNext();
    bool movePrevious();
    bool move(qint64 rows);  // 0 re-reads the current row
    qint64 rowCount() const;

    Bookmark bookmark() const;
    bool setBookmark(Bookmark bookmark);
    Bookmark lastModified() const;

    int columnCount() const;
    QString columnName(int column) const;
    int columnIndex(const QString& name) const;  // -1 when absent; names compare without case
    QVariant value(int column) const;
    QVariant value(const QString& name) const;
    bool isNull(const QString& name) const { return value(name).isNull(); }

    EditMode editMode() const;
    bool edit();
    bool addNew();
    bool setValue(int column, const QVariant& value);
    bool setValue(const QString& name, const QVariant& value);
    bool update();
    bool cancelUpdate();
    bool deleteRow();
    bool requery();

    // Whether the current row has been found deleted by another user.
    bool rowDeleted() const;

private:
    friend class Connection;
    friend struct ResultsetFactory;
    struct Impl;
    explicit Resultset(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> d_;
};

}  // namespace platform::db
