#pragma once

// A fresh database as the main program's connection, with every dialog answered by the test:
// a dialog the test did not expect fails the test with its text instead of blocking.
#include "core/Globals.h"
#include "core/modDireitos.h"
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

    // User 1 ("ana", of the administrators' group) is the one logged in.
    void EntraAdministrador() {
        exec("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto) VALUES (1, 'ana', 'Ana')");
        exec(
            "INSERT INTO GrupoxUsuario (CodGrupo, CodUsuario, DataValidade) "
            "VALUES (1, 1, '2099-12-31')");
        core::IDUsuario = 1;
    }

    // The logged-in user's rights, loaded as at login.
    void CarregaDireitos(int sistema = core::CodigoSistema) {
        core::Direitos = {core::Direito{}};
        core::CacheDireitos = {};
        EXPECT_TRUE(core::LoadDireitos(core::IDUsuario, sistema));
    }

    platform::ui::ScopedDialogScript dialogs;
};

}  // namespace testsupport
