#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "core/modIni.h"
#include "platform/settings/Paths.h"

namespace {

class ModIniTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(pasta.isValid());
        platform::settings::setProgramFolder(pasta.path());
    }
    void TearDown() override { platform::settings::setProgramFolder(QString()); }

    QString arquivo(const QString& nome = "QuendraCTRL.INI") const {
        return QDir(pasta.path()).filePath(nome);
    }
    QString conteudo(const QString& nome = "QuendraCTRL.INI") const {
        QFile f(arquivo(nome));
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }

    QTemporaryDir pasta;
};

TEST_F(ModIniTest, MissingFileOrKeyReadsEmpty) {
    EXPECT_EQ(core::LeIni("PRODUCT TITLE"), "");
    core::GravaIni("COOPERADO", "Associado");
    EXPECT_EQ(core::LeIni("CLIENTE"), "");
}

TEST_F(ModIniTest, KeysIgnoreLetterCase) {
    core::GravaIni("Product Title", "Central de Táxis");
    for (const char* chave : {"product title", "Product Title", "PRODUCT TITLE"})
        EXPECT_EQ(core::LeIni(chave), "Central de Táxis") << chave;
}

TEST_F(ModIniTest, WrittenKeyStandsInCapitalsWithQuotedValue) {
    core::GravaIni("sub splash", "logo.bmp");
    const QString texto = conteudo();
    EXPECT_TRUE(texto.contains("[CONTROLE]")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("SUB SPLASH=\"logo.bmp\"")) << texto.toStdString();
    // Rewriting a key written in small letters by hand puts it in capitals too.
    QFile f(arquivo());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[CONTROLE]\r\nbackimage=fundo.jpg\r\n");
    f.close();
    core::GravaIni("BackImage", "outro.jpg");
    EXPECT_TRUE(conteudo().contains("BACKIMAGE=\"outro.jpg\""));
    EXPECT_FALSE(conteudo().contains("backimage"));
}

TEST_F(ModIniTest, ValuesComeBackAsWritten) {
    const std::pair<QString, QString> casos[] = {
        {"CLIENTE", " Passageiro"},
        {"COOPERADO", "Motorista "},
        {"CUSTOMER NAME", "Cooperativa \"Central\""},
        {"USERDOMAIN", ""},
    };
    for (const auto& [chave, valor] : casos) {
        core::GravaIni(chave, valor);
        EXPECT_EQ(core::LeIni(chave), valor) << chave.toStdString();
    }
}

TEST_F(ModIniTest, LongValueIsCutAt1023) {
    const QString longo = QString(1500, QLatin1Char('x'));
    core::GravaIni("PRODUCT TITLE", longo);
    EXPECT_EQ(core::LeIni("PRODUCT TITLE"), longo.left(1023));
    core::GravaIni("PRODUCT TITLE", longo.left(1023));
    EXPECT_EQ(core::LeIni("PRODUCT TITLE").size(), 1023);
}

TEST_F(ModIniTest, FileNameIgnoresLetterCase) {
    QFile f(arquivo("quendractrl.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[controle]\r\nProduct Title=Frota\r\n");
    f.close();
    EXPECT_EQ(core::LeIni("PRODUCT TITLE"), "Frota");
    core::GravaIni("CLIENTE", "Usuário");
    EXPECT_FALSE(QFile::exists(arquivo())) << "no second file beside the existing one";
    EXPECT_EQ(core::LeIni("cliente"), "Usuário");
}

TEST(LimpaZero, CutsAtFirstNul) {
    const std::pair<QString, QString> casos[] = {
        {QString("abc") + QChar(0) + "def", "abc"},
        {QString(QChar(0)) + "abc", ""},
        {"abc", "abc"},
        {"", ""},
    };
    for (const auto& [entrada, esperado] : casos) EXPECT_EQ(core::LimpaZero(entrada), esperado);
}

}  // namespace
