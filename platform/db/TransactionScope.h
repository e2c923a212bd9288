#pragma once

#include "platform/db/Connection.h"

namespace platform::db {

// A transaction that rolls back unless committed: whatever leaves the scope early (a failed
// step, a return, an exception) undoes what was written. Scopes nest as the connection's
// transactions do: an inner commit only counts down, and an inner roll-back undoes the whole
// transaction, after which the outer scope neither commits nor rolls back again.
class TransactionScope {
public:
    explicit TransactionScope(Connection& connection);
    ~TransactionScope();
    TransactionScope(const TransactionScope&) = delete;
    TransactionScope& operator=(const TransactionScope&) = delete;

    // The transaction began and is still open.
    bool active() const;
    // False when it could not (the connection's errors tell why) or when the transaction was
    // already undone; either way nothing of it stays written.
    bool commit();
    void rollback();

private:
    Connection connection_;
    int depth_ = 0;  // the connection's depth this scope opened; 0 when it began none
    bool finished_ = false;
};

}  // namespace platform::db
