#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalSpy>
#include <functional>

#include "UiTestSupport.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/Control.h"
#include "platform/ui/Form.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/TextBox.h"

using namespace platform::ui;

namespace {

struct KeyCase {
    const char* name;
    QString text;
    int selStart;
    int selLength;
    int maxLength;
    Qt::Key key;
    QString typed;  // text of the key event ("" for keys without a character)
    std::function<void(int&)> filter;
    QString expectText;
    int expectCaret;
};

void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

void upper(int& key) { key = QChar(key).toUpper().unicode(); }
void digitsOnly(int& key) {
    if (key != 8 && !QChar(key).isDigit()) key = 0;
}
void commaForPoint(int& key) {
    if (key == '.') key = ',';
}
void keep(int&) {}

}  // namespace

class TextBoxKeyPress : public testing::TestWithParam<KeyCase> {};

TEST_P(TextBoxKeyPress, FilterRunsBeforeTheCharacterIsInserted) {
    const KeyCase& c = GetParam();
    TextBox box;
    box.setMaxLength(c.maxLength);
    box.setText(c.text);
    box.setSelStart(c.selStart);
    box.setSelLength(c.selLength);
    QList<int> seen;
    QObject::connect(&box, &TextBox::keyPress, [&](int& key) {
        seen << key;
        c.filter(key);
    });
    QTest::keyClick(&box, c.key, Qt::NoModifier);
    EXPECT_EQ(box.text(), c.expectText) << c.name;
    EXPECT_EQ(box.selStart(), c.expectCaret) << c.name;
    ASSERT_EQ(seen.size(), 1) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextBoxKeyPress,
    testing::Values(
        KeyCase{"upper-cased", "ab", 2, 0, 0, Qt::Key_C, "c", upper, "abC", 3},
        KeyCase{"typed letter refused", "12", 1, 0, 0, Qt::Key_X, "x", digitsOnly, "12", 1},
        KeyCase{"point becomes comma", "1", 1, 0, 0, Qt::Key_Period, ".", commaForPoint, "1,", 2},
        KeyCase{"replaces the selection", "abcdef", 1, 3, 0, Qt::Key_X, "x", upper, "aXef", 2},
        KeyCase{"refused at the limit", "abc", 3, 0, 3, Qt::Key_D, "d", keep, "abc", 3},
        KeyCase{"changed key refused at the limit", "abc", 1, 0, 3, Qt::Key_D, "d", upper, "abc",
                1},
        KeyCase{"replaces the selection at the limit", "abc", 1, 1, 3, Qt::Key_Z, "z", upper, "aZc",
                2},
        KeyCase{"backspace passes as 8", "abc", 3, 0, 0, Qt::Key_Backspace, "", digitsOnly, "ab",
                2},
        KeyCase{"backspace cancelled", "abc", 3, 0, 0, Qt::Key_Backspace, "", [](int& k) { k = 0; },
                "abc", 3},
        KeyCase{"letter turned into backspace", "abc", 3, 0, 0, Qt::Key_Q, "q",
                [](int& k) { k = 8; }, "ab", 2}),
    [](const testing::TestParamInfo<KeyCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(TextBox, KeyPressSeesTheCharacterCodes) {
    TextBox box;
    QList<int> seen;
    QObject::connect(&box, &TextBox::keyPress, [&](int& key) { seen << key; });
    QTest::keyClick(&box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(&box, Qt::Key_Return);
    QTest::keyClick(&box, Qt::Key_Escape);
    QTest::sendKeyEvent(QTest::Click, &box, Qt::Key_Ccedilla, QStringLiteral("ç"), Qt::NoModifier);
    QTest::keyClick(&box, Qt::Key_Left);  // no character: no keyPress
    EXPECT_EQ(seen, (QList<int>{1, 13, 27, 231}));
}

TEST(TextBox, ZeroKeyCodeInKeyDownStopsTheEditingKeyButNotACharacter) {
    TextBox box;
    box.setText("abc");
    QObject::connect(&box, &TextBox::keyDown, [](int& code, int) {
        if (code == KeyCode::Delete || code == 'X') code = 0;
    });
    QList<int> up;
    QObject::connect(&box, &TextBox::keyUp, [&](int& code, int shift) { up << code << shift; });
    QTest::keyClick(&box, Qt::Key_Delete);
    EXPECT_EQ(box.text(), "abc");
    QTest::keyClick(&box, 'X');
    EXPECT_EQ(box.text(), "Xabc");
    EXPECT_EQ(up, (QList<int>{KeyCode::Delete, 0, 'X', 0}));
}

TEST(TextBox, LockedBoxRaisesKeyEventsButKeepsItsText) {
    TextBox box;
    box.setText("abc");
    box.setLocked(true);
    int presses = 0;
    QObject::connect(&box, &TextBox::keyPress, [&](int& key) {
        ++presses;
        key = 'Z';
    });
    QTest::keyClicks(&box, "de");
    QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(presses, 3);
    EXPECT_EQ(box.text(), "abc");
}

TEST(TextBox, CodeMaySetMoreThanMaxLengthAndTheUserCanOnlyShortenIt) {
    TextBox box;
    box.setMaxLength(4);
    box.setText("abcdefgh");  // a longer value from the database is shown whole
    EXPECT_EQ(box.text(), "abcdefgh");
    box.setSelStart(8);
    QTest::keyClick(&box, Qt::Key_X);
    EXPECT_EQ(box.text(), "abcdefgh");
    for (int i = 0; i < 5; ++i) QTest::keyClick(&box, Qt::Key_Backspace);
    EXPECT_EQ(box.text(), "abc");
    QTest::keyClicks(&box, "xyz");
    EXPECT_EQ(box.text(), "abcx");
    box.setSelStart(0);
    box.setSelText("123456");
    EXPECT_EQ(box.text(), "123456abcx");
}

TEST(TextBox, SettingTheTextPutsTheCaretAtTheStartAndSelectionWorksLikeTheOriginal) {
    TextBox box;
    box.setText("abcdef");
    EXPECT_EQ(box.selStart(), 0);
    box.setSelStart(2);
    box.setSelLength(10);  // cut at the end of the text
    EXPECT_EQ(box.selLength(), 4);
    EXPECT_EQ(box.selText(), "cdef");
    box.setSelText("X");
    EXPECT_EQ(box.text(), "abX");
    box.setSelStart(99);
    EXPECT_EQ(box.selStart(), 3);
}

TEST(TextBox, DataChangedAndChangedFollowEveryChangeOfTheText) {
    TextBox box;
    QSignalSpy changed(&box, &TextBox::changed);
    EXPECT_FALSE(box.dataChanged());
    box.setText("abc");
    EXPECT_TRUE(box.dataChanged());
    EXPECT_EQ(changed.count(), 1);
    box.setDataChanged(false);
    box.setText("abc");  // the same text: no change
    EXPECT_FALSE(box.dataChanged());
    EXPECT_EQ(changed.count(), 1);
    box.setSelStart(3);
    QTest::keyClick(&box, Qt::Key_D);
    EXPECT_TRUE(box.dataChanged());
    EXPECT_EQ(changed.count(), 2);
}

TEST(TextBox, ChangedRunsInsideTheAssignmentAndMayPlaceTheCaret) {
    for (bool multiLine : {false, true}) {
        TextBox box(nullptr, multiLine);
        QString seenInside;
        QObject::connect(&box, &TextBox::changed, [&] {
            seenInside = box.text();
            box.setSelStart(static_cast<int>(box.text().size()));
        });
        box.setText("abc");
        EXPECT_EQ(seenInside, "abc");
        EXPECT_EQ(box.selStart(), 3) << multiLine;
    }
}

TEST(TextBox, PasswordCharMasksWhatIsShownOnly) {
    TextBox box;
    box.setPasswordChar("*");
    QTest::keyClicks(&box, "abc");
    EXPECT_EQ(box.text(), "abc");
    auto* edit = qobject_cast<QLineEdit*>(box.editor());
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
    EXPECT_EQ(edit->displayText(), "***");
    box.setPasswordChar({});
    EXPECT_EQ(edit->displayText(), "abc");
}

TEST(TextBox, MultiLineTextHasCrLfAndCountsThemAsTwoCharacters) {
    TextBox box(nullptr, true);
    ASSERT_NE(qobject_cast<QPlainTextEdit*>(box.editor()), nullptr);
    box.setText("ab\ncd");
    EXPECT_EQ(box.text(), "ab\r\ncd");
    box.setSelStart(4);  // after the line break
    box.setSelLength(2);
    EXPECT_EQ(box.selText(), "cd");
    box.setSelStart(0);
    box.setSelLength(4);
    EXPECT_EQ(box.selText(), "ab\r\n");

    box.setMaxLength(8);
    box.setSelStart(6);
    QTest::keyClick(&box, Qt::Key_Return);  // two characters: 8
    EXPECT_EQ(box.text(), "ab\r\ncd\r\n");
    QTest::keyClick(&box, Qt::Key_E);  // a ninth is refused
    EXPECT_EQ(box.text(), "ab\r\ncd\r\n");
    EXPECT_EQ(box.selStart(), 8);
}

TEST(TextBox, KeysSentToTheBoxReachItsEditorAndUnhandledOnesGoOnToTheContainer) {
    QWidget container;
    TextBox box(&container);
    struct Catcher : QObject {
        int keys = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::KeyPress) ++keys;
            return false;
        }
    } catcher;
    container.installEventFilter(&catcher);
    QTest::keyClicks(&box, "ab");
    EXPECT_EQ(box.text(), "ab");
    EXPECT_EQ(catcher.keys, 0);
    QTest::keyClick(&box, Qt::Key_Return);  // a one-line box leaves Enter to its form
    EXPECT_EQ(catcher.keys, 1);
}

class TextBoxValidate : public testing::Test {
protected:
    void SetUp() override {
        form.resize(400, 200);
        first = new TextBox(&form);
        second = new TextBox(&form);
        button = new CommandButton("Ok", &form);
        first->setGeometry(0, 0, 100, 20);
        second->setGeometry(0, 30, 100, 20);
        button->setGeometry(0, 60, 80, 24);
        ASSERT_TRUE(uitest::showActive(form));
        first->setFocus();
        ASSERT_TRUE(first->hasFocus());
        QObject::connect(first, &TextBox::validate, [this](bool& cancel) {
            ++validations;
            cancel = refuse;
        });
        QObject::connect(second, &TextBox::gotFocus, [this] { ++secondGotFocus; });
        QObject::connect(first, &TextBox::lostFocus, [this] { ++firstLostFocus; });
    }

    Form form;
    TextBox* first = nullptr;
    TextBox* second = nullptr;
    CommandButton* button = nullptr;
    bool refuse = true;
    int validations = 0;
    int secondGotFocus = 0;
    int firstLostFocus = 0;
};

TEST_F(TextBoxValidate, CancelKeepsTheFocusOnTabWithoutTheOtherFieldNoticing) {
    QTest::keyClick(first->editor(), Qt::Key_Tab);
    EXPECT_EQ(validations, 1);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(secondGotFocus, 0);
    EXPECT_EQ(firstLostFocus, 0);

    refuse = false;
    QTest::keyClick(first->editor(), Qt::Key_Tab);
    EXPECT_EQ(validations, 2);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(secondGotFocus, 1);
    EXPECT_EQ(firstLostFocus, 1);
}

TEST_F(TextBoxValidate, CancelKeepsTheFocusWhenCodeOrAClickMovesIt) {
    second->setFocus();
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(secondGotFocus, 0);

    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(first->hasFocus());
    EXPECT_EQ(clicked.count(), 0);  // the click that would have moved the focus is dropped
    EXPECT_EQ(validations, 2);
    EXPECT_EQ(firstLostFocus, 0);
}

TEST_F(TextBoxValidate, AControlWithoutCausesValidationTakesTheFocusUnasked) {
    setCausesValidation(*button, false);
    QSignalSpy clicked(button, &QPushButton::clicked);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(validations, 0);
    EXPECT_TRUE(button->hasFocus());
    EXPECT_EQ(clicked.count(), 1);
}

// The editor loses the focus while its box is being destroyed: the box is no longer whole, so
// neither validate (which could pull the focus back) nor lostFocus may run.
TEST_F(TextBoxValidate, DestroyingTheFocusedBoxRaisesNoEvent) {
    delete first;
    first = nullptr;
    EXPECT_EQ(validations, 0);
    EXPECT_EQ(firstLostFocus, 0);
}

// A key that reaches a box whose editor is disabled goes on to the form, once.
TEST(TextBoxKeys, KeyToDisabledBoxDoesNotLoop) {
    QWidget window;
    auto* box = new platform::ui::TextBox(&window);
    box->setEnabled(false);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(box, &release);
    window.setEnabled(false);
    auto* inner = new platform::ui::TextBox(&window);
    QApplication::sendEvent(inner, &press);
    EXPECT_EQ(box->text(), "");
}
