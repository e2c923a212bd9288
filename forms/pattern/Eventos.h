#pragma once

// The notifications of the maintenance forms, numbered as embedding code knows them: 1-75 the
// "Antes" ones, which may cancel their step, 76-150 the "Pos" ones. Arguments travel by
// reference in one list, so a listener may change them (a key code, a field value): scripts and
// generated forms use that one hook by event and argument position. C++ code reads and changes
// them through ArgumentosEvento, by name and type.
#include <QVariantList>
#include <functional>

namespace core {
class FormularioCadastro;
}

namespace forms {

enum class Evento : int {
    AntesSalvaFiltros = 1,
    AntesCriaQuery = 2,
    AntesCriaGrade = 3,
    AntesConsiste = 4,
    AntesLerCampos = 5,
    AntesLerLinha = 6,
    AntestxtCamposGotFocus = 7,
    AntescmdBotoesClick = 8,
    AntescmbTabelasGotFocus = 9,
    AntescmbTabelasLostFocus = 10,
    AntescmbTabelasKeyPress = 11,
    AntescmbTabelasChange = 12,
    AntescmbTabelasClick = 13,
    AntesRefrescaCombo = 14,
    AntesRefrescaTela = 15,
    AntesMostraConfirma = 16,
    AntesPegaChave = 17,
    AntesPegaNomeChave = 18,
    AntesPegaCampo = 19,
    AntesAtribuiCampo = 20,
    AntesPegaCampoNome = 21,
    AntesAtribuiCampoNome = 22,
    AntesCriaIndicadores = 23,
    AntesMostraIndicadores = 24,
    AntesEscondeIndicadores = 25,
    AntesExibir = 26,
    AntesEsconder = 27,
    AntesLerTela = 28,
    AnteschkMostrarImagensClick = 29,
    AnteschkMostrarImagensGotFocus = 30,
    AntestxtCamposChange = 31,
    AntestxtCampos2Change = 32,
    AntesTamanhoOriginal = 33,
    AntesTiraFormato = 34,
    AntesTiraFormato2 = 35,
    AnteshscBarraChange = 36,
    AntesvscBarraChange = 37,
    AntespicPaineisResize = 38,
    AntesFormResize = 39,
    AntesFormQueryUnload = 40,
    AntesFormUnload = 41,
    AntesFormActivate = 42,
    AntesFormLoad = 43,
    AntesFormKeyPress = 44,
    AntesFormKeyUp = 45,
    AntessstGuiasKeyPress = 46,
    AntessstGuiasClick = 47,
    AntescmdBotoesLivresClick = 48,
    AntescmdBotoesLivresGotFocus = 49,
    AntescmdBotoesFotosClick = 50,
    AntescmdBotoesApagarClick = 51,
    AntescmdBotoesFotosGotFocus = 52,
    AntescmdBotoesApagarGotFocus = 53,
    AntescmdBotoesFixosClick = 54,
    AntestxtCampos2GotFocus = 55,
    AntestxtCamposKeypress = 56,
    AntestxtCampos2Keypress = 57,
    AntestxtCamposKeyUp = 58,
    AntestxtCampos2KeyUp = 59,
    AntestxtCamposLostFocus = 60,
    AntestxtCampos2LostFocus = 61,
    AntesPegaDescr = 62,
    AntesIncluir = 63,
    AntesCopiar = 64,
    AntesAlterar = 65,
    AntesListar = 66,
    AntesCalculaInsercao = 67,
    AntesFiltrar = 68,
    AntesLimpar = 69,
    AntesRestFiltros = 70,
    AntesCalculaTopo = 71,
    AntesZeraTopo = 72,
    AntesflxGradeClick = 73,
    AntesflxGradeDblClick = 74,
    AntesCarregaGrade = 75,
    PosSalvaFiltros = 76,
    PosCriaQuery = 77,
    PosCriaGrade = 78,
    PosConsiste = 79,
    PostxtCamposGotFocus = 80,
    PoscmbTabelasGotFocus = 81,
    PoscmbTabelasLostFocus = 82,
    PoscmbTabelasKeyPress = 83,
    PoscmbTabelasChange = 84,
    PoscmbTabelasClick = 85,
    PosRefrescaCombo = 86,
    PosRefrescaTela = 87,
    PosMostraConfirma = 88,
    PosPegaChave = 89,
    PosPegaNomeChave = 90,
    PosPegaCampo = 91,
    PosAtribuiCampo = 92,
    PosPegaCampoNome = 93,
    PosAtribuiCampoNome = 94,
    PosCriaIndicadores = 95,
    PosMostraIndicadores = 96,
    PosEscondeIndicadores = 97,
    PosExibir = 98,
    PosEsconder = 99,
    PosLerTela = 100,
    PoschkMostrarImagensClick = 101,
    PoschkMostrarImagensGotFocus = 102,
    PostxtCamposChange = 103,
    PostxtCampos2Change = 104,
    PosTamanhoOriginal = 105,
    PosTiraFormato = 106,
    PosTiraFormato2 = 107,
    PoshscBarraChange = 108,
    PosvscBarraChange = 109,
    PospicPaineisResize = 110,
    PosFormResize = 111,
    PosFormQueryUnload = 112,
    PosFormUnload = 113,
    PosFormActivate = 114,
    PosFormLoad = 115,
    PosFormKeyPress = 116,
    PosFormKeyUp = 117,
    PossstGuiasKeyPress = 118,
    PossstGuiasClick = 119,
    PoscmdBotoesClick = 120,
    PoscmdBotoesLivresClick = 121,
    PoscmdBotoesLivresGotFocus = 122,
    PoscmdBotoesFotosClick = 123,
    PoscmdBotoesApagarClick = 124,
    PoscmdBotoesFotosGotFocus = 125,
    PoscmdBotoesApagarGotFocus = 126,
    PoscmdBotoesFixosClick = 127,
    PostxtCampos2GotFocus = 128,
    PostxtCamposKeypress = 129,
    PostxtCampos2Keypress = 130,
    PostxtCamposKeyUp = 131,
    PostxtCampos2KeyUp = 132,
    PostxtCamposLostFocus = 133,
    PostxtCampos2LostFocus = 134,
    PosPegaDescr = 135,
    PosIncluir = 136,
    PosCopiar = 137,
    PosAlterar = 138,
    PosListar = 139,
    PosCalculaInsercao = 140,
    PosFiltrar = 141,
    PosLimpar = 142,
    PosRestFiltros = 143,
    PosCalculaTopo = 144,
    PosZeraTopo = 145,
    PosflxGradeClick = 146,
    PosflxGradeDblClick = 147,
    PosCarregaGrade = 148,
    PosLerLinha = 149,
    PosLerCampos = 150,
};

// A listener of a form's notifications: the event, its arguments (by reference) and, for
// the "Antes" ones, the cancel flag.
using OuvinteEventos = std::function<void(Evento, QVariantList& argumentos, bool& Cancela)>;

// Typed access to one event's argument list. Each accessor answers for the events that carry
// that argument (the Antes and Pos events of one step carry the same ones) and gives its empty
// value otherwise; the setters change the list the step reads back.
class ArgumentosEvento {
public:
    ArgumentosEvento(Evento evento, QVariantList& lista) : evento_(evento), lista_(lista) {}

