#include "base/Listagem.h"

namespace nelmara {

Listagem::Listagem(QMdiArea* area, QObject* parent)
    : QObject(parent), janela_(std::make_unique<core::frmListagem>(area)) {
    // Connected after the window's own handlers: a cancelled unload is no unload.
    connect(
        janela_.get(), &platform::ui::Form::unloading, this,
        [this](bool& cancel) {
            if (!cancel) emit Unload();
        },
        Qt::DirectConnection);
}

Listagem::~Listagem() {
    if (janela_ && janela_->isVisible()) {
        janela_->setDeleteOnUnload(true);
        janela_.release();  // owned by itself from here on: it goes when it is unloaded
    }
}

bool Listagem::Visible() const { return janela_->isVisible(); }

void Listagem::Hide() { janela_->hideForm(); }

bool Listagem::CriaLista(const QString& Titulo, core::FormularioCadastro& ObjForm,
                         platform::db::Resultset* ObjRs, const core::ListaCampos& sCol) {
    return janela_->CriaLista(Titulo, ObjForm, ObjRs, sCol);
}

}  // namespace nelmara
