#pragma once

// The bank registry: the cooperative's bank accounts, the reference form of the pattern.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoCADBanco();

class frmCADBanco : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmCADBanco(QMdiArea* area = nullptr);
};

}  // namespace forms
