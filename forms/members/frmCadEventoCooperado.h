#pragma once

// The events of each member (table CadEventoCooperado) on the grid layout: the member, chosen
// among the active ones, the event, chosen by its description or by its value, a reference
// value and a status.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoCadEventoCooperado();

class frmCadEventoCooperado : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmCadEventoCooperado(QMdiArea* area = nullptr);
};

}  // namespace forms
