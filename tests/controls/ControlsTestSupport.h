#pragma once

#include <QLocale>
#include <QTest>
#include <QWidget>

#include "regional/Regional.h"
#include "support/FormDriver.h"

namespace controlstest {

// Puts a locale in force as the workstation's while it lives: Qt's default and the regional
// settings the conversions read.
class LocalidadeForcada {
public:
    explicit LocalidadeForcada(const QLocale& localidade) : regional_(localidade) {
        QLocale::setDefault(localidade);
    }
    ~LocalidadeForcada() { QLocale::setDefault(anterior_); }

private:
    QLocale anterior_;
    regional::RegionalForcado regional_;
};

// Types key by key: "\b" is Backspace, "\r" Enter; any other character is typed as it is.
inline void digita(QWidget* editor, const QString& teclas) {
    for (QChar c : teclas) {
        if (c == '\b')
            QTest::keyClick(editor, Qt::Key_Backspace);
        else if (c == '\r')
            QTest::keyClick(editor, Qt::Key_Return);
        else if (c.unicode() < 128)
            QTest::keyClicks(editor, QString(c));
        else
            QTest::sendKeyEvent(QTest::Click, editor, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

inline QLocale brasil() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }

}  // namespace controlstest
