#include "platform/ui/Toolbar.h"

#include <QAction>

namespace platform::ui {

Toolbar::Toolbar(QWidget* parent) : QToolBar(parent) {
    setMovable(false);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

int Toolbar::addButton(const QString& key, const QString& caption, const QIcon& icon,
                       const QString& toolTip, int style) {
    QAction* action = style == Separator ? addSeparator() : addAction(icon, caption);
    if (style != Separator) {
        action->setToolTip(toolTip.isEmpty() ? caption : toolTip);
        action->setCheckable(style == Check);
    }
    buttons_.append({key, action});
    const int index = static_cast<int>(buttons_.size());
    connect(action, &QAction::triggered, this, [this, index] { emit buttonClicked(index); });
    return index;
}

int Toolbar::indexOf(const QString& key) const {
    for (qsizetype i = 0; i < buttons_.size(); ++i)
        if (!key.isEmpty() && buttons_[i].key.compare(key, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i + 1);
    return 0;
}

QAction* Toolbar::buttonAction(int index) const {
    return index >= 1 && index <= buttons_.size() ? buttons_[index - 1].action : nullptr;
}

QString Toolbar::buttonKey(int index) const {
    return buttonAction(index) ? buttons_[index - 1].key : QString();
}

bool Toolbar::buttonEnabled(int index) const {
    QAction* action = buttonAction(index);
    return action && action->isEnabled();
}

void Toolbar::setButtonEnabled(int index, bool enabled) {
    if (QAction* action = buttonAction(index)) action->setEnabled(enabled);
}

bool Toolbar::buttonVisible(int index) const {
    QAction* action = buttonAction(index);
    return action && action->isVisible();
}

void Toolbar::setButtonVisible(int index, bool visible) {
    if (QAction* action = buttonAction(index)) action->setVisible(visible);
}

QString Toolbar::buttonCaption(int index) const {
    QAction* action = buttonAction(index);
    return action ? action->text() : QString();
}

void Toolbar::setButtonCaption(int index, const QString& caption) {
    if (QAction* action = buttonAction(index)) action->setText(caption);
}

void Toolbar::setButtonToolTip(int index, const QString& toolTip) {
    if (QAction* action = buttonAction(index)) action->setToolTip(toolTip);
}

bool Toolbar::buttonValue(int index) const {
    QAction* action = buttonAction(index);
    return action && action->isChecked();
}

void Toolbar::setButtonValue(int index, bool pressed) {
    if (QAction* action = buttonAction(index)) action->setChecked(pressed);
}

}  // namespace platform::ui
