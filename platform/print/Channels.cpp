#include "platform/print/Channels.h"

#include <QCoreApplication>

namespace platform::print {

Channels& Channels::instance() {
    static Channels channels;
    static const bool hooked = [] {
        // Jobs still open at the end go out while the application can still run the spooler.
        if (auto* app = QCoreApplication::instance())
            QObject::connect(app, &QCoreApplication::aboutToQuit, [] { instance().closeAll(); });
        return true;
    }();
    (void)hooked;
    return channels;
}

bool Channels::fail(ChannelError error, const QString& text, PrintError printer) {
    error_ = error;
    printerError_ = printer;
    errorString_ = text;
    return false;
}

TextPrinter* Channels::printer(int number) {
    const auto it = open_.find(number);
    return it == open_.end() ? nullptr : it->second.get();
}

int Channels::freeNumber() {
    for (int number = First; number <= Last; ++number)
        if (!open_.count(number)) return number;
    fail(ChannelError::NoFreeNumber, QStringLiteral("Não há canal de saída livre."));
    return 0;
}

bool Channels::isOpen(int number) const { return open_.count(number) > 0; }

const TextPrinter* Channels::printerAt(int number) const {
    const auto it = open_.find(number);
    return it == open_.end() ? nullptr : it->second.get();
}

bool Channels::open(int number, const QString& printerName) {
    if (number < First || number > Last)
        return fail(ChannelError::BadNumber,
                    QStringLiteral("Número de canal de saída inválido: %1.").arg(number));
    if (isOpen(number))
        return fail(ChannelError::InUse,
                    QStringLiteral("O canal de saída %1 já está aberto.").arg(number));
    auto opened = std::make_unique<TextPrinter>();
    if (!opened->open(printerName))
        return fail(ChannelError::Printer, opened->errorString(), opened->error());
    open_.emplace(number, std::move(opened));
    return true;
}

bool Channels::write(int number, const QByteArray& bytes) {
    TextPrinter* target = printer(number);
    if (!target)
        return fail(ChannelError::NotOpen,
                    QStringLiteral("O canal de saída %1 não está aberto.").arg(number));
    if (!target->write(bytes))
        return fail(ChannelError::Printer, target->errorString(), target->error());
    return true;
}

bool Channels::writeLine(int number, const QString& text) {
    return write(number, encodeText(text) + QByteArrayLiteral("\r\n"));
}

bool Channels::close(int number) {
    const auto it = open_.find(number);
    if (it == open_.end()) return true;
    std::unique_ptr<TextPrinter> closing = std::move(it->second);
    open_.erase(it);
    if (!closing->close())
        return fail(ChannelError::Printer, closing->errorString(), closing->error());
    return true;
}

void Channels::closeAll() {
    while (!open_.empty()) close(open_.begin()->first);
}

}  // namespace platform::print
