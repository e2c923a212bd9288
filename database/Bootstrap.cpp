#include "database/Bootstrap.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include "platform/db/Backend.h"
#include "platform/db/Connection.h"
#include "platform/db/Resultset.h"
#include "platform/db/TransactionScope.h"

namespace database {

namespace {

QString lastError(const platform::db::Connection& con) {
    const auto errors = con.errors();
    return errors.isEmpty() ? QString() : errors.last().description;
}

}  // namespace

QList<Script> builtInScripts() {
    QList<Script> scripts;
    for (const char* folder : {"schema", "seed"}) {
        QDir dir(QStringLiteral(":/database/") + QString::fromLatin1(folder));
        const QStringList names = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            QFile file(dir.filePath(name));
            file.open(QIODevice::ReadOnly);  // a resource: always readable
            scripts.append({QString::fromLatin1(folder) + QLatin1Char('/') + name,
                            QString::fromUtf8(file.readAll())});
        }
    }
    return scripts;
}

QList<ScriptSection> parseScript(const QString& text, QString* error) {
    static const QRegularExpression versionLine(QStringLiteral("^--\\s*version\\s+(\\d+)\\s*$"),
                                                QRegularExpression::CaseInsensitiveOption);
    QList<ScriptSection> sections;
    QString statement;
    bool inTrigger = false;
    int lineNo = 0;
    for (const QString& rawLine : text.split(QLatin1Char('\n'))) {
        ++lineNo;
        const QString line = rawLine.trimmed();
        const auto match = versionLine.match(line);
        if (match.hasMatch()) {
            if (!statement.trimmed().isEmpty()) {
                if (error) *error = QStringLiteral("comando sem ';' antes da linha %1").arg(lineNo);
                return {};
            }
            const int version = match.captured(1).toInt();
            if (!sections.isEmpty() && version <= sections.last().version) {
                if (error) *error = QStringLiteral("versões fora de ordem na linha %1").arg(lineNo);
                return {};
            }
            sections.append(ScriptSection{version, {}});
            continue;
        }
        if (line.isEmpty() || line.startsWith(QLatin1String("--"))) continue;
        if (sections.isEmpty()) {
            if (error)
                *error = QStringLiteral("comando antes de '-- version' na linha %1").arg(lineNo);
            return {};
        }
        statement += rawLine + QLatin1Char('\n');
        if (statement.trimmed().startsWith(QLatin1String("CREATE TRIGGER"), Qt::CaseInsensitive))
            inTrigger = true;
        const bool ends = inTrigger ? line.compare(QLatin1String("END;"), Qt::CaseInsensitive) == 0
                                    : line.endsWith(QLatin1Char(';'));
        if (ends) {
            QString s = statement.trimmed();
            s.chop(1);
            sections.last().statements << s;
            statement.clear();
            inTrigger = false;
        }
    }
    if (!statement.trimmed().isEmpty()) {
        if (error) *error = QStringLiteral("último comando sem ';'");
        return {};
    }
    return sections;
}

namespace {

// The version each script has reached in the database, read without the write lock; an empty
// list when the database has received none yet. False when a query failed.
bool appliedVersions(platform::db::Connection& con, QHash<QString, int>* applied) {
    auto exists = con.openResultset(QStringLiteral("SELECT OBJECT_ID('EsquemaVersao')"));
    if (!exists) return false;
    if (exists->isEof() || exists->value(0).isNull()) return true;
    auto rs = con.openResultset(QStringLiteral("SELECT Arquivo, Versao FROM EsquemaVersao"));
    if (!rs) return false;
    for (; !rs->isEof(); rs->moveNext())
        applied->insert(rs->value(0).toString().toLower(), rs->value(1).toInt());
    return true;
}

}  // namespace

