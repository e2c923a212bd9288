#pragma once

// The vouchers billed in the calling form's invoice, a page of rows in a grid: browsed,
// filtered and sorted within that invoice, never written. Its key is the invoice's.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoValcherxFaturamento();

class frmValcherxFaturamento : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmValcherxFaturamento(QMdiArea* area = nullptr);
};

}  // namespace forms
