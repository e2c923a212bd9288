#pragma once

#include <initializer_list>

class QWidget;

namespace platform::ui {

// Moves the focus to the next (previous) control in the tab order of the window that has the
// focus, as a Tab (Shift+Tab) key typed there would: the key is delivered to the focused widget
// at once, so the focused text box validates first and the move is done when the call returns.
// Nothing happens when no widget has the focus.
void sendTab();
void sendShiftTab();

// Tab order of the controls, first to last (text boxes are ordered by their inner editors).
void setTabOrder(std::initializer_list<QWidget*> controls);

// The control Tab (forward) or Shift+Tab would move the focus to from `from`, or nullptr.
QWidget* nextInTabOrder(QWidget* from, bool forward);

}  // namespace platform::ui
