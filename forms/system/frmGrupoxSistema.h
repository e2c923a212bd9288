#pragma once

// The access level of each user group on each system (table GrupoxSistema). A group restricted
// on a system ("Restrito") has its rights per routine decide: "Rotinas" opens them for the
// current row. No menu entry opens the form.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoGrupoxSistema();

class frmGrupoxSistema : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmGrupoxSistema(QMdiArea* area = nullptr);

    // The routines form, once "Rotinas" has opened it.
    class frmGrupoxRotina* Rotinas() const;
};

}  // namespace forms
