#pragma once

// The access level of the group current in the system rights form on each routine of its
// system (table GrupoxRotina). A routine restricted for the group ("Restrito") has its rights
// per subroutine and per attribute decide: "Sub-Rotinas" and "Atributos" open them.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoGrupoxRotina();

class frmGrupoxRotina : public FormularioPadrao {
    Q_OBJECT
public:
    // The children of the fixed buttons, made by the makers registered under these names.
    static constexpr const char* JanelaSubRotinas = "frmGrupoxSubRotina";
    static constexpr const char* JanelaAtributos = "frmGrupoxAtributo";

    explicit frmGrupoxRotina(QMdiArea* area = nullptr);
};

}  // namespace forms
