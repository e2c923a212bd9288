#pragma once

// The customer edition's grid of the vouchers billed in the calling form's invoice, with the
// edition's capture data; it prints them as well. No form of this edition opens it.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoValcherFaturamentoMorvian();

class frmValcherFaturamentoMorvian : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmValcherFaturamentoMorvian(QMdiArea* area = nullptr);
};

}  // namespace forms
