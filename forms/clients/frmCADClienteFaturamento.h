#pragma once

// The billing settings of a client, opened from the client register for its current client:
// one row per client with the payment condition, the billing kind and the closing periodicity
// with its days.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoCADClienteFaturamento();

class frmCADClienteFaturamento : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmCADClienteFaturamento(QMdiArea* area = nullptr);
};

}  // namespace forms
