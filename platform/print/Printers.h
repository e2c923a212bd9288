#pragma once

// The workstation's print queues for page printing (QPrinter). Qt keeps the printer it had when
// told a name it does not know, so a mistyped or removed printer would print on the default
// queue: a printer is chosen by name only through selectPrinter, which refuses an unknown one.
#include <QString>
#include <QStringList>
#include <optional>

class QPrinter;

namespace platform::print {

// The queues the print system lists (or the list a test put in place).
QStringList printQueues();

// Points the printer at the queue named; false, with the reason and the printer unchanged, when
// the workstation has no such queue.
bool selectPrinter(QPrinter& printer, const QString& name, QString& error);

// Test seam: the print system's list while it lives, so that a test runs as on a workstation
// with these queues.
class PrintQueuesForTests {
public:
    explicit PrintQueuesForTests(QStringList queues);
    ~PrintQueuesForTests();
    PrintQueuesForTests(const PrintQueuesForTests&) = delete;
    PrintQueuesForTests& operator=(const PrintQueuesForTests&) = delete;

private:
    std::optional<QStringList> previous_;
};

}  // namespace platform::print
