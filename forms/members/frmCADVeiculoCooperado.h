#pragma once

// The vehicles of the member current in the calling form (table CADVeiculoCooperado), one at
// a time. Opened only by another form, never by the menu.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoCADVeiculoCooperado();

class frmCADVeiculoCooperado : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmCADVeiculoCooperado(QMdiArea* area = nullptr);
};

}  // namespace forms
