#include "platform/ui/TextBox.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTextCursor>
#include <QTimer>
#include <climits>

#include "platform/ui/Focus.h"
#include "platform/ui/Form.h"
#include "platform/ui/KeyEvents.h"

namespace platform::ui {

namespace detail {

class LineEditor : public QLineEdit {
public:
    explicit LineEditor(TextBox* owner) : QLineEdit(owner), owner_(owner) {}
    void detach() { owner_ = nullptr; }

protected:
    bool event(QEvent* event) override {
        const bool result = QLineEdit::event(event);
        if (owner_) owner_->noteEditorKeyEvent(event);
        return result;
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (owner_ && owner_->editorKeyPress(event))
            event->accept();
        else
            QLineEdit::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (!owner_ || !owner_->editorKeyRelease(event)) QLineEdit::keyReleaseEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        QLineEdit::focusInEvent(event);
        if (owner_) owner_->editorFocusIn(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QLineEdit::focusOutEvent(event);
        if (owner_) owner_->editorFocusOut(event);
    }
    bool focusNextPrevChild(bool next) override {
        return !owner_ || owner_->editorMayLeave(next) ? QLineEdit::focusNextPrevChild(next) : true;
    }

private:
    TextBox* owner_;
};

class PlainEditor : public QPlainTextEdit {
public:
    explicit PlainEditor(TextBox* owner) : QPlainTextEdit(owner), owner_(owner) {
        setTabChangesFocus(true);  // Tab moves on, as in a one-line box
    }
    void detach() { owner_ = nullptr; }

protected:
    bool event(QEvent* event) override {
        const bool result = QPlainTextEdit::event(event);
        if (owner_) owner_->noteEditorKeyEvent(event);
        return result;
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (owner_ && owner_->editorKeyPress(event))
            event->accept();
        else
            QPlainTextEdit::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        if (!owner_ || !owner_->editorKeyRelease(event)) QPlainTextEdit::keyReleaseEvent(event);
    }
    void focusInEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusInEvent(event);
        if (owner_) owner_->editorFocusIn(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        QPlainTextEdit::focusOutEvent(event);
        if (owner_) owner_->editorFocusOut(event);
    }
    bool focusNextPrevChild(bool next) override {
        return !owner_ || owner_->editorMayLeave(next) ? QPlainTextEdit::focusNextPrevChild(next)
                                                       : true;
    }
    // Pasting keeps to maxLength, counting line breaks as two characters.
    void insertFromMimeData(const QMimeData* source) override {
        const int limit = owner_ ? owner_->maxLength() : 0;
        if (limit <= 0 || !source->hasText()) return QPlainTextEdit::insertFromMimeData(source);
        QString text = source->text();
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
        const QTextCursor cursor = textCursor();
        const QString selected = cursor.selectedText().replace(QChar::ParagraphSeparator, '\n');
        int room = limit - (owner_->lengthOf(toPlainText()) - owner_->lengthOf(selected));
        qsizetype keep = 0;
        while (keep < text.size() && room >= (text[keep] == '\n' ? 2 : 1)) {
            room -= text[keep] == '\n' ? 2 : 1;
            ++keep;
        }
        insertPlainText(text.left(keep));
    }

private:
    TextBox* owner_;
};

// Drops the mouse press that came with a focus move that validation refused.
class ClickSwallower : public QObject {
public:
    explicit ClickSwallower(TextBox* box) : box_(box) {}
    void arm() {
        if (armed_) return;
        armed_ = true;
        qApp->installEventFilter(this);
        // The press arrives within the same delivery; never keep watching past it.
        QTimer::singleShot(0, this, [this] { disarm(); });
    }
    void disarm() {
        if (!armed_) return;
        armed_ = false;
        qApp->removeEventFilter(this);
    }
    ~ClickSwallower() override { disarm(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::MouseButtonPress &&
            event->type() != QEvent::MouseButtonDblClick)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (!widget || widget == box_ || box_->isAncestorOf(widget)) return false;
        disarm();
        return true;
    }

private:
    TextBox* box_;
    bool armed_ = false;
};

}  // namespace detail

namespace {

// Position in the editor's text (line breaks one character) <-> position counting CR LF as two.
int toBoxPosition(const QString& editorText, int position) {
    return position + static_cast<int>(editorText.left(position).count('\n'));
}

int toEditorPosition(const QString& editorText, int boxPosition) {
    int box = 0;
    for (qsizetype i = 0; i < editorText.size(); ++i) {
        if (box >= boxPosition) return static_cast<int>(i);
        box += editorText[i] == '\n' ? 2 : 1;
    }
    return static_cast<int>(editorText.size());
}

QString toEditorText(QString text) {
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace('\r', '\n');
}

QString toBoxText(QString editorText) {
    return editorText.replace(QChar::ParagraphSeparator, '\n')
        .replace('\n', QStringLiteral("\r\n"));
}

Qt::Alignment qtAlignment(int alignment) {
    switch (alignment) {
        case TextBox::AlignRight:
            return Qt::AlignRight | Qt::AlignVCenter;
        case TextBox::AlignCenter:
            return Qt::AlignHCenter | Qt::AlignVCenter;
        default:
            return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

}  // namespace

TextBox::TextBox(QWidget* parent, bool multiLine)
    : QWidget(parent), clickSwallower_(std::make_unique<detail::ClickSwallower>(this)) {
    QWidget* inner = nullptr;
    if (multiLine) {
        plain_ = new detail::PlainEditor(this);
        connect(plain_, &QPlainTextEdit::textChanged, this, &TextBox::onTextChanged);
        inner = plain_;
    } else {
        line_ = new detail::LineEditor(this);
        connect(line_, &QLineEdit::textChanged, this, &TextBox::onTextChanged);
        updateLineLimit();
        inner = line_;
    }
    inner->setGeometry(rect());
    setFocusProxy(inner);  // the box itself keeps Qt's NoFocus; its editor takes the focus
    setScrollBars(ScrollNone);
}

// The editor outlives this body (Qt deletes children later) and may still lose the focus then:
// from here on it is a plain editor, raising none of the box's events.
TextBox::~TextBox() {
    editor()->disconnect(this);
    if (line_) line_->detach();
    if (plain_) plain_->detach();
}

QWidget* TextBox::editor() const {
    return line_ ? static_cast<QWidget*>(line_) : static_cast<QWidget*>(plain_);
}

QSize TextBox::sizeHint() const { return editor()->sizeHint(); }

void TextBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    editor()->setGeometry(rect());
}

// Key events sent to the box itself go to the editor; those the editor leaves go on to the form.
bool TextBox::event(QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        if (event == propagatedKeyEvent_) {
            propagatedKeyEvent_ = nullptr;
            return QWidget::event(event);
        }
        // A disabled editor hands key events back to its parent, this box: forwarding again
        // would never end.
        if (forwardingKey_ || !editor()->isEnabled()) return QWidget::event(event);
        forwardingKey_ = true;
        QApplication::sendEvent(editor(), event);
        forwardingKey_ = false;
        event->accept();  // what the editor left has already gone on to the containers
        return true;
    }
    return QWidget::event(event);
}

void TextBox::noteEditorKeyEvent(QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
        propagatedKeyEvent_ = event->isAccepted() ? nullptr : event;
}

QString TextBox::text() const { return line_ ? line_->text() : toBoxText(plain_->toPlainText()); }

void TextBox::setText(const QString& text) {
    if (line_) {
        if (text == line_->text()) return;
        updateLineLimit(static_cast<int>(text.size()));
        {
            // The caret goes to the start before changed runs, so that its handler may move it.
            const QSignalBlocker quiet(line_);
            line_->setText(text);
            line_->setCursorPosition(0);
        }
        onTextChanged();
        return;
    }
    const QString editorText = toEditorText(text);
    if (editorText == plain_->toPlainText()) return;
    plain_->setPlainText(editorText);
}

int TextBox::lengthOf(const QString& editorText) const {
    return static_cast<int>(editorText.size() + (plain_ ? editorText.count('\n') : 0));
}

int TextBox::selStart() const {
    if (line_) return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    return toBoxPosition(plain_->toPlainText(), plain_->textCursor().selectionStart());
}

void TextBox::setSelStart(int start) {
    if (line_) {
        line_->setCursorPosition(qBound(0, start, static_cast<int>(line_->text().size())));
        return;
    }
    QTextCursor cursor = plain_->textCursor();
    cursor.setPosition(toEditorPosition(plain_->toPlainText(), qMax(0, start)));
    plain_->setTextCursor(cursor);
}

int TextBox::selLength() const {
    if (line_) return static_cast<int>(line_->selectedText().size());
    const QString text = plain_->toPlainText();
    const QTextCursor cursor = plain_->textCursor();
    return toBoxPosition(text, cursor.selectionEnd()) -
           toBoxPosition(text, cursor.selectionStart());
}

void TextBox::setSelLength(int length) {
    const int start = selStart();
    if (line_) {
        const int room = static_cast<int>(line_->text().size()) - start;
        const int count = qBound(0, length, room);
        if (count == 0)
            line_->setCursorPosition(start);
        else
            line_->setSelection(start, count);
        return;
    }
    const QString text = plain_->toPlainText();
    QTextCursor cursor = plain_->textCursor();
    const int from = cursor.selectionStart();
    cursor.setPosition(from);
    cursor.setPosition(toEditorPosition(text, start + qMax(0, length)), QTextCursor::KeepAnchor);
    plain_->setTextCursor(cursor);
}

QString TextBox::selText() const {
    if (line_) return line_->selectedText();
    return toBoxText(plain_->textCursor().selectedText());
}

void TextBox::setSelText(const QString& text) {
    if (line_) {
        // Code may put in more than maxLength, as with setText.
        updateLineLimit(static_cast<int>(line_->text().size() + text.size()));
        line_->insert(text);
        updateLineLimit();
        return;
    }
    QTextCursor cursor = plain_->textCursor();
    cursor.insertText(toEditorText(text));
    plain_->setTextCursor(cursor);
}

void TextBox::setMaxLength(int length) {
    maxLength_ = qMax(0, length);
    updateLineLimit();
}

// QLineEdit cuts text longer than its limit, so its limit never falls below the current text.
void TextBox::updateLineLimit(int forLength) {
    if (!line_) return;
    const int length = qMax(forLength, static_cast<int>(line_->text().size()));
    const int limit = maxLength_ > 0 ? qMax(maxLength_, length) : qMax(32767, length);
    if (limit == line_->maxLength()) return;
    // QLineEdit puts the caret at the end when its limit changes.
    const int start = line_->hasSelectedText() ? line_->selectionStart() : -1;
    const int count = static_cast<int>(line_->selectedText().size());
    const int caret = line_->cursorPosition();
    line_->setMaxLength(limit);
    if (start >= 0 && caret == start)
        line_->setSelection(start + count, -count);
    else if (start >= 0)
        line_->setSelection(start, count);
    else
        line_->setCursorPosition(caret);
}

bool TextBox::locked() const { return line_ ? line_->isReadOnly() : plain_->isReadOnly(); }

void TextBox::setLocked(bool locked) {
    if (line_)
        line_->setReadOnly(locked);
    else
        plain_->setReadOnly(locked);
}

void TextBox::setAlignment(int alignment) {
    alignment_ = alignment;
    if (line_) {
        line_->setAlignment(qtAlignment(alignment));
        return;
    }
    QTextOption option = plain_->document()->defaultTextOption();
    option.setAlignment(qtAlignment(alignment) & Qt::AlignHorizontal_Mask);
    plain_->document()->setDefaultTextOption(option);
}

void TextBox::setPasswordChar(const QString& character) {
    passwordChar_ = character.left(1);
    if (!line_) return;
    if (passwordChar_.isEmpty()) {
        line_->setEchoMode(QLineEdit::Normal);
        line_->setStyleSheet({});
        return;
    }
    line_->setEchoMode(QLineEdit::Password);
    line_->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: %1 }")
                             .arg(passwordChar_.at(0).unicode()));
}

