#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/settings/Paths.h"

using namespace platform::settings;

namespace {

void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
}

TEST(Paths, FindFileNoCaseMatchesNamesAsTheOriginalPlatformDid) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir root(dir.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("Rpt/Financeiro")));
    touch(root.filePath(QStringLiteral("QuendraCTRL.INI")));
    touch(root.filePath(QStringLiteral("logo.BMP")));
    touch(root.filePath(QStringLiteral("Logo.bmp")));
    touch(root.filePath(QStringLiteral("Rpt/Financeiro/CADBanco_P.rpt")));
    touch(root.filePath(QStringLiteral("Rpt/outro.rpt")));

    const struct {
        const char* name;
        const char* found;  // relative to the folder; "" when nothing is found
    } cases[] = {
        {"QuendraCTRL.INI", "QuendraCTRL.INI"},
        {"quendractrl.ini", "QuendraCTRL.INI"},
        {"Logo.bmp", "Logo.bmp"},  // exact match preferred
        {"logo.BMP", "logo.BMP"},
        {"RPT\\FINANCEIRO\\cadbanco_p.RPT", "Rpt/Financeiro/CADBanco_P.rpt"},
        {"rpt/./Outro.RPT", "Rpt/outro.rpt"},
        {"Rpt", ""},  // a folder is no file
        {"ausente.ini", ""},
        {"", ""},
        {"Rpt/../QuendraCTRL.INI", ""},
        {"../QuendraCTRL.INI", ""},
    };
    for (const auto& c : cases) {
        const QString expected =
            *c.found ? QDir::cleanPath(root.filePath(QString::fromUtf8(c.found))) : QString();
        EXPECT_EQ(findFileNoCase(dir.path(), QString::fromUtf8(c.name)), expected) << c.name;
    }
    EXPECT_EQ(findFileNoCase(dir.path(), root.filePath(QStringLiteral("QuendraCTRL.INI"))),
              QString());
}

TEST(Paths, FoldersCanBeRedirectedAndDataFolderIsCreated) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    EXPECT_EQ(programFolder(), QCoreApplication::applicationDirPath());
    setProgramFolder(dir.path());
    EXPECT_EQ(programFolder(), dir.path());
    setProgramFolder(QString());
    EXPECT_EQ(programFolder(), QCoreApplication::applicationDirPath());

    const QString data = dir.filePath(QStringLiteral("dados/usuario"));
    setDataFolder(data);
    EXPECT_EQ(dataFolder(), data);
    EXPECT_TRUE(QDir(data).exists());
    setDataFolder(QString());  // the default is the user's own folder: not touched here
}

}  // namespace
