#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>

namespace platform::db {

class Connection;

struct ProcedureResult {
    QStringList columns;
    QList<QVariantList> rows;
};

// A stored procedure written in C++: runs on the caller's connection, inside its transaction.
// Returns false after adding its error to the connection.
using Procedure =
    std::function<bool(Connection& con, const QVariantList& args, ProcedureResult& result)>;

void registerProcedure(const QString& name, Procedure procedure);
// The procedure registered under name (letter case ignored), or an empty function.
Procedure findProcedure(const QString& name);

}  // namespace platform::db
