#pragma once

// The routines of each system (table Rotina), one per form: browsed a page at a time by name,
// filtered by name and sorted, never written.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoRotina();

class frmRotina : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmRotina(QMdiArea* area = nullptr);
};

}  // namespace forms
