#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSignalSpy>

#include "UiTestSupport.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/TextBox.h"

using namespace platform::ui;

namespace {

void fill(ComboBox& combo) {
    const QStringList items{"Ativo", "Inativo", "Cobrança", "cobrar", "Pagamento"};
    for (int i = 0; i < items.size(); ++i) {
        combo.addItem(items[i]);
        combo.setItemData(i, 100 + i);
    }
}

struct FindCase {
    QString text;
    int startAfter;
    bool exact;
    int expected;
};

void PrintTo(const FindCase& c, std::ostream* os) {
    *os << (c.exact ? "exact \"" : "prefix \"") << c.text.toStdString() << "\" after "
        << c.startAfter;
}

}  // namespace

class ComboBoxFind : public testing::TestWithParam<FindCase> {};

TEST_P(ComboBoxFind, SearchesWithoutRegardToCaseAndWrapsRound) {
    ComboBox combo;
    fill(combo);
    const FindCase& c = GetParam();
    const int found = c.exact ? combo.findStringExact(c.text, c.startAfter)
                              : combo.findString(c.text, c.startAfter);
    EXPECT_EQ(found, c.expected) << c.text.toStdString() << " after " << c.startAfter;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ComboBoxFind,
    testing::Values(FindCase{"co", -1, false, 2}, FindCase{"CO", 2, false, 3},
                    FindCase{"co", 3, false, 2},  // wraps to the start
                    FindCase{"cobranç", -1, false, 2}, FindCase{"ina", 4, false, 1},
                    FindCase{"x", -1, false, -1}, FindCase{"", -1, false, 0},
                    FindCase{"", 4, false, 0}, FindCase{"COBRANÇA", -1, true, 2},
                    FindCase{"cobra", -1, true, -1},
                    FindCase{"ativo", 0, true, 0},  // itself, after a full turn
                    FindCase{"ativo", 99, false, 0}));

TEST(ComboBox, ItemDataFollowsItsItemThroughInsertAndRemove) {
    ComboBox combo;
    fill(combo);
    EXPECT_EQ(combo.listCount(), 5);
    combo.addItem("Ambos", 1);
    combo.setItemData(1, 7);
    EXPECT_EQ(combo.list(2), "Inativo");
    EXPECT_EQ(combo.itemData(2), 101);
    combo.removeItem(0);
    EXPECT_EQ(combo.list(0), "Ambos");
    EXPECT_EQ(combo.itemData(0), 7);
    EXPECT_EQ(combo.itemData(4), 104);
    combo.setList(0, "Todos");
    EXPECT_EQ(combo.list(0), "Todos");
}

TEST(ComboBox, ClickedComesFromSelectionsNotFromFillingTheList) {
    for (int style : {ComboBox::DropDownCombo, ComboBox::DropDownList}) {
        ComboBox combo(nullptr, style);
        QSignalSpy clicked(&combo, &ComboBox::clicked);
        fill(combo);
        EXPECT_EQ(combo.listIndex(), -1) << style;  // adding never selects
        EXPECT_EQ(combo.text(), "");
        combo.setListIndex(2);
        EXPECT_EQ(clicked.count(), 1);
        EXPECT_EQ(combo.text(), "Cobrança");
        combo.setListIndex(2);     // no change, no event
        combo.addItem("Zero", 0);  // the selection moves along with its item
        EXPECT_EQ(combo.listIndex(), 3);
        combo.removeItem(3);  // removing the selected item leaves none selected
        EXPECT_EQ(combo.listIndex(), -1);
        combo.clear();
        EXPECT_EQ(clicked.count(), 1) << style;
        EXPECT_EQ(combo.listCount(), 0);
    }
}

TEST(ComboBox, ClickedRunsInsideTheAssignment) {
    ComboBox combo;
    fill(combo);
    int seen = -2;
    QObject::connect(&combo, &ComboBox::clicked, [&] { seen = combo.listIndex(); });
    combo.setListIndex(4);
    EXPECT_EQ(seen, 4);
    combo.setListIndex(-1);
    EXPECT_EQ(seen, -1);
}

