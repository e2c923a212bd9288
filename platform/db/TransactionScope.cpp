#include "platform/db/TransactionScope.h"

#include "platform/db/Types.h"

namespace platform::db {

TransactionScope::TransactionScope(Connection& connection) : connection_(connection) {
    if (connection_.beginTrans()) depth_ = connection_.transactionDepth();
}

TransactionScope::~TransactionScope() { rollback(); }

bool TransactionScope::active() const {
    return depth_ > 0 && !finished_ && connection_.transactionDepth() >= depth_;
}

bool TransactionScope::commit() {
    if (!active()) {
        if (depth_ > 0 && !finished_)
            connection_.addError(
                DbError(kErrGeneral, QStringLiteral("A transação já foi desfeita.")));
        finished_ = true;
        return false;
    }
    finished_ = true;
    if (connection_.commitTrans()) return true;
    // A failed commit leaves the transaction open: undo it, so that nothing stays half-done.
    if (connection_.transactionDepth() > 0) connection_.rollbackTrans();
    return false;
}

void TransactionScope::rollback() {
    if (active()) connection_.rollbackTrans();
    finished_ = true;
}

}  // namespace platform::db
