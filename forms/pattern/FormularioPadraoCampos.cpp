// The maintenance form's fields: reading the current row onto the screen, values without
// display format, field access by index and name, text-field events.
#include <QRegularExpression>

#include "core/Globals.h"
#include "core/modCampos.h"
#include "core/modConexao.h"
#include "core/modConversao.h"
#include "core/modLayout.h"
#include "forms/pattern/Familias.h"
#include "forms/pattern/FormularioPadrao.h"
#include "platform/db/Resultset.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MousePointer.h"

namespace forms {

namespace ui = platform::ui;

namespace {

bool TemDigito(const QString& texto) {
    for (QChar ch : texto)
        if (ch.isDigit()) return true;
    return false;
}

}  // namespace

// ---- Values ----

void FormularioPadrao::DefineTexto(int campo, const QString& texto) {
    auto* caixa = txtCampos_.at(campo);
    if (!caixa) return;
    const Campo& c = def_.Campos[campo];
    if (Numerica(c.familia))
        numeroVazio_[size_t(campo)] =
            core::FormatNro(texto, c.MascaraEdicao, c.TamanhoNumero, false).isEmpty();
    digitou_[size_t(campo)] = false;
    caixa->setText(texto);
}

QString FormularioPadrao::TiraFormato(int Index, bool Filtrando) {
    QVariantList a{Index, Filtrando};
    if (Antes(Evento::AntesTiraFormato, a)) return {};
    QString resultado;
    if (auto* caixa = txtCampos_.at(Index)) {
        resultado = caixa->text();
        const Campo& c = def_.Campos[Index];
        if (Numerica(c.familia))
            resultado = core::FormatNro(resultado, c.MascaraEdicao, c.TamanhoNumero, Filtrando);
    }
    Pos(Evento::PosTiraFormato, a);
    return resultado;
}

QString FormularioPadrao::TiraFormato2(int Index, bool Filtrando) {
    QVariantList a{Index, Filtrando};
    if (Antes(Evento::AntesTiraFormato2, a)) return {};
    QString resultado;
    if (auto* caixa = txtCampos2_.at(Index)) {
        resultado = caixa->text();
        const Campo& c = def_.Campos[Index];
        if (Numerica(c.familia))
            resultado = core::FormatNro(resultado, c.MascaraEdicao, c.TamanhoNumero, Filtrando);
    }
    Pos(Evento::PosTiraFormato2, a);
    return resultado;
}

QString FormularioPadrao::Filtros(int campo, int coluna) const {
    if (campo < 0 || campo >= int(Filtros_.size()) || coluna < 0 || coluna > 1) return {};
    return Filtros_[size_t(campo)][size_t(coluna)];
}

qint32 FormularioPadrao::DireitoCampo(int campo) const {
    if (campo < 0 || campo >= int(DireitosCampos_.size())) return 0;
    return DireitosCampos_[size_t(campo)][1];
}

qint32 FormularioPadrao::DireitoBotao(int botao) const {
    if (botao < 0 || botao >= QuantidadeBotoes) return 0;
    return DireitosBotoes_[size_t(botao)][1];
}

bool FormularioPadrao::LerTela(int Acao) {
    QVariantList a{Acao};
    if (Antes(Evento::AntesLerTela, a)) return true;
    ui::setMousePointer(ui::Pointer::Default);
    if (Rotina_ != Paginacao) {
        cmdBotoes_Click(BotaoCancelar);
        Pos(Evento::PosLerTela, a);
        return true;
    }
    const quint64 mostrados = filhosMostrados_;
    if (def_.Grade()) {
        CarregaGrade(a[0].toInt());
    } else {
        LeCampos();
        MostraBotoesFixos();
    }
    // Open children follow the row now current, once per load.
    if (filhosMostrados_ == mostrados) AtualizaFilhos();
    MostraConfirma(false);
    Pos(Evento::PosLerTela, a);
    return true;
}

void FormularioPadrao::LeCampos() {
    if (Vazio() || rsPrincipal->isBof() || rsPrincipal->isEof()) {
        for (int i = 0; i < def_.Campos.size(); ++i) DefineTexto(i, QString());
        for (auto [k, lista] : cmbTabelas_.items()) lista->setListIndex(-1);
        LeFoto();
        return;
    }
    for (int i = 0; i < def_.Campos.size(); ++i) {
        const QVariant valor = rsPrincipal->value(def_.Campos[i].Coluna);
        DefineTexto(i, core::ParaStr(valor));
        numeroVazio_[size_t(i)] = valor.isNull();
        txtCampos_.at(i)->setDataChanged(false);
        if (i == def_.Foto.Campo) LeFoto();
    }
}

// ---- Field access ----

int FormularioPadrao::CampoDaChave(int Index) const {
    return Index >= 0 && Index < def_.CamposChave.size() ? def_.CamposChave[Index] : -1;
}

// ---- Text-field events ----

void FormularioPadrao::FormataCampo(ui::TextBox& caixa, const Campo& c, Momento momento) {
    FormataFamilia(caixa, c, momento, Rotina_ == Filtra);
}

int FormularioPadrao::FiltraTecla(ui::TextBox& caixa, const Campo& c, int tecla) {
    return FiltraTeclaFamilia(caixa, c, tecla, Rotina_ == Filtra);
}

void FormularioPadrao::txtCampos_Change(int Index) {
    QVariantList a{Index};
    if (Antes(Evento::AntestxtCamposChange, a)) return;
    if (ChangeAtivado_) return;
    if (Recursoes_ + 1 > RecursoesMaximas) return;
    ChangeAtivado_ = true;
    ++Recursoes_;
    const Campo& c = def_.Campos[Index];
    for (int k : def_.ConsultasDoCampo(Index))
        if (def_.Consultas[k].EmMemoria()) SelecionaListaFixa(k);
    FormataCampo(*txtCampos_.at(Index), c,
                 CampoComFoco_[size_t(Index)] ? Momento::Digitacao : Momento::Exibicao);
    PreencheEndereco(Index);
    AplicaCalculos(Index);
    for (int k : def_.ConsultasDoCampo(Index))
        if (!def_.Consultas[k].EmMemoria() && !ComboComFoco_[size_t(k)]) RecarregaConsulta(k);
    SegueCondicoes(Index);
    // The look-ups scoped by this field are read again for the codes in their own fields.
    for (int k = 0; k < def_.Consultas.size(); ++k) {
        const Consulta& q = def_.Consultas[k];
        if (q.EmMemoria() || q.Campo == Index || ComboComFoco_[size_t(k)]) continue;
        for (const CondicaoConsulta& condicao : q.Condicoes)
            if (condicao.Campo == Index) {
                RecarregaConsulta(k);
                break;
            }
    }
    // A fixed button offered by this field's value follows it while browsing.
    bool botao = false;
    for (const BotaoFixo& b : def_.BotoesFixos) botao |= b.CampoCondicao == Index;
    if (botao && Rotina_ == Paginacao && carregado_) MostraBotoesFixos();
    ChangeAtivado_ = false;
    --Recursoes_;
    Pos(Evento::PostxtCamposChange, a);
}

void FormularioPadrao::txtCampos2_Change(int Index) {
    QVariantList a{Index};
    if (Antes(Evento::AntestxtCampos2Change, a)) return;
    if (ChangeAtivado2_) return;
    ChangeAtivado2_ = true;
    FormataCampo(*txtCampos2_.at(Index), def_.Campos[Index],
                 CampoComFoco2_[size_t(Index)] ? Momento::Digitacao : Momento::Exibicao);
    ChangeAtivado2_ = false;
    Pos(Evento::PostxtCampos2Change, a);
}

// What a field and a range box do alike when they take the focus, a key or an arrow.
void FormularioPadrao::EntraCaixa(ui::TextBox& caixa, const Campo& c) {
    leiaute_->MostraControle(Layout(), caixa);
    FormataCampo(caixa, c, Momento::Entrada);
    caixa.setSelStart(0);
    caixa.setSelLength(int(caixa.text().size()));
}

bool FormularioPadrao::FiltraTeclaCaixa(ui::TextBox& caixa, const Campo& c, int& KeyAscii) {
    // Enter moves on and the field never sees it, except in a box of several lines.
    if (KeyAscii == ui::KeyAscii::Return && !caixa.multiLine()) {
        KeyAscii = 0;
        core::EnviaTab();
        return false;
    }
    KeyAscii = FiltraTecla(caixa, c, KeyAscii);
    return true;
}

void FormularioPadrao::SetasCaixa(int& KeyCode) {
    if (KeyCode == ui::KeyCode::Up) {
        KeyCode = 0;
        core::EnviaShiftTab();
    } else if (KeyCode == ui::KeyCode::Down) {
        KeyCode = 0;
        core::EnviaTab();
    }
}

void FormularioPadrao::txtCampos_GotFocus(int Index) {
    QVariantList a{Index};
    if (Antes(Evento::AntestxtCamposGotFocus, a)) return;
    CampoComFoco_[size_t(Index)] = true;
    digitou_[size_t(Index)] = false;
    EntraCaixa(*txtCampos_.at(Index), def_.Campos[Index]);
    Pos(Evento::PostxtCamposGotFocus, a);
}

void FormularioPadrao::txtCampos2_GotFocus(int Index) {
    QVariantList a{Index};
    if (Antes(Evento::AntestxtCampos2GotFocus, a)) return;
    CampoComFoco2_[size_t(Index)] = true;
    EntraCaixa(*txtCampos2_.at(Index), def_.Campos[Index]);
    Pos(Evento::PostxtCampos2GotFocus, a);
}

void FormularioPadrao::txtCampos_KeyPress(int Index, int& KeyAscii) {
    QVariantList a{Index, KeyAscii};
    const bool cancelado = Antes(Evento::AntestxtCamposKeypress, a);
    KeyAscii = a[1].toInt();
    if (cancelado || !FiltraTeclaCaixa(*txtCampos_.at(Index), def_.Campos[Index], KeyAscii)) return;
    if (KeyAscii != 0) digitou_[size_t(Index)] = true;
    a[1] = KeyAscii;
    Pos(Evento::PostxtCamposKeypress, a);
    KeyAscii = a[1].toInt();
}

void FormularioPadrao::txtCampos2_KeyPress(int Index, int& KeyAscii) {
    QVariantList a{Index, KeyAscii};
    const bool cancelado = Antes(Evento::AntestxtCampos2Keypress, a);
    KeyAscii = a[1].toInt();
    if (cancelado || !FiltraTeclaCaixa(*txtCampos2_.at(Index), def_.Campos[Index], KeyAscii))
        return;
    a[1] = KeyAscii;
    Pos(Evento::PostxtCampos2Keypress, a);
    KeyAscii = a[1].toInt();
}

void FormularioPadrao::txtCampos_KeyUp(int Index, int& KeyCode, int Shift) {
    QVariantList a{Index, KeyCode, Shift};
    if (Antes(Evento::AntestxtCamposKeyUp, a)) return;
    KeyCode = a[1].toInt();
    // In a box with a vertical scroll bar the arrows move between its lines.
    const int barras = txtCampos_.at(Index)->scrollBars();
    const bool vertical =
        txtCampos_.at(Index)->multiLine() &&
        (barras == ui::TextBox::ScrollVertical || barras == ui::TextBox::ScrollBoth);
    if (!vertical) SetasCaixa(KeyCode);
    a[1] = KeyCode;
    Pos(Evento::PostxtCamposKeyUp, a);
}

void FormularioPadrao::txtCampos2_KeyUp(int Index, int& KeyCode, int Shift) {
    QVariantList a{Index, KeyCode, Shift};
    if (Antes(Evento::AntestxtCampos2KeyUp, a)) return;
    KeyCode = a[1].toInt();
    SetasCaixa(KeyCode);
    a[1] = KeyCode;
    Pos(Evento::PostxtCampos2KeyUp, a);
}

void FormularioPadrao::txtCampos_LostFocus(int Index) {
    QVariantList a{Index};
    if (Antes(Evento::AntestxtCamposLostFocus, a)) return;
    if (!ChangeAtivado_) CampoComFoco_[size_t(Index)] = false;
    ui::TextBox& caixa = *txtCampos_.at(Index);
    const Campo& c = def_.Campos[Index];
    if (Numerica(c.familia) && digitou_[size_t(Index)]) {
        numeroVazio_[size_t(Index)] = !TemDigito(caixa.text());
        digitou_[size_t(Index)] = false;
    }
    core::AplicaMascara(caixa, Rotina_ == Filtra);
    FormataCampo(caixa, c, Momento::Saida);
    Pos(Evento::PostxtCamposLostFocus, a);
}

void FormularioPadrao::txtCampos2_LostFocus(int Index) {
    QVariantList a{Index};
    if (Antes(Evento::AntestxtCampos2LostFocus, a)) return;
    if (!ChangeAtivado2_) CampoComFoco2_[size_t(Index)] = false;
    FormataCampo(*txtCampos2_.at(Index), def_.Campos[Index], Momento::Saida);
    Pos(Evento::PostxtCampos2LostFocus, a);
}

}  // namespace forms
