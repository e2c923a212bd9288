#include "platform/ui/Control.h"

#include <QPalette>
#include <QVariant>
#include <QWidget>

namespace platform::ui {

namespace {

constexpr const char* kNoValidation = "_quendraNoValidation";

// Colours and focus act on the widget that does the work: a text box's inner editor.
const QWidget& inner(const QWidget& control) {
    return control.focusProxy() ? *control.focusProxy() : control;
}

QWidget& inner(QWidget& control) { return control.focusProxy() ? *control.focusProxy() : control; }

}  // namespace

bool visibleFlag(const QWidget& control) {
    if (control.isWindow() || !control.parentWidget()) return control.isVisible();
    return control.isVisibleTo(control.parentWidget());
}

bool enabledFlag(const QWidget& control) {
    if (control.isWindow() || !control.parentWidget()) return control.isEnabled();
    return control.isEnabledTo(control.parentWidget());
}

void setBackColor(QWidget& control, const QColor& color) {
    for (QWidget* w : {&control, &inner(control)}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Base, color);
        palette.setColor(QPalette::Window, color);
        palette.setColor(QPalette::Button, color);
        w->setPalette(palette);
        w->setAutoFillBackground(true);
    }
}

void setForeColor(QWidget& control, const QColor& color) {
    for (QWidget* w : {&control, &inner(control)}) {
        QPalette palette = w->palette();
        palette.setColor(QPalette::Text, color);
        palette.setColor(QPalette::WindowText, color);
        palette.setColor(QPalette::ButtonText, color);
        w->setPalette(palette);
    }
}

QColor backColor(const QWidget& control) {
    const QWidget& w = inner(control);
    return w.palette().color(w.backgroundRole());
}

QColor foreColor(const QWidget& control) {
    const QWidget& w = inner(control);
    return w.palette().color(w.foregroundRole());
}

bool tabStop(const QWidget& control) {
    return (inner(control).focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

void setTabStop(QWidget& control, bool on) {
    QWidget& w = inner(control);
    if (w.focusPolicy() == Qt::NoFocus) return;  // a control that never takes the focus
    w.setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

bool causesValidation(const QWidget& control) {
    return !inner(control).property(kNoValidation).toBool();
}

void setCausesValidation(QWidget& control, bool on) {
    inner(control).setProperty(kNoValidation, on ? QVariant() : QVariant(true));
}

}  // namespace platform::ui

namespace platform::ui {

namespace {

bool windowLevel(Qt::FocusReason reason) {
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

}  // namespace

bool FocusTracker::focusIn(Qt::FocusReason reason) {
    if (has_) return false;
    has_ = true;
    const bool returning = parked_ && windowLevel(reason);
    parked_ = false;
    return !returning;
}

bool FocusTracker::focusOut(Qt::FocusReason reason) {
    if (!has_) return false;
    has_ = false;
    if (windowLevel(reason)) {
        parked_ = true;
        return false;
    }
    return true;
}

}  // namespace platform::ui
