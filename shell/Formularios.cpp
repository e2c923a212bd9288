#include "shell/Formularios.h"

#include "core/RecursosPrincipal.h"
#include "forms/pattern/frmCADBanco.h"
#include "forms/system/frmContador.h"
#include "forms/system/frmMenu.h"
#include "shell/modMenu.h"

namespace shell {

namespace {

// A maintenance form made once, in the main window's MDI area, and shown by its Exibir.
template <class F>
FabricaFormulario FormularioPadrao() {
    FabricaFormulario fabrica;
    fabrica.Cria = [](QWidget& dono) -> QWidget* {
        QMdiArea* area = core::AreaPrincipal();
        auto* f = new F(area);
        if (!area) f->setParent(&dono, Qt::Window);
        return f;
    };
    fabrica.Exibir = [](QWidget& formulario, const QVariantList&) {
        if (auto* f = qobject_cast<F*>(&formulario)) f->Exibir();
    };
    return fabrica;
}

}  // namespace

void RegistraFormularios() {
    RegistraFormulario(QStringLiteral("frmCADBanco"), FormularioPadrao<forms::frmCADBanco>());
    RegistraFormulario(QStringLiteral("frmMenu"), FormularioPadrao<forms::frmMenu>());
    RegistraFormulario(QStringLiteral("frmContador"), FormularioPadrao<forms::frmContador>());
}

}  // namespace shell
