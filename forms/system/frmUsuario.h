#pragma once

// The operators who may log in (table Usuario), a page at a time in a grid. "Definir Senha"
// opens the password window for the user of the current row.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoUsuario();

class frmUsuario : public FormularioPadrao {
    Q_OBJECT
public:
    // The password window lives in the shell, which registers its maker under this name.
    static constexpr const char* JanelaSenha = "frmDefineSenha";

    explicit frmUsuario(QMdiArea* area = nullptr);

protected:
    // The login trims the name typed there: a name kept with blanks at its ends could never be
    // used, and would pass for another user's.
    QVariant ValorGravado(int campo) override;
};

}  // namespace forms
