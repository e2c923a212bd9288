#pragma once

// The invoices to clients (the rows of DOCCobranca that name a client), browsed one at a time:
// filtered, sorted, listed and printed, never written. Its fixed button opens the vouchers
// billed in the invoice on screen, which follow the invoice while they are open.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoFaturamento();

class frmFaturamento : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmFaturamento(QMdiArea* area = nullptr);
};

}  // namespace forms
