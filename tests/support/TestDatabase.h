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
// The database name in a server connect string.
QString serverDatabaseOf(const QString& connectString);

// The connect string of a new database with the schema and seed, or empty with error set.
// fileInFolder is used for the embedded engine (the file need not exist yet).
QString newTestDatabase(const QString& fileInFolder, QString* error);
// Drops a server database newTestDatabase made; connections to it are ended first.
void dropTestDatabase(const QString& connectString);

// A connect string to an empty database on the test server, made for the caller and dropped
// with dropTestDatabase; empty when the tests do not run on a server.
QString newEmptyServerDatabase(QString* error);

}  // namespace testsupport

// For a test that only makes sense on one engine: it is skipped on the other.
#define SKIP_ON_SERVER(why) \
    if (::testsupport::onServer()) GTEST_SKIP() << "embedded engine only: " << why
#define SERVER_ONLY(why) \
    if (!::testsupport::onServer()) GTEST_SKIP() << "server engine only: " << why
