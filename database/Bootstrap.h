#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {
class Connection;
}

namespace database {

// Opens (creating it when absent) the database file and brings it to this build's schema
// and seed. On failure the connection is left closed and error says why. A connect string
// naming a server opens that server's database, which must have been prepared before.
bool openDatabase(platform::db::Connection& con, const QString& path, QString* error);

// Prepares a new, empty server database: what the engine needs, the schema and the seed.
// The first administrator is then asked for at the first start, as on the embedded database.
bool prepareServerDatabase(platform::db::Connection& con, const QString& connectString,
                           QString* error);

// A script file: its name (the key of its version in the database) and its text.
struct Script {
    QString name;
    QString text;
};

// This build's schema files, then its seed files, each folder in file-name order.
QList<Script> builtInScripts();

// Applies, in one transaction, every section of the scripts that the database has not yet
// received. Nothing is applied when any statement fails.
bool upgrade(platform::db::Connection& con, const QList<Script>& scripts, QString* error);

// A script split into its "-- version N" sections; statements end with ';' at a line end.
struct ScriptSection {
    int version = 0;
    QStringList statements;
};
QList<ScriptSection> parseScript(const QString& text, QString* error);

// Makes the stored procedures callable with "Exec name ...". Safe to call more than once.
void registerProcedures();

}  // namespace database
