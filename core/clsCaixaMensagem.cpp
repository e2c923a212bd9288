#include "core/clsCaixaMensagem.h"

#include <cmath>
#include <limits>

#include "core/Globals.h"
#include "platform/ui/Dialogs.h"

namespace core {

int clsCaixaMensagem::Mensagem(const QVariant& texto, int icone, int botoes, int padrao,
                               const QVariant& titulo) {
    platform::ui::MessageRequest pedido;
    pedido.text = texto.toString();
    pedido.icon = icone;
    pedido.buttons = botoes;
    pedido.defaultButton = padrao;
    pedido.title = titulo.toString();
    if (pedido.title.isEmpty()) pedido.title = gTitulo;
    // The installed presenter shows the program's own window (ApresentadorMensagens); tests
    // answer through the scripted one.
    return platform::ui::msgBox(pedido);
}

clsCaixaMensagem& Msg() {
    static clsCaixaMensagem instancia;
    return instancia;
}

namespace {

bool Cabe16Bits(int valor) {
    return valor >= std::numeric_limits<qint16>::min() &&
           valor <= std::numeric_limits<qint16>::max();
}

bool IconeConhecido(int icone) {
    using namespace platform::ui::MsgIcon;
    return icone == None || icone == Stop || icone == Question || icone == Exclamation ||
           icone == Information;
}

int MetadeParaBaixo(int valor) { return static_cast<int>(std::floor(valor / 2.0)); }

constexpr int Margem = 180;
constexpr int PassoBotao = TamanhoBotaoMsg + 130;  // button and the gap after it

}  // namespace

std::optional<PlanoCaixaMensagem> PlanejaCaixaMensagem(const platform::ui::MessageRequest& pedido,
                                                       const MedidasTextoMsg& texto,
                                                       const MedidasTelaMsg& tela) {
    if (!Cabe16Bits(pedido.icon) || !Cabe16Bits(pedido.buttons) ||
        !Cabe16Bits(pedido.defaultButton) || !IconeConhecido(pedido.icon))
        return std::nullopt;
    const QList<int> respostas = platform::ui::messageButtons(pedido.buttons);
    if (respostas.isEmpty()) return std::nullopt;

    PlanoCaixaMensagem plano;
    const bool comIcone = pedido.icon != platform::ui::MsgIcon::None;

    plano.icone = pedido.icon;
    plano.iconeEsquerda = Margem;
    plano.iconeTopo = Margem;

    plano.texto = pedido.text;
    plano.textoLargura = qMin(texto.larguraLida, texto.larguraMaxima);
    plano.textoAltura = qMin(texto.alturaLida, texto.alturaMaxima);
    plano.textoTopo = 260;
    plano.textoEsquerda = comIcone ? Margem + TamanhoIconeMsg + 130 : Margem;

    for (int resposta : respostas) plano.botoes.append(BotaoPlanoMsg{false, resposta, 0, 0});
    int padrao = -1;
    switch (pedido.defaultButton) {
        case platform::ui::MsgDefault::First:
            padrao = 0;
            break;
        case platform::ui::MsgDefault::Second:
            padrao = 1;
            break;
        case platform::ui::MsgDefault::Third:
            padrao = 2;
            break;
    }
    if (padrao >= plano.botoes.size()) padrao = 0;
    if (padrao >= 0) plano.botoes[padrao].padrao = true;

    // Below the icon when the text is no taller than it, else below the text.
    const int topoBotoes = comIcone && plano.textoAltura <= TamanhoIconeMsg
                               ? Margem + TamanhoIconeMsg + 130
                               : plano.textoAltura + 390;
    plano.conteudoLargura =
        plano.textoLargura + (comIcone ? plano.textoEsquerda + Margem : 2 * Margem);
    const int n = static_cast<int>(plano.botoes.size());
    const int larguraFila = PassoBotao * n - 130;
    int esquerda = MetadeParaBaixo(plano.conteudoLargura - larguraFila);
    if (esquerda < 0) esquerda = Margem;
    for (BotaoPlanoMsg& botao : plano.botoes) {
        botao.esquerda = esquerda;
        botao.topo = topoBotoes;
        esquerda += PassoBotao;
    }

    // The row of buttons with its margins may be wider than the text.
    plano.conteudoLargura = qMax(plano.conteudoLargura, PassoBotao * n + 2 * Margem - 130);
    plano.conteudoAltura =
        qMax(plano.textoAltura + 975, comIcone ? Margem + TamanhoIconeMsg + 130 + 405 + Margem : 0);
    plano.janelaLargura = plano.conteudoLargura + 2 * tela.bordaLargura;
    plano.janelaAltura = plano.conteudoAltura + tela.barraTituloAltura + 2 * tela.bordaAltura;
    plano.janelaEsquerda = MetadeParaBaixo(tela.telaLargura - plano.janelaLargura);
    plano.janelaTopo = MetadeParaBaixo(tela.telaAltura - plano.janelaAltura);
    plano.titulo = pedido.title;
    return plano;
}

}  // namespace core
