#include "platform/ui/MousePointer.h"

#include <QCursor>
#include <QGuiApplication>

namespace platform::ui {

namespace {

Pointer current = Pointer::Default;
bool overrideSet = false;  // whether we pushed a cursor on the application's stack

Qt::CursorShape shapeOf(Pointer pointer) {
    switch (pointer) {
        case Pointer::Cross:
            return Qt::CrossCursor;
        case Pointer::IBeam:
            return Qt::IBeamCursor;
        case Pointer::Size:
        case Pointer::SizeAll:
            return Qt::SizeAllCursor;
        case Pointer::SizeNESW:
            return Qt::SizeBDiagCursor;
        case Pointer::SizeNS:
            return Qt::SizeVerCursor;
        case Pointer::SizeNWSE:
            return Qt::SizeFDiagCursor;
        case Pointer::SizeWE:
            return Qt::SizeHorCursor;
        case Pointer::UpArrow:
            return Qt::UpArrowCursor;
        case Pointer::Hourglass:
            return Qt::WaitCursor;
        case Pointer::NoDrop:
            return Qt::ForbiddenCursor;
        case Pointer::ArrowHourglass:
            return Qt::BusyCursor;
        case Pointer::ArrowQuestion:
            return Qt::WhatsThisCursor;
        default:
            return Qt::ArrowCursor;
    }
}

}  // namespace

void setMousePointer(Pointer pointer) {
    current = pointer;
    if (pointer == Pointer::Default) {
        if (overrideSet) QGuiApplication::restoreOverrideCursor();
        overrideSet = false;
        return;
    }
    const QCursor cursor(shapeOf(pointer));
    if (overrideSet) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        overrideSet = true;
    }
}

Pointer mousePointer() { return current; }

HourglassGuard::HourglassGuard() : previous_(mousePointer()) {
    setMousePointer(Pointer::Hourglass);
}

HourglassGuard::~HourglassGuard() { setMousePointer(previous_); }

}  // namespace platform::ui
