// SQLite engine behind the data layer. Qt's QSQLITE driver opens the file; the statements run on
// its native handle, so reading a million keys costs what SQLite costs and nothing more.
#include <sqlite3.h>

#include <QDate>
#include <QDateTime>
#include <QElapsedTimer>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QUuid>
#include <algorithm>

#include "platform/db/Backend.h"
#include "platform/db/SqlFunctions.h"
#include "platform/db/SqlShape.h"

namespace platform::db {
namespace {

QVariant columnValue(sqlite3_stmt* stmt, int column) {
    switch (sqlite3_column_type(stmt, column)) {
        case SQLITE_INTEGER:
            return QVariant(static_cast<qlonglong>(sqlite3_column_int64(stmt, column)));
        case SQLITE_FLOAT:
            return QVariant(sqlite3_column_double(stmt, column));
        case SQLITE_TEXT: {
            auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
            return QVariant(QString::fromUtf8(text, sqlite3_column_bytes(stmt, column)));
        }
        case SQLITE_BLOB: {
            auto* data = static_cast<const char*>(sqlite3_column_blob(stmt, column));
            return QVariant(QByteArray(data, sqlite3_column_bytes(stmt, column)));
        }
        default:
            return QVariant();
    }
}

class SqliteBackend;
class SqliteStatement;
void startBackendClock(SqliteBackend* backend);
void forgetStatement(SqliteBackend* backend, SqliteStatement* statement);

const QString kSeveralStatements = QStringLiteral(
    "O comando SQL contém mais de uma instrução; cada instrução deve ser executada à parte.");

// Whether what follows a statement holds nothing but separators and comments.
bool onlyBlanks(const char* at, const char* end) {
    while (at < end) {
        const char c = *at;
        if (c == ';' || c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f') {
            ++at;
        } else if (c == '-' && at + 1 < end && at[1] == '-') {
            while (at < end && *at != '\n') ++at;
        } else if (c == '/' && at + 1 < end && at[1] == '*') {
            static constexpr char kClose[] = "*/";
            const char* close = std::search(at + 2, end, kClose, kClose + 2);
            if (close == end) return true;  // an unclosed comment runs to the end
            at = close + 2;
        } else {
            return false;
        }
    }
    return true;
}

// A statement may outlive its connection (a result set kept after the connection closed): the
// connection then finalizes it, so that the file closes, and it answers as closed.
class SqliteStatement final : public Statement {
public:
    SqliteStatement(SqliteBackend* backend, sqlite3* db, sqlite3_stmt* stmt)
        : backend_(backend), db_(db), stmt_(stmt) {}
    ~SqliteStatement() override {
        if (backend_) forgetStatement(backend_, this);
        sqlite3_finalize(stmt_);
    }
    void detach() {
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        db_ = nullptr;
        backend_ = nullptr;
        lastCode_ = SQLITE_MISUSE;
    }

    bool bind(int index, const QVariant& value) override {
        if (!stmt_) return false;
        int rc;
        const int i = index + 1;
        switch (storedAs(value)) {
            case StoredAs::Null:
                rc = sqlite3_bind_null(stmt_, i);
                break;
            case StoredAs::Integer:
                rc = sqlite3_bind_int64(stmt_, i, value.toLongLong());
                break;
            case StoredAs::Real:
                rc = sqlite3_bind_double(stmt_, i, value.toDouble());
                break;
            case StoredAs::Blob: {
                const QByteArray bytes = value.toByteArray();
                rc = sqlite3_bind_blob64(stmt_, i, bytes.constData(), bytes.size(),
                                         SQLITE_TRANSIENT);
                break;
            }
            case StoredAs::Text: {
                const QByteArray text = storageText(value).toUtf8();
                rc = sqlite3_bind_text64(stmt_, i, text.constData(), text.size(), SQLITE_TRANSIENT,
                                         SQLITE_UTF8);
            }
        }
        return rc == SQLITE_OK;
    }

