#include "shell/IFormularioMDI.h"

#include <QApplication>
#include <exception>

#include "platform/ui/Form.h"
#include "platform/ui/MousePointer.h"

namespace shell {

namespace {

template <class Alvo>
bool Chama(Alvo& alvo, MembroMDI membro) {
    switch (membro) {
        case MembroMDI::RefrescaCombo:
            return alvo.RefrescaCombo();
        case MembroMDI::RefrescaTela:
            return alvo.RefrescaTela();
        case MembroMDI::Esconder:
            return alvo.Esconder();
        case MembroMDI::TamanhoOriginal:
            return alvo.TamanhoOriginal();
        case MembroMDI::MostraIndicadores:
            return alvo.MostraIndicadores();
        case MembroMDI::EscondeIndicadores:
            return alvo.EscondeIndicadores();
    }
    return false;
}

}  // namespace

bool ChamaMembro(QWidget* formulario, MembroMDI membro) {
    try {
        if (auto* alvo = dynamic_cast<core::FormularioMDI*>(formulario))
            return Chama(*alvo, membro);
    } catch (const std::exception&) {
        // A failing form must not stop the others.
    } catch (...) {
    }
    return false;
}

QList<QPointer<QWidget>> FormulariosCarregados() {
    QList<QPointer<QWidget>> formularios;
    const QWidgetList todos = QApplication::allWidgets();
    for (QWidget* w : todos) {
        if (auto* form = qobject_cast<platform::ui::Form*>(w)) {
            if (form->isLoaded()) formularios.append(w);
            continue;
        }
        const Qt::WindowType tipo = w->windowType();
        if (w->isWindow() && (tipo == Qt::Window || tipo == Qt::Dialog)) formularios.append(w);
    }
    return formularios;
}

int Difunde(MembroMDI membro) {
    platform::ui::HourglassGuard ampulheta;
    const QList<QPointer<QWidget>> formularios = FormulariosCarregados();
    int atendidos = 0;
    for (const QPointer<QWidget>& formulario : formularios) {
        if (formulario && ChamaMembro(formulario.data(), membro)) ++atendidos;
    }
    return atendidos;
}

}  // namespace shell
