#pragma once

#include <Qt>

class QKeyEvent;
class QWidget;

namespace platform::ui {

// Key events of the kit follow the original platform:
// - keyDown(int& keyCode, int shift) and keyUp(int& keyCode, int shift) carry a virtual-key code
//   (below) and the shift state (ShiftState bits); setting keyCode to 0 in keyDown stops the
//   control's own handling of that key (arrows, Delete), but a character key still reaches
//   keyPress.
// - keyPress(int& keyAscii) carries the character typed: its code point (the 8-bit code page's
//   code for Latin-1 letters, e.g. 231 for "ç"), 8 for Backspace, 13 for Enter, 27 for Escape and
//   1-26 for Ctrl+A..Ctrl+Z. A handler may change it, or set it to 0 to cancel the character.
// - A form with keyPreview on sees keyDown, keyPress and keyUp before the control does.
// Signals with reference parameters work only through direct connections: the kit runs on the
// user-interface thread and every connection to these signals must stay direct (the default for
// receivers on the same thread); never use Qt::QueuedConnection with them.
namespace KeyCode {
enum : int {
    Back = 8,
    Tab = 9,
    Return = 13,
    Shift = 16,
    Control = 17,
    Menu = 18,
    Pause = 19,
    Capital = 20,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
    Key0 = 48,  // through Key9 = 57
    A = 65,     // through Z = 90
    Numpad0 = 96,
    Multiply = 106,
    Add = 107,
    Subtract = 109,
    Decimal = 110,
    Divide = 111,
    F1 = 112,  // through F12 = 123
};
}

// Character codes of keyPress that are no printable character.
namespace KeyAscii {
enum : int { Back = 8, Tab = 9, Return = 13, Escape = 27 };
// Ctrl with a letter types 1 for A through 26 for Z (Ctrl+M is Return, Ctrl+I is Tab).
constexpr int ctrl(char letter) { return letter - 'A' + 1; }
}  // namespace KeyAscii

namespace ShiftState {
enum : int { Shift = 1, Ctrl = 2, Alt = 4 };
}

// Virtual-key code of a key event, 0 when the key has none.
int keyCodeOf(const QKeyEvent& event);
int shiftStateOf(Qt::KeyboardModifiers modifiers);
// Character code the key types (see above), 0 when it types none (arrows, function keys, Tab).
int keyAsciiOf(const QKeyEvent& event);

// Form key preview: raise the key on the form that holds the control when that form previews
// keys. The values may be changed or set to 0 by the form's handlers.
void previewKeyDown(QWidget* control, int& keyCode, int shift);
void previewKeyPress(QWidget* control, int& keyAscii);
void previewKeyUp(QWidget* control, int& keyCode, int shift);

// For controls without key events of their own: runs the form's preview of a key press or
// release. Returns true when the preview cancelled the key (the control must drop it).
bool previewKeyEvent(QWidget* control, const QKeyEvent& event);

}  // namespace platform::ui
