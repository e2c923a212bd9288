#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {
class Connection;
}

namespace database {

// Opens (creating it when absent) the database file and brings it to this build's schema
// and seed. On failure the connection is left closed and error says why.
bool openDatabase(platform::db::Connection& con, const QString& path, QString* error);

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
