#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTranslator>

#include "shell/modIdioma.h"

namespace {

// Qt's own texts in Portuguese, and Brazilian dates and numbers when the system is not
// Portuguese, whatever LANG says.
TEST(Idioma, QtTextsDatesAndNumbersFollowBrazilianPortuguese) {
    QCoreApplication& app = *QCoreApplication::instance();
    ASSERT_TRUE(shell::InstalaIdioma(app)) << "Qt's pt-BR translation is not installed";
    if (QLocale::system().language() != QLocale::Portuguese) {
        EXPECT_EQ(QLocale().name(), "pt_BR");
        EXPECT_EQ(QLocale().toString(QDate(2026, 12, 18), QLocale::ShortFormat), "18/12/2026");
        EXPECT_EQ(QLocale().toString(1234.5, 'f', 2), "1.234,50");
    }
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancelar");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:"), "Procurar em:");

    for (QTranslator* t : app.findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QLocale::setDefault(QLocale::system());
}

}  // namespace
