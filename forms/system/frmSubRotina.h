#pragma once

// The subroutines of each routine (table SubRotina), the actions rights are granted on: one
// row at a time, its key typed as system, routine and subroutine, each code beside the list of
// its names.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoSubRotina();

class frmSubRotina : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmSubRotina(QMdiArea* area = nullptr);
};

}  // namespace forms
