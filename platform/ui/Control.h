#pragma once

#include <QColor>

class QWidget;

namespace platform::ui {

// Properties every control has, read as the original platform reads them: a control's own
// Visible and Enabled settings, whatever its container's (Qt's isVisible()/isEnabled() also
// say false when the form is hidden or the frame disabled).
bool visibleFlag(const QWidget& control);
bool enabledFlag(const QWidget& control);

void setBackColor(QWidget& control, const QColor& color);
void setForeColor(QWidget& control, const QColor& color);
QColor backColor(const QWidget& control);
QColor foreColor(const QWidget& control);

// TabStop: whether Tab reaches the control (a click still focuses it).
bool tabStop(const QWidget& control);
void setTabStop(QWidget& control, bool on);

// CausesValidation: whether moving the focus to this control first asks the control that loses
// it to validate (TextBox::validate). On by default.
bool causesValidation(const QWidget& control);
void setCausesValidation(QWidget& control, bool on);

}  // namespace platform::ui

namespace platform::ui {

// Keeps gotFocus/lostFocus to real moves of the focus between controls, as the original platform
// raises them: a window losing and regaining activation, or a popup of the control itself, raises
// neither, and a focus-out that was not preceded by a focus-in is ignored.
class FocusTracker {
public:
    // Whether gotFocus should be raised for this focus-in.
    bool focusIn(Qt::FocusReason reason);
    // Whether lostFocus (and validation) should run for this focus-out.
    bool focusOut(Qt::FocusReason reason);
    bool hasFocus() const { return has_; }

private:
    bool has_ = false;
    bool parked_ = false;
};

}  // namespace platform::ui
