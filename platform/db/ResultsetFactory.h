#pragma once

#include <memory>

#include "platform/db/Procedures.h"
#include "platform/db/Resultset.h"

namespace platform::db {

struct ConnectionData;

struct ResultsetFactory {
    // sql is already in the backend's dialect.
    static std::unique_ptr<Resultset> open(const std::shared_ptr<ConnectionData>& con,
                                           const QString& sql, CursorType cursor, LockType lock,
                                           int maxRows, const QVariantList& params);
    // Rows a procedure returned, read-only.
    static std::unique_ptr<Resultset> fromRows(const std::shared_ptr<ConnectionData>& con,
                                               CursorType cursor, ProcedureResult rows,
                                               int maxRows);
};

}  // namespace platform::db
