#pragma once

// Numbered output channels, as the original platform's file numbers: a number is handed out as
// free, a printer is opened under it, written through it and closed. The numbers are shared by
// the whole process (one user-interface thread), from 1 to 255.
#include <QByteArray>
#include <QString>
#include <map>
#include <memory>

#include "platform/print/TextPrinter.h"

namespace platform::print {

enum class ChannelError {
    None,
    BadNumber,  // outside 1 to 255
    InUse,      // opened twice
    NoFreeNumber,
    NotOpen,
    Printer,  // the printer failed: see printerError()
};

class Channels {
public:
    static constexpr int First = 1;
    static constexpr int Last = 255;

    // The process's channels; closes those still open when the program ends.
    static Channels& instance();

    // The lowest number not open; 0 (and NoFreeNumber) when every number is taken. The number
    // is not reserved: two callers asking before either opens get the same one.
    int freeNumber();
    bool isOpen(int number) const;
    // The printer open under the number, nullptr when none; it tells one opening from a later
    // one under the same number.
    const TextPrinter* printerAt(int number) const;

    bool open(int number, const QString& printerName);
    bool write(int number, const QByteArray& bytes);
    bool writeLine(int number, const QString& text);
    // Closing a number that is not open does nothing and succeeds, as on the original platform.
    bool close(int number);
    void closeAll();

    ChannelError error() const { return error_; }
    PrintError printerError() const { return printerError_; }
    QString errorString() const { return errorString_; }

private:
    Channels() = default;
    bool fail(ChannelError error, const QString& text, PrintError printer = PrintError::None);
    TextPrinter* printer(int number);

    std::map<int, std::unique_ptr<TextPrinter>> open_;
    ChannelError error_ = ChannelError::None;
    PrintError printerError_ = PrintError::None;
    QString errorString_;
};

}  // namespace platform::print
