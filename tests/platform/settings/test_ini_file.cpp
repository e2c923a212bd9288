#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include "platform/settings/IniFile.h"
#include "platform/settings/Windows1252.h"

using platform::settings::IniFile;

namespace {

class IniFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        path = dir.filePath(QStringLiteral("QuendraCTRL.INI"));
    }

    void setContent(const QByteArray& bytes) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray content() const {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    QString path;
};

TEST_F(IniFileTest, ReadsKeysAsTheProfileFunctionsDo) {
    setContent(
        "; configuração\r\n"
        "[CONTROLE]\r\n"
        "PRODUCT TITLE=Quendra\r\n"
        "  Customer Name  =  Cooperativa Central  \r\n"
        "QUOTED=\"  dois brancos  \"\r\n"
        "SINGLE=' x '\r\n"
        "HALF=\"aberto\r\n"
        "MIXED=\"a'\r\n"
        "INNER=a \"b\" c\r\n"
        "EMPTY=\r\n"
        "FORM FRMCADBANCO LARGURA=009000\r\n"
        ";COMMENTED=1\r\n"
        "[Outra]\n"  // LF alone ends a line too
        "PRODUCT TITLE=outra\n"
        "[controle]\r\n"  // a repeated section is not read
        "LATE=1\r\n");
    const IniFile ini(path);
    const struct {
        const char* section;
        const char* key;
        const char* expected;
    } cases[] = {
        {"CONTROLE", "PRODUCT TITLE", "Quendra"},
        {"controle", "product title", "Quendra"},
        {" Controle ", "Product Title ", "Quendra"},
        {"CONTROLE", "CUSTOMER NAME", "Cooperativa Central"},
        {"CONTROLE", "QUOTED", "  dois brancos  "},
        {"CONTROLE", "SINGLE", " x "},
        {"CONTROLE", "HALF", "\"aberto"},
        {"CONTROLE", "MIXED", "\"a'"},
        {"CONTROLE", "INNER", "a \"b\" c"},
        {"CONTROLE", "EMPTY", ""},
        {"CONTROLE", "Form frmCADBanco Largura ", "009000"},
        {"OUTRA", "PRODUCT TITLE", "outra"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ini.read(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                           QStringLiteral("<default>"))
                      .toStdString(),
                  c.expected)
            << c.section << "/" << c.key;
    for (const char* absent : {"COMMENTED", ";COMMENTED", "LATE", "NONE"})
        EXPECT_EQ(ini.read(QStringLiteral("CONTROLE"), QString::fromUtf8(absent),
                           QStringLiteral("<default>")),
                  QStringLiteral("<default>"))
            << absent;
    EXPECT_EQ(
        ini.read(QStringLiteral("NOSECTION"), QStringLiteral("PRODUCT TITLE"), QStringLiteral("d")),
        QStringLiteral("d"));
    EXPECT_EQ(ini.sections(), (QStringList{"CONTROLE", "Outra"}));
    EXPECT_EQ(ini.keys(QStringLiteral("outra")), QStringList{"PRODUCT TITLE"});
}

TEST_F(IniFileTest, WriteReplacesInPlaceAndKeepsEverythingElse) {
    setContent(
        "; cabe\xe7"
        "alho\r\n"
        "[CONTROLE]\r\n"
        "A=1\r\n"
        "; nota sobre B\r\n"
        "b = 2\r\n"
        "C=3\r\n"
        "\r\n"
        "[OUTRA]\r\n"
        "B=x\r\n");
    IniFile ini(path);
    EXPECT_TRUE(ini.write(QStringLiteral("controle"), QStringLiteral("B"), QStringLiteral("20")));
    EXPECT_TRUE(ini.writeQuoted(QStringLiteral("CONTROLE"), QStringLiteral("D"),
                                QStringLiteral(" quatro ")));
    EXPECT_TRUE(ini.write(QStringLiteral("NOVA"), QStringLiteral("E"), QStringLiteral("5")));
    EXPECT_TRUE(ini.removeKey(QStringLiteral("CONTROLE"), QStringLiteral("a")));
    EXPECT_TRUE(ini.removeKey(QStringLiteral("CONTROLE"), QStringLiteral("ABSENT")));
    EXPECT_EQ(content().toStdString(),
              "; cabe\xe7"
              "alho\r\n"
              "[CONTROLE]\r\n"
              "; nota sobre B\r\n"
              "B=20\r\n"
              "C=3\r\n"
              "D=\" quatro \"\r\n"
              "\r\n"
              "[OUTRA]\r\n"
              "B=x\r\n"
              "[NOVA]\r\n"
              "E=5\r\n");
    EXPECT_EQ(ini.read(QStringLiteral("CONTROLE"), QStringLiteral("D")),
              QStringLiteral(" quatro "));
    EXPECT_EQ(ini.keys(QStringLiteral("CONTROLE")), (QStringList{"B", "C", "D"}));
}

TEST_F(IniFileTest, MissingFileReadsDefaultsAndIsCreatedOnWrite) {
    IniFile ini(path);
    EXPECT_EQ(ini.read(QStringLiteral("CONTROLE"), QStringLiteral("X"), QStringLiteral("padrão")),
              QStringLiteral("padrão"));
    EXPECT_TRUE(ini.sections().isEmpty());
    EXPECT_TRUE(ini.removeKey(QStringLiteral("CONTROLE"), QStringLiteral("X")));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(ini.writeQuoted(QStringLiteral("CONTROLE"), QStringLiteral("BACKIMAGE"),
                                QStringLiteral("fundo.jpg")));
    EXPECT_EQ(content(), QByteArray("[CONTROLE]\r\nBACKIMAGE=\"fundo.jpg\"\r\n"));
}

TEST_F(IniFileTest, TextIsWindows1252BothWays) {
    IniFile ini(path);
    const QString value = QStringLiteral("Relatórios € – “ação”");
    ASSERT_TRUE(ini.write(QStringLiteral("CONTROLE"), QStringLiteral("Pasta Relatórios"), value));
    EXPECT_EQ(content(), QByteArray("[CONTROLE]\r\nPasta Relat\xf3rios=Relat\xf3rios \x80 \x96 \x93"
                                    "a\xe7\xe3o\x94\r\n"));
    EXPECT_EQ(ini.read(QStringLiteral("controle"), QStringLiteral("PASTA RELATÓRIOS")), value);
    // What the page cannot hold becomes '?', one per character.
    EXPECT_EQ(platform::settings::toWindows1252(QStringLiteral("a中😀b")), QByteArray("a??b"));
    EXPECT_EQ(platform::settings::fromWindows1252(QByteArray("\x81\xff")),
              QStringLiteral("\u0081ÿ"));
}

TEST_F(IniFileTest, GarbageOrUnreadableFilesNeverBreakReading) {
    QByteArray garbage;
    for (int i = 0; i < 4096; ++i) garbage.append(static_cast<char>((i * 7919) % 256));
    setContent(garbage + QByteArray("\n[CONTROLE]\nK=v\0rest\n", 21));  // cut at the NUL
    IniFile ini(path);
    EXPECT_EQ(ini.read(QStringLiteral("CONTROLE"), QStringLiteral("K")), QStringLiteral("v"));
    ini.sections();

    // A folder where the file should be: reads give the default and writes fail.
    IniFile folder(dir.path());
    EXPECT_EQ(folder.read(QStringLiteral("CONTROLE"), QStringLiteral("K"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_FALSE(
        folder.write(QStringLiteral("CONTROLE"), QStringLiteral("K"), QStringLiteral("v")));
}

TEST_F(IniFileTest, RefusesWritesThatWouldBreakTheFile) {
    setContent("[CONTROLE]\r\nA=1\r\n");
    IniFile ini(path);
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"CONTROLE", "B", "1\r\n[ADMIN]\r\nSENHA=x"},
        {"CONTROLE", "B\nC", "1"},
        {"CONTROLE", "B=C", "1"},
        {"CONTROLE", "[B", "1"},
        {"CONTROLE", ";B", "1"},
        {"CONTROLE", "  ", "1"},
        {"A]B", "B", "1"},
        {"", "B", "1"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(ini.write(QString::fromUtf8(c.section), QString::fromUtf8(c.key),
                               QString::fromUtf8(c.value)))
            << c.key;
    EXPECT_EQ(content(), QByteArray("[CONTROLE]\r\nA=1\r\n"));
}

TEST_F(IniFileTest, WriteUnderAFileReturnsFalse) {
    setContent("x");
    IniFile underFile(path + QStringLiteral("/sub.ini"));
    EXPECT_FALSE(
        underFile.write(QStringLiteral("CONTROLE"), QStringLiteral("K"), QStringLiteral("v")));
}

TEST_F(IniFileTest, WriteInAReadOnlyFolderReturnsFalse) {
    if (geteuid() == 0) GTEST_SKIP() << "folder permissions do not bind the superuser";
    const QString folder = dir.filePath(QStringLiteral("somente-leitura"));
    ASSERT_TRUE(QDir().mkdir(folder));
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    IniFile readOnly(folder + QStringLiteral("/CTRL.INI"));
    EXPECT_FALSE(
        readOnly.write(QStringLiteral("CONTROLE"), QStringLiteral("K"), QStringLiteral("v")));
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

}  // namespace
