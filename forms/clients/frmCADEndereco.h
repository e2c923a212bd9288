#pragma once

// A client's postal address: the one CADEndereco row of the calling form's client, its street,
// district, state and city filled from the postal code. The older edition of the pattern: six
// buttons shown and hidden, no filter, listing, order or printing, no notifications and no
// shortcut keys.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoCADEndereco();

class frmCADEndereco : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmCADEndereco(QMdiArea* area = nullptr);
};

}  // namespace forms
