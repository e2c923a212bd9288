#include "platform/ui/ComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScopedValueRollback>

#include "platform/ui/KeyEvents.h"

namespace platform::ui {

ComboBox::ComboBox(QWidget* parent, int style) : QComboBox(parent) {
    setInsertPolicy(QComboBox::NoInsert);
    setComboStyle(style);
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (!quiet_) emit clicked();
    });
}

void ComboBox::setComboStyle(int style) {
    setEditable(style != DropDownList);
    setUpEditor();
}

void ComboBox::setUpEditor() {
    QLineEdit* edit = lineEdit();
    if (!edit) return;
    setCompleter(nullptr);
    // Qt would select an item whose text the user typed when the edit loses the focus.
    QObject::disconnect(edit, SIGNAL(editingFinished()), this, nullptr);
    edit->setReadOnly(locked_);
    connect(edit, &QLineEdit::textEdited, this, [this] { emit changed(); });
}

void ComboBox::addItem(const QString& text, int index) {
    QScopedValueRollback quiet(quiet_, true);
    const int before = currentIndex();
    const QString editText = isEditable() ? currentText() : QString();
    insertItem(index < 0 || index > count() ? count() : index, text);
    // Qt selects the first item put into an empty list; the original list stays unselected.
    if (before == -1 && currentIndex() != -1) {
        setCurrentIndex(-1);
        if (isEditable()) lineEdit()->setText(editText);
    }
}

void ComboBox::removeItem(int index) {
    if (index < 0 || index >= count()) return;
    QScopedValueRollback quiet(quiet_, true);
    const bool wasSelected = index == currentIndex();
    const QString editText = isEditable() ? currentText() : QString();
    QComboBox::removeItem(index);
    if (wasSelected) {
        setCurrentIndex(-1);
        if (isEditable()) lineEdit()->setText(editText);
    }
}

void ComboBox::clear() {
    QScopedValueRollback quiet(quiet_, true);
    QComboBox::clear();
    if (isEditable()) lineEdit()->clear();
}

void ComboBox::setList(int index, const QString& text) {
    if (index < 0 || index >= count()) return;
    QScopedValueRollback quiet(quiet_, true);
    setItemText(index, text);
}

int ComboBox::itemData(int index) const { return QComboBox::itemData(index).toInt(); }

void ComboBox::setItemData(int index, int data) { QComboBox::setItemData(index, data); }

void ComboBox::setListIndex(int index) {
    if (index < -1 || index >= count()) return;
    setCurrentIndex(index);
}

void ComboBox::setText(const QString& text) {
    if (!isEditable()) {
        if (const int index = findStringExact(text); index >= 0) setListIndex(index);
        return;
    }
    if (lineEdit()->text() == text) return;
    lineEdit()->setText(text);
    emit changed();
}

int ComboBox::find(const QString& text, int startAfter, bool exact) const {
    const int n = count();
    if (n == 0) return -1;
    const int start = startAfter < -1 || startAfter >= n ? -1 : startAfter;
    for (int step = 1; step <= n; ++step) {
        const int i = (start + step) % n;
        const QString item = itemText(i);
        const bool match = exact ? item.compare(text, Qt::CaseInsensitive) == 0
                                 : item.startsWith(text, Qt::CaseInsensitive);
        if (match) return i;
    }
    return -1;
}

int ComboBox::findString(const QString& prefix, int startAfter) const {
    return find(prefix, startAfter, false);
}

int ComboBox::findStringExact(const QString& text, int startAfter) const {
    return find(text, startAfter, true);
}

