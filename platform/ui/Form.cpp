#include "platform/ui/Form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/ui/Dialogs.h"
#include "platform/ui/Help.h"
#include "platform/ui/KeyEvents.h"

namespace platform::ui {

Form::Form(QWidget* parent) : QWidget(parent) { installHelpKey(); }

int Form::helpContextID() const { return helpContext(*this); }

void Form::setHelpContextID(int context) { setHelpContext(*this, context); }

void Form::load() {
    if (loaded_) return;
    loaded_ = true;
    emit loaded();
}

QMdiSubWindow* Form::subWindow() const {
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    return sub && sub->widget() == this ? sub : nullptr;
}

namespace {

// The keyboard goes to the form that has just been opened or activated, so that its shortcuts
// work at once: to the control that last had the focus in it, else its first control in the
// Tab order, else the form itself. A focus already inside the form stays where it is.
void takeFocus(Form& form) {
    const QWidget* atual = QApplication::focusWidget();
    if (atual && (atual == &form || form.isAncestorOf(atual))) return;
    QWidget* alvo = form.focusWidget();
    if (!alvo || !alvo->isVisibleTo(&form) || !alvo->isEnabled()) {
        alvo = nullptr;
        for (QWidget* w = form.nextInFocusChain(); w && w != &form; w = w->nextInFocusChain()) {
            if (form.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
                w->isVisibleTo(&form)) {
                alvo = w;
                break;
            }
        }
    }
    if (!alvo) alvo = &form;
    alvo->setFocus(Qt::ActiveWindowFocusReason);
}

}  // namespace

void Form::showForm() {
    load();
    QWidget::setVisible(true);
    if (QMdiSubWindow* sub = subWindow()) {
        sub->show();
        if (QMdiArea* area = sub->mdiArea()) area->setActiveSubWindow(sub);
        takeFocus(*this);
        return;
    }
    raise();
    activateWindow();
    takeFocus(*this);
}

void Form::hideForm() {
    if (QMdiSubWindow* sub = subWindow())
        sub->hide();
    else
        QWidget::hide();
}

int Form::showModal() {
    if (subWindow()) return -1;
    load();
    return runModal(*this, caption());
}

int Form::formState() const {
    const QWidget* target = subWindow() ? static_cast<const QWidget*>(subWindow()) : this;
    const Qt::WindowStates state = target->windowState();
    if (state & Qt::WindowMinimized) return Minimized;
    if (state & Qt::WindowMaximized) return Maximized;
    return Normal;
}

void Form::setFormState(int state) {
    QWidget* target = subWindow() ? static_cast<QWidget*>(subWindow()) : this;
    // Restoring a window that is already normal would put back a stale restore size.
    if (state == formState()) return;
    switch (state) {
        case Minimized:
            target->setWindowState(Qt::WindowMinimized);
            break;
        case Maximized:
            target->setWindowState(Qt::WindowMaximized);
            break;
        default:
            target->setWindowState(Qt::WindowNoState);
            break;
    }
}

bool Form::raiseUnload(int mode) {
    bool cancel = false;
    emit queryUnload(cancel, mode);
    if (cancel) return false;
    emit unloading(cancel);
    return !cancel;
}

void Form::finishUnload() {
    loaded_ = false;
    if (!deleteOnUnload_) return;
    if (QMdiSubWindow* sub = subWindow())
        sub->deleteLater();  // takes the form with it
    else
        deleteLater();
}

bool Form::unload(int mode) {
    if (!raiseUnload(mode)) return false;
    hideForm();
    finishUnload();
    return true;
}

void Form::closeEvent(QCloseEvent* event) {
    if (!raiseUnload(FormControlMenu)) {
        event->ignore();
        return;
    }
    event->accept();
    finishUnload();
}

void Form::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    emit resized();
}

bool Form::event(QEvent* event) {
    if (isWindow()) {
        if (event->type() == QEvent::WindowActivate) setActive(true);
        if (event->type() == QEvent::WindowDeactivate) setActive(false);
    }
    return QWidget::event(event);
}

void Form::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    if (active)
        emit activated();
    else
        emit deactivated();
}

// The form's own key events, when no control of it has the focus.
void Form::keyPressEvent(QKeyEvent* event) {
    if (QApplication::focusWidget() != this) return QWidget::keyPressEvent(event);
    const int shift = shiftStateOf(event->modifiers());
    if (int keyCode = keyCodeOf(*event)) emit keyDown(keyCode, shift);
    if (int keyAscii = keyAsciiOf(*event)) emit keyPress(keyAscii);
}

void Form::keyReleaseEvent(QKeyEvent* event) {
    if (QApplication::focusWidget() != this) return QWidget::keyReleaseEvent(event);
    if (int keyCode = keyCodeOf(*event)) emit keyUp(keyCode, shiftStateOf(event->modifiers()));
}

Form* formOf(const QWidget* widget) {
    for (auto* w = const_cast<QWidget*>(widget); w; w = w->parentWidget())
        if (auto* form = qobject_cast<Form*>(w)) return form;
    return nullptr;
}

QMdiSubWindow* addToMdiArea(QMdiArea& area, Form& form) {
    if (QMdiSubWindow* existing = form.subWindow()) return existing;
    auto* sub = new QMdiSubWindow;
    sub->setAttribute(Qt::WA_DeleteOnClose, false);
    sub->setWidget(&form);
    area.addSubWindow(sub);
    QObject::connect(&area, &QMdiArea::subWindowActivated, &form,
                     [&form, sub](QMdiSubWindow* active) {
                         form.setActive(active == sub);
                         if (active == sub && form.isVisible()) takeFocus(form);
                     });
    return sub;
}

QMdiSubWindow* findSubWindow(const QMdiArea& area, const Form& form) {
    for (QMdiSubWindow* sub : area.subWindowList())
        if (sub->widget() == &form) return sub;
    return nullptr;
}

}  // namespace platform::ui
