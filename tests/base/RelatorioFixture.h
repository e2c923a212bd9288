#pragma once

// A fresh database with a small table of drivers, a main window with an MDI area, and every
// dialog answered by the test.
#include <QFile>
#include <QMainWindow>
#include <QMdiArea>
#include <QTemporaryDir>

#include "base/clsRelatorio.h"
#include "platform/ui/ScriptedDialogs.h"
#include "support/DatabaseFixture.h"
#include "support/FormDriver.h"

namespace basetest {

class RelatorioTest : public testsupport::DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        dialogs.setUnansweredHandler([](const platform::ui::ShownDialog& shown) {
            ADD_FAILURE() << "unexpected dialog: " << shown.text.toStdString() << " ("
                          << shown.problem.toStdString() << ")";
        });
        exec("CREATE TABLE Motorista (Codigo INTEGER PRIMARY KEY, Nome TEXT, Placa TEXT)");
        for (const auto& [codigo, nome, placa] :
             {std::tuple{1, "Ana", "AAA1111"}, std::tuple{2, "Bruno", "BBB2222"},
              std::tuple{3, "Alice", "CCC3333"}, std::tuple{4, "Carlos", "DDD4444"}})
            exec("INSERT INTO Motorista (Codigo, Nome, Placa) VALUES (?, ?, ?)",
                 {codigo, nome, placa});
        ASSERT_TRUE(modelos.isValid());
        principal.setCentralWidget(area);
        principal.resize(1000, 700);
        ASSERT_TRUE(testsupport::showActive(principal));
        runner.setConexao(con);
        runner.setAppPath(modelos.path() + "/");
        runner.setAppEXEName("Hospedeiro");
        runner.setContaImpressoras([this] { return impressoras; });
    }

    void TearDown() override {
        runner.Fechar();
        testsupport::flushDeferredDeletes();
        EXPECT_EQ(dialogs.pending(), 0) << "answers queued for dialogs that never came";
        DatabaseTest::TearDown();
    }

    // Writes a template into the template folder.
    void Modelo(const QString& nome, const QByteArray& texto) {
        QFile arquivo(modelos.filePath(nome));
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(texto);
    }

    // The first column of the rows the last run rendered.
    QStringList Codigos() const {
        QStringList codigos;
        if (auto doc = runner.Documento())
            for (const QStringList& linha : doc->rows) codigos << linha.value(0);
        return codigos;
    }

    platform::ui::ScopedDialogScript dialogs;
    QTemporaryDir modelos;
    QMainWindow principal;
    QMdiArea* area = new QMdiArea;  // owned by the main window
    base::Relatorio runner;
    int impressoras = 1;
};

}  // namespace basetest