void TextBox::setScrollBars(int scrollBars) {
    scrollBars_ = scrollBars;
    if (!plain_) return;
    const bool horizontal = scrollBars == ScrollHorizontal || scrollBars == ScrollBoth;
    const bool vertical = scrollBars == ScrollVertical || scrollBars == ScrollBoth;
    plain_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAlwaysOff);
    plain_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    // Without a horizontal bar the lines wrap, as the original multi-line box does.
    plain_->setLineWrapMode(horizontal ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
}

void TextBox::onTextChanged() {
    dataChanged_ = true;
    updateLineLimit();
    emit changed();
}

bool TextBox::editorKeyPress(QKeyEvent* event) {
    QPointer<TextBox> self(this);
    const int shift = shiftStateOf(event->modifiers());
    bool stopEditor = false;
    if (int keyCode = keyCodeOf(*event)) {
        previewKeyDown(this, keyCode, shift);
        if (keyCode) emit keyDown(keyCode, shift);
        if (!self) return true;
        stopEditor = keyCode == 0;
    }
    const int typed = keyAsciiOf(*event);
    if (!typed) return stopEditor;
    int keyAscii = typed;
    previewKeyPress(this, keyAscii);
    if (keyAscii) emit keyPress(keyAscii);
    if (!self) return true;
    return typeKey(typed, keyAscii);
}

