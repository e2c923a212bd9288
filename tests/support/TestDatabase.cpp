#include "support/TestDatabase.h"

#include <libpq-fe.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QHash>
#include <atomic>

#include "database/Bootstrap.h"
#include "platform/db/Connection.h"

namespace testsupport {
namespace {

QByteArray serverInfo() { return qgetenv("QUENDRA_TEST_PG"); }

QHash<QString, QString> infoValues() {
    QHash<QString, QString> values;
    for (const QString& part : QString::fromUtf8(serverInfo()).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype eq = part.indexOf(QLatin1Char('='));
        if (eq > 0) values.insert(part.left(eq), part.mid(eq + 1));
    }
    return values;
}

QString connectStringFor(const QString& database) {
    const ServerFields f = serverFields(database);
    return QStringLiteral("SERVER=%1;DATABASE=%2;UID=%3;PWD=%4")
        .arg(f.server, f.database, f.user, f.password);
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

// The template's name changes with the scripts, so a run never clones an outdated one.
QByteArray templateName() {
    QCryptographicHash hash(QCryptographicHash::Sha1);
    for (const database::Script& s : database::builtInScripts()) {
        hash.addData(s.name.toUtf8());
        hash.addData(s.text.toUtf8());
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
    return "quendra_t" + QByteArray::number(qint64(getpid())) + "_" +
           QByteArray::number(++counter);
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

QString serverDatabaseOf(const QString& connectString) {
    const qsizetype at = connectString.indexOf(QLatin1String("DATABASE="));
    return at < 0 ? QString() : connectString.mid(at + 9).section(QLatin1Char(';'), 0, 0);
}

void dropTestDatabase(const QString& connectString) {
    if (!onServer() || !platform::db::namesServer(connectString)) return;
    const QString name = serverDatabaseOf(connectString);
    if (!name.startsWith(QLatin1String("quendra_t"))) return;
    Admin admin;
    if (admin.ok()) admin.run("DROP DATABASE IF EXISTS " + name.toUtf8() + " WITH (FORCE)");
}

}  // namespace testsupport
