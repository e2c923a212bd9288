#include "base/Ordem.h"

#include "base/modFuncoes.h"

namespace nelmara {

// The library's build: its warnings in the library's message box.
Ordem::Ordem() : janela_(std::make_unique<core::frmOrdem>(nullptr, PerfilBiblioteca())) {}

Ordem::~Ordem() {
    if (janela_ && janela_->isVisible()) {
        janela_->setDeleteOnUnload(true);
        janela_.release();  // owned by itself from here on: it goes when it is unloaded
    }
}

void Ordem::Exibir(QString& Campos, QString& DefOrdem, QString& Tabela) {
    Campos = Campos.trimmed();
    DefOrdem = DefOrdem.trimmed();
    Tabela = Tabela.trimmed();
    janela_->Exibir(Campos, DefOrdem, Tabela);
}

}  // namespace nelmara
