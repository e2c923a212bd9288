#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "platform/print/Channels.h"
#include "platform/print/TextPrinter.h"

using namespace platform::print;

namespace {

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QByteArray expected(const QString& name) {
    const QDir here = QDir(QStringLiteral(QUENDRA_SOURCE_DIR "/tests/platform/print"));
    return readFile(here.filePath(QStringLiteral("data/") + name));
}

bool writeExecutable(const QString& path, const QByteArray& script) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(script);
    file.close();
    return file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// Device file, spooler and channels put back after every test.
class TextPrinterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    void TearDown() override {
        Channels::instance().closeAll();
        setDeviceFile({});
        setSpoolerProgram({});
        setSpoolerTimeoutMs(0);
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    // A stand-in for the print system: keeps its arguments and the job it was given, and
    // refuses queues named "recusa" as the real one refuses an unknown queue.
    QString fakeSpooler() {
        const QString program = path(QStringLiteral("lp"));
        const QByteArray script =
            "#!/bin/sh\n"
            "printf '%s\\n' \"$@\" > '" +
            path(QStringLiteral("args.txt")).toUtf8() +
            "'\n"
            "cat > '" +
            path(QStringLiteral("job.bin")).toUtf8() +
            "'\n"
            "if [ \"$2\" = recusa ]; then\n"
            "  echo 'lp: The printer or class does not exist.' >&2\n"
            "  exit 1\n"
            "fi\n";
        EXPECT_TRUE(writeExecutable(program, script));
        return program;
    }

    QTemporaryDir dir;
};

}  // namespace

TEST_F(TextPrinterTest, FileGetsWindows1252TextWithCrLfAndRawBytes) {
    TextPrinter printer;
    ASSERT_TRUE(printer.open(path(QStringLiteral("saida.prn"))))
        << printer.errorString().toStdString();
    EXPECT_EQ(printer.target().kind, TargetKind::File);
    EXPECT_TRUE(printer.writeLine(QStringLiteral("Ação nº 5 € 10,00")));
    EXPECT_TRUE(printer.write(QByteArray("\x1b@\x0c", 3)));
    EXPECT_TRUE(printer.writeLine(QStringLiteral("fim")));
    ASSERT_TRUE(printer.close());
    EXPECT_FALSE(printer.isOpen());
    EXPECT_EQ(readFile(path(QStringLiteral("saida.prn"))), expected(QStringLiteral("linhas.bin")));
}

TEST_F(TextPrinterTest, OpeningEmptiesAnExistingFile) {
    const QString file = path(QStringLiteral("velho.prn"));
    {
        QFile old(file);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("conteudo anterior bem mais longo");
    }
    TextPrinter printer;
    ASSERT_TRUE(printer.open(file));
    printer.writeLine(QStringLiteral("novo"));
    printer.close();
    EXPECT_EQ(readFile(file), QByteArray("novo\r\n"));
}

