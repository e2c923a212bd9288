#pragma once

// The numbering series of the documents (table sysNumDocto) on the grid layout: browsed,
// included under the highest ID + 1, altered, deleted, filtered, sorted and printed.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoSysNumDocto();

class frmSysNumDocto : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmSysNumDocto(QMdiArea* area = nullptr);

    void Alterar() override;

protected:
    // The counter's bounds hold for a number the operator typed: a slip series keeps the
    // eleven-digit bank number its issue wrote, whatever else of the row is altered.
    bool VerificaCampo(int campo) override;
    // A counter typed over one that an issuing run moved since the alter began is refused.
    bool Consiste() override;

private:
    QVariant NumDoctoLido_;  // the counter as it was when the alter began
};

}  // namespace forms
