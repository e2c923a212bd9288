#pragma once

// The rows a form's report prints: its template from the program's report folder, read with
// the selection the form built.
#include <QApplication>
#include <memory>

#include "core/frmCallRelat.h"
#include "platform/report/Report.h"

namespace testsupport {

inline std::shared_ptr<platform::report::ReportDocument> Relatorio(platform::db::Connection& con,
                                                                   const QString& modelo,
                                                                   const QString& selecao,
                                                                   QString& erro) {
    platform::report::ReportRequest pedido;
    pedido.templateName = modelo;
    pedido.reportFolder = QStringLiteral(QUENDRA_SOURCE_DIR "/Rpt");
    pedido.selection = selecao;
    pedido.connection = con;
    return platform::report::buildReport(pedido, erro);
}

// The report output dialog the print button opened, closed as the operator's Cancel does; false
// when none was open.
inline bool FechaDialogoRelatorio() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* r = qobject_cast<core::frmCallRelat*>(w); r && r->isVisible()) {
            r->Command2_Click();
            return true;
        }
    return false;
}

}  // namespace testsupport
