#pragma once

// The numbering counters of the registers (table Contador): browsed, filtered, sorted, and the
// value of a counter altered.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoContador();

class frmContador : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmContador(QMdiArea* area = nullptr);

protected:
    // A counter is never set below its stored value: the key server would hand out again the
    // keys it gave before.
    bool Consiste() override;
};

}  // namespace forms