bool upgrade(platform::db::Connection& con, const QList<Script>& scripts, QString* error) {
    using platform::db::CursorType;
    using platform::db::LockType;
    QList<QList<ScriptSection>> parsed;
    for (const Script& script : scripts) {
        QString parseError;
        parsed.append(parseScript(script.text, &parseError));
        if (!parseError.isEmpty()) {
            if (error) *error = QStringLiteral("%1: %2").arg(script.name, parseError);
            return false;
        }
    }
    // A database that has every section is opened without taking the write lock, so that a
    // workstation in the middle of a transaction never keeps another from opening it.
    QHash<QString, int> versions;
    if (!appliedVersions(con, &versions)) {
        if (error) *error = lastError(con);
        return false;
    }
    bool missing = false;
    for (int i = 0; i < scripts.size() && !missing; ++i)
        missing = !parsed[i].isEmpty() &&
                  parsed[i].last().version > versions.value(scripts[i].name.toLower());
    if (!missing) return true;

    platform::db::TransactionScope transaction(con);
    if (!transaction.active()) {
        if (error) *error = lastError(con);
        return false;
    }
    auto fail = [&](const QString& why) {  // the scope rolls back on the way out
        if (error) *error = why;
        return false;
    };
    if (!con.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS EsquemaVersao ("
                                    "Arquivo VARCHAR(100) COLLATE ci NOT NULL PRIMARY KEY, "
                                    "Versao INTEGER NOT NULL)")))
        return fail(lastError(con));
    // Versions read again under the lock: another workstation may have applied them meanwhile.
    for (int i = 0; i < scripts.size(); ++i) {
        const QString& name = scripts[i].name;
        int applied = 0;
        auto rs =
            con.openResultset(QStringLiteral("SELECT Versao FROM EsquemaVersao WHERE Arquivo = ?"),
                              CursorType::ForwardOnly, LockType::ReadOnly, 0, {name});
        if (!rs) return fail(lastError(con));
        if (!rs->isEof()) applied = rs->value(0).toInt();
        rs.reset();

        int reached = applied;
        for (const ScriptSection& section : parsed[i]) {
            if (section.version <= applied) continue;
            for (const QString& statement : section.statements) {
                if (!con.execute(statement))
                    return fail(QStringLiteral("%1 (versão %2): %3\n%4")
                                    .arg(name)
                                    .arg(section.version)
                                    .arg(lastError(con), statement.left(200)));
            }
            reached = section.version;
        }
        if (reached != applied) {
            const bool ok =
                applied == 0
                    ? con.execute(QStringLiteral(
                                      "INSERT INTO EsquemaVersao (Arquivo, Versao) VALUES (?, ?)"),
                                  {name, reached})
                    : con.execute(
                          QStringLiteral("UPDATE EsquemaVersao SET Versao = ? WHERE Arquivo = ?"),
                          {reached, name});
            if (!ok) return fail(lastError(con));
        }
    }
    if (!transaction.commit()) return fail(lastError(con));
    return true;
}

namespace {

// On a server, the program's names read back as the scripts write them.
void learnNames() {
    static const bool learnt = [] {
        for (const Script& script : builtInScripts())
            platform::db::learnIdentifierSpelling(script.text);
        return true;
    }();
    Q_UNUSED(learnt);
}

bool hasSchema(platform::db::Connection& con, bool* present) {
    auto rs = con.openResultset(QStringLiteral("SELECT OBJECT_ID('EsquemaVersao')"));
    if (!rs) return false;
    *present = !rs->isEof() && !rs->value(0).isNull();
    return true;
}

// A server database is brought up to this build only once an administrator has prepared it:
// a workstation never creates anything on a server by itself.
bool openServer(platform::db::Connection& con, const QString& connectString, bool prepare,
                QString* error) {
    registerProcedures();
    learnNames();
    con.clearErrors();
    auto fail = [&](const QString& why) {
        con.close();
        if (error) *error = why;
        return false;
    };
    if (!con.open(connectString)) return fail(lastError(con));
    bool present = false;
    if (!hasSchema(con, &present)) return fail(lastError(con));
    if (!present && !prepare)
        return fail(
            QStringLiteral("O banco de dados do servidor ainda não foi preparado para o "
                           "sistema. O administrador deve prepará-lo uma vez, iniciando o "
                           "programa com a opção --preparar-servidor."));
    if (!present && !con.prepareNewDatabase()) return fail(lastError(con));
    QString why;
    if (!upgrade(con, builtInScripts(), &why)) return fail(why);
    con.clearErrors();
    return true;
}

}  // namespace

bool prepareServerDatabase(platform::db::Connection& con, const QString& connectString,
                           QString* error) {
    return openServer(con, connectString, true, error);
}

bool openDatabase(platform::db::Connection& con, const QString& path, QString* error) {
    if (platform::db::namesServer(path)) return openServer(con, path, false, error);
    registerProcedures();
    con.clearErrors();
    auto fail = [&](const QString& why) {
        con.close();
        if (error)
            *error = QStringLiteral("Não foi possível abrir o banco de dados \"%1\".\n%2")
                         .arg(QDir::toNativeSeparators(path), why);
        return false;
    };
    const QFileInfo info(path);
    if (info.isDir()) return fail(QStringLiteral("O caminho indicado é uma pasta."));
    if (!info.exists() && !QDir().mkpath(info.absolutePath()))
        return fail(QStringLiteral("Não foi possível criar a pasta %1.")
                        .arg(QDir::toNativeSeparators(info.absolutePath())));
    if (!con.open(path)) return fail(lastError(con));
    QString why;
    if (!upgrade(con, builtInScripts(), &why)) return fail(why);
    con.clearErrors();
    return true;
}

}  // namespace database
