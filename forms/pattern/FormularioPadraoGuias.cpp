// The maintenance form's tab pages: Tab reaches the page in front only, focus brings a page
// forward.
#include "core/modCampos.h"
#include "forms/pattern/FormularioPadrao.h"
#include "platform/ui/Control.h"
#include "platform/ui/KeyEvents.h"

namespace forms {

namespace ui = platform::ui;

void FormularioPadrao::AplicaTabGuias() {
    ui::TabControl* guias = sstGuias();
    if (!guias) return;
    auto aplica = [&](QWidget* controle, bool semTab) {
        if (!controle) return;
        const int pagina = guias->pageOf(controle);
        if (pagina >= 0) ui::setTabStop(*controle, pagina == guias->tab() && !semTab);
    };
    for (auto [i, c] : txtCampos_.items()) aplica(c, def_.Campos[i].SemTab);
    for (auto [i, c] : txtCampos2_.items()) aplica(c, def_.Campos[i].SemTab);
    for (auto [k, c] : cmbTabelas_.items()) {
        aplica(c, def_.Consultas[k].SemTab);
        if (guias->pageOf(c) >= 0) c->setSelLength(0);
    }
}

void FormularioPadrao::sstGuias_Click(int Index, int PreviousTab) {
    QVariantList a{Index, PreviousTab};
    if (Antes(Evento::AntessstGuiasClick, a)) return;
    if (sstGuias() && sstGuias()->tab() != PreviousTab) AplicaTabGuias();
    Pos(Evento::PossstGuiasClick, a);
}

void FormularioPadrao::sstGuias_KeyPress(int Index, int& KeyAscii) {
    QVariantList a{Index, KeyAscii};
    const bool cancelado = Antes(Evento::AntessstGuiasKeyPress, a);
    if (cancelado) {
        KeyAscii = 0;
        return;
    }
    KeyAscii = a[1].toInt();
    if (KeyAscii == ui::KeyAscii::Return) {  // Enter moves on, as in the fields
        KeyAscii = 0;
        core::EnviaTab();
        return;
    }
    Pos(Evento::PossstGuiasKeyPress, a);
    KeyAscii = a[1].toInt();
}

}  // namespace forms