int ComboBox::selStart() const {
    const QLineEdit* edit = lineEdit();
    if (!edit) return 0;
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void ComboBox::setSelStart(int start) {
    if (QLineEdit* edit = lineEdit())
        edit->setCursorPosition(qBound(0, start, static_cast<int>(edit->text().size())));
}

int ComboBox::selLength() const {
    return lineEdit() ? static_cast<int>(lineEdit()->selectedText().size()) : 0;
}

void ComboBox::setSelLength(int length) {
    QLineEdit* edit = lineEdit();
    if (!edit) return;
    const int start = selStart();
    const int count = qBound(0, length, static_cast<int>(edit->text().size()) - start);
    if (count == 0)
        edit->setCursorPosition(start);
    else
        edit->setSelection(start, count);
}

QString ComboBox::selText() const { return lineEdit() ? lineEdit()->selectedText() : QString(); }

void ComboBox::setLocked(bool locked) {
    locked_ = locked;
    if (QLineEdit* edit = lineEdit()) edit->setReadOnly(locked);
}

bool ComboBox::droppedDown() const { return view() && view()->isVisible(); }

void ComboBox::showPopup() {
    if (!locked_) QComboBox::showPopup();
}

bool ComboBox::roomFor(int characters) const {
    if (textLimit_ <= 0 || !lineEdit()) return true;
    return currentText().size() - selLength() + characters <= textLimit_;
}

void ComboBox::paste() {
    QString text = QApplication::clipboard()->text();
    text.replace(QLatin1Char('\n'), QLatin1Char(' ')).remove(QLatin1Char('\r'));
    if (textLimit_ > 0)
        text = text.left(qMax<qsizetype>(0, textLimit_ - (currentText().size() - selLength())));
    if (!text.isEmpty()) lineEdit()->insert(text);
}

void ComboBox::keyPressEvent(QKeyEvent* event) {
    QPointer<ComboBox> self(this);
    const int shift = shiftStateOf(event->modifiers());
    bool stop = locked_;
    if (int keyCode = keyCodeOf(*event)) {
        previewKeyDown(this, keyCode, shift);
        if (keyCode) emit keyDown(keyCode, shift);
        if (!self) return;
        if (keyCode == 0) stop = true;
    }
    const int typed = keyAsciiOf(*event);
    if (typed) {
        int keyAscii = typed;
        previewKeyPress(this, keyAscii);
        if (keyAscii) emit keyPress(keyAscii);
        if (!self) return;
        if (!locked_ && typeKey(event, typed, keyAscii)) return event->accept();
        if (keyAscii == 0) stop = true;
    }
    if (stop) return event->accept();
    QComboBox::keyPressEvent(event);
}

// Types the character left by keyPress; false lets Qt handle the original key.
bool ComboBox::typeKey(QKeyEvent* event, int typed, int keyAscii) {
    if (keyAscii == 0) return true;
    QLineEdit* edit = lineEdit();
    if (keyAscii == 22 && edit) {  // Ctrl+V, kept to the text limit
        paste();
        return true;
    }
    const bool printable = keyAscii >= 32 && keyAscii <= 0xFFFF;
    if (printable && edit && !roomFor(1)) return true;
    if (keyAscii == typed) return false;
    if (printable && edit) {
        edit->insert(QString(QChar(keyAscii)));
        return true;
    }
    // A drop-down list searches its items with the new character; Backspace edits the text.
    const Qt::Key key = keyAscii == 8 ? Qt::Key_Backspace : Qt::Key_unknown;
    const QString text = printable ? QString(QChar(keyAscii)) : QString();
    if (key == Qt::Key_unknown && text.isEmpty()) return true;
    QKeyEvent replaced(QEvent::KeyPress, key, event->modifiers() & ~Qt::ControlModifier, text);
    QComboBox::keyPressEvent(&replaced);
    return true;
}

void ComboBox::keyReleaseEvent(QKeyEvent* event) {
    int keyCode = keyCodeOf(*event);
    if (keyCode) {
        const int shift = shiftStateOf(event->modifiers());
        previewKeyUp(this, keyCode, shift);
        if (keyCode) emit keyUp(keyCode, shift);
        if (keyCode == 0) return event->accept();
    }
    QComboBox::keyReleaseEvent(event);
}

void ComboBox::focusInEvent(QFocusEvent* event) {
    QComboBox::focusInEvent(event);
    if (focus_.focusIn(event->reason())) emit gotFocus();
}

void ComboBox::focusOutEvent(QFocusEvent* event) {
    QComboBox::focusOutEvent(event);
    if (focus_.focusOut(event->reason())) emit lostFocus();
}

void ComboBox::wheelEvent(QWheelEvent* event) {
    if (locked_) return event->ignore();
    QComboBox::wheelEvent(event);
}

}  // namespace platform::ui
