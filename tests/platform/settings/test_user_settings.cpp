#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "platform/settings/UserSettings.h"

using platform::settings::UserSettings;

namespace {

class UserSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        UserSettings::setStorageRoot(dir.filePath(QStringLiteral("root")));
    }
    void TearDown() override { UserSettings::setStorageRoot(QString()); }

    QTemporaryDir dir;
};

TEST_F(UserSettingsTest, RoundTripsValuesByApplicationSectionAndKey) {
    const QString values[] = {QStringLiteral("simples"),
                              QStringLiteral("  brancos, vírgulas e \"aspas\" "),
                              QStringLiteral("true"), QStringLiteral("1, 2"), QString()};
    for (const QString& v : values) {
        ASSERT_TRUE(UserSettings::save(QStringLiteral("Quendra"), QStringLiteral("Login"),
                                       QStringLiteral("Usuario"), v));
        EXPECT_EQ(UserSettings::get(QStringLiteral("quendra"), QStringLiteral("LOGIN"),
                                    QStringLiteral("usuario"), QStringLiteral("<d>")),
                  v);
    }
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("root"))).exists());

    // Other applications, sections and keys are separate; absent ones give the default.
    UserSettings::save(QStringLiteral("Quendra"), QStringLiteral("Login"),
                       QStringLiteral("Dominio"), QStringLiteral("COOP"));
    EXPECT_EQ(UserSettings::get(QStringLiteral("Nelmara"), QStringLiteral("Login"),
                                QStringLiteral("Dominio"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(UserSettings::get(QStringLiteral("Quendra"), QStringLiteral("Outra"),
                                QStringLiteral("Dominio"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(UserSettings::get(QStringLiteral("Quendra"), QStringLiteral("Login/Dominio"),
                                QStringLiteral("x"), QStringLiteral("d")),
              QStringLiteral("d"));
}

TEST_F(UserSettingsTest, RemovesAKeyOrASection) {
    const QString app = QStringLiteral("Quendra");
    UserSettings::save(app, QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("1"));
    UserSettings::save(app, QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("2"));
    UserSettings::save(app, QStringLiteral("T"), QStringLiteral("A"), QStringLiteral("3"));
    EXPECT_TRUE(UserSettings::remove(app, QStringLiteral("s"), QStringLiteral("a")));
    EXPECT_EQ(UserSettings::get(app, QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(UserSettings::get(app, QStringLiteral("S"), QStringLiteral("B")),
              QStringLiteral("2"));
    EXPECT_TRUE(UserSettings::remove(app, QStringLiteral("S")));
    EXPECT_EQ(UserSettings::get(app, QStringLiteral("S"), QStringLiteral("B"), QStringLiteral("d")),
              QStringLiteral("d"));
    EXPECT_EQ(UserSettings::get(app, QStringLiteral("T"), QStringLiteral("A")),
              QStringLiteral("3"));
}

TEST_F(UserSettingsTest, NamesCannotLeaveTheStorageFolder) {
    ASSERT_TRUE(UserSettings::save(QStringLiteral("../../fora"), QStringLiteral("S"),
                                   QStringLiteral("K"), QStringLiteral("v")));
    EXPECT_EQ(
        UserSettings::get(QStringLiteral("../../fora"), QStringLiteral("S"), QStringLiteral("K")),
        QStringLiteral("v"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList());
    EXPECT_EQ(QDir(dir.filePath(QStringLiteral("root"))).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(UserSettings::save(QString(), QStringLiteral("S"), QStringLiteral("K"),
                                    QStringLiteral("v")));
    EXPECT_FALSE(UserSettings::save(QStringLiteral("A"), QStringLiteral(" "), QStringLiteral("K"),
                                    QStringLiteral("v")));
}

}  // namespace
