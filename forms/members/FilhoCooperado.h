#pragma once

// A window of the member area that a form opens for the member on its screen (the photo
// capture, the member card): made on the first call, again after it deleted itself, and shown
// with the caller's key.
#include <QPointer>

#include "core/modConversao.h"
#include "forms/pattern/FormularioFilho.h"

namespace forms {

// F makes itself for its parent form (static F* Cria(FormularioPadrao&)) and is shown for a
// member key (Exibir(qint32)).
template <class F>
class FilhoCooperado : public FormularioFilho {
public:
    explicit FilhoCooperado(FormularioPadrao& pai) : pai_(pai) {}
    ~FilhoCooperado() override { delete form_.data(); }

    void Exibir(FormularioCadastro& chamador) override {
        if (!form_) form_ = F::Cria(pai_);
        form_->Exibir(qint32(core::ParaDbl(chamador.PegaChave(0).value_or(QString()))));
    }
    void Esconder() override {
        if (form_) form_->unload();
    }
    bool Visivel() const override { return form_ && FormularioVisivel(*form_); }
    void Foca() override {
        if (form_) FocaFormulario(*form_);
    }

private:
    FormularioPadrao& pai_;
    QPointer<F> form_;
};

template <class F>
FabricaFilho FilhoDoCooperado() {
    return [](FormularioPadrao& pai) -> std::unique_ptr<FormularioFilho> {
        return std::make_unique<FilhoCooperado<F>>(pai);
    };
}

}  // namespace forms
