#pragma once

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>

namespace platform::ui {

// The buttons raise QAbstractButton::clicked as the original Click event: on a press by the
// user and on a change of their value by code (connect with a handler that takes no arguments
// or the bool). The form sees their keys first when it previews keys.

// A command button. setValue(true) presses it from code: clicked is raised even when the button
// is disabled, as the original platform does; the forms check the state first where they must.
class CommandButton : public QPushButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);
    explicit CommandButton(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    QPixmap picture() const { return picture_; }
    void setPicture(const QPixmap& picture);

    bool value() const { return false; }
    void setValue(bool pressed);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    QPixmap picture_;
};

// A check box: value 0 unchecked, 1 checked, 2 greyed (set by code only; a click on a greyed box
// checks it). Setting a different value raises clicked.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    enum Value : int { Unchecked = 0, Checked = 1, Grayed = 2 };

    explicit CheckBox(QWidget* parent = nullptr);
    explicit CheckBox(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    int value() const;
    void setValue(int value);

protected:
    void nextCheckState() override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

// An option button: the buttons of one container exclude each other. Selecting one by code
// raises its clicked; setValue(false) clears it.
class OptionButton : public QRadioButton {
    Q_OBJECT
public:
    explicit OptionButton(QWidget* parent = nullptr);
    explicit OptionButton(const QString& caption, QWidget* parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString& caption) { setText(caption); }
    bool value() const { return isChecked(); }
    void setValue(bool selected);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
};

}  // namespace platform::ui
