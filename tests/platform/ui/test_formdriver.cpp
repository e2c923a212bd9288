// The form driver the form tests rely on: typing reaches the key filters, Tab leaves the field,
// a pressed button runs its handler, and a question on the way is answered by the script.
#include <gtest/gtest.h>

#include <QVBoxLayout>

#include "platform/ui/Dialogs.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/FormDriver.h"

using namespace platform::ui;

TEST(FormDriver, TypesThroughKeyFiltersTabsOutAndPresses) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new TextBox(&window);
    auto* other = new TextBox(&window);
    auto* button = new CommandButton(&window);
    layout->addWidget(field);
    layout->addWidget(other);
    layout->addWidget(button);
    QObject::connect(field, &TextBox::keyPress, [](int& key) {
        if (key >= 'a' && key <= 'z') key -= 32;  // an upper-case field
    });
    int answer = 0;
    QObject::connect(button, &CommandButton::clicked,
                     [&] { answer = msgBox("Confirma ?", MsgIcon::Question, MsgButtons::YesNo); });
    ASSERT_TRUE(testsupport::showActive(window));

    ScopedDialogScript dialogs;
    dialogs.answerMessage(MsgAnswer::Yes, "Confirma");
    testsupport::type(*field, "abc1");
    EXPECT_EQ(field->text(), "ABC1");
    testsupport::tabOut(*field);
    EXPECT_TRUE(other->editor()->hasFocus());
    testsupport::press(*button);
    EXPECT_EQ(answer, MsgAnswer::Yes);
    EXPECT_EQ(dialogs.last().icon, MsgIcon::Question);
}
