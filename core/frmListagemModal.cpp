#include "core/frmListagemModal.h"

namespace core {

frmListagemModal::frmListagemModal(QWidget* owner) : frmListagem(Modal{}, owner) {}

}  // namespace core
