#pragma once

// The event table (table TABEvento) on the grid layout: the events members are charged or
// credited, each with its kind, value, status and accounting account.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoTABEvento();

class frmTABEvento : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmTABEvento(QMdiArea* area = nullptr);
};

}  // namespace forms
