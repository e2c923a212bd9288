#pragma once

// The users of the group current in the groups form (table GrupoxUsuario), with the date until
// which each one's password stays valid in the group. Opened only by the groups form; the user
// is chosen by code or by login or full name.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoGrupoxUsuario();

class frmGrupoxUsuario : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmGrupoxUsuario(QMdiArea* area = nullptr);

    // Every filter keeps to the calling form's group, so a confirmed filter is always active.
    QString CriaQuery() override;
};

}  // namespace forms
