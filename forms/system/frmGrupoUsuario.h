#pragma once

// The groups through which operators receive their rights (table GrupoUsuario), a page at a
// time in a grid. "Usuários" opens the members of the current group.
#include "forms/pattern/FormularioPadrao.h"
#include "forms/system/frmGrupoxUsuario.h"

namespace forms {

DefinicaoFormulario DefinicaoGrupoUsuario();

class frmGrupoUsuario : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmGrupoUsuario(QMdiArea* area = nullptr);

    // The members form, once "Usuários" has made it; nullptr before.
    frmGrupoxUsuario* Membros() const;
};

}  // namespace forms
