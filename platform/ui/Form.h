#pragma once

#include <QWidget>

class QMdiArea;
class QMdiSubWindow;

namespace platform::ui {

// A form: a window of the program, shown on its own (top-level or modal) or as a child window of
// an MDI area (addToMdiArea). Its place and size in twips are read and set with the free
// functions of Geometry.h (left, top, width, height, scaleWidth, scaleHeight), which move the
// subwindow of an MDI child.
//
// Events (direct connections only, see KeyEvents.h): loaded (first showForm() or load()),
// activated/deactivated, resized, queryUnload(cancel, mode) and unloading(cancel) when the form
// is closed or unload() is called (either may cancel), and with keyPreview on, keyDown,
// keyPress and keyUp of every kit control on the form before the control sees them.
class Form : public QWidget {
    Q_OBJECT
public:
    enum UnloadMode : int {
        FormControlMenu = 0,  // the user closed the window
        FormCode = 1,         // unload() from code
        AppWindows = 2,
        AppTaskManager = 3,
        FormMdiForm = 4,  // the MDI frame is closing
        FormOwner = 5,
    };
    enum WindowState : int { Normal = 0, Minimized = 1, Maximized = 2 };

    explicit Form(QWidget* parent = nullptr);

    QString caption() const { return windowTitle(); }
    void setCaption(const QString& caption) { setWindowTitle(caption); }

    bool isLoaded() const { return loaded_; }
    // Raises loaded once, until the form is unloaded.
    void load();
    // Shows (and activates) the form, or its MDI subwindow, and gives it the keyboard focus
    // (also when its subwindow is activated later).
    void showForm();
    void hideForm();
    // Shows the form modally through the dialog seam and returns when it is hidden or unloaded.
    // An MDI child cannot be modal: returns -1 without showing it.
    int showModal();

    int formState() const;
    void setFormState(int state);

    // The help topic F1 opens while the form (or a control of it without its own) has the focus.
    int helpContextID() const;
    void setHelpContextID(int context);

    bool keyPreview() const { return keyPreview_; }
    void setKeyPreview(bool on) { keyPreview_ = on; }

    // Raises queryUnload and unloading; unless cancelled, hides the form, marks it unloaded and,
    // when deleteOnUnload is set, deletes it (with its subwindow) later. True when unloaded.
    bool unload(int mode = FormCode);
    bool deleteOnUnload() const { return deleteOnUnload_; }
    void setDeleteOnUnload(bool on) { deleteOnUnload_ = on; }

    // The MDI subwindow holding the form, nullptr when it is not an MDI child.
    QMdiSubWindow* subWindow() const;

signals:
    void loaded();
    void activated();
    void deactivated();
    void resized();
    void queryUnload(bool& cancel, int unloadMode);
    void unloading(bool& cancel);
    void keyDown(int& keyCode, int shift);
    void keyPress(int& keyAscii);
    void keyUp(int& keyCode, int shift);

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    friend QMdiSubWindow* addToMdiArea(QMdiArea& area, Form& form);
    bool raiseUnload(int mode);
    void finishUnload();
    void setActive(bool active);

    bool loaded_ = false;
    bool keyPreview_ = false;
    bool deleteOnUnload_ = false;
    bool active_ = false;
};

// The form that holds a widget (the widget itself when it is a form), or nullptr.
Form* formOf(const QWidget* widget);

// Puts a form into an MDI area as a child window. The subwindow is not deleted when closed; it
// goes with the form when the form is deleted on unload.
QMdiSubWindow* addToMdiArea(QMdiArea& area, Form& form);
QMdiSubWindow* findSubWindow(const QMdiArea& area, const Form& form);

}  // namespace platform::ui
