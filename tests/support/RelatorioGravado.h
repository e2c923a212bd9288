#pragma once

// The recording report runner installed for a test's life: a form's print goes through the
// output dialog as the operator confirms it, and the test reads what reached the runner.
#include <QApplication>

#include "core/frmCallRelat.h"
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

private:
    core::ExecutorRelatorio* anterior_;
};

}  // namespace testsupport
