#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

#include "platform/db/SqlDialect.h"

namespace platform::db {

// One prepared statement of a backend; positional '?' parameters, rows read by step().
class Statement {
public:
    virtual ~Statement() = default;
    virtual bool bind(int index, const QVariant& value) = 0;  // 0-based
    // true: a row is available; false: done, or failed (error() non-empty).
    virtual bool step() = 0;
    virtual bool reset() = 0;
    virtual int columnCount() const = 0;
    virtual QString columnName(int column) const = 0;
    virtual QVariant value(int column) const = 0;
    virtual qint64 int64Value(int column) const = 0;
    virtual bool isNull(int column) const = 0;
    // The base table and column a result column reads, or empty for an expression.
    virtual QString originTable(int column) const = 0;
    virtual QString originColumn(int column) const = 0;
    virtual QString declaredType(int column) const = 0;
    virtual QString error() const = 0;
    virtual int errorCode() const = 0;
    // Where a failing statement would end the whole transaction, the engine runs each one
    // inside a transaction under a savepoint of its own; a statement that can only fail with
    // the connection may go without it.
    virtual void setGuarded(bool) {}
};

struct TableColumn {
    QString name;
    QString declaredType;
    int primaryKeyPosition = 0;  // 1-based position in the primary key, 0 when not part of it
};

// What the data layer needs of a database engine. Everything engine-specific lives behind this.
class Backend {
public:
    virtual ~Backend() = default;
    virtual Dialect dialect() const = 0;
    virtual bool open(const QString& database, QString* error) = 0;
    virtual void close() = 0;
    // One statement; a text that holds more than one is refused with an error.
    virtual std::unique_ptr<Statement> prepare(const QString& sql, QString* error,
                                               int* errorCode) = 0;
    // Runs a script of one or more statements without parameters, stopping at the first failure.
    virtual bool exec(const QString& sql, QString* error, int* errorCode) = 0;
    virtual qint64 changes() const = 0;
    virtual qint64 lastInsertId() const = 0;
    virtual bool isTable(const QString& name) const = 0;
    virtual QList<TableColumn> tableColumns(const QString& table) const = 0;
    // Expression that is true when column holds exactly the bound value, nulls included: text
    // compares letter for letter, case included, whatever the column's collation.
    virtual QString nullSafeEquals(const QString& column, const QString& declaredType) const = 0;
    virtual QString rowIdColumn() const = 0;  // empty when the engine has none
    virtual void setTimeout(int seconds) = 0;
    virtual bool timedOut() const = 0;
    // Whether a failure (its native code and text) is a primary key or unique index refusing a
    // value it already holds; the columns it names go to `columns` ("Table.Column").
    virtual bool duplicateKey(int nativeCode, const QString& description,
                              QStringList* columns) const = 0;
    virtual QString beginSql() const = 0;
    // True when beginSql() takes the write lock, so no other connection writes until commit.
    virtual bool locksOnBegin() const = 0;
    // Appended to a row read inside a transaction before the row may be written, so that no
    // other connection changes it until commit; empty when beginSql() already locks.
    virtual QString lockRowsSuffix() const = 0;
    // A table or column name quoted as this engine stores the program's names.
    virtual QString quoteName(const QString& name) const = 0;
    // What a new, empty database needs before its schema runs (on a server, the collation).
    virtual bool prepareDatabase(QString* error) = 0;
};

std::unique_ptr<Backend> makeSqliteBackend();
// database: a libpq connection string ("host=... dbname=...").
std::unique_ptr<Backend> makePostgresBackend();
// The server folds unquoted names to lower case; names read back from it take the spelling
// they had in the statements seen, and in the texts given here (the schema scripts).
void learnIdentifierSpelling(const QString& sql);

}  // namespace platform::db
