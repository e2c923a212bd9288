#pragma once

namespace forms {

// Where a control stands, in twips, relative to its container.
struct Posicao {
    double Esquerda = 0;
    double Topo = 0;
    double Largura = 0;
    double Altura = 315;
};

}  // namespace forms