TEST_F(TextPrinterTest, NamesLeadToFilesDevicesOrQueues) {
    setDeviceFile(QStringLiteral("/tmp/porta"));
    struct Case {
        QString name;
        std::optional<TargetKind> kind;  // nullopt: refused
        QString location;
    };
    const QList<Case> cases = {
        {QStringLiteral("PRN:"), TargetKind::File, QStringLiteral("/tmp/porta")},
        {QStringLiteral("prn"), TargetKind::File, QStringLiteral("/tmp/porta")},
        {QStringLiteral("LPT2:"), TargetKind::File, QStringLiteral("/tmp/porta")},
        {QStringLiteral("/var/spool/x.prn"), TargetKind::File, QStringLiteral("/var/spool/x.prn")},
        {QStringLiteral("./rel.prn"), TargetKind::File, QStringLiteral("./rel.prn")},
        {QStringLiteral("Epson_LX-300"), TargetKind::Queue, QStringLiteral("Epson_LX-300")},
        {QStringLiteral(" Caixa1 "), TargetKind::Queue, QStringLiteral("Caixa1")},
        {QStringLiteral("PRN2"), TargetKind::Queue, QStringLiteral("PRN2")},
        {QString(), std::nullopt, {}},
        {QStringLiteral("   "), std::nullopt, {}},
        {QStringLiteral("fila com espaço"), std::nullopt, {}},
        {QStringLiteral("-h servidor"), std::nullopt, {}},
        {QStringLiteral("-x"), std::nullopt, {}},
        {QStringLiteral("a;rm"), TargetKind::Queue, QStringLiteral("a;rm")},
        {QStringLiteral("C:\\saida.txt"), std::nullopt, {}},
        {QStringLiteral("fila\"x"), std::nullopt, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QString error;
        const auto target = resolveTarget(c.name, &error);
        ASSERT_EQ(target.has_value(), c.kind.has_value());
        if (target) {
            EXPECT_EQ(target->kind, *c.kind);
            EXPECT_EQ(target->location, c.location);
        } else {
            EXPECT_FALSE(error.isEmpty());
        }
    }
}

TEST_F(TextPrinterTest, DeviceNameWritesToTheConfiguredDeviceFile) {
    setDeviceFile(path(QStringLiteral("lp0")));
    TextPrinter printer;
    ASSERT_TRUE(printer.open(QStringLiteral("LPT1:")));
    printer.writeLine(QStringLiteral("x"));
    ASSERT_TRUE(printer.close());
    EXPECT_EQ(readFile(path(QStringLiteral("lp0"))), QByteArray("x\r\n"));
}

TEST_F(TextPrinterTest, QueueWithoutPrintSystemFailsToOpen) {
    for (const QString& spooler :
         {QStringLiteral("quendra-sem-spooler"), path(QStringLiteral("nao/existe/lp"))}) {
        setSpoolerProgram(spooler);
        TextPrinter printer;
        EXPECT_FALSE(printer.open(QStringLiteral("Epson")));
        EXPECT_FALSE(printer.isOpen());
        EXPECT_EQ(printer.error(), PrintError::NoPrintSystem);
        EXPECT_TRUE(printer.errorString().contains(QStringLiteral("Epson")));
    }
}

TEST_F(TextPrinterTest, QueueGetsOneRawJobAtClose) {
    setSpoolerProgram(fakeSpooler());
    TextPrinter printer;
    ASSERT_TRUE(printer.open(QStringLiteral("Caixa1")));
    EXPECT_EQ(printer.target().kind, TargetKind::Queue);
    printer.writeLine(QStringLiteral("Ação nº 5 € 10,00"));
    printer.write(QByteArray("\x1b@\x0c", 3));
    printer.writeLine(QStringLiteral("fim"));
    // Nothing reaches the print system before the job is complete.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("job.bin"))));
    ASSERT_TRUE(printer.close()) << printer.errorString().toStdString();
    EXPECT_EQ(readFile(path(QStringLiteral("args.txt"))), QByteArray("-d\nCaixa1\n-o\nraw\n"));
    EXPECT_EQ(readFile(path(QStringLiteral("job.bin"))), expected(QStringLiteral("linhas.bin")));
}

TEST_F(TextPrinterTest, RefusedJobFailsAtCloseWithThePrintSystemsWords) {
    setSpoolerProgram(fakeSpooler());
    TextPrinter printer;
    ASSERT_TRUE(printer.open(QStringLiteral("recusa")));
    printer.writeLine(QStringLiteral("x"));
    EXPECT_FALSE(printer.close());
    EXPECT_FALSE(printer.isOpen());
    EXPECT_EQ(printer.error(), PrintError::JobFailed);
    EXPECT_TRUE(printer.errorString().contains(QStringLiteral("does not exist")));
}

TEST_F(TextPrinterTest, FileErrorsAreReported) {
    TextPrinter missing;
    EXPECT_FALSE(missing.open(path(QStringLiteral("nao/existe/saida.prn"))));
    EXPECT_EQ(missing.error(), PrintError::OpenFailed);
    EXPECT_FALSE(missing.writeLine(QStringLiteral("x")));
    EXPECT_EQ(missing.error(), PrintError::NotOpen);

    // A device that takes no more bytes fails on the write, not later.
    TextPrinter full;
    ASSERT_TRUE(full.open(QStringLiteral("/dev/full")));
    EXPECT_FALSE(full.writeLine(QStringLiteral("x")));
    EXPECT_EQ(full.error(), PrintError::WriteFailed);
}

TEST_F(TextPrinterTest, ChannelsNumberOpenWriteAndClose) {
    auto& channels = Channels::instance();
    const QString a = path(QStringLiteral("a.prn"));
    const QString b = path(QStringLiteral("b.prn"));

    const int first = channels.freeNumber();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(channels.freeNumber(), first) << "handing a number out does not take it";
    ASSERT_TRUE(channels.open(first, a));
    EXPECT_EQ(channels.freeNumber(), 2);
    EXPECT_FALSE(channels.open(first, b));
    EXPECT_EQ(channels.error(), ChannelError::InUse);

    ASSERT_TRUE(channels.open(3, b));
    EXPECT_EQ(channels.freeNumber(), 2);
    EXPECT_TRUE(channels.writeLine(first, QStringLiteral("um")));
    EXPECT_TRUE(channels.writeLine(3, QStringLiteral("três")));
    EXPECT_FALSE(channels.writeLine(2, QStringLiteral("x")));
    EXPECT_EQ(channels.error(), ChannelError::NotOpen);

    EXPECT_TRUE(channels.close(first));
    EXPECT_TRUE(channels.close(first)) << "closing a closed number is harmless";
    EXPECT_TRUE(channels.close(3));
    EXPECT_EQ(readFile(a), QByteArray("um\r\n"));
    EXPECT_EQ(readFile(b), QByteArray("tr\xeas\r\n"));

    for (int bad : {0, -1, 256}) {
        EXPECT_FALSE(channels.open(bad, a));
        EXPECT_EQ(channels.error(), ChannelError::BadNumber);
    }
    EXPECT_FALSE(channels.open(4, path(QStringLiteral("nao/existe.prn"))));
    EXPECT_EQ(channels.error(), ChannelError::Printer);
    EXPECT_EQ(channels.printerError(), PrintError::OpenFailed);
    EXPECT_FALSE(channels.isOpen(4));
}

TEST_F(TextPrinterTest, EveryByteHasACharacter) {
    for (int byte = 0; byte < 256; ++byte) {
        const QString text(charForByte(static_cast<unsigned char>(byte)));
        EXPECT_EQ(encodeText(text), QByteArray(1, static_cast<char>(byte))) << byte;
    }
}
