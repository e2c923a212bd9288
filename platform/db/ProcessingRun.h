#pragma once

// A processing run (collections, payment batches, documents): all its writes in one
// transaction, progress reported as it goes with the chance to cancel, and all or nothing at
// the end. A cancelled or failed run rolls the whole transaction back and says so once.
#include <QString>
#include <functional>

#include "platform/db/Connection.h"

namespace platform::db {

// Told how far the run is (done of total, with the step's text); answers false to cancel.
// Forms turn it into a progress bar with a Cancel button (platform/ui/RunProgressDialog.h).
using RunProgressCallback = std::function<bool(qint64 done, qint64 total, const QString& step)>;

class ProcessingRun {
public:
    enum class Result { Completed, Cancelled, Failed };
    struct Outcome {
        Result result = Result::Failed;
        QString message;  // what to tell the operator; empty when the run completed
        bool ok() const { return result == Result::Completed; }
    };

    explicit ProcessingRun(Connection& connection, RunProgressCallback progress = {});

    // Runs the body inside one transaction and commits when it returns true. It rolls back when
    // the body returns false, throws, or was cancelled, or when the commit fails.
    Outcome run(const std::function<bool(ProcessingRun&)>& body);

    // For the body: reports progress; false once the operator cancelled (the body then stops
    // and returns false).
    bool progress(qint64 done, qint64 total, const QString& step = {});
    bool cancelled() const { return cancelled_; }
    // For the body: why it is about to return false, for the message.
    void fail(const QString& reason) { reason_ = reason; }

    Connection& connection() { return connection_; }

private:
    Connection connection_;
    RunProgressCallback progress_;
    bool cancelled_ = false;
    QString reason_;
};

}  // namespace platform::db
