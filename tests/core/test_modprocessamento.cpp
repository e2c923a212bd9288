#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "core/Globals.h"
#include "core/modProcessamento.h"
#include "platform/ui/RunProgressDialog.h"
#include "support/CoreFixture.h"

using platform::db::ProcessingRun;

namespace {

class ProcessamentoTest : public testsupport::CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        exec("CREATE TABLE Lote (Id INTEGER PRIMARY KEY)");
    }
    int linhas() {
        auto rs = con.openResultset("SELECT count(*) FROM Lote");
        return rs ? rs->value(0).toInt() : -1;
    }
    // Writes ten rows, calling `passo` after each.
    static bool corpo(ProcessingRun& run, const std::function<bool(int)>& passo) {
        for (int i = 1; i <= 10; ++i) {
            if (!run.connection().execute("INSERT INTO Lote VALUES (?)", {i})) return false;
            if (!passo(i) || !run.progress(i, 10)) return false;
        }
        return true;
    }
};

}  // namespace

TEST_F(ProcessamentoTest, CompletedRunIsKeptWithoutAMessage) {
    EXPECT_TRUE(core::ExecutaProcessamento(
        "Gerar", [](ProcessingRun& run) { return corpo(run, [](int) { return true; }); }));
    EXPECT_EQ(linhas(), 10);
    EXPECT_TRUE(dialogs.shown().isEmpty());
}

TEST_F(ProcessamentoTest, FailureOrCancelUndoesTheRunAndSaysSoOnce) {
    dialogs.answerMessage(platform::ui::MsgAnswer::Ok, "Documento 5 sem conta.");
    EXPECT_FALSE(core::ExecutaProcessamento("Gerar", [](ProcessingRun& run) {
        return corpo(run, [&](int i) {
            if (i == 5) run.fail(QStringLiteral("Documento 5 sem conta."));
            return i < 5;
        });
    }));
    EXPECT_EQ(linhas(), 0);

    dialogs.answerMessage(platform::ui::MsgAnswer::Ok, "cancelado");
    EXPECT_FALSE(core::ExecutaProcessamento("Gerar", [](ProcessingRun& run) {
        return corpo(run, [](int i) {
            if (i == 3)  // the operator presses Cancel on the progress window
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* janela = qobject_cast<platform::ui::RunProgressDialog*>(w))
                        QTest::mouseClick(janela->findChild<QPushButton*>(), Qt::LeftButton);
            return true;
        });
    }));
    EXPECT_EQ(linhas(), 0);
    ASSERT_EQ(dialogs.shown().size(), 2);
    EXPECT_TRUE(dialogs.shown()[1].text.contains("Nenhuma alteração foi gravada."));
    EXPECT_EQ(core::objCon().transactionDepth(), 0);
}