TEST(ComboBox, UserPickingAnItemRaisesClicked) {
    ComboBox combo(nullptr, ComboBox::DropDownList);
    fill(combo);
    combo.setListIndex(0);
    QSignalSpy clicked(&combo, &ComboBox::clicked);
    QTest::keyClick(&combo, Qt::Key_Down);
    EXPECT_EQ(combo.listIndex(), 1);
    EXPECT_EQ(clicked.count(), 1);
}

TEST(ComboBox, KeyPressFiltersTypingAndChangedFollowsTheEditText) {
    ComboBox combo;
    fill(combo);
    QSignalSpy changed(&combo, &ComboBox::changed);
    QObject::connect(&combo, &ComboBox::keyPress, [](int& key) {
        if (key == '#') key = 0;
        key = QChar(key).toUpper().unicode();
    });
    QTest::keyClicks(&combo, "co#b");
    EXPECT_EQ(combo.text(), "COB");
    EXPECT_EQ(combo.selStart(), 3);
    EXPECT_EQ(changed.count(), 3);
    combo.setListIndex(2);  // a selection is a click, not a change
    EXPECT_EQ(changed.count(), 3);
    combo.setText("abc");
    EXPECT_EQ(changed.count(), 4);
    combo.setSelStart(1);
    combo.setSelLength(5);
    EXPECT_EQ(combo.selText(), "bc");
}

TEST(ComboBox, TextLimitStopsTypingButNeverCutsAnItemOrCode) {
    ComboBox combo;
    combo.setTextLimit(3);
    combo.addItem("Descrição longa");
    combo.setListIndex(0);
    EXPECT_EQ(combo.text(), "Descrição longa");
    combo.setText("");
    QTest::keyClicks(&combo, "abcd");
    EXPECT_EQ(combo.text(), "abc");
    combo.setSelStart(0);
    combo.setSelLength(1);
    QTest::keyClick(&combo, 'x');  // replacing a selected character fits
    EXPECT_EQ(combo.text(), "xbc");
}

TEST(ComboBox, TypedTextEqualToAnItemDoesNotSelectItWhenTheFocusLeaves) {
    QWidget window;
    ComboBox combo(&window, ComboBox::DropDownCombo);
    TextBox next(&window);
    next.move(0, 40);
    fill(combo);
    ASSERT_TRUE(uitest::showActive(window));
    combo.setFocus();
    QSignalSpy clicked(&combo, &ComboBox::clicked);
    QTest::keyClicks(&combo, "Inativo");
    next.setFocus();
    EXPECT_EQ(combo.listIndex(), -1);
    EXPECT_EQ(combo.text(), "Inativo");
    EXPECT_EQ(clicked.count(), 0);
}

TEST(ComboBox, DropDownListTextSelectsTheItemOfThatText) {
    ComboBox combo(nullptr, ComboBox::DropDownList);
    fill(combo);
    combo.setText("pagamento");
    EXPECT_EQ(combo.listIndex(), 4);
    combo.setText("nenhum");
    EXPECT_EQ(combo.listIndex(), 4);
}

TEST(ComboBox, LockedComboNeitherTypesNorChangesSelection) {
    ComboBox combo;
    fill(combo);
    combo.setListIndex(1);
    combo.setLocked(true);
    int presses = 0;
    QObject::connect(&combo, &ComboBox::keyPress, [&](int&) { ++presses; });
    QTest::keyClicks(&combo, "xy");
    QTest::keyClick(&combo, Qt::Key_Down);
    combo.showDropDown();
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(combo.text(), "Inativo");
    EXPECT_EQ(combo.listIndex(), 1);
    EXPECT_FALSE(combo.droppedDown());
    combo.setLocked(false);
    combo.showDropDown();
    EXPECT_TRUE(combo.droppedDown());
    combo.hideDropDown();
    EXPECT_FALSE(combo.droppedDown());
}
