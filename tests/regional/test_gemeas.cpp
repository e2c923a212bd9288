// The main program's conversions and the control library's, side by side: one set of rules, so
// every input must give the same result through either entry point.
#include <gtest/gtest.h>

#include <QDate>
#include <QLocale>
#include <QVariant>

#include "controls/modGlobal.h"
#include "core/modCampos.h"
#include "core/modConversao.h"
#include "core/modRegional.h"
#include "platform/ui/TextBox.h"

namespace {

const QLocale kBrasil(QLocale::Portuguese, QLocale::Brazil);
const QLocale kEua(QLocale::English, QLocale::UnitedStates);

// Both libraries read the workstation's settings: force them for both.
struct Regiao {
    explicit Regiao(const QLocale& l) : regional(l) { QLocale::setDefault(l); }
    ~Regiao() { QLocale::setDefault(QLocale::c()); }
    core::RegionalForcado regional;
};

// clang-format off
const QList<QVariant> kValores{
    QVariant(), QVariant(true), QVariant(false), QVariant(7), QVariant(qint64(-12)),
    QVariant(2.5), QVariant(QDate(2024, 12, 31)), QVariant(QString()), "  ", "1.5", "1,5",
    "1 234,5", "1.234,56", "1,234.56", "12abc", "abc", "  7 ", "-3,25", "+4", "1e3", "1E+3",
    "1,5e2", "1.5e2", ".5", ",5", "1.2.3", "1..2", "12.", "12,", "1 2,5", "0x10", "(5)", "5-",
    "--5", "1.234.567", "1,234,567", "99999999999999999999", "1e400", "- 5", "2024-12-31",
    "31/12/2024", "١٢", "1\u00a0234,5"};
// clang-format on

}  // namespace

class Gemeas : public testing::TestWithParam<const QLocale*> {};

TEST_P(Gemeas, ParaDblReadsAlike) {
    Regiao r(*GetParam());
    for (const QVariant& v : kValores) {
        const double principal = core::ParaDbl(v);
        const double biblioteca = ferrant::ParaDbl(v);
        EXPECT_EQ(principal, biblioteca)
            << v.toString().toStdString() << " (" << v.typeName() << ")";
    }
}

TEST_P(Gemeas, FormataNumeroWritesAlike) {
    Regiao r(*GetParam());
    const QList<double> numeros{0,    1.005,   2.675,     -2.675,  0.5,         -0.004,
                                1230, 5,       12.345,    -1234.5, 1234567.891, 1e15,
                                0.1,  999.995, 123456789, 0.05,    -0.5,        1e-7};
    const QStringList figuras{
        "",     "0.00",  "#,##0.00", "00:00",       "000",        "#",   "#.##",   "#,###", "##.##",
        "0.0#", "0,000", "#0#",      "R$ #,##0.00", "#,##0.00 C", "(#)", "0.0000", "#,#-#"};
    for (double n : numeros)
        for (const QString& f : figuras)
            EXPECT_EQ(core::FormataNumero(n, f), ferrant::FormataNumero(n, f))
                << n << " with \"" << f.toStdString() << '"';
}

// The library writes the completed date with hours and minutes, the program in the short-date
// format: the dates themselves must be the same.
TEST_P(Gemeas, DateCompletionAgrees) {
    Regiao r(*GetParam());
    const QDate hoje(2026, 3, 15);
    core::DataAtualForcada fixo(hoje);
    // clang-format off
    const QStringList textos{"3112", "31/12/", "31/12/24", "311224", "31", "5/1", "1231",
                             "12/31", "31/12/2024 10:30", "1/1/0099", "1/1/99", "1/1/29",
                             "1/1/30", "29/2/2023", "31/13/2024", "abc", "1/2/3/4", "123456789",
                             "15", "2024-12-31", "01/01/10000", " 5/1 ", "5//", "/5/2024",
                             "1/1/2024 25:00"};
    // clang-format on
    for (const QString& t : textos) {
        platform::ui::TextBox campo;
        campo.setText(t);
        core::DataFmt(campo, false);
        const auto principal = core::Regional().TextoParaData(campo.text());
        const QString biblioteca = ferrant::DataFmtTexto(t, false, hoje);
        const QDate dataBiblioteca =
            QDate::fromString(biblioteca.left(10), QStringLiteral("dd/MM/yyyy"));
        EXPECT_EQ(principal.value_or(QDate()), dataBiblioteca)
            << '"' << t.toStdString() << "\" program \"" << campo.text().toStdString()
            << "\" library \"" << biblioteca.toStdString() << '"';
    }
}

INSTANTIATE_TEST_SUITE_P(Regioes, Gemeas, testing::Values(&kBrasil, &kEua), [](const auto& info) {
    return info.param == &kBrasil ? std::string("ptBR") : std::string("enUS");
});
