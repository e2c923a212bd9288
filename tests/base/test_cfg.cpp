#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include "base/modCFGBase.h"
#include "platform/settings/Windows1252.h"

using namespace nelmara;

namespace {

// A line as a host composes it: control field, key field, value field.
QString linhaCFG(const QString& valor, const QString& chave) {
    const QString campoChave = CodeSetUp(chave);
    const QString campoValor = CodeSetUp(valor, chave);
    const QString controle = GeraControleCFG(campoChave + campoValor);
    return CodeSetUp(controle, chave) + campoChave + campoValor;
}

const QString Valores[6] = {"Quendra",  "operador", "s3gr3d0 \"x\"",
                            "dados.db", "servidor", "Cooperativa Ação Ltda."};
const QString Chaves[6] = {"ABCDEFG", "9Z7Q1X2", "1234567", "zzzzzzz", "A1B2C3D", "QWERTYU"};

class ArquivoCFGTest : public ::testing::Test {
protected:
    QString caminho(const QString& nome = "CONFIG.CFG") const {
        return QDir(pasta.path()).filePath(nome);
    }

    void grava(const QByteArray& bytes) {
        QFile f(caminho());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QStringList linhas() const {
        QStringList r;
        for (int i = 0; i < 6; ++i) r << linhaCFG(Valores[i], Chaves[i]);
        return r;
    }

    void gravaLinhas(const QStringList& l) {
        grava(platform::settings::toWindows1252(l.join("\r\n") + "\r\n"));
    }

    // Reads into outputs that start as "antes", so the untouched ones show.
    bool le(QStringList& saida) {
        saida = QStringList(6, "antes");
        return LerCFG(caminho(), saida[0], saida[1], saida[2], saida[3], saida[4], saida[5]);
    }

    QTemporaryDir pasta;
};

TEST(CodecCFG, ScrambledFieldsDecodeBackWithOrWithoutKey) {
    const QString alfabeto = platform::settings::fromWindows1252(cfg::ListaTextoSetUp());
    const QString textos[] = {
        "", "a", "Senha \"forte\" 1!", "Ação e Ñandú", alfabeto.left(99), alfabeto.mid(44, 99)};
    const QString chaves[] = {"", "AB", "9Z7Q1X2", "0", "99", "123456789012345678901"};
    for (const QString& texto : textos) {
        for (const QString& chave : chaves) {
            const QString campo = CodeSetUp(texto, chave);
            EXPECT_EQ(campo.size(), texto.size() + 4)
                << texto.toStdString() << " / " << chave.toStdString();
            EXPECT_EQ(DeCodeSetUp(campo, chave), texto)
                << texto.toStdString() << " / " << chave.toStdString();
        }
    }
}

TEST(CodecCFG, FieldsUseOnlyTheScrambledAlphabet) {
    const QString lista = GeraListaSetUp();
    EXPECT_EQ(lista.size(), 143);
    EXPECT_EQ(QSet<QChar>(lista.begin(), lista.end()).size(), 143);
    EXPECT_FALSE(lista.contains('\r') || lista.contains('\n') || lista.contains(' '));
    for (QChar c : CodeSetUp("Cooperativa Ação", "ABCDEFG")) EXPECT_TRUE(lista.contains(c));
}

TEST(CodecCFG, OffsetComesFromTheKeyOrFromTheLength) {
    // Keys folding to 0 and to 1 scramble alike (the last two characters carry the clock).
    EXPECT_EQ(CodeSetUp("texto", "0").chopped(2), CodeSetUp("texto", "1").chopped(2));
    // Without a key, texts of one length share the offset: equal prefixes, equal fields.
    EXPECT_EQ(CodeSetUp("abcX").left(5), CodeSetUp("abcY").left(5));
    EXPECT_NE(CodeSetUp("abcX").left(5), CodeSetUp("abcXY").left(5));
    EXPECT_EQ(ConverteChaveValida("AB"), "6566");
    EXPECT_EQ(ConverteChaveValida("12345678901234567890"), "1234567890123456");
    EXPECT_EQ(BaseDecimal("6566"), "77");
    EXPECT_EQ(BaseDecimal("100"), "01");
    EXPECT_EQ(BaseDecimal("99"), "99");
    // The largest key that fits 64 bits folds; one digit more is refused, not wrapped round.
    EXPECT_EQ(BaseDecimal("9223372036854775807"), "88");
    EXPECT_EQ(BaseDecimal("9223372036854775808"), "");
    EXPECT_EQ(BaseDecimal(QString(40, '9')), "");
}

TEST(CodecCFG, TextsThatDoNotFitAFieldAreRefused) {
    EXPECT_EQ(CodeSetUp(QString(99, 'x')).size(), 103);
    EXPECT_TRUE(CodeSetUp(QString(100, 'x')).isEmpty());
    for (const QString& ruim :
         {QString("linha\nquebrada"), QString("ideograma 漢"), QString("tab\tx"), QString("ÿ")})
        EXPECT_TRUE(CodeSetUp(ruim, "ABC").isEmpty()) << ruim.toStdString();
}

TEST_F(ArquivoCFGTest, SixComposedLinesAreReadInOrder) {
    gravaLinhas(linhas());
    QStringList saida;
    ASSERT_TRUE(le(saida));
    for (int i = 0; i < 6; ++i) EXPECT_EQ(saida[i], Valores[i]);
}

TEST_F(ArquivoCFGTest, LinesAfterTheSixthAndOtherLineEndsAreAccepted) {
    const QStringList l = linhas();
    for (const QByteArray& bytes :
         {platform::settings::toWindows1252(l.join("\n") + "\nmais uma linha\n"),
          platform::settings::toWindows1252(l.join("\r\n"))}) {
        grava(bytes);
        QStringList saida;
        EXPECT_TRUE(le(saida));
        EXPECT_EQ(saida[5], Valores[5]);
    }
}

TEST_F(ArquivoCFGTest, DamagedFilesStopAtTheFailingLine) {
    const QStringList l = linhas();
    QStringList trocada = l;
    trocada[2][25] = trocada[2][25] == 'A' ? QChar('B') : QChar('A');
    QStringList controleErrado = l;  // a check number of another line
    controleErrado[3] = l[0].left(8) + l[3].mid(8);
    QByteArray binario;
    for (int i = 0; i < 4096; ++i) binario += char((i * 7919) & 0xFF);

    struct Caso {
        const char* nome;
        QByteArray bytes;
        int lidas;  // outputs handed back before the failure
    };
    const Caso casos[] = {
        {"empty", {}, 0},
        {"five lines", platform::settings::toWindows1252(l.mid(0, 5).join("\r\n") + "\r\n"), 5},
        {"value changed", platform::settings::toWindows1252(trocada.join("\r\n")), 2},
        {"wrong check number", platform::settings::toWindows1252(controleErrado.join("\r\n")), 3},
        {"short line", platform::settings::toWindows1252(l[0] + "\r\n" + l[1].left(15)), 1},
        {"plain text", "DSN=x\r\nUID=y\r\nPWD=z\r\nDATABASE=w\r\nSERVER=v\r\nEMPRESA=u\r\n", 0},
        {"not text", binario, 0},
    };
    for (const Caso& caso : casos) {
        grava(caso.bytes);
        QStringList saida;
        EXPECT_FALSE(le(saida)) << caso.nome;
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(saida[i], i < caso.lidas ? Valores[i] : QString("antes"))
                << caso.nome << " output " << i;
    }
}

TEST_F(ArquivoCFGTest, MissingFileReadsNothing) {
    QStringList saida;
    EXPECT_FALSE(le(saida));
    EXPECT_EQ(saida, QStringList(6, "antes"));
    QString conteudo = "antes";
    EXPECT_FALSE(LeArq(conteudo, caminho()));
    EXPECT_EQ(conteudo, "antes");
}

TEST_F(ArquivoCFGTest, LeArqEndsEveryLineWithCrLf) {
    grava(platform::settings::toWindows1252("um\r\ndois\nação\rfim"));
    QString conteudo;
    ASSERT_TRUE(LeArq(conteudo, caminho()));
    EXPECT_EQ(conteudo, "um\r\ndois\r\nação\r\nfim\r\n");
}

}  // namespace
