#pragma once

// Where the tests' databases live. By default each test gets a new embedded database file;
// with QUENDRA_TEST_PG set to a server's libpq connection string ("host=... port=...
// user=..."), each test gets a new database on that server instead, cloned from a template
// that holds this build's schema and seed, and dropped afterwards.
#include <QString>

namespace testsupport {

bool onServer();

// The server values of the configuration file for a database on the test server.
struct ServerFields {
    QString server;  // "postgresql://host:port"
    QString database;
    QString user;
    QString password;
};
ServerFields serverFields(const QString& database);
// The database name in a test server database's URL.
QString serverDatabaseOf(const QString& connectString);

// A new database with the schema and seed: its file path, or its server URL
// ("postgresql://user@host:port/name", which the data layer takes wherever a path goes); empty
// with error set on failure.
// fileInFolder is used for the embedded engine (the file need not exist yet).
QString newTestDatabase(const QString& fileInFolder, QString* error);
// Drops a server database newTestDatabase made; connections to it are ended first.
void dropTestDatabase(const QString& connectString);

// A connect string to an empty database on the test server, made for the caller and dropped
// with dropTestDatabase; empty when the tests do not run on a server.
QString newEmptyServerDatabase(QString* error);

// Makes the database refuse every operation ("INSERT", "UPDATE" or "DELETE") on table with
// message, as a trigger of the database's own would; undone by allowWrites. False with error
// set when the trigger could not be made.
bool refuseWrites(const QString& database, const QString& name, const QString& table,
                  const QString& operation, const QString& message, QString* error);
bool allowWrites(const QString& database, const QString& name, const QString& table,
                 QString* error);

}  // namespace testsupport

// For a test that only makes sense on one engine: it is skipped on the other.
#define SKIP_ON_SERVER(why) \
    if (::testsupport::onServer()) GTEST_SKIP() << "embedded engine only: " << why
#define SERVER_ONLY(why) \
    if (!::testsupport::onServer()) GTEST_SKIP() << "server engine only: " << why
