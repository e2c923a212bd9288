#include <gtest/gtest.h>

#include <QSignalSpy>

#include "UiTestSupport.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/TextBox.h"

using namespace platform::ui;

TEST(ControlArray, IndicesMayHaveGapsAndIterationGoesInIndexOrder) {
    QWidget form;
    ControlArray<TextBox> fields(&form);
    EXPECT_EQ(fields.count(), 0);
    EXPECT_GT(fields.lowerBound(), fields.upperBound());  // a bounds loop runs no turn
    auto* f5 = new TextBox(&form);
    auto* f0 = new TextBox(&form);
    auto* f2 = new TextBox(&form);
    EXPECT_TRUE(fields.add(5, f5));
    EXPECT_TRUE(fields.add(0, f0));
    EXPECT_TRUE(fields.add(2, f2));
    EXPECT_FALSE(fields.add(2, new TextBox(&form)));  // taken
    EXPECT_EQ(fields.count(), 3);
    EXPECT_EQ(fields.lowerBound(), 0);
    EXPECT_EQ(fields.upperBound(), 5);
    EXPECT_EQ(fields[2], f2);
    EXPECT_EQ(fields[3], nullptr);
    EXPECT_FALSE(fields.contains(1));
    std::vector<int> order;
    fields.forEach([&](int index, TextBox* box) {
        order.push_back(index);
        EXPECT_EQ(fields[index], box);
    });
    EXPECT_EQ(order, (std::vector<int>{0, 2, 5}));
    order.clear();
    for (auto [index, box] : fields.items()) {
        order.push_back(index);
        EXPECT_EQ(fields[index], box);
    }
    EXPECT_EQ(order, (std::vector<int>{0, 2, 5}));
}

TEST(ControlArray, EventsCarryTheIndexAlsoForElementsLoadedLater) {
    QWidget form;
    ControlArray<TextBox> fields(&form);
    fields.add(0, new TextBox(&form));
    QList<QPair<int, int>> presses;
    fields.connect(&TextBox::keyPress, [&](int index, int& key) {
        presses.append({index, key});
        if (index == 7) key = 0;  // a handler may still change the key
    });
    TextBox* loaded = fields.load(7);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->parentWidget(), &form);
    EXPECT_FALSE(visibleFlag(*loaded));  // loaded hidden, as the original does
    QTest::keyClick(fields[0], Qt::Key_A);
    QTest::keyClick(loaded, Qt::Key_B);
    EXPECT_EQ(presses, (QList<QPair<int, int>>{{0, 'a'}, {7, 'b'}}));
    EXPECT_EQ(loaded->text(), "");
    EXPECT_EQ(fields.load(7), nullptr);  // already loaded
}

TEST(ControlArray, HandlersMayTakeFewerArgumentsThanTheSignal) {
    QWidget form;
    ControlArray<CommandButton> buttons(&form);
    buttons.setFactory([](QWidget* parent) { return new CommandButton("?", parent); });
    QList<int> clicks;
    buttons.connect(&CommandButton::clicked, [&](int index) { clicks << index; });
    buttons.load(13);
    buttons.load(14);
    EXPECT_EQ(buttons[14]->caption(), "?");
    buttons[14]->setValue(true);
    buttons[13]->click();
    EXPECT_EQ(clicks, (QList<int>{14, 13}));
}

TEST(ControlArray, UnloadedOrDestroyedElementsLeaveTheArray) {
    QWidget form;
    ControlArray<TextBox> fields(&form);
    fields.load(1);
    fields.load(2);
    fields.load(3);
    QPointer<TextBox> second = fields[2];
    EXPECT_TRUE(fields.unload(2));
    EXPECT_FALSE(fields.unload(2));
    EXPECT_EQ(fields.count(), 2);
    uitest::flushDeferredDeletes();
    EXPECT_TRUE(second.isNull());
    ASSERT_NE(fields.load(2), nullptr);  // the index can be loaded again

    delete fields[3];
    EXPECT_EQ(fields.count(), 2);
    EXPECT_EQ(fields.upperBound(), 2);
    EXPECT_FALSE(fields.contains(3));
}

TEST(ControlArray, ConnectionsEndWithTheirContext) {
    QWidget form;
    ControlArray<CommandButton> buttons(&form);
    buttons.load(0);
    int clicks = 0;
    {
        QObject context;
        buttons.connect(
            &CommandButton::clicked, [&](int) { ++clicks; }, &context);
        buttons[0]->click();
    }
    buttons[0]->click();
    buttons.load(1)->click();
    EXPECT_EQ(clicks, 1);
}