    bool step() override {
        if (!stmt_) return false;
        // The time-out counts from the first row asked for after a reset.
        if (!started_) {
            startBackendClock(backend_);
            started_ = true;
        }
        const int rc = sqlite3_step(stmt_);
        lastCode_ = rc;
        return rc == SQLITE_ROW;
    }
    bool reset() override {
        if (!stmt_) return false;
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
        lastCode_ = SQLITE_OK;
        started_ = false;
        return true;
    }
    int columnCount() const override { return sqlite3_column_count(stmt_); }
    QString columnName(int column) const override {
        return stmt_ ? QString::fromUtf8(sqlite3_column_name(stmt_, column)) : QString();
    }
    QVariant value(int column) const override { return columnValue(stmt_, column); }
    qint64 int64Value(int column) const override { return sqlite3_column_int64(stmt_, column); }
    bool isNull(int column) const override {
        return sqlite3_column_type(stmt_, column) == SQLITE_NULL;
    }
    QString originTable(int column) const override {
        const char* t = stmt_ ? sqlite3_column_table_name(stmt_, column) : nullptr;
        return t ? QString::fromUtf8(t) : QString();
    }
    QString originColumn(int column) const override {
        const char* c = stmt_ ? sqlite3_column_origin_name(stmt_, column) : nullptr;
        return c ? QString::fromUtf8(c) : QString();
    }
    QString declaredType(int column) const override {
        const char* t = stmt_ ? sqlite3_column_decltype(stmt_, column) : nullptr;
        return t ? QString::fromUtf8(t) : QString();
    }
    QString error() const override {
        if (lastCode_ == SQLITE_ROW || lastCode_ == SQLITE_DONE || lastCode_ == SQLITE_OK)
            return {};
        if (!db_) return QStringLiteral("A conexão deste comando foi fechada.");
        return QString::fromUtf8(sqlite3_errmsg(db_));
    }
    int errorCode() const override { return lastCode_; }

private:
    SqliteBackend* backend_;
    sqlite3* db_;
    sqlite3_stmt* stmt_;
    int lastCode_ = SQLITE_OK;
    bool started_ = false;
};

class SqliteBackend final : public Backend {
public:
    ~SqliteBackend() override { close(); }

    Dialect dialect() const override { return Dialect::SQLite; }

    bool open(const QString& database, QString* error) override {
        close();
        name_ = QStringLiteral("quendra-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
        {
            QSqlDatabase qdb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
            qdb.setDatabaseName(database);
            if (!qdb.open()) {
                if (error) *error = qdb.lastError().text();
                qdb = QSqlDatabase();
                QSqlDatabase::removeDatabase(name_);
                name_.clear();
                return false;
            }
            QVariant handle = qdb.driver()->handle();
            db_ = handle.isValid() ? *static_cast<sqlite3* const*>(handle.data()) : nullptr;
        }
        if (!db_) {
            if (error)
                *error = QStringLiteral("Não foi possível obter o acesso ao banco de dados.");
            close();
            return false;
        }
        sqlite3_extended_result_codes(db_, 1);
        sqlite3_busy_timeout(db_, 30000);
        sqlite3_progress_handler(db_, 1000, &SqliteBackend::progress, this);
        // A long LIKE is one call that the progress handler cannot break into: it asks itself.
        registerFunctions(db_, [this] { return progress(this) != 0; });
        // A file that is not a database opens fine and fails at the first read: check now.
        QString why;
        int code = 0;
        if (!exec(QStringLiteral("SELECT count(*) FROM sqlite_master"), &why, &code)) {
            if (error)
                *error = code == SQLITE_NOTADB
                             ? QStringLiteral("O arquivo não é um banco de dados: %1").arg(database)
                             : why;
            close();
            return false;
        }
        if (database != QLatin1String(":memory:")) {
            exec(QStringLiteral("PRAGMA journal_mode=WAL"), nullptr, nullptr);
        }
        exec(QStringLiteral("PRAGMA foreign_keys=ON"), nullptr, nullptr);
        return true;
    }

    void close() override {
        // The engine keeps a file open while any statement on it lives.
        for (SqliteStatement* statement : std::as_const(live_)) statement->detach();
        live_.clear();
        db_ = nullptr;
        if (!name_.isEmpty()) {
            {
                QSqlDatabase qdb = QSqlDatabase::database(name_, false);
                qdb.close();
            }
            QSqlDatabase::removeDatabase(name_);
            name_.clear();
        }
    }

    std::unique_ptr<Statement> prepare(const QString& sql, QString* error,
                                       int* errorCode) override {
        if (!db_) {
            if (error) *error = QStringLiteral("A conexão não está aberta.");
            return nullptr;
        }
        const QByteArray text = sql.toUtf8();
        sqlite3_stmt* stmt = nullptr;
        const char* tail = nullptr;
        const int rc = sqlite3_prepare_v2(db_, text.constData(), int(text.size()), &stmt, &tail);
        if (rc != SQLITE_OK) {
            if (error) *error = QString::fromUtf8(sqlite3_errmsg(db_));
            if (errorCode) *errorCode = rc;
            sqlite3_finalize(stmt);
            return nullptr;
        }
        if (!stmt) {
            if (error) *error = QStringLiteral("Comando SQL vazio.");
            return nullptr;
        }
        // Only the first statement would run: a second one is refused, never dropped unseen.
        if (!onlyBlanks(tail, text.constData() + text.size())) {
            sqlite3_finalize(stmt);
            if (error) *error = kSeveralStatements;
            if (errorCode) *errorCode = SQLITE_ERROR;
            return nullptr;
        }
        auto statement = std::make_unique<SqliteStatement>(this, db_, stmt);
        live_.insert(statement.get());
        return statement;
    }

    bool exec(const QString& sql, QString* error, int* errorCode) override {
        if (!db_) {
            if (error) *error = QStringLiteral("A conexão não está aberta.");
            return false;
        }
        startClock();
        char* message = nullptr;
        const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message);
        if (rc != SQLITE_OK) {
            if (error)
                *error =
                    message ? QString::fromUtf8(message) : QString::fromUtf8(sqlite3_errstr(rc));
            if (errorCode) *errorCode = rc;
        }
        sqlite3_free(message);
        return rc == SQLITE_OK;
    }

