#include <gtest/gtest.h>

#include <QLocale>
#include <QTemporaryDir>
#include <limits>
#include <stdexcept>

#include "platform/db/Connection.h"
#include "platform/db/Resultset.h"
#include "regional/Conversao.h"
#include "regional/Currency.h"
#include "regional/Regional.h"

using regional::Currency;

namespace {

const QLocale kBrasil(QLocale::Portuguese, QLocale::Brazil);
const QLocale kEua(QLocale::English, QLocale::UnitedStates);
constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

Currency raw(qint64 n) { return Currency::fromRaw(n); }

}  // namespace

TEST(Currency, ReadsTextExactlyByTheRegionalRules) {
    struct Caso {
        const QLocale* local;
        const char* texto;
        std::optional<qint64> unidades;
    };
    const Caso casos[] = {
        {&kBrasil, "1.234,56", 12'345'600},
        {&kBrasil, " -0,5 ", -5'000},
        {&kBrasil, "1,00005", 10'001},  // a half of the fifth decimal goes away from zero
        {&kBrasil, "-1,00005", -10'001},
        {&kBrasil, "1,000049999", 10'000},
        {&kBrasil, "922.337.203.685.477,5807", kMax},
        {&kBrasil, "-922337203685477,5808", kMin},
        {&kBrasil, "922337203685477,5808", std::nullopt},
        {&kBrasil, "922337203685477,58075", std::nullopt},  // rounds up out of range
        {&kBrasil, "1,5e3", 15'000'000},
        {&kBrasil, "1e-9", 0},
        {&kBrasil, "abc", std::nullopt},
        {&kBrasil, "", std::nullopt},
        {&kBrasil, "1.5", 150'000},  // grouping read where it stands, as every number is
        {&kEua, "1,234.56", 12'345'600},
        {&kEua, "0.0001", 1},
        {&kEua, "1,5", 150'000},
        {&kEua, "99999999999999999999", std::nullopt},
    };
    for (const Caso& c : casos) {
        regional::RegionalForcado r(*c.local);
        const auto lido = Currency::fromString(QString::fromUtf8(c.texto));
        ASSERT_EQ(lido.has_value(), c.unidades.has_value()) << c.texto;
        if (lido) {
            EXPECT_EQ(lido->raw(), *c.unidades) << c.texto;
        }
    }
}

TEST(Currency, TextRoundTripsInBothSettings) {
    const qint64 amostras[] = {0, 1, -1, 5'000, 12'345'600, -12'345'678, 10'000, kMax, kMin};
    for (const QLocale* local : {&kBrasil, &kEua}) {
        regional::RegionalForcado r(*local);
        for (qint64 n : amostras) {
            const QString texto = raw(n).toString();
            EXPECT_EQ(Currency::fromString(texto), raw(n)) << texto.toStdString();
        }
    }
    regional::RegionalForcado br(kBrasil);
    EXPECT_EQ(raw(12'345'600).toString(), "1234,56");
    EXPECT_EQ(raw(-5'000).toString(), "-0,5");
    EXPECT_EQ(raw(kMin).toString(), "-922337203685477,5808");
    regional::RegionalForcado us(kEua);
    EXPECT_EQ(raw(12'345'600).toString(), "1234.56");
}

TEST(Currency, RoundsHalvesAwayFromZeroOnce) {
    struct Caso {
        qint64 unidades;
        int casas;
        qint64 esperado;
    };
    const Caso casos[] = {
        {10'050, 2, 10'100}, {-10'050, 2, -10'100}, {26'750, 2, 26'800},
        {10'049, 2, 10'000}, {5'000, 0, 10'000},    {-5'000, 0, -10'000},
        {4'999, 0, 0},       {12'345, 3, 12'350},   {12'345, 4, 12'345},
        {15, 2, 0},          {50, 2, 100},          {-50, 2, -100},
        {kMax, 2, kMax - 7}, {kMin, 2, kMin + 8},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(raw(c.unidades).rounded(c.casas).raw(), c.esperado)
            << c.unidades << " to " << c.casas;
    EXPECT_THROW(raw(kMax).rounded(0), std::overflow_error);
    EXPECT_THROW(raw(kMin).rounded(3), std::overflow_error);
}

TEST(Currency, ArithmeticIsExactAndRefusesToWrap) {
    EXPECT_EQ(raw(1) + raw(2), raw(3));
    EXPECT_EQ(raw(10'000) - raw(30'000), raw(-20'000));
    EXPECT_EQ(raw(12'345) * 3, raw(37'035));
    EXPECT_EQ(raw(10'000) / 3, raw(3'333));
    EXPECT_EQ(raw(20'000) / 3, raw(6'667));
    EXPECT_EQ(raw(-20'000) / 3, raw(-6'667));
    EXPECT_EQ(raw(5) / 2, raw(3));  // half away from zero
    EXPECT_EQ(raw(-5) / 2, raw(-3));
    // 1.2345 x 1.5 = 1.85175, rounded once to 1.8518
    EXPECT_EQ(raw(12'345) * raw(15'000), raw(18'518));
    EXPECT_EQ(raw(-12'345) * raw(15'000), raw(-18'518));
    EXPECT_LT(raw(-1), raw(0));
    EXPECT_GT(raw(kMax), raw(kMax - 1));
    EXPECT_EQ(raw(kMin + 1).abs(), raw(kMax));

    EXPECT_THROW(raw(kMax) + raw(1), std::overflow_error);
    EXPECT_THROW(raw(kMin) - raw(1), std::overflow_error);
    EXPECT_THROW(-raw(kMin), std::overflow_error);
    EXPECT_THROW(raw(kMax) * 2, std::overflow_error);
    EXPECT_THROW(raw(kMax) * raw(20'000), std::overflow_error);
    EXPECT_THROW(raw(1) / 0, std::domain_error);
    EXPECT_THROW(Currency::fromInteger(kMax / 10'000 + 1), std::overflow_error);
    Currency soma = raw(kMax);
    EXPECT_THROW(soma += raw(1), std::overflow_error);
    EXPECT_EQ(soma, raw(kMax));  // a refused sum leaves the amount as it was
}

TEST(Currency, DoublesAreReadAsTheirDecimalDigits) {
    struct Caso {
        double valor;
        std::optional<qint64> unidades;
    };
    const Caso casos[] = {
        {1.005, 10'050},
        {2.675, 26'750},
        {0.1 + 0.2, 3'000},
        {0.00005, 1},
        {-0.00005, -1},
        {1.00004999, 10'000},
        {123456789.12345, 1'234'567'891'235},
        {-0.0, 0},
        {9.2e14, 9'200'000'000'000'000'000},
        {9.3e14, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const Caso& c : casos) {
        const auto lido = Currency::fromDouble(c.valor);
        ASSERT_EQ(lido.has_value(), c.unidades.has_value()) << c.valor;
        if (lido) {
            EXPECT_EQ(lido->raw(), *c.unidades) << c.valor;
        }
    }
}

TEST(Currency, VariantsAndTheDatabaseGiveTheAmountBack) {
    regional::RegionalForcado br(kBrasil);
    EXPECT_EQ(Currency::fromVariant(QVariant()), raw(0));
    EXPECT_EQ(Currency::fromVariant(7), raw(70'000));
    EXPECT_EQ(Currency::fromVariant(2.675), raw(26'750));
    EXPECT_EQ(Currency::fromVariant(QStringLiteral("1.234,5678")), raw(12'345'678));
    EXPECT_EQ(Currency::fromVariant(QStringLiteral("12abc")), raw(120'000));  // as ParaDbl
    EXPECT_EQ(Currency::fromVariant(QVariant::fromValue(raw(-3))), raw(-3));
    EXPECT_THROW(Currency::fromVariant(1e300), std::overflow_error);
    EXPECT_EQ(regional::ParaDbl(QVariant::fromValue(raw(25'000))), 2.5);

    QTemporaryDir pasta;
    platform::db::Connection con;
    ASSERT_TRUE(con.open(pasta.filePath(QStringLiteral("moeda.db"))));
    ASSERT_TRUE(con.execute(QStringLiteral("CREATE TABLE Valores (Id INTEGER, Valor MONEY)")));
    // The database keeps money in 15 digits: every amount below 100 billion comes back whole.
    const qint64 amostras[] = {0,
                               1,
                               -1,
                               26'750,
                               12'345'678'901,
                               999'999'999'999'999,
                               -999'999'999'999'999,
                               123'456'789'012'345};
    int id = 0;
    for (qint64 n : amostras)
        ASSERT_TRUE(con.execute(QStringLiteral("INSERT INTO Valores VALUES (?, ?)"),
                                {++id, raw(n).toVariant()}));
    auto rs = con.openResultset(QStringLiteral("SELECT Valor FROM Valores ORDER BY Id"));
    ASSERT_TRUE(rs);
    for (qint64 n : amostras) {
        ASSERT_FALSE(rs->isEof());
        EXPECT_EQ(Currency::fromVariant(rs->value(0)), raw(n)) << n;
        rs->moveNext();
    }
}

TEST(Currency, FiguresOfAnAmountMatchThoseOfItsDouble) {
    regional::RegionalForcado br(kBrasil);
    const double valores[] = {1.005, 2.675, -2.675, 0.125, 1234.565, 999.995, 0.00005};
    for (double v : valores)
        for (const QString& figura : {QStringLiteral("0.00"), QStringLiteral("#,##0.00"),
                                      QStringLiteral("#"), QStringLiteral("0.0000")})
            EXPECT_EQ(regional::FormataNumero(*Currency::fromDouble(v), figura),
                      regional::FormataNumero(v, figura))
                << v << ' ' << figura.toStdString();
    EXPECT_EQ(regional::FormataNumero(raw(1), QString()), "0,0001");  // never "1E-04"
    EXPECT_EQ(regional::FormataNumero(raw(kMax), QStringLiteral("#,##0.00")),
              "922.337.203.685.477,58");
    EXPECT_EQ(regional::FormataNumero(raw(kMin), QStringLiteral("0.00")), "-922337203685477,58");
}
