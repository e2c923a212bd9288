#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "core/modRegional.h"

using core::Regional;
using core::RegionalForcado;

namespace {

const QLocale ptBR(QLocale::Portuguese, QLocale::Brazil);
const QLocale enUS(QLocale::English, QLocale::UnitedStates);

}  // namespace

TEST(Regional, SeparatorsAndShortDateFollowTheLocale) {
    struct Caso {
        QLocale locale;
        QChar decimal, milhar;
        QString formato;
    };
    const Caso casos[] = {
        {ptBR, ',', '.', "dd/MM/yyyy"},
        {enUS, '.', ',', "M/d/yy"},
        // The date fields part dates by "/" alone, whatever the locale writes between them.
        {QLocale(QLocale::German, QLocale::Germany), ',', '.', "dd/MM/yy"},
        // A system left on C/POSIX is used with the Brazilian settings.
        {QLocale::c(), ',', '.', "dd/MM/yyyy"},
    };
    for (const Caso& c : casos) {
        RegionalForcado forcado(c.locale);
        EXPECT_EQ(Regional().SeparadorDecimal(), c.decimal) << c.locale.name().toStdString();
        EXPECT_EQ(Regional().SeparadorMilhar(), c.milhar) << c.locale.name().toStdString();
        EXPECT_EQ(Regional().FormatoDataCurta(), c.formato) << c.locale.name().toStdString();
    }
}

TEST(Regional, ForcedLocaleIsRestoredInOrder) {
    RegionalForcado externo(ptBR);
    {
        RegionalForcado interno(enUS);
        EXPECT_EQ(Regional().SeparadorDecimal(), '.');
    }
    EXPECT_EQ(Regional().SeparadorDecimal(), ',');
}

TEST(Regional, TextToNumber) {
    struct Caso {
        QLocale locale;
        QString texto;
        std::optional<double> esperado;
    };
    const Caso casos[] = {
        {ptBR, "1.234,56", 1234.56},
        {ptBR, " -3,5 ", -3.5},
        {ptBR, "12.5", 125},  // the point groups thousands here
        {ptBR, ",5", 0.5},
        {ptBR, "1e3", 1000},
        {ptBR, "1,2,3", std::nullopt},
        {ptBR, "1.", std::nullopt},
        {ptBR, "12abc", std::nullopt},
        {ptBR, "abc", std::nullopt},
        {ptBR, "", std::nullopt},
        {ptBR, "-", std::nullopt},
        {enUS, "1,234.56", 1234.56},
        {enUS, "1,5", 15},
        {enUS, "1.234,56", std::nullopt},
    };
    for (const Caso& c : casos) {
        RegionalForcado forcado(c.locale);
        const auto valor = Regional().TextoParaNumero(c.texto);
        ASSERT_EQ(valor.has_value(), c.esperado.has_value())
            << c.locale.name().toStdString() << " " << c.texto.toStdString();
        if (valor) {
            EXPECT_DOUBLE_EQ(*valor, *c.esperado) << c.texto.toStdString();
        }
    }
}

TEST(Regional, NumberToPlainText) {
    struct Caso {
        QLocale locale;
        double valor;
        QString esperado;
    };
    const Caso casos[] = {
        {ptBR, 1234.5, "1234,5"}, {enUS, 1234.5, "1234.5"}, {ptBR, 0.1, "0,1"},
        {ptBR, -0.0, "0"},        {ptBR, 1e20, "1E+20"},    {ptBR, 1234567, "1234567"},
    };
    for (const Caso& c : casos) {
        RegionalForcado forcado(c.locale);
        EXPECT_EQ(Regional().NumeroParaTexto(c.valor), c.esperado) << c.valor;
    }
}

TEST(Regional, TextToDate) {
    struct Caso {
        QLocale locale;
        QString texto;
        QDate esperado;  // invalid = no date
    };
    const Caso casos[] = {
        {ptBR, "31/01/2026", QDate(2026, 1, 31)},
        {ptBR, "1/5/2026", QDate(2026, 5, 1)},
        {ptBR, "29/02/2024", QDate(2024, 2, 29)},
        {ptBR, "31/02/2026", QDate()},
        {ptBR, "15/05/26", QDate(2026, 5, 15)},
        {ptBR, "15/05/29", QDate(2029, 5, 15)},
        {ptBR, "15/05/30", QDate(1930, 5, 15)},
        {ptBR, "12/34/56789", QDate()},
        {ptBR, "15/05", QDate()},
        {ptBR, "a/b/c", QDate()},
        {ptBR, "", QDate()},
        {ptBR, "15/05/2026 10:30", QDate(2026, 5, 15)},
        // The form in which the database returns dates is read under any locale.
        {ptBR, "2026-01-31", QDate(2026, 1, 31)},
        {enUS, "2026-01-31 10:20:30", QDate(2026, 1, 31)},
        {enUS, "1/31/2026", QDate(2026, 1, 31)},
        {enUS, "31/1/2026", QDate()},
    };
    for (const Caso& c : casos) {
        RegionalForcado forcado(c.locale);
        const auto data = Regional().TextoParaData(c.texto);
        EXPECT_EQ(data.value_or(QDate()), c.esperado)
            << c.locale.name().toStdString() << " " << c.texto.toStdString();
    }
}

TEST(Regional, DateToShortText) {
    RegionalForcado pt(ptBR);
    EXPECT_EQ(Regional().DataParaTexto(QDate(2026, 1, 5)), "05/01/2026");
    EXPECT_EQ(Regional().DataParaTexto(QDate()), "");
    RegionalForcado en(enUS);
    EXPECT_EQ(Regional().DataParaTexto(QDate(2026, 1, 5)), "1/5/26");
}