// Puts in the character left by keyPress; false lets the editor handle the original key.
bool TextBox::typeKey(int typed, int keyAscii) {
    if (keyAscii == 0) return true;
    if (keyAscii == typed) {
        if (line_) return false;
        // A multi-line box types here, so that maxLength counts a line break as two.
        if (keyAscii >= 32 || keyAscii == 13) {
            if (!locked())
                insertTyped(keyAscii == 13 ? QStringLiteral("\n") : QString(QChar(keyAscii)));
            return true;
        }
        return false;
    }
    if (locked()) return true;
    if (keyAscii == 8) {
        if (line_) {
            line_->backspace();
        } else {
            QTextCursor cursor = plain_->textCursor();
            if (cursor.hasSelection())
                cursor.removeSelectedText();
            else
                cursor.deletePreviousChar();
            plain_->setTextCursor(cursor);
        }
        return true;
    }
    if (keyAscii == 13) {
        if (plain_) insertTyped(QStringLiteral("\n"));
        return true;
    }
    if (keyAscii < 32 || keyAscii > 0xFFFF) return true;
    insertTyped(QString(QChar(keyAscii)));
    return true;
}

void TextBox::insertTyped(const QString& text) {
    if (line_) {
        line_->insert(text);  // replaces the selection and keeps to the limit
        return;
    }
    if (maxLength_ > 0) {
        const QString selected =
            plain_->textCursor().selectedText().replace(QChar::ParagraphSeparator, '\n');
        const int after = lengthOf(plain_->toPlainText()) - lengthOf(selected) + lengthOf(text);
        if (after > maxLength_) return;
    }
    plain_->insertPlainText(text);
}

