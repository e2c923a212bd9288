#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "shell/modConfiguracao.h"

using namespace shell;

namespace {

class ConfiguracaoTest : public ::testing::Test {
protected:
    QString caminho(const QString& nome = "CONFIG.CFG") const {
        return QDir(pasta.path()).filePath(nome);
    }

    void grava(const QByteArray& bytes, const QString& nome = "CONFIG.CFG") {
        QFile f(caminho(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QByteArray le(const QString& nome = "CONFIG.CFG") {
        QFile f(caminho(nome));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }

    // A valid file's lines, without their line ends.
    QList<QByteArray> linhasValidas() {
        QString erro;
        EXPECT_TRUE(GravaCFG(caminho("BASE.CFG"), exemplo, &erro)) << erro.toStdString();
        QList<QByteArray> linhas = le("BASE.CFG").split('\n');
        linhas.removeAll(QByteArray());
        for (auto& l : linhas) l.chop(1);  // CR
        return linhas;
    }

    QTemporaryDir pasta;
    const ConfiguracaoCFG exemplo{"Quendra", "operador", "s3gr3d0 \"x\"", "dados/quendra.db",
                                  "localhost"};
};

TEST_F(ConfiguracaoTest, AlphabetsHave143DistinctCharacters) {
    for (const QByteArray& alfabeto : {GeraListaSetUp(), ListaTextoSetUp()}) {
        EXPECT_EQ(alfabeto.size(), 143);
        EXPECT_EQ(QSet<char>(alfabeto.begin(), alfabeto.end()).size(), 143);
    }
    // The scrambled characters never include line ends or blanks, so the file stays text.
    for (char c : GeraListaSetUp()) EXPECT_GT(static_cast<unsigned char>(c), 32);
}

TEST_F(ConfiguracaoTest, RoundTripKeepsEveryValue) {
    const ConfiguracaoCFG valores[] = {
        exemplo,
        {"", "", "", "", ""},
        {"DSN", "Usuário Ção", "!#$%&'()*+,-./:;<=>?@[\\]^_`{|}~", QString(99, 'x'), "srv"},
    };
    for (const auto& cfg : valores) {
        QString erro;
        ASSERT_TRUE(GravaCFG(caminho(), cfg, &erro)) << erro.toStdString();
        ConfiguracaoCFG lido;
        ASSERT_EQ(LerCFG(caminho(), lido), -1);
        EXPECT_EQ(lido.DSN, cfg.DSN);
        EXPECT_EQ(lido.UserName, cfg.UserName);
        EXPECT_EQ(lido.PassWord, cfg.PassWord);
        EXPECT_EQ(lido.DataBase, cfg.DataBase);
        EXPECT_EQ(lido.ServerName, cfg.ServerName);
    }
}

TEST_F(ConfiguracaoTest, WrittenFileIsTextForItsOwnerOnly) {
    QString erro;
    ASSERT_TRUE(GravaCFG(caminho(), exemplo, &erro));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(caminho()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    const QByteArray bytes = le();
    EXPECT_EQ(bytes.count("\r\n"), 5);
    // The password never appears in the clear.
    EXPECT_FALSE(bytes.contains("s3gr"));
}

TEST_F(ConfiguracaoTest, ValuesThatCannotBeWrittenAreRefusedWithoutShowingThem) {
    const QString ruins[] = {QString(100, 'x'), "linha\nquebrada", "ideograma 漢"};
    for (const QString& ruim : ruins) {
        ConfiguracaoCFG cfg = exemplo;
        cfg.PassWord = ruim;
        QString erro;
        EXPECT_FALSE(GravaCFG(caminho("RUIM.CFG"), cfg, &erro));
        EXPECT_TRUE(erro.contains("PWD"));
        EXPECT_FALSE(erro.contains(ruim));
    }
    EXPECT_FALSE(QFile::exists(caminho("RUIM.CFG")));
}

TEST_F(ConfiguracaoTest, ExtraLinesAndLineEndsAreAccepted) {
    const QList<QByteArray> linhas = linhasValidas();
    const QByteArray variantes[] = {
        linhas.join("\r\n") + "\r\nlinha a mais\r\n",
        linhas.join("\r\n"),  // no line break after the last line
        linhas.join("\n") + "\n",
    };
    for (const QByteArray& v : variantes) {
        grava(v);
        ConfiguracaoCFG lido;
        EXPECT_EQ(LerCFG(caminho(), lido), -1);
        EXPECT_EQ(lido.DataBase, exemplo.DataBase);
    }
}

TEST_F(ConfiguracaoTest, DamagedFilesAreRefused) {
    const QList<QByteArray> linhas = linhasValidas();
    auto comLinha = [&](int i, const QByteArray& nova) {
        QList<QByteArray> l = linhas;
        l[i] = nova;
        return l.join("\r\n") + "\r\n";
    };
    QByteArray trocado = linhas[2];
    trocado[25] = trocado[25] == 'A' ? 'B' : 'A';
    QByteArray binario;
    for (int i = 0; i < 4096; ++i) binario += char((i * 7919) & 0xFF);

    const std::pair<const char*, QByteArray> casos[] = {
        {"empty", QByteArray()},
        {"four lines", linhas.mid(0, 4).join("\r\n") + "\r\n"},
        {"value changed", comLinha(2, trocado)},
        {"short line", comLinha(1, linhas[1].left(18))},
        {"line of 20 characters", comLinha(1, linhas[1].left(20))},
        {"overlong line", comLinha(3, linhas[3] + QByteArray(200, 'A'))},
        {"blank lines", "\r\n\r\n\r\n\r\n\r\n"},
        {"plain text", "DSN=Quendra\r\nUID=x\r\nPWD=y\r\nDATABASE=z\r\nSERVER=w\r\n"},
        {"binary garbage", binario},
        {"NUL in a line", comLinha(0, linhas[0].left(21) + '\0' + linhas[0].mid(22))},
        {"too big", QByteArray(200000, 'A')},
    };
    for (const auto& [nome, bytes] : casos) {
        grava(bytes);
        ConfiguracaoCFG lido;
        EXPECT_EQ(LerCFG(caminho(), lido), 0) << nome;
    }
}

TEST_F(ConfiguracaoTest, FillerCharactersAreNotChecked) {
    // The check field's last two characters are neither decoded nor summed.
    QList<QByteArray> linhas = linhasValidas();
    linhas[0][6] = 'Z';
    linhas[0][7] = 'Z';
    grava(linhas.join("\r\n"));
    ConfiguracaoCFG lido;
    EXPECT_EQ(LerCFG(caminho(), lido), -1);
}

TEST_F(ConfiguracaoTest, MissingFileReadsNothing) {
    QString s1 = "antes", s2, s3, s4, s5;
    EXPECT_EQ(LerCFG(caminho("NAOEXISTE.CFG"), s1, s2, s3, s4, s5), 0);
    EXPECT_EQ(s1, "antes");
}

TEST(ConfiguracaoRotinas, CheckValueFoldsAndPads) {
    // 812 written with four digits; sums above 9999 fold: 12345 -> 2346.
    QByteArray s812;
    for (int soma = 812; soma > 0; soma -= std::min(soma, 100)) s812 += char(std::min(soma, 100));
    EXPECT_EQ(GeraControleCFG(s812), "0812");
    QByteArray s12345(123, char(100));
    s12345 += char(45);
    EXPECT_EQ(SomaControleCFG(s12345), 2346);
    // Beyond the 16-bit sum the line cannot be checked.
    EXPECT_EQ(SomaControleCFG(QByteArray(200, char(200))), -1);
}

TEST(ConfiguracaoRotinas, KeysTurnIntoOffsets) {
    EXPECT_EQ(ConverteChaveValida("123"), "123");
    EXPECT_EQ(ConverteChaveValida("12345678901234567890"), "1234567890123456");
    EXPECT_EQ(ConverteChaveValida("AB"), "6566");
    EXPECT_EQ(BaseDecimal("6566"), "77");
    EXPECT_EQ(BaseDecimal("99"), "99");
    EXPECT_EQ(BaseDecimal("7"), "7");
    EXPECT_EQ(BaseDecimal("100"), "01");
}

TEST(ConfiguracaoRotinas, FieldCodingIsInvertible) {
    for (const QByteArray& chave : {QByteArray(), QByteArray("AB"), QByteArray("9Z7Q1X2")}) {
        const QByteArray campo = CodificaCampo(ListaTextoSetUp().mid(1, 9), chave);
        EXPECT_EQ(DecodificaCampo(campo, chave), ListaTextoSetUp().mid(1, 9));
        EXPECT_EQ(DeCodeSetUp(CodificaCampo("03abcXX", chave), chave), "abc");
    }
}

}  // namespace
