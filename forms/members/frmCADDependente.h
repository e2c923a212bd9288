#pragma once

// The dependants of a member (table CADDependente), one at a time: the member form's child,
// opened by its fixed button "Dependentes" for the member on its screen. The number of a new
// dependant is the member's highest + 1, taken again at confirm when another workstation took
// it meanwhile; the toolbar shows only the buttons a state offers.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoCADDependente();

class frmCADDependente : public FormularioPadrao {
    Q_OBJECT
public:
    // The names the member form opens its child by.
    static constexpr const char* NomeFilho = "Dependentes";
    static constexpr const char* NomeFormulario = "frmCADDependente";

    explicit frmCADDependente(QMdiArea* area = nullptr);
};

}  // namespace forms
