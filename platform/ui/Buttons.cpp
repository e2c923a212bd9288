#include "platform/ui/Buttons.h"

#include <QKeyEvent>

#include "platform/ui/KeyEvents.h"

namespace platform::ui {

CommandButton::CommandButton(QWidget* parent) : QPushButton(parent) { setAutoDefault(false); }

CommandButton::CommandButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent) {
    setAutoDefault(false);
}

void CommandButton::setPicture(const QPixmap& picture) {
    picture_ = picture;
    setIcon(QIcon(picture));
    if (!picture.isNull()) setIconSize(picture.size());
}

void CommandButton::setValue(bool pressed) {
    if (pressed) emit clicked(false);
}

void CommandButton::keyPressEvent(QKeyEvent* event) {
    if (previewKeyEvent(this, *event)) return event->accept();
    // Enter presses the focused button, as on the original platform (Qt does so only in dialogs).
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void CommandButton::keyReleaseEvent(QKeyEvent* event) {
    if (previewKeyEvent(this, *event)) return event->accept();
    QPushButton::keyReleaseEvent(event);
}

CheckBox::CheckBox(QWidget* parent) : QCheckBox(parent) {}

CheckBox::CheckBox(const QString& caption, QWidget* parent) : QCheckBox(caption, parent) {}

int CheckBox::value() const {
    switch (checkState()) {
        case Qt::Checked:
            return Checked;
        case Qt::PartiallyChecked:
            return Grayed;
        default:
            return Unchecked;
    }
}

void CheckBox::setValue(int value) {
    if (value == this->value() || value < Unchecked || value > Grayed) return;
    setCheckState(value == Checked  ? Qt::Checked
                  : value == Grayed ? Qt::PartiallyChecked
                                    : Qt::Unchecked);
    emit clicked(value == Checked);
}

// A click toggles between checked and unchecked only; greyed comes from code.
void CheckBox::nextCheckState() {
    setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
}

void CheckBox::keyPressEvent(QKeyEvent* event) {
    if (previewKeyEvent(this, *event)) return event->accept();
    QCheckBox::keyPressEvent(event);
}

void CheckBox::keyReleaseEvent(QKeyEvent* event) {
    if (previewKeyEvent(this, *event)) return event->accept();
    QCheckBox::keyReleaseEvent(event);
}

OptionButton::OptionButton(QWidget* parent) : QRadioButton(parent) {}

OptionButton::OptionButton(const QString& caption, QWidget* parent)
    : QRadioButton(caption, parent) {}

void OptionButton::setValue(bool selected) {
    if (selected == isChecked()) return;
    if (selected) {
        setChecked(true);
        emit clicked(true);
        return;
    }
    // An exclusive button cannot be unchecked directly.
    setAutoExclusive(false);
    setChecked(false);
    setAutoExclusive(true);
}

void OptionButton::keyPressEvent(QKeyEvent* event) {
    if (previewKeyEvent(this, *event)) return event->accept();
    QRadioButton::keyPressEvent(event);
}

void OptionButton::keyReleaseEvent(QKeyEvent* event) {
    if (previewKeyEvent(this, *event)) return event->accept();
    QRadioButton::keyReleaseEvent(event);
}

}  // namespace platform::ui
