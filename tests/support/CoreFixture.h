#pragma once

// A fresh database as the main program's connection, with every dialog answered by the test:
// a dialog the test did not expect fails the test with its text instead of blocking.
#include "core/Globals.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/DatabaseFixture.h"

namespace testsupport {

class CoreTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        dialogs.setUnansweredHandler([](const platform::ui::ShownDialog& shown) {
            ADD_FAILURE() << "unexpected dialog: " << shown.text.toStdString() << " ("
                          << shown.problem.toStdString() << ")";
        });
        core::objCon() = con;
        core::IDUsuario = 0;
        core::NomeUsuario.clear();
    }

    void TearDown() override {
        EXPECT_EQ(dialogs.pending(), 0) << "answers queued for dialogs that never came";
        core::objCon() = platform::db::Connection();
        DatabaseTest::TearDown();
    }

    platform::ui::ScopedDialogScript dialogs;
};

}  // namespace testsupport
