#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <memory>

#include "platform/db/Types.h"

namespace platform::db {

class Resultset;
struct ConnectionData;

// Whether a connect string names a database server rather than an embedded database file.
bool namesServer(const QString& connectString);
// The server's libpq connection string for a connect string that names one.
QString serverConnectionInfo(const QString& connectString);

// One database connection. Copies share the same connection; it closes when the last copy
// and the last result set opened on it are gone, or on close().
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection&);
    Connection& operator=(const Connection&);

    // Opens from a connect string of KEY=value pairs ("DATABASE=path" or "DBQ=path"; DSN,
    // SERVER, UID, PWD and APP are accepted) or from a plain database file path. A SERVER of
    // "postgresql://host[:port][?sslmode=mode]" (or HOST, PORT, SSLMODE given alone) opens the
    // database named DATABASE on that server, as UID with password PWD; a DATABASE (or the
    // whole text) of "postgresql://user@host:port/database" names both at once.
    bool open(const QString& connectString);
    // Makes in a new, empty database what its schema needs first. Creates nothing else.
    bool prepareNewDatabase();
    void close();
    bool isOpen() const;

    // Transactions nest by count; the outermost commit writes, any roll-back undoes all.
    bool beginTrans();
    bool commitTrans();
    bool rollbackTrans();
    int transactionDepth() const;

    // The error list of the last failing operations, oldest first.
    QList<DbError> errors() const;
    void clearErrors();
    void addError(const DbError& error);

    int queryTimeout() const;  // seconds, 0 = none
    void setQueryTimeout(int seconds);

    // Runs a query (or "Exec name args") into a result set; nullptr on failure, with errors()
    // telling why. maxRows > 0 keeps only the first rows.
    std::unique_ptr<Resultset> openResultset(const QString& sql,
                                             CursorType cursor = CursorType::ForwardOnly,
                                             LockType lock = LockType::ReadOnly, int maxRows = 0,
                                             const QVariantList& params = {});
    // Runs one statement that returns no rows (or a procedure, whose rows are dropped). A text
    // that holds more than one statement is refused, here and in openResultset.
    bool execute(const QString& sql, const QVariantList& params = {},
                 qint64* rowsAffected = nullptr);
    // Runs a script: statements separated by ';', without parameters, all or none of them (in
    // the caller's transaction, or in one of its own).
    bool executeScript(const QString& sql);

    std::shared_ptr<ConnectionData> data() const { return d_; }

private:
    std::shared_ptr<ConnectionData> d_;
};

}  // namespace platform::db
