#include <gtest/gtest.h>

#include <QLocale>
#include <limits>

#include "core/modConversao.h"
#include "core/modRegional.h"
#include "core/modTexto.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/TextBox.h"
#include "support/CoreFixture.h"

namespace {

namespace MsgAnswer = platform::ui::MsgAnswer;
namespace MsgIcon = platform::ui::MsgIcon;

struct CasoExtenso {
    double valor;
    const char* extenso;
};

TEST(Extenso, WritesAmountsAsChequesDo) {
    const CasoExtenso casos[] = {
        {0, ""},
        {0.004, ""},
        {0.01, "UM CENTAVO"},
        {0.5, "CINQUENTA CENTAVOS"},
        {0.999, "UM REAL"},
        {1, "UM REAL"},
        {1.01, "UM REAL E UM CENTAVO"},
        {1.5, "UM REAL E CINQUENTA CENTAVOS"},
        {2, "DOIS REAIS"},
        {13.13, "TREZE REAIS E TREZE CENTAVOS"},
        {21, "VINTE E UM REAIS"},
        {100, "CEM REAIS"},
        {101, "CENTO E UM REAIS"},
        {110, "CENTO E DEZ REAIS"},
        {999, "NOVECENTOS E NOVENTA E NOVE REAIS"},
        {1000, "UM MIL REAIS"},
        {1001, "UM MIL, UM REAIS"},
        {1100, "UM MIL, CEM REAIS"},
        {2000, "DOIS MIL REAIS"},
        {100000, "CEM MIL REAIS"},
        {1000000, "UM MILHÃO DE REAIS"},
        {1000000.01, "UM MILHÃO DE REAIS E UM CENTAVO"},
        {1000001, "UM MILHÃO, UM REAIS"},
        {1001000, "UM MILHÃO, UM MIL REAIS"},
        {2000000, "DOIS MILHÕES DE REAIS"},
        {1234567.89,
         "UM MILHÃO, DUZENTOS E TRINTA E QUATRO MIL, QUINHENTOS E SESSENTA E SETE REAIS E OITENTA "
         "E NOVE CENTAVOS"},
        {2500000.50, "DOIS MILHÕES, QUINHENTOS MIL REAIS E CINQUENTA CENTAVOS"},
        {999999999.99,
         "NOVECENTOS E NOVENTA E NOVE MILHÕES, NOVECENTOS E NOVENTA E NOVE MIL, NOVECENTOS E "
         "NOVENTA E NOVE REAIS E NOVENTA E NOVE CENTAVOS"},
        {1000000000, "UM BILHÃO DE REAIS"},
        {3000000000000, "TRES TRILHÕES DE REAIS"},
        {999999999999999,
         "NOVECENTOS E NOVENTA E NOVE TRILHÕES, NOVECENTOS E NOVENTA E NOVE BILHÕES, NOVECENTOS "
         "E NOVENTA E NOVE MILHÕES, NOVECENTOS E NOVENTA E NOVE MIL, NOVECENTOS E NOVENTA E NOVE "
         "REAIS"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(core::Extenso(caso.valor), QString::fromUtf8(caso.extenso))
            << std::fixed << caso.valor;
}

// Amounts the words cannot state truthfully give no words rather than another amount's.
TEST(Extenso, WritesNothingForWhatNoChequeCarries) {
    EXPECT_EQ(core::Extenso(QVariant()), "");
    EXPECT_EQ(core::Extenso(-5.0), "");
    EXPECT_EQ(core::Extenso(-0.5), "");
    EXPECT_EQ(core::Extenso(1e15), "");  // would read as zero in fifteen digits
    EXPECT_EQ(core::Extenso(1000000000000001.0), "");
}

TEST(Extenso, ReadsTypedAmountsByTheRegionalRules) {
    core::RegionalForcado brasil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(core::Extenso(QStringLiteral("1.234,56")),
              "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SEIS CENTAVOS");
}

// A cheque's words and figures come from one rounding: an amount with a half in its third
// decimal is written rounded up in both, whether it comes as a double or as a currency.
TEST(Extenso, WordsAndFiguresNameTheSameAmount) {
    core::RegionalForcado brasil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    struct Caso {
        double valor;
        const char* figuras;
        const char* extenso;
    };
    const Caso casos[] = {
        {1.005, "1,01", "UM REAL E UM CENTAVO"},
        {2.675, "2,68", "DOIS REAIS E SESSENTA E OITO CENTAVOS"},
        {0.005, "0,01", "UM CENTAVO"},
        {0.015, "0,02", "DOIS CENTAVOS"},
        {1.115, "1,12", "UM REAL E DOZE CENTAVOS"},
        {10.045, "10,05", "DEZ REAIS E CINCO CENTAVOS"},
        {999.995, "1000,00", "UM MIL REAIS"},
        {1234.565, "1234,57",
         "UM MIL, DUZENTOS E TRINTA E QUATRO REAIS E CINQUENTA E SETE "
         "CENTAVOS"},
        {1000000.005, "1000000,01", "UM MILHÃO DE REAIS E UM CENTAVO"},
        {0.0049, "0,00", ""},
    };
    for (const Caso& c : casos) {
        const auto moeda = regional::Currency::fromDouble(c.valor);
        ASSERT_TRUE(moeda);
        EXPECT_EQ(core::FormataNumero(c.valor, QStringLiteral("0.00")), c.figuras) << c.valor;
        EXPECT_EQ(core::FormataNumero(*moeda, QStringLiteral("0.00")), c.figuras) << c.valor;
        EXPECT_EQ(core::Extenso(c.valor), QString::fromUtf8(c.extenso)) << c.valor;
        EXPECT_EQ(core::Extenso(QVariant::fromValue(*moeda)), QString::fromUtf8(c.extenso))
            << c.valor;
    }
    // The largest amount the currency holds is still written.
    EXPECT_TRUE(core::Extenso(QVariant::fromValue(
                                  regional::Currency::fromRaw(std::numeric_limits<qint64>::max())))
                    .startsWith(QStringLiteral("NOVECENTOS E VINTE E DOIS TRILHÕES")));
    EXPECT_EQ(core::Extenso(QVariant::fromValue(regional::Currency::fromRaw(-50))), "");
}

TEST(ExtensoCentena, WritesOneGroupWithItsNameAndJoiner) {
    EXPECT_EQ(core::ExtensoCentena(1, 2), "UM MILHÃO, ");
    EXPECT_EQ(core::ExtensoCentena(300, 1), "TREZENTOS BILHÕES, ");
    EXPECT_EQ(core::ExtensoCentena(15, 3), "QUINZE MIL, ");
    EXPECT_EQ(core::ExtensoCentena(100, 4), "CEM ");
    EXPECT_EQ(core::ExtensoCentena(1000, 4), "");
    EXPECT_EQ(core::ExtensoCentena(5, 6), "");
}

struct CasoAlinD {
    double n;
    int t;
    int d;
    const char* texto;
};

TEST(AlinD, RightAlignsNumbersInFixedWidth) {
    core::RegionalForcado brasil(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const CasoAlinD casos[] = {
        {1234.5, 10, 2, "   1234,50"},
        {1234.5, 5, 2, "34,50"},               // cut from the left
        {0.5, 6, 2, "   ,50"},                 // no leading zero below 1
        {12, 4, 0, " 12,"},                    // the separator stays without decimals
        {1234567.891, 12, 2, "  1234567,89"},  // no grouping
        {-3.25, 6, 2, " -3,25"},
        {7, 0, 2, ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(core::AlinD(caso.n, caso.t, caso.d), caso.texto) << caso.n << " " << caso.t;

    core::RegionalForcado eua(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(core::AlinD(1234.5, 10, 2), "   1234.50");
}

TEST(AlinE, LeftAlignsTextInFixedWidth) {
    EXPECT_EQ(core::AlinE("ABC", 5), "ABC  ");
    EXPECT_EQ(core::AlinE("ABC", 2), "AB");
    EXPECT_EQ(core::AlinE("", 3), "   ");
    EXPECT_EQ(core::AlinE("ABC", 0), "");
    EXPECT_EQ(core::AlinE("ABC", -1), "");
}

TEST(KeyTree, MakesTenDigitKeys) {
    EXPECT_EQ(core::KeyTree(0), "K0000000000");
    EXPECT_EQ(core::KeyTree(123), "K0000000123");
    EXPECT_EQ(core::KeyTree(2147483647), "K2147483647");
    // Negative ids stay apart from every positive one.
    EXPECT_EQ(core::KeyTree(-5), "K-0000000005");
    EXPECT_EQ(core::KeyTree(-2147483647 - 1), "K-2147483648");
}

TEST(FormataHora, ChecksTypedTimes) {
    const std::pair<const char*, const char*> casos[] = {
        {"", ""},          {"12", "12"},       {"930", "930"},  // three characters pass unchecked
        {"0930", "09:30"}, {"2359", "23:59"},  {"2561", ""},    // 25:61 is no time
        {"2400", ""},      {"09:30", "09:30"}, {"9:30", "9:30"}, {"23:59:59", "23:59:59"},
        {"12:60", ""},     {"ab:cd", ""},      {"abcd", ""},     {"09:30:61", ""},
    };
    for (const auto& [texto, hora] : casos) EXPECT_EQ(core::FormataHora(texto), hora) << texto;
}

TEST(FormataHora, ReadsTheFieldWithoutChangingIt) {
    platform::ui::TextBox campo;
    campo.setText("1230");
    EXPECT_EQ(core::FormataHora(campo), "12:30");
    EXPECT_EQ(campo.text(), "1230");
}

class LeParametroTest : public testsupport::CoreTest {};

TEST_F(LeParametroTest, ReadsTheValueOfItsRow) {
    exec("DELETE FROM Parametro");  // the new database's own parameters give way to the cases
    exec("INSERT INTO Parametro VALUES (1, 5, 1, 'C', '  DOMINIO  ')");
    exec("INSERT INTO Parametro VALUES (1, 7, 6, 'S', NULL)");
    exec("INSERT INTO Parametro VALUES (1, 7, 1, 'N', 'ignorado')");
    exec("INSERT INTO Parametro VALUES (1, 8, 1, 'C', NULL)");
    exec("INSERT INTO Parametro VALUES (1, 10, 1, ' A ', NULL)");
    exec("INSERT INTO Parametro VALUES (2, 9, 1, 'X', NULL)");

    EXPECT_EQ(core::LeParametro(5, 1), "DOMINIO");  // "C": the complement, trimmed
    EXPECT_EQ(core::LeParametro(7, 1), "N");        // otherwise the type itself
    EXPECT_EQ(core::LeParametro(7, 0), "S");        // system 0 reads system 6
    EXPECT_EQ(core::LeParametro(10, 1), " A ");     // untrimmed
    EXPECT_EQ(core::LeParametro(8, 1), "");         // null complement
    EXPECT_EQ(core::LeParametro(9, 1), "");         // another establishment's
    EXPECT_EQ(core::LeParametro(5, 2), "");         // no row
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(LeParametroTest, FailingQueryGivesEmptyAfterTheDriverMessage) {
    exec("DROP TABLE Parametro");
    dialogs.answerMessage(MsgAnswer::Ok, "Parametro");
    EXPECT_EQ(core::LeParametro(5, 1), "");
    EXPECT_EQ(dialogs.last().icon, MsgIcon::Exclamation);
}

}  // namespace
