#include "support/TestDatabase.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QHash>
#include <QUrl>
#include <atomic>

#include "database/Bootstrap.h"
#include "platform/db/Connection.h"
#include "platform/db/SqlDialect.h"

namespace testsupport {
namespace {

QByteArray serverInfo() { return qgetenv("QUENDRA_TEST_PG"); }

QHash<QString, QString> infoValues() {
    QHash<QString, QString> values;
    for (const QString& part :
         QString::fromUtf8(serverInfo()).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq > 0) values.insert(part.left(eq), part.mid(eq + 1));
    }
    return values;
}

QString connectStringFor(const QString& database) {
    // One URL, so that tests can put it wherever a database file's path goes.
    const ServerFields f = serverFields(database);
    QUrl url(f.server + QLatin1Char('/') + database);
    url.setUserName(f.user);
    if (!f.password.isEmpty()) url.setPassword(f.password);
    return url.toString();
}

struct Admin {
    PGconn* conn = PQconnectdb(serverInfo().constData());
    ~Admin() { PQfinish(conn); }
    bool ok() const { return PQstatus(conn) == CONNECTION_OK; }
    bool run(const QByteArray& sql, QString* error = nullptr) {
        PGresult* res = PQexec(conn, sql.constData());
        const auto status = PQresultStatus(res);
        const bool done = status == PGRES_COMMAND_OK || status == PGRES_TUPLES_OK;
        if (!done && error) *error = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
        PQclear(res);
        return done;
    }
    bool exists(const QByteArray& database) {
        const char* values[] = {database.constData()};
        PGresult* res = PQexecParams(conn, "SELECT 1 FROM pg_database WHERE datname = $1", 1,
                                     nullptr, values, nullptr, nullptr, 0);
        const bool found = PQresultStatus(res) == PGRES_TUPLES_OK && PQntuples(res) == 1;
        PQclear(res);
        return found;
    }
};

// The template's name changes with the scripts and with what the server is sent for them, so
// a run never clones an outdated one.
QByteArray templateName() {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const database::Script& s : database::builtInScripts()) {
        hash.addData(s.name.toUtf8());
        hash.addData(s.text.toUtf8());
        hash.addData(
            platform::db::translateSql(s.text, platform::db::Dialect::PostgreSQL).sql.toUtf8());
    }
    return "quendra_tpl_" + hash.result().toHex().left(12);
}

bool ensureTemplate(Admin& admin, const QByteArray& name, QString* error) {
    if (admin.exists(name)) return true;
    // One test program builds it; the others wait for it.
    if (!admin.run("SELECT pg_advisory_lock(191919)", error)) return false;
    bool ok = true;
    if (!admin.exists(name)) {
        const QByteArray building = name + "_new";
        admin.run("DROP DATABASE IF EXISTS " + building + " WITH (FORCE)");
        ok = admin.run("CREATE DATABASE " + building, error);
        if (ok) {
            platform::db::Connection con;
            ok = database::prepareServerDatabase(con, connectStringFor(QString::fromUtf8(building)),
                                                 error);
            con.close();
        }
        ok = ok && admin.run("ALTER DATABASE " + building + " RENAME TO " + name, error);
    }
    admin.run("SELECT pg_advisory_unlock(191919)");
    return ok;
}

QByteArray newName() {
    static std::atomic<int> counter{0};
    return "quendra_t" + QByteArray::number(qint64(getpid())) + "_" + QByteArray::number(++counter);
}

}  // namespace

ServerFields serverFields(const QString& database) {
    const auto v = infoValues();
    ServerFields f;
    f.server = QStringLiteral("postgresql://%1:%2")
                   .arg(v.value(QStringLiteral("host"), QStringLiteral("127.0.0.1")),
                        v.value(QStringLiteral("port"), QStringLiteral("5432")));
    f.database = database;
    f.user = v.value(QStringLiteral("user"));
    f.password = v.value(QStringLiteral("password"));
    return f;
}

bool onServer() { return !serverInfo().isEmpty(); }

QString newTestDatabase(const QString& fileInFolder, QString* error) {
    if (!onServer()) {
        platform::db::Connection con;
        if (!database::openDatabase(con, fileInFolder, error)) return {};
        return fileInFolder;
    }
    Admin admin;
    if (!admin.ok()) {
        if (error) *error = QString::fromUtf8(PQerrorMessage(admin.conn)).trimmed();
        return {};
    }
    const QByteArray tpl = templateName();
    if (!ensureTemplate(admin, tpl, error)) return {};
    const QByteArray name = newName();
    if (!admin.run("CREATE DATABASE " + name + " TEMPLATE " + tpl, error)) return {};
    return connectStringFor(QString::fromUtf8(name));
}

QString newEmptyServerDatabase(QString* error) {
    if (!onServer()) return {};
    Admin admin;
    const QByteArray name = newName();
    if (!admin.ok() || !admin.run("CREATE DATABASE " + name, error)) return {};
    return connectStringFor(QString::fromUtf8(name));
}

QString serverDatabaseOf(const QString& connectString) { return QUrl(connectString).path().mid(1); }

void dropTestDatabase(const QString& connectString) {
    if (!onServer() || !platform::db::namesServer(connectString)) return;
    const QString name = serverDatabaseOf(connectString);
    if (!name.startsWith(QLatin1String("quendra_t"))) return;
    Admin admin;
    if (admin.ok()) admin.run("DROP DATABASE IF EXISTS " + name.toUtf8() + " WITH (FORCE)");
}

namespace {

// Runs a statement of the engine's own language, past the translator.
bool runNative(const QString& database, const QString& sql, QString* error) {
    if (!platform::db::namesServer(database)) {
        platform::db::Connection con;
        if (!con.open(database) || !con.execute(sql)) {
            if (error && !con.errors().isEmpty()) *error = con.errors().last().description;
            return false;
        }
        return true;
    }
    PGconn* conn = PQconnectdb(platform::db::serverConnectionInfo(database).toUtf8().constData());
    PGresult* res = PQexec(conn, sql.toUtf8().constData());
    const bool ok = PQresultStatus(res) == PGRES_COMMAND_OK;
    if (!ok && error) *error = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    PQclear(res);
    PQfinish(conn);
    return ok;
}

}  // namespace

bool refuseWrites(const QString& database, const QString& name, const QString& table,
                  const QString& operation, const QString& message, QString* error) {
    QString text = message;
    text.replace(QLatin1Char('\''), QLatin1String("''"));
    if (!platform::db::namesServer(database))
        return runNative(database,
                         QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 BEGIN SELECT "
                                        "RAISE(ABORT, '%4'); END")
                             .arg(name, operation, table, text),
                         error);
    return runNative(database,
                     QStringLiteral("CREATE FUNCTION %1_recusa() RETURNS trigger LANGUAGE plpgsql "
                                    "AS $$BEGIN RAISE EXCEPTION '%4'; END$$; CREATE TRIGGER %1 "
                                    "BEFORE %2 ON %3 FOR EACH ROW EXECUTE FUNCTION %1_recusa()")
                         .arg(name, operation, table, text),
                     error);
}

bool allowWrites(const QString& database, const QString& name, const QString& table,
                 QString* error) {
    if (!platform::db::namesServer(database))
        return runNative(database, QStringLiteral("DROP TRIGGER %1").arg(name), error);
    return runNative(
        database,
        QStringLiteral("DROP TRIGGER %1 ON %2; DROP FUNCTION %1_recusa()").arg(name, table), error);
}

}  // namespace testsupport
