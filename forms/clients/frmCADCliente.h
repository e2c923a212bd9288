#pragma once

// The client register: the companies and persons that buy rides on account, one row per
// contract, with the forms of the client's billing addresses, billing settings and cost centres.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoCADCliente();

class frmCADCliente : public FormularioPadrao {
    Q_OBJECT
public:
    // The names under which the children of the fixed buttons are registered.
    static constexpr const char* Cobranca = "frmCADCobranca";
    static constexpr const char* Faturamento = "frmCADClienteFaturamento";
    static constexpr const char* CentroCusto = "frmCadClienteCentroCusto";

    explicit frmCADCliente(QMdiArea* area = nullptr);
};

}  // namespace forms
