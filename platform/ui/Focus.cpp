#include "platform/ui/Focus.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace platform::ui {

namespace {

void sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    if (!target) return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    if (QWidget* now = QApplication::focusWidget()) {
        QKeyEvent release(QEvent::KeyRelease, key, modifiers);
        QApplication::sendEvent(now, &release);
    }
}

bool takesTab(const QWidget* w, const QWidget* window) {
    return w->window() == window && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus &&
           !w->focusProxy() && w->isVisible() && w->isEnabled();
}

}  // namespace

void sendTab() { sendKey(Qt::Key_Tab, Qt::NoModifier); }

void sendShiftTab() { sendKey(Qt::Key_Backtab, Qt::ShiftModifier); }

void setTabOrder(std::initializer_list<QWidget*> controls) {
    QWidget* previous = nullptr;
    for (QWidget* control : controls) {
        if (previous && control) QWidget::setTabOrder(previous, control);
        if (control) previous = control;
    }
}

QWidget* nextInTabOrder(QWidget* from, bool forward) {
    if (!from) return nullptr;
    while (from->focusProxy()) from = from->focusProxy();
    const QWidget* window = from->window();
    QWidget* w = from;
    do {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        if (w != from && takesTab(w, window)) return w;
    } while (w && w != from);
    return nullptr;
}

}  // namespace platform::ui
