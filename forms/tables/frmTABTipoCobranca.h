#pragma once

// The collection kinds (table TABTipoCobranca) on the record layout: each kind's numbering
// series, bank portfolio, interest, fine and protest settings, slip text, revenue kind and
// accounting account. Keys are the highest + 1, from 1 to 255.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoTABTipoCobranca();

class frmTABTipoCobranca : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmTABTipoCobranca(QMdiArea* area = nullptr);
};

}  // namespace forms
