#pragma once

#include <QIcon>
#include <QList>
#include <QToolBar>

class QAction;

namespace platform::ui {

// A toolbar of buttons numbered from 1 in the order they were added, each with an optional key
// (found without regard to letter case). buttonClicked carries the button's index.
class Toolbar : public QToolBar {
    Q_OBJECT
public:
    enum ButtonStyle : int { Default = 0, Check = 1, Separator = 3 };

    explicit Toolbar(QWidget* parent = nullptr);

    // Returns the new button's index.
    int addButton(const QString& key, const QString& caption, const QIcon& icon = {},
                  const QString& toolTip = {}, int style = Default);
    int buttonCount() const { return static_cast<int>(buttons_.size()); }
    int indexOf(const QString& key) const;  // 0 when no button has the key
    QString buttonKey(int index) const;

    bool buttonEnabled(int index) const;
    void setButtonEnabled(int index, bool enabled);
    bool buttonVisible(int index) const;
    void setButtonVisible(int index, bool visible);
    QString buttonCaption(int index) const;
    void setButtonCaption(int index, const QString& caption);
    void setButtonToolTip(int index, const QString& toolTip);
    bool buttonValue(int index) const;  // pressed state of a Check button
    void setButtonValue(int index, bool pressed);

    // The Qt action behind a button (for tests and menus that share it); nullptr for a bad index.
    QAction* buttonAction(int index) const;

signals:
    void buttonClicked(int index);

private:
    struct Button {
        QString key;
        QAction* action;
    };
    QList<Button> buttons_;
};

}  // namespace platform::ui