bool TextBox::editorKeyRelease(QKeyEvent* event) {
    int keyCode = keyCodeOf(*event);
    if (!keyCode) return false;
    const int shift = shiftStateOf(event->modifiers());
    previewKeyUp(this, keyCode, shift);
    if (keyCode) emit keyUp(keyCode, shift);
    return keyCode == 0;
}

void TextBox::editorFocusIn(QFocusEvent* event) {
    if (!focus_.focusIn(event->reason()) || restoringFocus_) return;
    emit gotFocus();
}

void TextBox::editorFocusOut(QFocusEvent* event) {
    const Qt::FocusReason reason = event->reason();
    if (!focus_.focusOut(reason)) return;
    // Tab and Shift+Tab were validated before the move (editorMayLeave).
    if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason &&
        !runValidate(QApplication::focusWidget())) {
        if (reason == Qt::MouseFocusReason) clickSwallower_->arm();
        restoringFocus_ = true;
        editor()->setFocus(Qt::OtherFocusReason);
        restoringFocus_ = false;
        return;
    }
    emit lostFocus();
}

bool TextBox::editorMayLeave(bool forward) {
    return runValidate(nextInTabOrder(editor(), forward));
}

bool TextBox::runValidate(QWidget* target) {
    static const QMetaMethod signal = QMetaMethod::fromSignal(&TextBox::validate);
    if (!isSignalConnected(signal)) return true;
    if (target && (!causesValidation(*target) || formOf(target) != formOf(this))) return true;
    if (target && (target == editor() || isAncestorOf(target))) return true;
    bool cancel = false;
    emit validate(cancel);
    return !cancel;
}

}  // namespace platform::ui
