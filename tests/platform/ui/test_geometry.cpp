#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "UiTestSupport.h"
#include "platform/ui/Containers.h"
#include "platform/ui/Form.h"
#include "platform/ui/Geometry.h"

using namespace platform::ui;

TEST(Geometry, FifteenTwipsPerPixelAtNinetySixDpi) {
    EXPECT_DOUBLE_EQ(twipsPerPixelX(), 15.0);
    EXPECT_DOUBLE_EQ(twipsPerPixelY(), 15.0);
    EXPECT_EQ(toPixelsX(1440), 96);
    EXPECT_EQ(toPixelsY(5007), 334);  // rounds to the nearest pixel
    EXPECT_DOUBLE_EQ(toTwipsX(67), 1005.0);
}

TEST(Geometry, ValuesSetInTwipsReadBackExactlyUntilTheWidgetMoves) {
    QWidget container;
    QWidget child(&container);
    move(child, 5000, 20000.5, 2500, 315);
    EXPECT_EQ(child.geometry(), QRect(333, 1333, 167, 21));
    EXPECT_DOUBLE_EQ(left(child), 5000);
    EXPECT_DOUBLE_EQ(top(child), 20000.5);
    EXPECT_DOUBLE_EQ(width(child), 2500);
    EXPECT_DOUBLE_EQ(height(child), 315);

    child.move(10, 1333);  // moved by other means: the pixel value speaks
    EXPECT_DOUBLE_EQ(left(child), 150);
    EXPECT_DOUBLE_EQ(top(child), 20000.5);
}

TEST(Geometry, NegativePositionsAndSizesBelowZero) {
    QWidget container;
    QWidget child(&container);
    setLeft(child, -300);
    setWidth(child, -50);
    EXPECT_DOUBLE_EQ(left(child), -300);
    EXPECT_EQ(child.x(), -20);
    EXPECT_EQ(child.width(), 0);
}

TEST(Geometry, PictureBoxPlacesItsControlsInsideItsBorderAndGivesItsInnerSize) {
    PictureBox box;
    setWidth(box, 1500);
    setHeight(box, 900);
    QWidget child(&box);
    setLeft(child, 0);
    setTop(child, 30);
    EXPECT_EQ(child.pos(), QPoint(1, 3));  // one-pixel border
    EXPECT_DOUBLE_EQ(left(child), 0);
    EXPECT_DOUBLE_EQ(scaleWidth(box), 1500 - 2 * 15);
    EXPECT_DOUBLE_EQ(scaleHeight(box), 900 - 2 * 15);

    box.setBorderStyle(0);
    EXPECT_DOUBLE_EQ(scaleWidth(box), 1500);
}

TEST(Geometry, AnMdiChildIsMovedAndSizedByItsSubwindow) {
    QMdiArea area;
    area.resize(900, 700);
    auto* form = new Form;
    QMdiSubWindow* sub = addToMdiArea(area, *form);
    form->showForm();
    move(*form, 495, 60, 11010, 4905);
    EXPECT_EQ(sub->geometry(), QRect(33, 4, 734, 327));
    EXPECT_DOUBLE_EQ(width(*form), 11010);
    EXPECT_DOUBLE_EQ(left(*form), 495);
    // The inner area is the form's own, inside the subwindow's frame and title.
    EXPECT_LT(scaleWidth(*form), 11010);
    EXPECT_DOUBLE_EQ(scaleWidth(*form), toTwipsX(form->width()));
}
