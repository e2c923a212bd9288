#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QSignalSpy>

#include "UiTestSupport.h"
#include "platform/ui/Form.h"
#include "platform/ui/Geometry.h"

using namespace platform::ui;

TEST(Form, LoadedOnceUntilUnloaded) {
    Form form;
    QSignalSpy loaded(&form, &Form::loaded);
    form.showForm();
    form.hideForm();
    form.showForm();
    EXPECT_EQ(loaded.count(), 1);
    EXPECT_TRUE(form.unload());
    EXPECT_FALSE(form.isLoaded());
    EXPECT_FALSE(form.isVisible());
    form.load();
    EXPECT_EQ(loaded.count(), 2);
}

TEST(Form, QueryUnloadAndUnloadMayCancelAClose) {
    Form form;
    form.setCaption("Cadastro de Bancos");
    QList<int> modes;
    bool refuseQuery = true;
    bool refuseUnload = false;
    QObject::connect(&form, &Form::queryUnload, [&](bool& cancel, int mode) {
        modes << mode;
        cancel = refuseQuery;
    });
    QObject::connect(&form, &Form::unloading, [&](bool& cancel) { cancel = refuseUnload; });
    form.showForm();
    EXPECT_FALSE(form.close());  // the user's close, refused
    EXPECT_TRUE(form.isVisible());
    refuseQuery = false;
    refuseUnload = true;
    EXPECT_FALSE(form.unload(Form::FormMdiForm));
    EXPECT_TRUE(form.isLoaded());
    refuseUnload = false;
    EXPECT_TRUE(form.close());
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(modes, (QList<int>{Form::FormControlMenu, Form::FormMdiForm, Form::FormControlMenu}));
}

TEST(Form, AnMdiChildIsShownMovedAndClosedThroughItsSubwindow) {
    QMdiArea area;
    area.resize(1000, 700);
    ASSERT_TRUE(uitest::showActive(area));
    auto* first = new Form;
    auto* second = new Form;
    first->setCaption("Primeiro");
    QMdiSubWindow* sub = addToMdiArea(area, *first);
    addToMdiArea(area, *second);
    EXPECT_EQ(findSubWindow(area, *first), sub);
    EXPECT_EQ(first->subWindow(), sub);
    EXPECT_EQ(sub->windowTitle(), "Primeiro");

    QSignalSpy firstActivated(first, &Form::activated);
    QSignalSpy firstDeactivated(first, &Form::deactivated);
    first->showForm();
    second->showForm();
    EXPECT_EQ(firstActivated.count(), 1);
    EXPECT_EQ(firstDeactivated.count(), 1);
    EXPECT_EQ(area.activeSubWindow(), second->subWindow());

    first->setFormState(Form::Maximized);
    EXPECT_EQ(first->formState(), Form::Maximized);
    EXPECT_TRUE(sub->isMaximized());
    first->setFormState(Form::Normal);
    setWidth(*first, 6000);
    EXPECT_EQ(sub->width(), 400);

    // Closing the subwindow closes the form, which may refuse, and hides it.
    bool refuse = true;
    QObject::connect(first, &Form::queryUnload, [&](bool& cancel, int) { cancel = refuse; });
    EXPECT_FALSE(sub->close());
    EXPECT_TRUE(sub->isVisible());
    refuse = false;
    EXPECT_TRUE(sub->close());
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(findSubWindow(area, *first), sub);  // kept, to show the form again
    first->showForm();
    EXPECT_TRUE(first->isVisible());
}

TEST(Form, DeleteOnUnloadTakesTheFormAndItsSubwindow) {
    QMdiArea area;
    QPointer<Form> form = new Form;
    QPointer<QMdiSubWindow> sub = addToMdiArea(area, *form);
    form->setDeleteOnUnload(true);
    form->showForm();
    EXPECT_TRUE(form->unload());
    uitest::flushDeferredDeletes();
    EXPECT_TRUE(form.isNull());
    EXPECT_TRUE(sub.isNull());
    EXPECT_TRUE(area.subWindowList().isEmpty());
}

TEST(Form, ResizedFollowsTheSizeAndTwipsGeometryIsTheOuterWindow) {
    Form form;
    QSignalSpy resized(&form, &Form::resized);
    setWidth(form, 11010);
    setHeight(form, 5845);
    EXPECT_GE(resized.count(), 1);
    EXPECT_DOUBLE_EQ(width(form), 11010);
    EXPECT_DOUBLE_EQ(height(form), 5845);
    EXPECT_DOUBLE_EQ(scaleWidth(form), toTwipsX(form.width()));
}

// Setting the state a child window already has leaves its size alone.
TEST(FormState, NormalOnANormalMdiChildKeepsItsSize) {
    QMdiArea area;
    area.resize(800, 600);
    auto* form = new platform::ui::Form;
    platform::ui::addToMdiArea(area, *form);
    area.show();
    form->showForm();
    form->subWindow()->resize(400, 300);
    const QSize before = form->subWindow()->size();
    form->setFormState(platform::ui::Form::Normal);
    EXPECT_EQ(form->subWindow()->size(), before);
}
