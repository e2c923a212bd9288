#pragma once

// The billing addresses of a client, opened from the client register for its current client and
// numbered 1 to 255 within it.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoCADCobranca();

class frmCADCobranca : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmCADCobranca(QMdiArea* area = nullptr);
};

}  // namespace forms
