#pragma once

// The listing window's modal twin: the same window as a dialog of its own, which its caller
// shows modally (Form::showModal) after CriaLista. Only its looks, keys and page step differ.
#include "core/frmListagem.h"

namespace core {

class frmListagemModal : public frmListagem {
    Q_OBJECT
public:
    // Centred on the owner when shown; TamanhoOriginal takes the owner's size.
    explicit frmListagemModal(QWidget* owner = nullptr);
};

}  // namespace core
