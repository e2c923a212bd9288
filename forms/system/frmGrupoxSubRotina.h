#pragma once

// Whether the group current in the routine rights form may use each subroutine (button) of its
// routine (table GrupoxSubRotina). Opened only by the routine rights form; after a saved row the
// next include starts at once from the values just saved.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoGrupoxSubRotina();

class frmGrupoxSubRotina : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmGrupoxSubRotina(QMdiArea* area = nullptr);
};

}  // namespace forms
