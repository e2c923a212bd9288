#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

#include "platform/settings/Paths.h"
#include "shell/modConfiguracao.h"
#include "shell/modImportaContas.h"
#include "support/DatabaseFixture.h"

namespace {

// The command as the administrator runs it: the configuration file in the program's folder
// names the database; the CSV file is given on the command line.
class ImportaContasComandoTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        ASSERT_TRUE(programa.isValid());
        platform::settings::setProgramFolder(programa.path());
        shell::ConfiguracaoCFG cfg{"Quendra", "", "", path, "local"};
        QString erro;
        ASSERT_TRUE(shell::GravaCFG(QDir(programa.path()).filePath("CONFIG.CFG"), cfg, &erro));
    }
    void TearDown() override {
        platform::settings::setProgramFolder(QString());
        DatabaseTest::TearDown();
    }

    QString arquivo(const QByteArray& conteudo) {
        const QString caminho = programa.filePath("contas.csv");
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        return caminho;
    }

    int roda(const QStringList& args) {
        saida.clear();
        erros.clear();
        QTextStream s(&saida);
        QTextStream e(&erros);
        return shell::ImportaContasLinhaComando(args, s, e);
    }

    int contas() {
        auto rs = con.openResultset("SELECT COUNT(*) FROM vw_ContaContabil");
        return rs ? rs->value(0).toInt() : -1;
    }

    QTemporaryDir programa;
    QString saida, erros;
};

TEST_F(ImportaContasComandoTest, LoadsTheConfiguredDatabaseAndTellsTheCount) {
    EXPECT_EQ(roda({"--importar-contas", arquivo("1;1.1;Caixa\n2;1.2;Bancos\n")}), 0);
    EXPECT_TRUE(saida.startsWith("2 contas importadas")) << saida.toStdString();
    EXPECT_TRUE(erros.isEmpty());
    EXPECT_EQ(contas(), 2);
}

TEST_F(ImportaContasComandoTest, ABadFileNamesTheLineAndLoadsNothing) {
    EXPECT_EQ(roda({"--importar-contas", arquivo("1;1.1;Caixa\n2;1.2\n")}), 1);
    EXPECT_TRUE(erros.contains("Linha 2: esperados 3 campos")) << erros.toStdString();
    EXPECT_TRUE(erros.contains("Nenhuma conta foi importada."));
    EXPECT_EQ(contas(), 0);
}

TEST_F(ImportaContasComandoTest, RefusesWithoutFileOrConfiguration) {
    EXPECT_EQ(roda({"--importar-contas"}), 1);
    EXPECT_TRUE(erros.startsWith("Uso: quendra --importar-contas"));
    EXPECT_EQ(roda({"--importar-contas", programa.filePath("nao-existe.csv")}), 1);
    EXPECT_TRUE(erros.contains("Não foi possível ler o arquivo")) << erros.toStdString();
    const QString csv = arquivo("1;1.1;Caixa\n");
    EXPECT_EQ(roda({"--importar-contas", csv, "/CFG=OUTRO.CFG"}), 1);
    EXPECT_TRUE(erros.startsWith("Arquivo de configuração não encontrado")) << erros.toStdString();
    EXPECT_EQ(contas(), 0);
}

}  // namespace
