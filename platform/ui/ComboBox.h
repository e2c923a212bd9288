#pragma once

#include <QComboBox>

#include "platform/ui/Control.h"

namespace platform::ui {

// A combo box in the original platform's two styles: a drop-down combo (an edit box with a list)
// or a drop-down list (no typing). Each list item may carry a 32-bit integer (itemData).
//
// Events (direct connections only, see KeyEvents.h):
// - clicked when the selected item changes, by the user or by setListIndex (not when items are
//   added, removed or cleared);
// - changed when the edit text is typed into or set by setText (not when an item is selected);
// - keyDown, keyPress (may change or cancel the character), keyUp, gotFocus, lostFocus.
// The list is never completed or extended by Qt on its own: what the user types stays as typed.
class ComboBox : public QComboBox {
    Q_OBJECT
public:
    enum Style : int { DropDownCombo = 0, DropDownList = 2 };

    explicit ComboBox(QWidget* parent = nullptr, int style = DropDownCombo);

    int comboStyle() const { return isEditable() ? DropDownCombo : DropDownList; }
    void setComboStyle(int style);

    // Adds at the end, or before `index`.
    void addItem(const QString& text, int index = -1);
    void removeItem(int index);
    void clear();  // the list and the edit text
    int listCount() const { return count(); }
    QString list(int index) const { return itemText(index); }
    void setList(int index, const QString& text);
    int itemData(int index) const;
    void setItemData(int index, int data);

    int listIndex() const { return currentIndex(); }  // -1 = none
    void setListIndex(int index);

    // The edit text (drop-down combo) or the selected item's text (drop-down list). Setting the
    // text of a drop-down list selects the item of that text, and changes nothing when there is
    // none.
    QString text() const { return currentText(); }
    void setText(const QString& text);

    // Case-insensitive search of an item that begins with `prefix` (findString) or equals `text`
    // (findStringExact), starting after `startAfter` and wrapping round to the start; -1 searches
    // the whole list from the start. -1 when none is found.
    int findString(const QString& prefix, int startAfter = -1) const;
    int findStringExact(const QString& text, int startAfter = -1) const;

    // Most characters the user may type into the edit box; 0 = no limit. Text set by code or
    // shown for a selected item is never cut.
    int textLimit() const { return textLimit_; }
    void setTextLimit(int limit) { textLimit_ = qMax(0, limit); }

    // Selection in the edit box (a drop-down combo).
    int selStart() const;
    void setSelStart(int start);
    int selLength() const;
    void setSelLength(int length);
    QString selText() const;

    bool locked() const { return locked_; }  // shows, takes the focus, but does not change
    void setLocked(bool locked);

    void showDropDown() { showPopup(); }
    void hideDropDown() { hidePopup(); }
    bool droppedDown() const;

    void showPopup() override;

signals:
    void clicked();
    void changed();
    void gotFocus();
    void lostFocus();
    void keyDown(int& keyCode, int shift);
    void keyPress(int& keyAscii);
    void keyUp(int& keyCode, int shift);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void setUpEditor();
    bool typeKey(QKeyEvent* event, int typed, int keyAscii);
    bool roomFor(int characters) const;
    void paste();
    int find(const QString& text, int startAfter, bool exact) const;

    int textLimit_ = 0;
    bool locked_ = false;
    bool quiet_ = false;  // item changes made here raise no clicked
    FocusTracker focus_;
};

}  // namespace platform::ui
