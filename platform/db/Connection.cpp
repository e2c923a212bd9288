#include "platform/db/Connection.h"

#include <QHash>
#include <QMutex>
#include <QUrl>
#include <QUrlQuery>
#include <optional>

#include "platform/db/ConnectionData.h"
#include "platform/db/Procedures.h"
#include "platform/db/Resultset.h"
#include "platform/db/ResultsetFactory.h"
#include "platform/db/SqlDialect.h"
#include "platform/db/TransactionScope.h"

namespace platform::db {

namespace {

QMutex& registryMutex() {
    static QMutex mutex;
    return mutex;
}

QHash<QString, Procedure>& registry() {
    static QHash<QString, Procedure> procedures;
    return procedures;
}

// The KEY=value pairs of a connect string, keys in capitals.
QHash<QString, QString> connectValues(const QString& connectString) {
    QHash<QString, QString> values;
    for (const QString& part : connectString.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int eq = part.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        values.insert(part.left(eq).trimmed().toUpper(), part.mid(eq + 1).trimmed());
    }
    return values;
}

// The database file named by a connect string: its DATABASE (or DBQ) value, or the text
// itself when it holds no KEY=value pairs.
QString databaseOf(const QString& connectString) {
    const QString text = connectString.trimmed();
    if (!text.contains(QLatin1Char('=')) ||
        text.startsWith(QLatin1String("postgres"), Qt::CaseInsensitive))
        return text;
    const auto values = connectValues(connectString);
    return values.value(QStringLiteral("DATABASE"), values.value(QStringLiteral("DBQ")));
}

QString conninfoValue(const QString& value) {
    QString v = value;
    v.replace(QLatin1Char('\\'), QLatin1String("\\\\"))
        .replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + v + QLatin1Char('\'');
}

}  // namespace

namespace {

bool isServerUrl(const QString& text) {
    const QString t = text.trimmed().toLower();
    return t.startsWith(QLatin1String("postgresql://")) ||
           t.startsWith(QLatin1String("postgres://"));
}

}  // namespace

bool namesServer(const QString& connectString) {
    const auto values = connectValues(connectString);
    return isServerUrl(values.value(QStringLiteral("SERVER"))) ||
           isServerUrl(databaseOf(connectString)) ||
           values.value(QStringLiteral("DRIVER"))
               .contains(QLatin1String("postgres"), Qt::CaseInsensitive);
}

QString serverConnectionInfo(const QString& connectString) {
    const auto values = connectValues(connectString);
    // SERVER=postgresql://host:port?sslmode=mode names the server and DATABASE the database;
    // or DATABASE=postgresql://user@host:port/database names both. HOST, PORT and SSLMODE may
    // also come alone.
    const QString database = databaseOf(connectString);
    const QUrl url(isServerUrl(database) ? database : values.value(QStringLiteral("SERVER")));
    const QUrlQuery query(url);
    auto pick = [&](const char* key, const QString& fromUrl) {
        return values.value(QLatin1String(key), fromUrl);
    };
    QString host = pick("HOST", url.host());
    const QString port = pick("PORT", url.port() > 0 ? QString::number(url.port()) : QString());
    const QString sslmode = pick("SSLMODE", query.queryItemValue(QStringLiteral("sslmode")));
    QString name = isServerUrl(database) ? url.path().mid(1) : database;
    QString user = url.userName().isEmpty() ? values.value(QStringLiteral("UID")) : url.userName();
    QString password =
        url.password().isEmpty() ? values.value(QStringLiteral("PWD")) : url.password();
    QStringList parts;
    auto add = [&parts](const char* key, const QString& value) {
        if (!value.isEmpty()) parts << QLatin1String(key) + QLatin1Char('=') + conninfoValue(value);
    };
    add("host", host.isEmpty() ? QStringLiteral("localhost") : host);
    add("port", port);
    add("dbname", name);
    add("user", user);
    add("password", password);
    add("sslmode", sslmode);
    add("connect_timeout", QStringLiteral("10"));
    return parts.join(QLatin1Char(' '));
}

void registerProcedure(const QString& name, Procedure procedure) {
    QMutexLocker lock(&registryMutex());
    registry().insert(name.toUpper(), std::move(procedure));
}

Procedure findProcedure(const QString& name) {
    QMutexLocker lock(&registryMutex());
    return registry().value(name.toUpper());
}

Connection::Connection() : d_(std::make_shared<ConnectionData>()) {}
Connection::~Connection() = default;
Connection::Connection(const Connection&) = default;
Connection& Connection::operator=(const Connection&) = default;

bool Connection::open(const QString& connectString) {
    close();
    const bool server = namesServer(connectString);
    const QString database = databaseOf(connectString);
    if (database.isEmpty()) {
        d_->addError(kErrGeneral, QStringLiteral("Banco de dados não informado na conexão."));
        return false;
    }
    auto backend = server ? makePostgresBackend() : makeSqliteBackend();
    QString error;
    if (!backend->open(server ? serverConnectionInfo(connectString) : database, &error)) {
        d_->addError(kErrGeneral, error);
        return false;
    }
    backend->setTimeout(d_->timeoutSeconds);
    d_->backend = std::move(backend);
    d_->transactionDepth = 0;
    return true;
}

void Connection::close() {
    if (!d_->backend) return;
    if (d_->transactionDepth > 0) {
        d_->backend->exec(QStringLiteral("ROLLBACK"), nullptr, nullptr);
        d_->transactionDepth = 0;
    }
    d_->backend->close();
    d_->backend.reset();
}

bool Connection::isOpen() const { return d_->isOpen(); }

bool Connection::prepareNewDatabase() {
    QString error;
    if (!d_->isOpen() || d_->backend->prepareDatabase(&error)) return d_->isOpen();
    d_->addError(kErrGeneral, error);
    return false;
}

bool Connection::beginTrans() {
    if (!d_->isOpen()) {
        d_->addError(kErrGeneral, QStringLiteral("A conexão não está aberta."));
        return false;
    }
    ++d_->writeStamp;
    if (d_->transactionDepth == 0) {
        QString error;
        int code = 0;
        if (!d_->backend->exec(d_->backend->beginSql(), &error, &code)) {
            d_->addBackendError(error, code);
            return false;
        }
    }
    ++d_->transactionDepth;
    return true;
}

bool Connection::commitTrans() {
    if (!d_->isOpen() || d_->transactionDepth == 0) {
        d_->addError(kErrGeneral, QStringLiteral("Não há transação ativa."));
        return false;
    }
    ++d_->writeStamp;
    if (d_->transactionDepth == 1) {
        QString error;
        int code = 0;
        if (!d_->backend->exec(QStringLiteral("COMMIT"), &error, &code)) {
            d_->addBackendError(error, code);
            return false;
        }
    }
    --d_->transactionDepth;
    return true;
}

bool Connection::rollbackTrans() {
    if (!d_->isOpen() || d_->transactionDepth == 0) {
        d_->addError(kErrGeneral, QStringLiteral("Não há transação ativa."));
        return false;
    }
    d_->transactionDepth = 0;
    ++d_->writeStamp;
    QString error;
    int code = 0;
    if (!d_->backend->exec(QStringLiteral("ROLLBACK"), &error, &code)) {
        d_->addBackendError(error, code);
        return false;
    }
    return true;
}

int Connection::transactionDepth() const { return d_->transactionDepth; }

QList<DbError> Connection::errors() const { return d_->errors; }
void Connection::clearErrors() { d_->errors.clear(); }
void Connection::addError(const DbError& error) { d_->errors.append(error); }

int Connection::queryTimeout() const { return d_->timeoutSeconds; }

void Connection::setQueryTimeout(int seconds) {
    d_->timeoutSeconds = std::max(0, seconds);
    if (d_->backend) d_->backend->setTimeout(d_->timeoutSeconds);
}

// Runs work atomically: in a transaction of its own, or under a savepoint of the caller's, so
// that work that fails leaves nothing half-done behind.
template <class Work>
static bool atomically(Connection& con, ConnectionData& d, Work work) {
    const bool own = d.transactionDepth == 0;
    const QString savepoint = QStringLiteral("sp%1").arg(++d.savepointCounter);
    QString error;
    int code = 0;
    std::optional<TransactionScope> transaction;  // rolls back whatever it does not commit
    if (own) {
        transaction.emplace(con);
        if (!transaction->active()) return false;
    } else if (!d.backend->exec(QStringLiteral("SAVEPOINT ") + savepoint, &error, &code)) {
        d.addBackendError(error, code);
        return false;
    }
    bool ok = false;
    try {
        ok = work();
    } catch (const std::exception& e) {
        d.addError(kErrGeneral, QString::fromUtf8(e.what()));
    }
    if (!d.isOpen()) return false;
    if (own) return ok && transaction->commit();
    if (!ok) d.backend->exec(QStringLiteral("ROLLBACK TO ") + savepoint, nullptr, nullptr);
    d.backend->exec(QStringLiteral("RELEASE ") + savepoint, nullptr, nullptr);
    return ok;
}

static bool runProcedure(Connection& con, ConnectionData& d, const ProcedureCall& call,
                         ProcedureResult& result) {
    const Procedure procedure = findProcedure(call.name);
    if (!procedure) {
        d.addError(kErrGeneral,
                   QStringLiteral("Procedimento armazenado não encontrado: %1").arg(call.name));
        return false;
    }
    return atomically(con, d, [&] { return procedure(con, call.args, result); });
}

std::unique_ptr<Resultset> Connection::openResultset(const QString& sql, CursorType cursor,
                                                     LockType lock, int maxRows,
                                                     const QVariantList& params) {
    if (!d_->isOpen()) {
        d_->addError(kErrGeneral, QStringLiteral("A conexão não está aberta."));
        return nullptr;
    }
    ++d_->writeStamp;
    QString error;
    if (auto call = parseProcedureCall(sql, &error)) {
        ProcedureResult result;
        if (!runProcedure(*this, *d_, *call, result)) return nullptr;
        return ResultsetFactory::fromRows(d_, cursor, std::move(result), maxRows);
    }
    if (!error.isEmpty()) {
        d_->addError(kErrNotSupported, error);
        return nullptr;
    }
    const Translation translated = translateSql(sql, d_->backend->dialect());
    if (!translated.ok()) {
        d_->addError(kErrNotSupported, translated.error);
        return nullptr;
    }
    return ResultsetFactory::open(d_, translated.sql, cursor, lock, maxRows, params);
}

bool Connection::execute(const QString& sql, const QVariantList& params, qint64* rowsAffected) {
    if (rowsAffected) *rowsAffected = 0;
    if (!d_->isOpen()) {
        d_->addError(kErrGeneral, QStringLiteral("A conexão não está aberta."));
        return false;
    }
    ++d_->writeStamp;
    QString error;
    if (auto call = parseProcedureCall(sql, &error)) {
        ProcedureResult result;
        return runProcedure(*this, *d_, *call, result);
    }
    if (!error.isEmpty()) {
        d_->addError(kErrNotSupported, error);
        return false;
    }
    const Translation translated = translateSql(sql, d_->backend->dialect());
    if (!translated.ok()) {
        d_->addError(kErrNotSupported, translated.error);
        return false;
    }
    int code = 0;
    auto stmt = d_->backend->prepare(translated.sql, &error, &code);
    if (!stmt) {
        d_->addBackendError(error, code);
        return false;
    }
    for (int i = 0; i < params.size(); ++i) stmt->bind(i, params.at(i));
    while (stmt->step()) {
    }
    if (!stmt->error().isEmpty()) {
        d_->addBackendError(stmt->error(), stmt->errorCode());
        return false;
    }
    if (rowsAffected) *rowsAffected = d_->backend->changes();
    return true;
}

bool Connection::executeScript(const QString& sql) {
    if (!d_->isOpen()) {
        d_->addError(kErrGeneral, QStringLiteral("A conexão não está aberta."));
        return false;
    }
    ++d_->writeStamp;
    const Translation translated = translateSql(sql, d_->backend->dialect());
    if (!translated.ok()) {
        d_->addError(kErrNotSupported, translated.error);
        return false;
    }
    return atomically(*this, *d_, [&] {
        QString error;
        int code = 0;
        if (d_->backend->exec(translated.sql, &error, &code)) return true;
        d_->addBackendError(error, code);
        return false;
    });
}

}  // namespace platform::db
