#pragma once

// The way a form runs a processing run (collections, payment batches, documents): on the main
// connection, with a progress window that has a Cancel button, all or nothing, and one message
// when it did not complete.
#include <QString>
#include <functional>

#include "platform/db/ProcessingRun.h"

class QWidget;

namespace core {

// Runs Corpo in one transaction of the main connection while a window titled Titulo shows its
// progress. A failure or the operator's Cancel rolls the whole run back and is told in one
// message (icon 48). True when the run completed and was committed.
bool ExecutaProcessamento(const QString& Titulo,
                          const std::function<bool(platform::db::ProcessingRun&)>& Corpo,
                          QWidget* Pai = nullptr);

}  // namespace core
