#pragma once

// The member register: one member at a time, its fields on six tab pages, its photo, its
// dependants and its file card.
#include "forms/pattern/FormularioPadrao.h"

namespace forms {

DefinicaoFormulario DefinicaoCADCooperado();

class frmCADCooperado : public FormularioPadrao {
    Q_OBJECT
public:
    explicit frmCADCooperado(QMdiArea* area = nullptr);

    // The names the form opens its neighbours by (registered by the forms that provide them).
    static constexpr const char* Dependentes = "frmCADDependente";
    static constexpr const char* CapturaFoto = "frmCapturaFoto";
    static constexpr const char* EscolheRelatorio = "frmEscolheRelatorioCooperado";
    static constexpr const char* FichaCadastral = "frmRelFichaCooperado";
};

}  // namespace forms
