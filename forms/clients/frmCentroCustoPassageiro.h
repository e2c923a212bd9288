#pragma once

// The passengers of the cost centre current in the cost-centre form: client and cost centre
// come from the caller, each new passenger is numbered by the counter "Passageiro", and a phone
// another passenger already has (of any client) is saved only when the operator says so.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoCentroCustoPassageiro();

class frmCentroCustoPassageiro : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmCentroCustoPassageiro(QMdiArea* area = nullptr);

protected:
    // A new passenger has made no request yet: its request number is 0, not empty.
    QVariant ValorGravado(int campo) override;
};

}  // namespace forms
