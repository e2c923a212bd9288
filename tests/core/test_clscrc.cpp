#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/clsCRC.h"

using core::clsCRC;

namespace {

// The standard check values of "123456789".
constexpr quint32 Crc32Check = 0xCBF43926u;
constexpr quint32 Crc16Check = 0x31C3u;

}  // namespace

TEST(clsCRC, CheckValuesOfBothAlgorithmsThroughTextArrayAndFile) {
    const QByteArray bytes("123456789");
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("check.bin");
    {
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    clsCRC crc;
    EXPECT_EQ(crc.Algorithm(), -1) << "a new calculator computes CRC-32";
    EXPECT_EQ(quint32(crc.CalculateString("123456789")), Crc32Check);
    EXPECT_EQ(quint32(crc.CalculateBytes(bytes)), Crc32Check);
    EXPECT_EQ(quint32(crc.CalculateFile(arquivo).value_or(0)), Crc32Check);
    EXPECT_EQ(core::HexaCRC(crc.Value()), "CBF43926");

    crc.setAlgorithm(0);
    EXPECT_EQ(crc.Algorithm(), 0);
    EXPECT_EQ(quint32(crc.CalculateString("123456789")), Crc16Check);
    EXPECT_EQ(quint32(crc.CalculateBytes(bytes)), Crc16Check);
    EXPECT_EQ(quint32(crc.CalculateFile(arquivo).value_or(0)), Crc16Check);
    EXPECT_EQ(core::HexaCRC(crc.Value()), "31C3");
}

TEST(clsCRC, AddingInPiecesContinuesTheRegisterAndSelectingClearsIt) {
    for (qint32 algoritmo : {1, 0}) {
        clsCRC crc;
        crc.setAlgorithm(algoritmo);
        const qint32 inteiro = crc.CalculateBytes("123456789");
        crc.Clear();
        crc.AddBytes("1234");
        crc.AddBytes({});  // nothing added, nothing changed
        crc.AddString("56789");
        EXPECT_EQ(crc.Value(), inteiro) << algoritmo;
        crc.setAlgorithm(algoritmo);
        EXPECT_EQ(crc.Value(), 0) << "a cleared register finishes as the CRC of no bytes";
        EXPECT_EQ(crc.CalculateString(""), 0);
    }
    clsCRC crc;
    crc.setAlgorithm(5);
    EXPECT_EQ(crc.Algorithm(), -1);
}

TEST(clsCRC, ValueWrittenIsTheRegisterBeforeTheFinalComplement) {
    clsCRC crc;
    const qint32 feito = crc.CalculateString("123456789");
    crc.setValue(feito);
    EXPECT_EQ(crc.Value(), ~feito);
    // Text goes in the workstation's code page: one byte per accented letter.
    EXPECT_EQ(crc.CalculateString(QString::fromUtf8("ç")), crc.CalculateBytes(QByteArray("\xE7")));
}

TEST(clsCRC, EmptyAndMissingFilesGiveNoValue) {
    QTemporaryDir dir;
    const QString vazio = dir.filePath("vazio.bin");
    QFile f(vazio);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    clsCRC crc;
    QString erro;
    EXPECT_FALSE(crc.CalculateFile(vazio, &erro).has_value());
    EXPECT_TRUE(erro.isEmpty());
    EXPECT_FALSE(crc.CalculateFile(dir.filePath("nada.bin"), &erro).has_value());
    EXPECT_FALSE(erro.isEmpty());
}
