#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include "platform/ui/MousePointer.h"

using namespace platform::ui;

namespace {

int overrideDepth() {
    // Count the overrides by taking them off, then put them back.
    QList<QCursor> cursors;
    while (QGuiApplication::overrideCursor()) {
        cursors.prepend(*QGuiApplication::overrideCursor());
        QGuiApplication::restoreOverrideCursor();
    }
    for (const QCursor& cursor : cursors) QGuiApplication::setOverrideCursor(cursor);
    return static_cast<int>(cursors.size());
}

void busyStep(bool leaveEarly, Pointer& seenInside) {
    HourglassGuard busy;
    seenInside = mousePointer();
    if (leaveEarly) return;
    setMousePointer(Pointer::Hourglass);
}

}  // namespace

TEST(MousePointer, SettingsReplaceEachOtherAndDefaultRemovesThem) {
    setMousePointer(Pointer::Hourglass);
    setMousePointer(Pointer::Arrow);
    setMousePointer(Pointer::Hourglass);
    EXPECT_EQ(overrideDepth(), 1);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    setMousePointer(Pointer::Default);
    EXPECT_EQ(overrideDepth(), 0);
    setMousePointer(Pointer::Default);  // again: nothing to remove, nothing breaks
    EXPECT_EQ(mousePointer(), Pointer::Default);
    EXPECT_EQ(overrideDepth(), 0);
}

TEST(MousePointer, HourglassGuardPutsBackWhatWasThereOnEveryWayOut) {
    Pointer inside = Pointer::Default;
    busyStep(true, inside);
    EXPECT_EQ(inside, Pointer::Hourglass);
    EXPECT_EQ(mousePointer(), Pointer::Default);
    EXPECT_EQ(overrideDepth(), 0);

    setMousePointer(Pointer::Cross);
    {
        HourglassGuard outer;
        busyStep(false, inside);
        EXPECT_EQ(mousePointer(), Pointer::Hourglass);  // the outer guard still holds
    }
    EXPECT_EQ(mousePointer(), Pointer::Cross);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::CrossCursor);
    setMousePointer(Pointer::Default);
    EXPECT_EQ(overrideDepth(), 0);
}
