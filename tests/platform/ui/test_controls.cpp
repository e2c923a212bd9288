#include <gtest/gtest.h>

#include <QAction>
#include <QSignalSpy>
#include <QStyle>
#include <QToolButton>

#include "UiTestSupport.h"
#include "platform/ui/Kit.h"

using namespace platform::ui;

TEST(CommandButton, ValueTrueClicksEvenWhenDisabled) {
    CommandButton button("&Sair");
    QSignalSpy clicked(&button, &QPushButton::clicked);
    button.setEnabled(false);
    button.setValue(true);
    button.setValue(false);
    EXPECT_EQ(clicked.count(), 1);
    QTest::mouseClick(&button, Qt::LeftButton);  // the user cannot
    EXPECT_EQ(clicked.count(), 1);
    button.setEnabled(true);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 2);
    EXPECT_FALSE(button.value());
}

TEST(CheckBox, ValueChangesRaiseClickedAndAClickLeavesGrey) {
    CheckBox box("Ativo");
    QList<int> values;
    QObject::connect(&box, &QCheckBox::clicked, [&] { values << box.value(); });
    box.setValue(CheckBox::Grayed);
    box.setValue(CheckBox::Grayed);  // no change, no event
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
    QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(5, box.height() / 2));
    box.setValue(CheckBox::Checked);
    EXPECT_EQ(values, (QList<int>{2, 1, 0, 1}));
    box.setValue(7);  // not a value
    EXPECT_EQ(box.value(), CheckBox::Checked);
}

TEST(OptionButton, ButtonsOfAContainerExcludeEachOther) {
    Frame frame("Tipo");
    auto* pay = new OptionButton("Pagamento", &frame);
    auto* collect = new OptionButton("Cobrança", &frame);
    QSignalSpy payClicked(pay, &QRadioButton::clicked);
    pay->setValue(true);
    EXPECT_EQ(payClicked.count(), 1);
    collect->setValue(true);
    EXPECT_FALSE(pay->value());
    collect->setValue(false);  // code may clear the selected one
    EXPECT_FALSE(collect->value());
    EXPECT_FALSE(pay->value());
}

// A bar placed by code keeps the desktop's thickness; only its length is the form's to set.
TEST(ScrollBar, NewBarsHaveTheDesktopsThickness) {
    VScrollBar v;
    HScrollBar h;
    const int espessura = v.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &v);
    EXPECT_EQ(v.width(), espessura);
    EXPECT_EQ(h.height(), espessura);
}

TEST(ScrollBar, ChangeRunsInsideTheAssignmentAndScrollWhileDragging) {
    VScrollBar bar;
    bar.setMin(0);
    bar.setMax(32767);
    bar.setSmallChange(1);
    bar.setLargeChange(10);
    EXPECT_EQ(bar.max(), 32767);
    int seenInside = -1;
    QObject::connect(&bar, &ScrollBar::changed, [&] { seenInside = bar.value(); });
    QSignalSpy changed(&bar, &ScrollBar::changed);
    QSignalSpy scrolled(&bar, &ScrollBar::scrolled);
    bar.setValue(715);
    EXPECT_EQ(seenInside, 715);
    bar.setValue(715);    // the same value: nothing
    bar.setValue(40000);  // held at the maximum
    EXPECT_EQ(bar.value(), 32767);
    EXPECT_EQ(changed.count(), 2);

    bar.setSliderDown(true);  // the thumb is dragged
    bar.setSliderPosition(100);
    bar.setSliderPosition(200);
    bar.setSliderDown(false);
    EXPECT_EQ(scrolled.count(), 2);
    EXPECT_EQ(changed.count(), 3);  // once, when let go
}

TEST(ProgressBar, ValuesOutsideTheRangeAreHeldAtItsEnds) {
    ProgressBar bar;
    bar.setMin(0);
    bar.setMax(10);
    bar.setValue(4);
    EXPECT_EQ(bar.value(), 4);
    bar.setValue(12);
    EXPECT_EQ(bar.value(), 10);
    bar.setValue(-1);
    EXPECT_EQ(bar.value(), 0);
}

