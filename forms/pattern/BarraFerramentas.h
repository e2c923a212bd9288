#pragma once

// The toolbar and bottom bar of a window with the maintenance forms' buttons, and their one
// small state machine: which buttons the window has, which of them each state enables, the
// least right each asks for and the Ctrl keys that press them. The maintenance form drives it;
// a small window (a password window) builds the same bars with the buttons it needs and hands
// every press to its own dispatcher.
#include <QList>
#include <functional>

#include "platform/ui/Buttons.h"
#include "platform/ui/ControlArray.h"
#include "platform/ui/KeyEvents.h"

namespace forms {

// Toolbar button indexes (the action of the dispatcher).
enum Botao : int {
    BotaoPrimeiro = 0,
    BotaoPaginaAnterior = 1,
    BotaoAnterior = 2,
    BotaoProximo = 3,
    BotaoProximaPagina = 4,
    BotaoUltimo = 5,
    BotaoIncluir = 6,
    BotaoCopiar = 7,
    BotaoAlterar = 8,
    BotaoExcluir = 9,
    BotaoFiltrar = 10,
    BotaoListar = 11,
    BotaoImprimir = 12,
    BotaoConfirmar = 13,
    BotaoCancelar = 14,
    BotaoLimpar = 15,
    BotaoOrdem = 16,
    BotaoSair = 17,
};
inline constexpr int QuantidadeBotoes = 18;

// The refusal of a button, key or step the user has no right to, the same in every window.
void AvisaSemDireitoSubrotina();

// Form states (Rotina).
enum Estado : int { Paginacao = 0, Inclui = 1, Copia = 2, Altera = 3, Exclui = 4, Filtra = 5 };

// Access levels of the rights tables.
enum NivelAcesso : qint32 {
    AcessoNegado = 1,
    AcessoParaLeitura = 2,
    AcessoParcial = 3,
    AcessoTotal = 255,
};

// What the button sets depend on besides the state.
struct SituacaoBarra {
    bool Editando = false;     // an edit or filter is under way (MostraConfirma's argument)
    int Rotina = Paginacao;    // the state; only the filter has buttons of its own
    bool Vazio = true;         // no row to stand on
    bool FiltroAtivo = false;  // a filter holds: it can be changed though nothing was found
    bool Ligada = true;        // a child form's caller has a current row to add rows to
};

// Where the buttons go and how large they are, in twips; the layout decides.
struct EstiloBarra {
    double TopoFerramentas = 0;
    double LarguraNavegacao = 450;  // the six row and page buttons
    double LarguraBotao = 450;
    double Espaco = 10;
    double TopoInferior = 0;  // Confirm, Cancel and Exit on the bottom bar
    bool DicasGrade = false;  // the grid forms' tooltips name the page keys
    // The older edition: a button a state does not offer is hidden (and disabled) instead of
    // only disabled, and the shown ones of the toolbar close up from the left.
    bool Oculta = false;
};

class BarraFerramentas {
public:
    // What a key press did.
    enum class Tecla {
        Nenhuma,     // not a shortcut here: the key goes on to the control
        Pressionou,  // a button was pressed (or refused by its right)
        Encerrou,    // Ctrl-Q: the window's handling ends at once
    };

    // The toolbar holds `botoes`; Confirm, Cancel and Exit always stand on the bottom bar.
    void Monta(QWidget& ferramentas, QWidget& inferior, QList<int> botoes,
               const EstiloBarra& estilo);
    // The buttons' pictures from the program's settings.
    void CarregaFiguras();

    platform::ui::ControlArray<platform::ui::CommandButton>& Botoes() { return botoes_; }
    platform::ui::CommandButton* Botao(int b) const { return botoes_.at(b); }
    bool Existe(int b) const { return botoes_.at(b) != nullptr; }
    bool Habilitado(int b) const;

    // Enables the set of buttons of the situation (browse or edit, filter).
    void Aplica(const SituacaoBarra& s);
    // Whether the button is enabled in the situation.
    static bool Habilita(int botao, const SituacaoBarra& s);
    // The least level the user needs on the button's sub-routine; 0: the button asks none.
    static qint32 NivelMinimo(int botao);

    // Every press of a button, by the mouse or by a key, reaches the dispatcher.
    void DefineDespachante(std::function<void(int)> despachante);
    // Presses the button when it is there and enabled.
    void Pressiona(int botao);
    // Esc: Cancel (given the focus) while it shows enabled, else Exit when it does.
    void Escape();
    // The Ctrl keys of the buttons. A key of an enabled button presses it; a key of a button
    // the window lacks, among those that ask for a right, is refused with the rights message
    // (the window gave no right to it); any other key goes on to the control. Enter is Ctrl-M:
    // on a focused button it presses that button instead.
    Tecla Atalho(int& KeyAscii, bool enterNoBotao);
    // A window's key press: Esc (Escape; the window's handling ends), then, with `atalhos`, the
    // Ctrl keys, Enter on a focused button being left to that button.
    Tecla TeclaJanela(int& KeyAscii, bool atalhos);

private:
    void Alinha();  // the shown toolbar buttons side by side from the left

    platform::ui::ControlArray<platform::ui::CommandButton> botoes_;
    std::function<void(int)> despachante_;
    EstiloBarra estilo_;
    QList<int> ordem_;  // the buttons in the order they were placed
};

}  // namespace forms
