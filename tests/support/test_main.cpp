// Test programs run on the offscreen platform, with one application object for all tests. A
// dialog that no test answered fails the running test with its text; it never blocks.
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/ui/ScriptedDialogs.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCoreApplication::setApplicationName("QuendraTests");
    platform::ui::ScriptedDialogs::setDefaultUnansweredHandler(
        [](const platform::ui::ShownDialog& shown) {
            ADD_FAILURE() << "unanswered dialog: " << shown.text.toStdString() << " ("
                          << shown.problem.toStdString() << ")";
        });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
