#include "platform/ui/KeyEvents.h"

#include <QKeyEvent>
#include <QWidget>

#include "platform/ui/Form.h"

namespace platform::ui {

int keyCodeOf(const QKeyEvent& event) {
    const int key = event.key();
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? KeyCode::Numpad0 + (key - Qt::Key_0) : KeyCode::Key0 + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return KeyCode::A + (key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return KeyCode::F1 + (key - Qt::Key_F1);
    switch (key) {
        case Qt::Key_Backspace:
            return KeyCode::Back;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return KeyCode::Tab;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return KeyCode::Return;
        case Qt::Key_Shift:
            return KeyCode::Shift;
        case Qt::Key_Control:
            return KeyCode::Control;
        case Qt::Key_Alt:
            return KeyCode::Menu;
        case Qt::Key_Pause:
            return KeyCode::Pause;
        case Qt::Key_CapsLock:
            return KeyCode::Capital;
        case Qt::Key_Escape:
            return KeyCode::Escape;
        case Qt::Key_Space:
            return KeyCode::Space;
        case Qt::Key_PageUp:
            return KeyCode::PageUp;
        case Qt::Key_PageDown:
            return KeyCode::PageDown;
        case Qt::Key_End:
            return KeyCode::End;
        case Qt::Key_Home:
            return KeyCode::Home;
        case Qt::Key_Left:
            return KeyCode::Left;
        case Qt::Key_Up:
            return KeyCode::Up;
        case Qt::Key_Right:
            return KeyCode::Right;
        case Qt::Key_Down:
            return KeyCode::Down;
        case Qt::Key_Insert:
            return KeyCode::Insert;
        case Qt::Key_Delete:
            return KeyCode::Delete;
        case Qt::Key_Asterisk:
            return keypad ? KeyCode::Multiply : 0;
        case Qt::Key_Plus:
            return keypad ? KeyCode::Add : 0;
        case Qt::Key_Minus:
            return keypad ? KeyCode::Subtract : 0;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return keypad ? KeyCode::Decimal : 0;
        case Qt::Key_Slash:
            return keypad ? KeyCode::Divide : 0;
        default:
            return 0;
    }
}

int shiftStateOf(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= ShiftState::Shift;
    if (modifiers & Qt::ControlModifier) shift |= ShiftState::Ctrl;
    if (modifiers & Qt::AltModifier) shift |= ShiftState::Alt;
    return shift;
}

int keyAsciiOf(const QKeyEvent& event) {
    const int key = event.key();
    const Qt::KeyboardModifiers mods = event.modifiers();
    switch (key) {
        case Qt::Key_Backspace:
            return 8;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return 13;
        case Qt::Key_Escape:
            return 27;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return 0;  // Tab moves the focus; it types nothing
        default:
            break;
    }
    if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier)) {
        if (key >= Qt::Key_A && key <= Qt::Key_Z) return key - Qt::Key_A + 1;
        return 0;
    }
    const QString text = event.text();
    if (text.isEmpty()) return 0;
    const char16_t code = text.at(0).unicode();
    if (code < 32 || code == 127) return 0;
    return code;
}

namespace {

Form* previewingForm(QWidget* control) {
    Form* form = formOf(control);
    return form && form->keyPreview() && form != control ? form : nullptr;
}

}  // namespace

void previewKeyDown(QWidget* control, int& keyCode, int shift) {
    if (Form* form = previewingForm(control)) emit form->keyDown(keyCode, shift);
}

void previewKeyPress(QWidget* control, int& keyAscii) {
    if (Form* form = previewingForm(control)) emit form->keyPress(keyAscii);
}

void previewKeyUp(QWidget* control, int& keyCode, int shift) {
    if (Form* form = previewingForm(control)) emit form->keyUp(keyCode, shift);
}

bool previewKeyEvent(QWidget* control, const QKeyEvent& event) {
    if (!previewingForm(control)) return false;
    const int shift = shiftStateOf(event.modifiers());
    int keyCode = keyCodeOf(event);
    if (event.type() == QEvent::KeyRelease) {
        if (!keyCode) return false;
        previewKeyUp(control, keyCode, shift);
        return keyCode == 0;
    }
    bool cancelled = false;
    if (keyCode) {
        previewKeyDown(control, keyCode, shift);
        cancelled = keyCode == 0;
    }
    // A character key goes on to keyPress even when keyDown zeroed its code.
    if (int keyAscii = keyAsciiOf(event)) {
        previewKeyPress(control, keyAscii);
        cancelled = keyAscii == 0;
    }
    return cancelled;
}

}  // namespace platform::ui
