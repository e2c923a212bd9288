#pragma once

// The recording report runner installed for a test's life: a form's print goes through the
// output dialog as the operator confirms it, and the test reads what reached the runner.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <memory>

#include "core/frmCallRelat.h"
#include "platform/report/Report.h"
#include "support/ExecutorGravador.h"

namespace testsupport {

class RelatorioGravado : public ExecutorGravador {
public:
    RelatorioGravado() : anterior_(core::DefineObjRelatorio(this)) {}
    ~RelatorioGravado() override { core::DefineObjRelatorio(anterior_); }

    // Confirms the output dialog a print opened (to screen); false when none is open.
    static bool Confirma() {
        for (QWidget* w : QApplication::allWidgets())
            if (auto* d = qobject_cast<core::frmCallRelat*>(w); d && d->isLoaded())
                return d->Command1_Click();
        return false;
    }

    // The template a recorded call names, built with its selection and formulas from the
    // program's report folder and written to a PDF file (then removed); nullptr, the failure
    // added to the test, when either step fails.
    static std::shared_ptr<platform::report::ReportDocument> ImprimePdf(
        const core::ChamadaRelatorio& c, const platform::db::Connection& con) {
        platform::report::ReportRequest pedido;
        pedido.templateName = c.NomeRelatorio;
        pedido.reportFolder = QStringLiteral(QUENDRA_SOURCE_DIR "/Rpt");
        pedido.selection = c.Selecao;
        if (c.TextoFormulas) pedido.formulas = *c.TextoFormulas;
        pedido.connection = con;
        QString erro;
        auto documento = platform::report::buildReport(pedido, erro);
        EXPECT_TRUE(documento) << erro.toStdString();
        if (!documento) return nullptr;
        const QString pdf = QDir::temp().filePath(QFileInfo(c.NomeRelatorio).baseName() + ".pdf");
        const bool escrito = platform::report::writePdf(*documento, pdf, erro);
        EXPECT_TRUE(escrito) << erro.toStdString();
        EXPECT_GT(QFileInfo(pdf).size(), 1000);
        QFile::remove(pdf);
        return escrito ? documento : nullptr;
    }

private:
    core::ExecutorRelatorio* anterior_;
};

}  // namespace testsupport
