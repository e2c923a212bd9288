#pragma once

// The access level of the group current in the routine rights form on each attribute (field)
// of its routine (table GrupoxAtributo). Opened only by the routine rights form; after a saved
// row the next include starts at once, its values afresh.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoGrupoxAtributo();

class frmGrupoxAtributo : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmGrupoxAtributo(QMdiArea* area = nullptr);
};

}  // namespace forms