TEST(Toolbar, ButtonsByIndexAndKey) {
    Toolbar bar;
    EXPECT_EQ(bar.addButton("Imprimir", "Impressora"), 1);
    EXPECT_EQ(bar.addButton({}, {}, {}, {}, Toolbar::Separator), 2);
    EXPECT_EQ(bar.addButton("Sair", "Sair", {}, "Sair (Ctrl-Q)"), 3);
    EXPECT_EQ(bar.indexOf("sair"), 3);
    EXPECT_EQ(bar.indexOf("nenhum"), 0);
    QList<int> clicks;
    QObject::connect(&bar, &Toolbar::buttonClicked, [&](int index) { clicks << index; });
    bar.buttonAction(3)->trigger();
    bar.setButtonEnabled(1, false);
    bar.buttonAction(1)->trigger();
    EXPECT_EQ(clicks, (QList<int>{3}));
    EXPECT_FALSE(bar.buttonEnabled(1));
    EXPECT_EQ(bar.buttonAction(3)->toolTip(), "Sair (Ctrl-Q)");
    EXPECT_EQ(bar.buttonAction(9), nullptr);
}

TEST(StatusBar, PanelsByIndexAndKey) {
    StatusBar bar;
    bar.addPanel("Server");
    bar.addPanel("User", "x");
    const int date = bar.addPanel({}, {}, StatusBar::Date);
    bar.setPanelText("user", " USR: ana ");
    EXPECT_EQ(bar.panelText(2), " USR: ana ");
    EXPECT_EQ(bar.panelCount(), 3);
    EXPECT_FALSE(bar.panelText(date).isEmpty());
    EXPECT_EQ(bar.panelText(7), "");
}

TEST(Containers, PictureBoxRaisesResizedAndLabelsKeepTheirCaption) {
    PictureBox panel;
    QSignalSpy resized(&panel, &PictureBox::resized);
    setHeight(panel, 4780);
    EXPECT_EQ(resized.count(), 1);

    QWidget form;
    Label caption("Cód.Agência:", &form);
    caption.setAlignment(Label::AlignRight);
    EXPECT_EQ(caption.caption(), "Cód.Agência:");
    EXPECT_TRUE(caption.QLabel::alignment() & Qt::AlignRight);
    caption.hide();
    EXPECT_FALSE(visibleFlag(caption));
    caption.show();
    EXPECT_TRUE(visibleFlag(caption));  // its own setting, though the form is not shown
    EXPECT_FALSE(caption.isVisible());
    form.setEnabled(false);
    EXPECT_TRUE(enabledFlag(caption));
}

// Enter on a focused button presses it, outside dialogs too.
TEST(CommandButtonKeys, EnterPressesTheFocusedButton) {
    QWidget window;
    auto* button = new platform::ui::CommandButton(&window);
    int clicks = 0;
    QObject::connect(button, &platform::ui::CommandButton::clicked, [&] { ++clicks; });
    ASSERT_TRUE(uitest::showActive(window));
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Return);
    QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(clicks, 2);
}

TEST(DatePicker, StartsTodayAndRaisesChangedForAnotherDate) {
    DatePicker picker;
    EXPECT_EQ(picker.value(), QDate::currentDate());
    EXPECT_TRUE(picker.calendarPopup());
    QSignalSpy changed(&picker, &DatePicker::changed);
    picker.setValue(QDate(2024, 2, 29));
    picker.setValue(QDate(2024, 2, 29));  // the same date: no event
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(picker.text(), "29/02/2024");
    picker.setValue(QDate());  // no date: it keeps the one it has
    EXPECT_EQ(picker.value(), QDate(2024, 2, 29));

    // The day typed over the selected day part.
    picker.setCurrentSection(QDateTimeEdit::DaySection);
    picker.setSelectedSection(QDateTimeEdit::DaySection);
    QTest::keyClicks(&picker, "15");
    EXPECT_EQ(picker.value(), QDate(2024, 2, 15));
}
