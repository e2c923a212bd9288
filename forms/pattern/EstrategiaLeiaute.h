#pragma once

// How a maintenance form's screen differs by layout, in one place: where the bars' buttons go,
// how the bars and panels follow the window's size, how a control that takes the focus is
// brought into view, and what a layout adds over the fields. Sizes and fits come from
// core/modLayout; a fix there serves every layout at once.
#include <memory>

#include "core/modLayout.h"
#include "forms/pattern/BarraFerramentas.h"
#include "forms/pattern/DefinicaoFormulario.h"
#include "platform/ui/Containers.h"
#include "platform/ui/TabControl.h"

namespace forms {

class EstrategiaLeiaute {
public:
    virtual ~EstrategiaLeiaute() = default;

    // The toolbar's and bottom bar's buttons, the bottom bar grown by the fixed buttons' row.
    virtual EstiloBarra Barra(double alturaFixos) const = 0;
    virtual double TopoBotoesFixos() const = 0;
    // The bars and panels fitted to the window (on every resize).
    virtual void Ajusta(const core::FormularioLayout& f, platform::ui::PictureBox& ferramentas,
                        double alturaFixos, qint32& Rolagem) = 0;
    // A control taking the focus, brought into view.
    virtual void MostraControle(const core::FormularioLayout& f, QWidget& controle) = 0;
    // What the layout lays over the built fields.
    virtual void ComplementaCampos(const DefinicaoFormulario& d, QWidget& painel,
                                   platform::ui::ControlArray<platform::ui::Frame>& molduras) {
        Q_UNUSED(d);
        Q_UNUSED(painel);
        Q_UNUSED(molduras);
    }
};

std::unique_ptr<EstrategiaLeiaute> CriaEstrategia(Leiaute leiaute);

// The tabbed record layout: the frames marked as pages lie on top of each other in a tab
// control on the field panel; one is in front, the one of the control the operator reaches.
class LeiauteGuias;
platform::ui::TabControl* GuiasDoLeiaute(EstrategiaLeiaute& estrategia);

}  // namespace forms
