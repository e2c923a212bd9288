#include <gtest/gtest.h>

#include <QSignalSpy>

#include "UiTestSupport.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Control.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Form.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/TextBox.h"

using namespace platform::ui;

class FocusMoves : public testing::Test {
protected:
    void SetUp() override {
        form.resize(300, 300);
        a = new TextBox(&form);
        b = new TextBox(&form);
        combo = new ComboBox(&form);
        hidden = new TextBox(&form);
        c = new TextBox(&form, true);
        button = new CommandButton("Ok", &form);
        hidden->hide();
        int y = 0;
        for (QWidget* w : std::initializer_list<QWidget*>{a, b, combo, hidden, c, button}) {
            w->setGeometry(0, y, 120, 24);
            y += 30;
        }
        ASSERT_TRUE(uitest::showActive(form));
        a->setFocus();
    }

    Form form;
    TextBox* a = nullptr;
    TextBox* b = nullptr;
    ComboBox* combo = nullptr;
    TextBox* hidden = nullptr;
    TextBox* c = nullptr;
    CommandButton* button = nullptr;
};

TEST_F(FocusMoves, TabAndShiftTabFollowTheTabOrderOffscreen) {
    b->setEnabled(false);
    sendTab();
    EXPECT_TRUE(combo->hasFocus());  // the disabled box is skipped
    sendTab();
    EXPECT_TRUE(c->hasFocus());  // and the hidden one
    sendTab();
    EXPECT_TRUE(button->hasFocus());
    sendShiftTab();
    EXPECT_TRUE(c->hasFocus());  // a multi-line box lets Tab move on too
    sendShiftTab();
    sendShiftTab();
    EXPECT_TRUE(a->hasFocus());
}

TEST_F(FocusMoves, TabOrderCanBeSetAndTabStopLeavesAControlOut) {
    setTabOrder({a, c, b, combo, button});
    setTabStop(*c, false);
    sendTab();
    EXPECT_TRUE(b->hasFocus());
    EXPECT_FALSE(tabStop(*c));
    EXPECT_EQ(nextInTabOrder(b, true), combo);
    EXPECT_EQ(nextInTabOrder(b->editor(), false), a->editor());
}

TEST_F(FocusMoves, EnterTurnedIntoATabMovesOnAndNeverReachesTheField) {
    QObject::connect(a, &TextBox::keyPress, [](int& key) {
        if (key == 13) {
            key = 0;
            sendTab();
        }
    });
    QSignalSpy got(b, &TextBox::gotFocus);
    QSignalSpy lost(a, &TextBox::lostFocus);
    QTest::keyClicks(a, "x");
    QTest::keyClick(a, Qt::Key_Return);
    EXPECT_TRUE(b->hasFocus());
    EXPECT_EQ(a->text(), "x");
    EXPECT_EQ(got.count(), 1);
    EXPECT_EQ(lost.count(), 1);
}

TEST_F(FocusMoves, LeavingAndReturningToTheWindowRaisesNoFocusEvents) {
    QSignalSpy got(a, &TextBox::gotFocus);
    QSignalSpy lost(a, &TextBox::lostFocus);
    QWidget other;
    ASSERT_TRUE(uitest::showActive(other));
    ASSERT_TRUE(uitest::showActive(form));
    EXPECT_TRUE(a->hasFocus());
    EXPECT_EQ(got.count(), 0);
    EXPECT_EQ(lost.count(), 0);
}

TEST_F(FocusMoves, AFormPreviewingKeysSeesThemFirstAndMayCancelThem) {
    form.setKeyPreview(true);
    QList<QString> order;
    QObject::connect(&form, &Form::keyPress, [&](int& key) {
        order << QStringLiteral("form %1").arg(QChar(key));
        if (key == 'q') key = 0;
        if (key == 'a') key = 'A';
    });
    QObject::connect(&form, &Form::keyDown, [&](int& code, int) {
        if (code == KeyCode::Escape) order << "form escape";
    });
    QObject::connect(a, &TextBox::keyPress,
                     [&](int& key) { order << QStringLiteral("box %1").arg(QChar(key)); });
    QTest::keyClicks(a, "qa");
    EXPECT_EQ(a->text(), "A");
    EXPECT_EQ(order, (QList<QString>{"form q", "form a", "box A"}));

    button->setFocus();
    QTest::keyClick(button, Qt::Key_Escape);
    EXPECT_TRUE(order.contains("form escape"));  // also while a button has the focus
}
