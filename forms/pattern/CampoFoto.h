#pragma once

// The row's photo beside the field that names its picture file: the picture read from the
// database for the row's key, its "Exibir" box (ticked, it also shows the picture file named by
// the field), a button that takes a new photo and one that empties the field. The field's right
// governs them all: below reading they are hidden, and only an edit opens the buttons.
#include <QPixmap>
#include <QString>
#include <functional>

#include "forms/pattern/Posicao.h"

namespace forms {

struct CampoFoto {
    QString Coluna;  // the field holding the picture file's name; empty: no photo
    int Campo = -1;  // resolved from Coluna
    Posicao Imagem;  // the picture, in the field's frame; the box and buttons go under it
    // Shows the photo stored for the key (core::CarregaFotoCooperado).
    std::function<bool(qint32, const std::function<void(const QPixmap&)>&)> Carrega;
    // The window that takes a photo, registered as a child (RegistraFilho): it reads the key
    // from the caller's PegaChave(0), is modal and stores what it takes itself. A photo is
    // taken for a stored row only.
    QString Captura;
};

}  // namespace forms
