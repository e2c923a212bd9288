#pragma once

// The entries of the main window's menu tree (table Menu), a page at a time in a grid.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoMenu();

class frmMenu : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmMenu(QMdiArea* area = nullptr);

protected:
    // An entry can be neither its own parent nor hang below one of its own entries: the main
    // window builds its tree from the roots down and would never reach such a branch.
    bool Consiste() override;
};

}  // namespace forms
