#pragma once

// The passenger register: the taxi users of the client contracts, with their phone and
// extension, the client and cost centre their rides are charged to, their address locality, the
// last ride they asked for and the audit columns.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoPassageiro();

class frmPassageiro : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmPassageiro(QMdiArea* area = nullptr);
};

}  // namespace forms
