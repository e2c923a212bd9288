#include "forms/pattern/Eventos.h"

#include "core/FormularioCadastro.h"

namespace forms {

namespace {

// The argument lists the steps raise, by their first arguments.
enum class Forma {
    Nenhuma,
    Indice,            // Index
    IndiceTecla,       // Index, KeyAscii
    IndiceTeclaShift,  // Index, KeyCode, Shift
    Tecla,             // KeyAscii
    TeclaShift,        // KeyCode, Shift
    IndiceFiltrando,   // Index, Filtrando
    IndiceConteudo,    // Index, Conteudo
    Texto,             // Texto
    TextoConteudo,     // Texto, Conteudo
    TabelaChave,       // Tabela, Chave
    Numero,            // Acao or Linha
    Flag,              // iVisibilidade, or Cancel
    FlagNumero,        // Cancel, UnloadMode
    Chamador,          // the calling form
};

Forma FormaDe(Evento e) {
    using E = Evento;
    switch (e) {
        case E::AntestxtCamposChange:
        case E::PostxtCamposChange:
        case E::AntestxtCampos2Change:
        case E::PostxtCampos2Change:
        case E::AntestxtCamposGotFocus:
        case E::PostxtCamposGotFocus:
        case E::AntestxtCampos2GotFocus:
        case E::PostxtCampos2GotFocus:
        case E::AntestxtCamposLostFocus:
        case E::PostxtCamposLostFocus:
        case E::AntestxtCampos2LostFocus:
        case E::PostxtCampos2LostFocus:
        case E::AntescmbTabelasChange:
        case E::PoscmbTabelasChange:
        case E::AntescmbTabelasClick:
        case E::PoscmbTabelasClick:
        case E::AntescmbTabelasGotFocus:
        case E::PoscmbTabelasGotFocus:
        case E::AntescmbTabelasLostFocus:
        case E::PoscmbTabelasLostFocus:
        case E::AntescmdBotoesClick:
        case E::PoscmdBotoesClick:
        case E::AntescmdBotoesFixosClick:
        case E::PoscmdBotoesFixosClick:
        case E::AntespicPaineisResize:
        case E::PospicPaineisResize:
        case E::AntesPegaChave:
        case E::PosPegaChave:
        case E::AntesPegaNomeChave:
        case E::PosPegaNomeChave:
        case E::AntesPegaCampo:
        case E::PosPegaCampo:
        case E::AntesCalculaInsercao:
        case E::PosCalculaInsercao:
        case E::AnteschkMostrarImagensClick:
        case E::PoschkMostrarImagensClick:
        case E::AnteschkMostrarImagensGotFocus:
        case E::PoschkMostrarImagensGotFocus:
        case E::AntescmdBotoesLivresClick:
        case E::PoscmdBotoesLivresClick:
        case E::AntescmdBotoesLivresGotFocus:
        case E::PoscmdBotoesLivresGotFocus:
        case E::AntescmdBotoesFotosClick:
        case E::PoscmdBotoesFotosClick:
        case E::AntescmdBotoesFotosGotFocus:
        case E::PoscmdBotoesFotosGotFocus:
        case E::AntescmdBotoesApagarClick:
        case E::PoscmdBotoesApagarClick:
        case E::AntescmdBotoesApagarGotFocus:
        case E::PoscmdBotoesApagarGotFocus:
        case E::AntessstGuiasClick:
        case E::PossstGuiasClick:
            return Forma::Indice;
        case E::AntestxtCamposKeypress:
        case E::PostxtCamposKeypress:
        case E::AntestxtCampos2Keypress:
        case E::PostxtCampos2Keypress:
        case E::AntescmbTabelasKeyPress:
        case E::PoscmbTabelasKeyPress:
        case E::AntessstGuiasKeyPress:
        case E::PossstGuiasKeyPress:
            return Forma::IndiceTecla;
        case E::AntestxtCamposKeyUp:
        case E::PostxtCamposKeyUp:
        case E::AntestxtCampos2KeyUp:
        case E::PostxtCampos2KeyUp:
            return Forma::IndiceTeclaShift;
        case E::AntesFormKeyPress:
        case E::PosFormKeyPress:
            return Forma::Tecla;
        case E::AntesFormKeyUp:
        case E::PosFormKeyUp:
            return Forma::TeclaShift;
        case E::AntesTiraFormato:
        case E::PosTiraFormato:
        case E::AntesTiraFormato2:
        case E::PosTiraFormato2:
            return Forma::IndiceFiltrando;
        case E::AntesAtribuiCampo:
        case E::PosAtribuiCampo:
            return Forma::IndiceConteudo;
        case E::AntesPegaCampoNome:
        case E::PosPegaCampoNome:
            return Forma::Texto;
        case E::AntesAtribuiCampoNome:
        case E::PosAtribuiCampoNome:
            return Forma::TextoConteudo;
        case E::AntesPegaDescr:
        case E::PosPegaDescr:
            return Forma::TabelaChave;
        case E::AntesLerTela:
        case E::PosLerTela:
        case E::AntesCarregaGrade:
        case E::PosCarregaGrade:
        case E::AntesCalculaTopo:
        case E::PosCalculaTopo:
        case E::AntesLerLinha:
        case E::PosLerLinha:
            return Forma::Numero;
        case E::AntesMostraConfirma:
        case E::PosMostraConfirma:
        case E::AntesFormUnload:
        case E::PosFormUnload:
            return Forma::Flag;
        case E::AntesFormQueryUnload:
        case E::PosFormQueryUnload:
            return Forma::FlagNumero;
        case E::AntesExibir:
        case E::PosExibir:
            return Forma::Chamador;
        default:
            return Forma::Nenhuma;
    }
}

}  // namespace

int ArgumentosEvento::Posicao(Papel papel) const {
    const Forma f = FormaDe(evento_);
    switch (papel) {
        case Papel::Index:
            return f == Forma::Indice || f == Forma::IndiceTecla || f == Forma::IndiceTeclaShift ||
                           f == Forma::IndiceFiltrando || f == Forma::IndiceConteudo
                       ? 0
                       : -1;
        case Papel::Tecla:
            return f == Forma::Tecla || f == Forma::TeclaShift               ? 0
                   : f == Forma::IndiceTecla || f == Forma::IndiceTeclaShift ? 1
                                                                             : -1;
        case Papel::Shift:
            return f == Forma::TeclaShift ? 1 : f == Forma::IndiceTeclaShift ? 2 : -1;
        case Papel::Filtrando:
            return f == Forma::IndiceFiltrando ? 1 : -1;
        case Papel::Conteudo:
            return f == Forma::IndiceConteudo || f == Forma::TextoConteudo ? 1 : -1;
        case Papel::Texto:
            return f == Forma::Texto || f == Forma::TextoConteudo ? 0 : -1;
        case Papel::Numero:
            return f == Forma::Numero || f == Forma::TabelaChave ? 0
                   : f == Forma::FlagNumero                      ? 1
                                                                 : -1;
        case Papel::Flag:
            return f == Forma::Flag || f == Forma::FlagNumero ? 0 : -1;
        case Papel::Chave:
            return f == Forma::TabelaChave ? 1 : f == Forma::Chamador ? 0 : -1;
    }
    return -1;
}

QVariant ArgumentosEvento::Valor(Papel papel) const {
    const int i = Posicao(papel);
    return i >= 0 && i < lista_.size() ? lista_[i] : QVariant();
}

int ArgumentosEvento::Index() const {
    const int i = Posicao(Papel::Index);
    return i >= 0 && i < lista_.size() ? lista_[i].toInt() : -1;
}
int ArgumentosEvento::Tecla() const { return Valor(Papel::Tecla).toInt(); }
void ArgumentosEvento::DefineTecla(int tecla) {
    if (const int i = Posicao(Papel::Tecla); i >= 0 && i < lista_.size()) lista_[i] = tecla;
}
int ArgumentosEvento::Shift() const { return Valor(Papel::Shift).toInt(); }
bool ArgumentosEvento::Filtrando() const { return Valor(Papel::Filtrando).toBool(); }
QVariant ArgumentosEvento::Conteudo() const { return Valor(Papel::Conteudo); }
void ArgumentosEvento::DefineConteudo(const QVariant& conteudo) {
    if (const int i = Posicao(Papel::Conteudo); i >= 0 && i < lista_.size()) lista_[i] = conteudo;
}
QString ArgumentosEvento::Texto() const { return Valor(Papel::Texto).toString(); }
int ArgumentosEvento::Acao() const {
    return FormaDe(evento_) == Forma::Numero ? Valor(Papel::Numero).toInt() : 0;
}
bool ArgumentosEvento::Visibilidade() const {
    return FormaDe(evento_) == Forma::Flag &&
                   (evento_ == Evento::AntesMostraConfirma || evento_ == Evento::PosMostraConfirma)
               ? Valor(Papel::Flag).toBool()
               : false;
}
int ArgumentosEvento::Tabela() const {
    return FormaDe(evento_) == Forma::TabelaChave ? Valor(Papel::Numero).toInt() : -1;
}
QVariant ArgumentosEvento::Chave() const {
    return FormaDe(evento_) == Forma::TabelaChave ? Valor(Papel::Chave) : QVariant();
}
bool ArgumentosEvento::Cancel() const {
    return evento_ == Evento::AntesMostraConfirma || evento_ == Evento::PosMostraConfirma
               ? false
               : Valor(Papel::Flag).toBool();
}
int ArgumentosEvento::UnloadMode() const {
    return FormaDe(evento_) == Forma::FlagNumero ? Valor(Papel::Numero).toInt() : 0;
}

core::FormularioCadastro* ArgumentosEvento::Chamador() const {
    if (FormaDe(evento_) != Forma::Chamador) return nullptr;
    return static_cast<core::FormularioCadastro*>(Valor(Papel::Chave).value<void*>());
}

QVariantList ArgumentosEvento::DeChamador(core::FormularioCadastro* chamador) {
    return {QVariant::fromValue(static_cast<void*>(chamador))};
}

void Notificacoes::DefineOuvinteTipado(OuvinteTipado ouvinte) {
    ouvinte_ = [o = std::move(ouvinte)](Evento e, QVariantList& a, bool& cancela) {
        ArgumentosEvento tipados(e, a);
        o(tipados, cancela);
    };
}

void Notificacoes::Notifica(Evento evento, QVariantList& argumentos, bool& Cancela) {
    if (ouvinte_) ouvinte_(evento, argumentos, Cancela);
}

bool Notificacoes::Antes(Evento evento, QVariantList& argumentos) {
    bool cancela = false;
    Notifica(evento, argumentos, cancela);
    return cancela;
}

void Notificacoes::Pos(Evento evento, QVariantList& argumentos) {
    bool ignorado = false;
    Notifica(evento, argumentos, ignorado);
}

}  // namespace forms