    qint64 changes() const override { return db_ ? sqlite3_changes64(db_) : 0; }
    qint64 lastInsertId() const override { return db_ ? sqlite3_last_insert_rowid(db_) : 0; }

    bool isTable(const QString& name) const override {
        return !tableColumns(name).isEmpty() && !isView(name);
    }

    QList<TableColumn> tableColumns(const QString& table) const override {
        QList<TableColumn> columns;
        if (!db_) return columns;
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, "SELECT name, type, pk FROM pragma_table_info(?1)", -1, &stmt,
                               nullptr) != SQLITE_OK) {
            sqlite3_finalize(stmt);
            return columns;
        }
        const QByteArray name = table.toUtf8();
        sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            TableColumn c;
            c.name = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
            c.declaredType =
                QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
            c.primaryKeyPosition = sqlite3_column_int(stmt, 2);
            columns.append(c);
        }
        sqlite3_finalize(stmt);
        return columns;
    }

    QString nullSafeEquals(const QString& column, const QString&) const override {
        // BINARY: the stored value exactly, whatever collation the column compares with.
        return column + QStringLiteral(" COLLATE BINARY IS ?");
    }
    QString rowIdColumn() const override { return QStringLiteral("rowid"); }
    void setTimeout(int seconds) override { timeoutMs_ = seconds > 0 ? qint64(seconds) * 1000 : 0; }
    bool timedOut() const override { return timedOut_; }
    bool duplicateKey(int nativeCode, const QString& description,
                      QStringList* columns) const override {
        if (nativeCode != SQLITE_CONSTRAINT_PRIMARYKEY && nativeCode != SQLITE_CONSTRAINT_UNIQUE)
            return false;
        // "UNIQUE constraint failed: Usuario.Usuario, Usuario.X"
        const qsizetype at = description.indexOf(QLatin1String("failed: "));
        if (columns && at >= 0) {
            for (const QString& c : description.mid(at + 8).split(QLatin1Char(',')))
                if (!c.trimmed().isEmpty()) columns->append(c.trimmed());
        }
        return true;
    }
    QString beginSql() const override { return QStringLiteral("BEGIN IMMEDIATE"); }
    bool locksOnBegin() const override { return true; }
    QString lockRowsSuffix() const override { return {}; }
    QString quoteName(const QString& name) const override { return quoteIdentifier(name); }
    bool prepareDatabase(QString*) override { return true; }

    void startClock() {
        timedOut_ = false;
        clock_.start();
    }
    void forget(SqliteStatement* statement) { live_.remove(statement); }

private:
    bool isView(const QString& name) const {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(
            db_, "SELECT 1 FROM sqlite_master WHERE type='view' AND name=?1 COLLATE NOCASE", -1,
            &stmt, nullptr);
        const QByteArray n = name.toUtf8();
        sqlite3_bind_text(stmt, 1, n.constData(), int(n.size()), SQLITE_TRANSIENT);
        const bool view = sqlite3_step(stmt) == SQLITE_ROW;
        sqlite3_finalize(stmt);
        return view;
    }

    // Interrupts a statement that runs past the query time-out.
    static int progress(void* self) {
        auto* backend = static_cast<SqliteBackend*>(self);
        if (backend->timeoutMs_ > 0 && backend->clock_.isValid() &&
            backend->clock_.elapsed() > backend->timeoutMs_) {
            backend->timedOut_ = true;
            return 1;
        }
        return 0;
    }

    QString name_;
    sqlite3* db_ = nullptr;
    qint64 timeoutMs_ = 0;
    bool timedOut_ = false;
    QElapsedTimer clock_;
    QSet<SqliteStatement*> live_;
};

void startBackendClock(SqliteBackend* backend) { backend->startClock(); }
void forgetStatement(SqliteBackend* backend, SqliteStatement* statement) {
    backend->forget(statement);
}

}  // namespace

std::unique_ptr<Backend> makeSqliteBackend() { return std::make_unique<SqliteBackend>(); }

}  // namespace platform::db
