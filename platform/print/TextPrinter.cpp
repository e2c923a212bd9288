#include "platform/print/TextPrinter.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/settings/Windows1252.h"

namespace platform::print {

namespace {

const QString DefaultDeviceFile = QStringLiteral("/dev/lp0");
const QString DefaultSpooler = QStringLiteral("lp");
constexpr int DefaultSpoolerTimeoutMs = 60000;

QString& deviceFileSetting() {
    static QString value;
    return value;
}

QString& spoolerSetting() {
    static QString value;
    return value;
}

int& spoolerTimeoutSetting() {
    static int value = 0;
    return value;
}

// What the print system takes as a queue name: printable characters without blanks, quotes,
// slashes or '#'; a leading '-' would read as an option.
bool isQueueName(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^[^\\s/\\\\'\"#\\-][^\\s/\\\\'\"#]*$"));
    if (!re.match(name).hasMatch()) return false;
    for (QChar c : name)
        if (!c.isPrint()) return false;
    return true;
}

// The spooler as a runnable path; empty when there is none.
QString findSpooler() {
    const QString program = spoolerProgram();
    if (program.contains(QLatin1Char('/'))) {
        const QFileInfo info(program);
        return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
    }
    return QStandardPaths::findExecutable(program);
}

}  // namespace

bool isDeviceName(const QString& name) {
    static const QRegularExpression re(QStringLiteral("^(PRN|LPT[1-9]):?$"),
                                       QRegularExpression::CaseInsensitiveOption);
    return re.match(name.trimmed()).hasMatch();
}

std::optional<PrintTarget> resolveTarget(const QString& name, QString* error) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        if (error) *error = QStringLiteral("Nenhuma impressora foi informada.");
        return std::nullopt;
    }
    if (isDeviceName(trimmed)) return PrintTarget{TargetKind::File, deviceFile()};
    // A path keeps its blanks: they may be part of a file name.
    if (name.contains(QLatin1Char('/'))) return PrintTarget{TargetKind::File, name};
    if (!isQueueName(trimmed)) {
        if (error) *error = QStringLiteral("Nome de impressora inválido: \"%1\".").arg(name);
        return std::nullopt;
    }
    return PrintTarget{TargetKind::Queue, trimmed};
}

QString deviceFile() {
    return deviceFileSetting().isEmpty() ? DefaultDeviceFile : deviceFileSetting();
}

void setDeviceFile(const QString& path) { deviceFileSetting() = path; }

QString spoolerProgram() { return spoolerSetting().isEmpty() ? DefaultSpooler : spoolerSetting(); }

void setSpoolerProgram(const QString& program) { spoolerSetting() = program; }

int spoolerTimeoutMs() {
    return spoolerTimeoutSetting() > 0 ? spoolerTimeoutSetting() : DefaultSpoolerTimeoutMs;
}

void setSpoolerTimeoutMs(int milliseconds) { spoolerTimeoutSetting() = milliseconds; }

QChar charForByte(unsigned char byte) {
    return settings::fromWindows1252(QByteArray(1, static_cast<char>(byte))).at(0);
}

QByteArray encodeText(const QString& text) { return settings::toWindows1252(text); }

TextPrinter::TextPrinter() = default;

TextPrinter::~TextPrinter() {
    if (open_) close();
}

bool TextPrinter::fail(PrintError error, const QString& text) {
    error_ = error;
    errorString_ = text;
    return false;
}

bool TextPrinter::open(const QString& name) {
    if (open_) close();
    error_ = PrintError::None;
    errorString_.clear();
    name_ = name;

    QString why;
    const auto target = resolveTarget(name, &why);
    if (!target) return fail(PrintError::InvalidName, why);
    target_ = *target;

    if (target_.kind == TargetKind::Queue) {
        if (findSpooler().isEmpty())
            return fail(PrintError::NoPrintSystem,
                        QStringLiteral("Não há sistema de impressão nesta estação para enviar à "
                                       "impressora \"%1\" (programa \"%2\" não encontrado).")
                            .arg(target_.location, spoolerProgram()));
        job_.clear();
        open_ = true;
        return true;
    }

    auto file = std::make_unique<QFile>(target_.location);
    // Unbuffered: every write reaches the device at once, and bytes it refused are not offered
    // to it again at close.
    if (!file->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        return fail(PrintError::OpenFailed,
                    QStringLiteral("Não foi possível abrir \"%1\" para impressão: %2")
                        .arg(target_.location, file->errorString()));
    file_ = std::move(file);
    open_ = true;
    return true;
}

bool TextPrinter::isOpen() const { return open_; }

bool TextPrinter::write(const QByteArray& bytes) {
    if (!open_) return fail(PrintError::NotOpen, QStringLiteral("A impressora não está aberta."));
    if (target_.kind == TargetKind::Queue) {
        job_.append(bytes);
        return true;
    }
    // A device that stops taking bytes fails on the line it refused.
    if (file_->write(bytes) != bytes.size())
        return fail(PrintError::WriteFailed, QStringLiteral("Erro ao gravar em \"%1\": %2")
                                                 .arg(target_.location, file_->errorString()));
    return true;
}

bool TextPrinter::writeText(const QString& text) { return write(encodeText(text)); }

bool TextPrinter::writeLine(const QString& text) {
    return write(encodeText(text) + QByteArrayLiteral("\r\n"));
}

bool TextPrinter::close() {
    if (!open_) return fail(PrintError::NotOpen, QStringLiteral("A impressora não está aberta."));
    open_ = false;
    if (target_.kind == TargetKind::Queue) {
        const bool sent = submitJob();
        job_.clear();
        return sent;
    }
    file_->close();
    file_.reset();
    return true;
}

bool TextPrinter::submitJob() {
    const QString program = findSpooler();
    if (program.isEmpty())
        return fail(PrintError::NoPrintSystem,
                    QStringLiteral("Não há sistema de impressão nesta estação para enviar à "
                                   "impressora \"%1\".")
                        .arg(target_.location));
    // An argument list, never a command line: the queue name reaches the print system as one
    // argument whatever it holds.
    QProcess spooler;
    spooler.start(program, {QStringLiteral("-d"), target_.location, QStringLiteral("-o"),
                            QStringLiteral("raw")});
    if (!spooler.waitForStarted(spoolerTimeoutMs()))
        return fail(PrintError::JobFailed,
                    QStringLiteral("Não foi possível enviar a impressão para \"%1\": %2")
                        .arg(target_.location, spooler.errorString()));
    spooler.write(job_);
    spooler.closeWriteChannel();
    if (!spooler.waitForFinished(spoolerTimeoutMs())) {
        spooler.kill();
        spooler.waitForFinished(1000);
        return fail(PrintError::JobFailed,
                    QStringLiteral("O sistema de impressão não respondeu ao enviar para \"%1\".")
                        .arg(target_.location));
    }
    if (spooler.exitStatus() != QProcess::NormalExit || spooler.exitCode() != 0) {
        QString detail = QString::fromLocal8Bit(spooler.readAllStandardError()).trimmed();
        if (detail.isEmpty()) detail = QStringLiteral("código %1").arg(spooler.exitCode());
        return fail(PrintError::JobFailed,
                    QStringLiteral("A impressora \"%1\" recusou a impressão: %2")
                        .arg(target_.location, detail));
    }
    return true;
}

}  // namespace platform::print
