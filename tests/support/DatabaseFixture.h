#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "database/Bootstrap.h"
#include "platform/db/Connection.h"
#include "platform/db/Resultset.h"
#include "support/TestDatabase.h"

namespace testsupport {

// A fresh database made from this build's schema and seed: a file in a folder of its own that
// is removed afterwards, or a database on the test server (TestDatabase.h) that is dropped.
class DatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QString error;
        path = newTestDatabase(dir.filePath(QStringLiteral("quendra.db")), &error);
        ASSERT_FALSE(path.isEmpty()) << error.toStdString();
        ASSERT_TRUE(database::openDatabase(con, path, &error)) << error.toStdString();
    }

    void TearDown() override {
        con.close();
        dropTestDatabase(path);
    }

    // A second workstation on the same database.
    platform::db::Connection otherConnection() {
        platform::db::Connection other;
        QString error;
        EXPECT_TRUE(database::openDatabase(other, path, &error)) << error.toStdString();
        return other;
    }

    // Runs a statement that must succeed.
    void exec(const QString& sql, const QVariantList& params = {}) {
        ASSERT_TRUE(con.execute(sql, params))
            << sql.toStdString() << ": " << lastError().toStdString();
    }

    // The database refuses operation on table with message until allowWrites(name, table).
    void refuseWrites(const QString& name, const QString& table, const QString& operation,
                      const QString& message) {
        QString error;
        ASSERT_TRUE(testsupport::refuseWrites(path, name, table, operation, message, &error))
            << error.toStdString();
    }
    void allowWrites(const QString& name, const QString& table) {
        QString error;
        ASSERT_TRUE(testsupport::allowWrites(path, name, table, &error)) << error.toStdString();
    }

    QString lastError() const {
        const auto errors = con.errors();
        return errors.isEmpty() ? QString() : errors.last().description;
    }

    QTemporaryDir dir;
    QString path;  // the database file, or the server database's connect string
    platform::db::Connection con;
};

}  // namespace testsupport
