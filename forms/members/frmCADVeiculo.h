#pragma once

// The vehicle register (table CADVeiculoCooperado), one vehicle at a time: its member, chosen
// by prefix or name, its description, dates, operator and status.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoCADVeiculo();

class frmCADVeiculo : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmCADVeiculo(QMdiArea* area = nullptr);
};

}  // namespace forms
