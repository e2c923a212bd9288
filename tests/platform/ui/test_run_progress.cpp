#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "platform/db/ProcessingRun.h"
#include "platform/ui/RunProgressDialog.h"
#include "support/DatabaseFixture.h"

// The operator's Cancel on the progress window stops the run, and nothing it wrote stays.
class RunProgressTest : public testsupport::DatabaseTest {};

TEST_F(RunProgressTest, CancelButtonRollsTheRunBack) {
    ASSERT_TRUE(con.execute("CREATE TABLE Lote (Id INTEGER PRIMARY KEY)"));
    platform::ui::RunProgressDialog janela(QStringLiteral("Gerando cobranças"));
    platform::db::ProcessingRun execucao(con, janela.callback());
    int escritos = 0;
    const auto resultado = execucao.run([&](platform::db::ProcessingRun& run) {
        for (int i = 1; i <= 10; ++i) {
            if (!run.connection().execute("INSERT INTO Lote VALUES (?)", {i})) return false;
            ++escritos;
            if (i == 4) {
                auto* cancelar = janela.findChild<QPushButton*>();
                EXPECT_TRUE(cancelar);
                if (cancelar) QTest::mouseClick(cancelar, Qt::LeftButton);
            }
            if (!run.progress(i, 10, QStringLiteral("Cliente %1").arg(i))) return false;
        }
        return true;
    });
    EXPECT_EQ(resultado.result, platform::db::ProcessingRun::Result::Cancelled);
    EXPECT_EQ(escritos, 4);
    auto rs = con.openResultset("SELECT count(*) FROM Lote");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->value(0).toInt(), 0);
}