    Evento Qual() const { return evento_; }
    // The field, range box, list, button or panel the event is about; -1 for none.
    int Index() const;
    // The key: the character of the KeyPress events, the key code of the KeyUp ones. 0 cancels
    // the key.
    int Tecla() const;
    void DefineTecla(int tecla);
    int Shift() const;          // KeyUp events
    bool Filtrando() const;     // TiraFormato
    QVariant Conteudo() const;  // AtribuiCampo, AtribuiCampoNome
    void DefineConteudo(const QVariant& conteudo);
    QString Texto() const;  // the column of PegaCampoNome, AtribuiCampoNome
    // The load of LerTela and CarregaGrade, the grid row of CalculaTopo and LerLinha.
    int Acao() const;
    bool Visibilidade() const;                   // MostraConfirma
    int Tabela() const;                          // PegaDescr: the look-up
    QVariant Chave() const;                      // PegaDescr: the code
    bool Cancel() const;                         // FormQueryUnload, FormUnload
    int UnloadMode() const;                      // FormQueryUnload
    core::FormularioCadastro* Chamador() const;  // Exibir: the calling form, or none

    // The list for Exibir's calling form, as the hook carries it.
    static QVariantList DeChamador(core::FormularioCadastro* chamador);

private:
    enum class Papel { Index, Tecla, Shift, Filtrando, Conteudo, Texto, Numero, Flag, Chave };
    int Posicao(Papel papel) const;  // -1: the event has no such argument
    QVariant Valor(Papel papel) const;

    Evento evento_;
    QVariantList& lista_;
};

// A listener with typed access to the arguments.
using OuvinteTipado = std::function<void(ArgumentosEvento& argumentos, bool& Cancela)>;

// How a window raises its notifications: to a listener set from outside (hooks for code that
// embeds or extends it), or to its own override of Notifica.
class Notificacoes {
public:
    virtual ~Notificacoes() = default;

    // Listens to every notification, by argument position or with typed access.
    void DefineOuvinte(OuvinteEventos ouvinte) { ouvinte_ = std::move(ouvinte); }
    void DefineOuvinteTipado(OuvinteTipado ouvinte);

protected:
    // The default hands the notification to the listener. "Antes" events answer whether they
    // were cancelled.
    virtual void Notifica(Evento evento, QVariantList& argumentos, bool& Cancela);
    bool Antes(Evento evento, QVariantList& argumentos);
    bool Antes(Evento evento) {
        QVariantList a;
        return Antes(evento, a);
    }
    void Pos(Evento evento, QVariantList& argumentos);
    void Pos(Evento evento) {
        QVariantList a;
        Pos(evento, a);
    }

private:
    OuvinteEventos ouvinte_;
};

}  // namespace forms
