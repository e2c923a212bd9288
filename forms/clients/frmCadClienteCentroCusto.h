#pragma once

// The cost centres of the client shown on the client form: a grid child with two header rows,
// each new cost centre numbered by the counter "CadClienteCentroCusto". Its fixed button opens
// the passengers of the current cost centre.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoCadClienteCentroCusto();

class frmCadClienteCentroCusto : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmCadClienteCentroCusto(QMdiArea* area = nullptr);
};

}  // namespace forms
