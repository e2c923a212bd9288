#include "platform/print/Printers.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace platform::print {

namespace {

std::optional<QStringList>& queuesForTests() {
    static std::optional<QStringList> queues;
    return queues;
}

}  // namespace

QStringList printQueues() {
    if (queuesForTests()) return *queuesForTests();
    return QPrinterInfo::availablePrinterNames();
}

bool selectPrinter(QPrinter& printer, const QString& name, QString& error) {
    if (name.trimmed().isEmpty()) {
        error = QStringLiteral("Nenhuma impressora foi informada.");
        return false;
    }
    if (!printQueues().contains(name)) {
        error = QStringLiteral("A impressora \"%1\" não existe nesta estação.").arg(name);
        return false;
    }
    printer.setPrinterName(name);
    // Qt ignores a name its print system cannot open, keeping the printer it had.
    if (printer.printerName() != name) {
        error = QStringLiteral("A impressora \"%1\" não pode ser usada nesta estação.").arg(name);
        return false;
    }
    return true;
}

PrintQueuesForTests::PrintQueuesForTests(QStringList queues) : previous_(queuesForTests()) {
    queuesForTests() = std::move(queues);
}

PrintQueuesForTests::~PrintQueuesForTests() { queuesForTests() = previous_; }

}  // namespace platform::print
