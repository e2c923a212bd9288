#pragma once

// A form that a fixed button of a maintenance form opens for its current row (the members of
// the current group, the password of the current user). The parent makes it on the first
// click, keeps it, shows it again for every new current row while it is open, and hides it
// when the parent is hidden or starts to edit. The child reads the row it works on from the
// parent through PegaChave.
#include <QMdiArea>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

#include "forms/pattern/FormularioCadastro.h"

namespace forms {

class FormularioPadrao;

class FormularioFilho {
public:
    virtual ~FormularioFilho() = default;

    // Shows the child for the calling form's current row (again, when it is open). A child that
    // refuses the operator shows its message and is not visible afterwards.
    virtual void Exibir(FormularioCadastro& chamador) = 0;
    virtual void Esconder() = 0;
    virtual bool Visivel() const = 0;
    virtual void Foca() = 0;
};

// Makes the child of a parent form; nullptr when there is none to make.
using FabricaFilho = std::function<std::unique_ptr<FormularioFilho>(FormularioPadrao& pai)>;

// Children made outside the forms (the shell's password window) are registered by name, so
// that a form can name its child without depending on where it lives.
void RegistraFilho(const QString& nome, FabricaFilho fabrica);
// A maker that looks the name up when the child is first needed; it makes nothing while no
// maker is registered under that name.
FabricaFilho FilhoRegistrado(const QString& nome);

// A modal choice a form offers before a step (which report to print), registered by name like
// the children: it answers the option taken, 0 for none.
using Escolha = std::function<int(FormularioPadrao& formulario)>;
void RegistraEscolha(const QString& nome, Escolha escolha);
// The choice registered under the name; empty while none is.
Escolha EscolhaRegistrada(const QString& nome);

// The parent's MDI area (nullptr for a form in a window of its own), and the child placed
// there, or in a window of its own owned by the parent.
QMdiArea* AreaDoFormulario(const FormularioPadrao& pai);
void ColocaFilho(QWidget& filho, FormularioPadrao& pai);

// A maintenance form as a child: made on its first Exibir (again, after it unloaded itself on
// refusing the operator), deleted with its parent's link to it.
template <class F>
class FilhoPadrao : public FormularioFilho {
public:
    explicit FilhoPadrao(FormularioPadrao& pai) : pai_(pai) {}
    ~FilhoPadrao() override { delete form_.data(); }

    void Exibir(FormularioCadastro& chamador) override {
        if (!form_) {
            form_ = new F(AreaDoFormulario(pai_));
            ColocaFilho(*form_, pai_);
        }
        form_->Exibir(&chamador);
    }
    void Esconder() override {
        if (form_) form_->Esconder();
    }
    bool Visivel() const override;
    void Foca() override;
    F* Formulario() const { return form_.data(); }

private:
    FormularioPadrao& pai_;
    QPointer<F> form_;
};

template <class F>
FabricaFilho Filho() {
    return [](FormularioPadrao& pai) -> std::unique_ptr<FormularioFilho> {
        return std::make_unique<FilhoPadrao<F>>(pai);
    };
}

// Whether a form (or its MDI window) is on screen; gives it the focus.
bool FormularioVisivel(const QWidget& form);
void FocaFormulario(QWidget& form);

template <class F>
bool FilhoPadrao<F>::Visivel() const {
    return form_ && FormularioVisivel(*form_);
}

template <class F>
void FilhoPadrao<F>::Foca() {
    if (form_) FocaFormulario(*form_);
}

}  // namespace forms
