#pragma once

// Drives forms the way a person does, offscreen: show the window, click into a field, type,
// leave it with Tab, press a button. Dialogs on the way are answered by the test's script.
#include <QApplication>
#include <QTest>
#include <QWidget>

#include "platform/ui/Buttons.h"
#include "platform/ui/TextBox.h"

namespace testsupport {

// Shows a top-level window and makes it the active one, so that focus moves work offscreen.
inline bool showActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// Deletes the objects whose deleteLater() ran.
inline void flushDeferredDeletes() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Clicks into the field (its text selected, as after a Tab) and types the text key by key.
inline void type(platform::ui::TextBox& field, const QString& text) {
    field.editor()->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(field.editor(), text);
}

// Empties the field and types the text, as a person replacing what was there.
inline void retype(platform::ui::TextBox& field, const QString& text) {
    field.setText({});
    type(field, text);
}

// Leaves the field with Tab, as the operator does.
inline void tabOut(platform::ui::TextBox& field) { QTest::keyClick(field.editor(), Qt::Key_Tab); }

inline void press(platform::ui::CommandButton& button) {
    QTest::mouseClick(&button, Qt::LeftButton);
}

}  // namespace testsupport
