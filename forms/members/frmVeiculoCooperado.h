#pragma once

// The links between members and vehicles (table VeiculoCooperado) on the grid layout of the
// older edition: each row a member, by prefix or name, and a vehicle, by plate or description.
// No menu entry opens it.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoVeiculoCooperado();

class frmVeiculoCooperado : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmVeiculoCooperado(QMdiArea* area = nullptr);
};

}  // namespace forms
