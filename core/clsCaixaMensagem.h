#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <optional>

namespace platform::ui {
struct MessageRequest;
}

namespace core {

// The program's message box: text, optional icon (0/16/32/48/64), button set (0-5) and default
// button (0/256/512); returns the pressed button's answer code (1 OK ... 7 No). Every question
// goes through the dialog seam, so tests answer it.
class clsCaixaMensagem {
public:
    int Mensagem(const QVariant& texto, int icone = 0, int botoes = 0, int padrao = 0,
                 const QVariant& titulo = QVariant());
};

// The one shared instance.
clsCaixaMensagem& Msg();

// Layout of the program's message window, in whole twips.

// The message text measured in the window's font.
struct MedidasTextoMsg {
    int larguraMaxima = 0;  // 60 "X"
    int alturaMaxima = 0;   // 30 lines
    int larguraLida = 0;    // the label wrapped at min(natural width, larguraMaxima)
    int alturaLida = 0;
};

// The system's measures the window is placed with.
struct MedidasTelaMsg {
    int bordaLargura = 15;
    int bordaAltura = 15;
    int barraTituloAltura = 0;
    int telaLargura = 0;
    int telaAltura = 0;
};

struct BotaoPlanoMsg {
    bool padrao = false;
    int indice = 0;  // CmdResposta index, which is also the answer code
    int esquerda = 0;
    int topo = 0;
};

struct PlanoCaixaMensagem {
    QString titulo;
    int janelaEsquerda = 0, janelaTopo = 0;
    int janelaLargura = 0, janelaAltura = 0;      // outer size, borders and title bar included
    int conteudoLargura = 0, conteudoAltura = 0;  // inside the borders, below the title bar
    QString texto;
    int textoEsquerda = 0, textoTopo = 0, textoLargura = 0, textoAltura = 0;
    int icone = 0;
    int iconeEsquerda = 0, iconeTopo = 0;
    QList<BotaoPlanoMsg> botoes;  // left to right
};

inline constexpr int TamanhoBotaoMsg = 405;
inline constexpr int TamanhoIconeMsg = 480;

// The plan of one message; nullopt when the values name no icon or button set of the window or
// do not fit 16 bits (the caller then falls back to the system's box).
std::optional<PlanoCaixaMensagem> PlanejaCaixaMensagem(const platform::ui::MessageRequest& pedido,
                                                       const MedidasTextoMsg& texto,
                                                       const MedidasTelaMsg& tela);

}  // namespace core
