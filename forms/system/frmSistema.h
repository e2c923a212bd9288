#pragma once

// The systems of the installation (table Sistema), whose codes the rights are read under:
// browsed a page at a time, filtered by a code range and a name, sorted and printed, never
// written. The older edition of the pattern.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoSistema();

class frmSistema : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmSistema(QMdiArea* area = nullptr);
};

}  // namespace forms
