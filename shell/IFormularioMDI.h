#pragma once

// The members that the main window calls by name on every loaded form. A form offers the ones it
// has by overriding them; the defaults answer false, "the form lacks this member", so the
// broadcast skips it as it skips any form that does not implement the interface at all.
#include <QList>
#include <QPointer>
#include <QWidget>

#include "core/FormularioCadastro.h"

namespace shell {

// The windows of the shell answer the broadcast through the program's one form interface.
using IFormularioMDI = core::FormularioMDI;

enum class MembroMDI {
    RefrescaCombo,
    RefrescaTela,
    Esconder,
    TamanhoOriginal,
    MostraIndicadores,
    EscondeIndicadores,
};

// Calls the member on the form; false when the form lacks it, is not a form of this kind, or the
// member failed (an exception never leaves here).
bool ChamaMembro(QWidget* formulario, MembroMDI membro);

// The loaded forms, as the broadcast counts them: every window of the program (the main window
// among them) and every loaded form, visible or hidden, MDI children included.
QList<QPointer<QWidget>> FormulariosCarregados();

// Calls the member on every loaded form, the count taken once; a form that went away meanwhile,
// lacks the member or fails in it is skipped. Shows the hourglass meanwhile. Returns how many
// forms ran the member.
int Difunde(MembroMDI membro);

}  // namespace shell
