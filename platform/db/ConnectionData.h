#pragma once

// Shared state of a connection, seen by the connection and its result sets only.
#include <QList>
#include <memory>

#include "platform/db/Backend.h"
#include "platform/db/Types.h"

namespace platform::db {

struct ConnectionData {
    std::unique_ptr<Backend> backend;
    QList<DbError> errors;
    int timeoutSeconds = 30;
    int transactionDepth = 0;
    int savepointCounter = 0;
    // Moves on with every statement, write and transaction boundary of this connection: a row
    // read under the same stamp inside a write-locked transaction cannot have changed since.
    quint64 writeStamp = 0;

    bool isOpen() const { return backend != nullptr; }
    void addError(int number, const QString& description, int nativeCode = 0) {
        errors.append({number, description, nativeCode});
    }
    // Records a backend failure, naming a time-out as such.
    void addBackendError(const QString& description, int nativeCode) {
        if (backend && backend->timedOut())
            addError(kErrTimeout, QStringLiteral("Tempo limite da consulta esgotado."), nativeCode);
        else {
            DbError e{kErrGeneral, description, nativeCode};
            if (backend)
                e.duplicateKey =
                    backend->duplicateKey(nativeCode, description, &e.duplicateColumns);
            errors.append(e);
        }
    }
};

}  // namespace platform::db
