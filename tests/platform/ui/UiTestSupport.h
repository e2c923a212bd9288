#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

#include "platform/ui/ScriptedDialogs.h"

namespace uitest {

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

}  // namespace uitest
