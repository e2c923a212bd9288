#pragma once

#include <QWidget>
#include <memory>

#include "platform/ui/Control.h"

class QLineEdit;
class QPlainTextEdit;

namespace platform::ui {

namespace detail {
class LineEditor;
class PlainEditor;
class ClickSwallower;
}  // namespace detail

// A text box: one line over QLineEdit, or several (multiLine, chosen when it is made) over
// QPlainTextEdit. The text of a multi-line box has CR LF line ends, and positions and lengths
// count them as two characters, as the original platform's do.
//
// Events (direct connections only, see KeyEvents.h):
// - changed after every change of the text, typed or set by code;
// - keyDown, keyPress, keyUp; keyPress runs before the character is inserted and may change it
//   or cancel it (0); Backspace passes through it as 8;
// - gotFocus, lostFocus;
// - validate(cancel) before the focus leaves for a control of the same form whose
//   causesValidation is on; cancel keeps the focus here (the click that would have moved it is
//   dropped).
// Setting the text puts the caret at the start, and dataChanged is set by every change of the
// text until cleared. maxLength limits what is typed or pasted, not what code sets, so a longer
// value read from the database is never cut.
class TextBox : public QWidget {
    Q_OBJECT
public:
    enum Alignment : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
    enum ScrollBars : int {
        ScrollNone = 0,
        ScrollHorizontal = 1,
        ScrollVertical = 2,
        ScrollBoth = 3
    };

    explicit TextBox(QWidget* parent = nullptr, bool multiLine = false);
    ~TextBox() override;

    bool multiLine() const { return plain_ != nullptr; }

    QString text() const;
    void setText(const QString& text);

    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    QString selText() const;
    void setSelText(const QString& text);

    int maxLength() const { return maxLength_; }  // 0 = no limit
    void setMaxLength(int length);

    bool locked() const;  // read-only, but still takes the focus and lets text be selected
    void setLocked(bool locked);

    int alignment() const { return alignment_; }
    void setAlignment(int alignment);

    QString passwordChar() const { return passwordChar_; }  // one line only; empty = plain text
    void setPasswordChar(const QString& character);

    int scrollBars() const { return scrollBars_; }  // applies to a multi-line box
    void setScrollBars(int scrollBars);

    bool dataChanged() const { return dataChanged_; }
    void setDataChanged(bool changed) { dataChanged_ = changed; }

    // The Qt editor inside: a QLineEdit, or a QPlainTextEdit for a multi-line box.
    QWidget* editor() const;
    QSize sizeHint() const override;

signals:
    void changed();
    void gotFocus();
    void lostFocus();
    void validate(bool& cancel);
    void keyDown(int& keyCode, int shift);
    void keyPress(int& keyAscii);
    void keyUp(int& keyCode, int shift);

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class detail::LineEditor;
    friend class detail::PlainEditor;

    // Hooks of the inner editor; the key hooks return true when the editor must not handle it.
    bool editorKeyPress(QKeyEvent* event);
    bool editorKeyRelease(QKeyEvent* event);
    void editorFocusIn(QFocusEvent* event);
    void editorFocusOut(QFocusEvent* event);
    bool editorMayLeave(bool forward);
    void noteEditorKeyEvent(QEvent* event);

    bool typeKey(int typed, int keyAscii);
    bool runValidate(QWidget* target);
    void insertTyped(const QString& text);
    void onTextChanged();
    void updateLineLimit(int forLength = 0);
    int lengthOf(const QString& editorText) const;

    detail::LineEditor* line_ = nullptr;
    detail::PlainEditor* plain_ = nullptr;
    std::unique_ptr<detail::ClickSwallower> clickSwallower_;
    FocusTracker focus_;
    int maxLength_ = 0;
    int alignment_ = AlignLeft;
    int scrollBars_ = ScrollNone;
    QString passwordChar_;
    bool dataChanged_ = false;
    bool restoringFocus_ = false;
    QEvent* propagatedKeyEvent_ = nullptr;
    bool forwardingKey_ = false;
};

}  // namespace platform::ui
