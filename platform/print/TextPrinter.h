#pragma once

// Text-mode printing on stationery: a byte stream opened by a printer name, written as 8-bit
// text in the workstation's code page (Windows-1252) and closed.
//
// A printer name is read as:
// - a device name ("PRN", "LPT1" to "LPT9", with or without the colon, any letter case): the
//   device file (deviceFile(), "/dev/lp0" unless set otherwise), written as a file;
// - a name with a slash: a file path, created or emptied and written;
// - anything else: a print queue, whose bytes go to the print system untouched as one raw job
//   when the printer is closed (on Linux `lp -d <queue> -o raw`, the bytes on its input).
#include <QByteArray>
#include <QString>
#include <memory>
#include <optional>

class QFile;

namespace platform::print {

enum class PrintError {
    None,
    InvalidName,    // empty, or not usable as a queue name
    OpenFailed,     // the file or device cannot be opened for writing
    NoPrintSystem,  // a queue was named and there is no print system to take it
    NotOpen,        // written or closed while not open
    WriteFailed,    // the file or device refused the bytes
    JobFailed,      // the print system refused the job
};

enum class TargetKind { File, Queue };

struct PrintTarget {
    TargetKind kind = TargetKind::File;
    QString location;  // file path or queue name
};

// Where a printer name leads; nullopt with the reason in error for an unusable name.
std::optional<PrintTarget> resolveTarget(const QString& name, QString* error = nullptr);
bool isDeviceName(const QString& name);

// The file the device names lead to; an empty path restores "/dev/lp0".
QString deviceFile();
void setDeviceFile(const QString& path);

// The program that takes raw jobs for a queue ("lp" unless set otherwise), found on the PATH
// when it is a bare name; an empty name restores "lp".
QString spoolerProgram();
void setSpoolerProgram(const QString& program);
// How long close() waits for the print system to take a job; 0 restores 60 s.
int spoolerTimeoutMs();
void setSpoolerTimeoutMs(int milliseconds);

// The character that Windows-1252 writes as the byte, so that a caller can put any code byte
// (a form length, say) into a text.
QChar charForByte(unsigned char byte);
// The text as the printer receives it: Windows-1252, '?' for what the page cannot hold.
QByteArray encodeText(const QString& text);

class TextPrinter {
public:
    TextPrinter();
    // Closes the printer if it is still open (a queue's job is sent).
    ~TextPrinter();
    TextPrinter(const TextPrinter&) = delete;
    TextPrinter& operator=(const TextPrinter&) = delete;

    // Opens the printer by name. A file is created or emptied; for a queue the print system is
    // looked for now, and the job is sent at close().
    bool open(const QString& name);
    bool isOpen() const;
    QString name() const { return name_; }
    PrintTarget target() const { return target_; }

    // The bytes as given.
    bool write(const QByteArray& bytes);
    // The text in Windows-1252.
    bool writeText(const QString& text);
    // The text in Windows-1252 followed by CR LF.
    bool writeLine(const QString& text);

    // Closes the file, or hands the queue its job and waits for the print system to take it.
    // false when closing failed; the printer is closed anyway.
    bool close();

    PrintError error() const { return error_; }
    QString errorString() const { return errorString_; }

private:
    bool fail(PrintError error, const QString& text);
    bool submitJob();

    QString name_;
    PrintTarget target_;
    std::unique_ptr<QFile> file_;
    QByteArray job_;  // a queue's bytes until close()
    bool open_ = false;
    PrintError error_ = PrintError::None;
    QString errorString_;
};

}  // namespace platform::print
