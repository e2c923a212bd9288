// The maintenance form's look-up lists: their rows for the code in their field, the search as
// the operator types a description, their descriptions for the listing, and their refresh.
#include "core/modCampos.h"
#include "core/modCombos.h"
#include "core/modConexao.h"
#include "core/modConversao.h"
#include "forms/pattern/FormularioPadrao.h"
#include "platform/db/Resultset.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MousePointer.h"

namespace forms {

namespace ui = platform::ui;

bool FormularioPadrao::RefrescaCombo() {
    // A form without look-up lists lacks the member: the broadcast skips it.
    if (def_.Consultas.isEmpty()) return false;
    if (Antes(Evento::AntesRefrescaCombo)) return true;
    {
        ui::HourglassGuard ampulheta;
        for (int k = 0; k < def_.Consultas.size(); ++k) {
            const Consulta& q = def_.Consultas[k];
            if (!q.ListaFixa.isEmpty() || !rsTabelas_[size_t(k)]) continue;
            const QString valor = TiraFormato(q.Campo);
            rsTabelas_[size_t(k)]->requery();
            core::LoadTab(*rsTabelas_[size_t(k)], *cmbTabelas_.at(k), colTabelas_[size_t(k)]);
            cmbTabelas_.at(k)->setListIndex(core::PesqColNr(colTabelas_[size_t(k)], valor));
        }
    }
    Pos(Evento::PosRefrescaCombo);
    return true;
}

std::optional<QString> FormularioPadrao::PegaDescr(int Tabela, const QVariant& Chave) {
    QVariantList a{Tabela, Chave};
    if (Antes(Evento::AntesPegaDescr, a)) return QString();
    QString resultado;
    if (Tabela >= 0 && Tabela < def_.Consultas.size()) {
        const Consulta& q = def_.Consultas[Tabela];
        if (q.EmMemoria()) {
            const int pos = core::PesqColNr(colTabelas_[size_t(Tabela)], core::ParaStr(Chave));
            if (pos >= 0) resultado = cmbTabelas_.at(Tabela)->list(pos);
        } else if (rsPrincipal && !rsPrincipal->isBof() && !rsPrincipal->isEof()) {
            // The code comes from the row the listing stands on, not from Chave.
            const QVariant codigo = rsPrincipal->value(def_.Campos[q.Campo].Coluna);
            resultado = PrimeiroValor(SqlTabela::Descricao(q, codigo, CondicaoLinha(q)));
        }
    }
    Pos(Evento::PosPegaDescr, a);
    return resultado;
}

QVariantList FormularioPadrao::CondicaoTela(const Consulta& q) {
    // An empty field asks nothing at all (CondicaoVazia).
    QVariantList valores;
    for (const CondicaoConsulta& c : q.Condicoes)
        valores << qint64(core::ParaDbl(TiraFormato(c.Campo)));
    return valores;
}

QVariantList FormularioPadrao::CondicaoLinha(const Consulta& q) const {
    QVariantList valores;
    for (const CondicaoConsulta& c : q.Condicoes)
        valores << qint64(core::ParaDbl(rsPrincipal->value(def_.Campos[c.Campo].Coluna)));
    return valores;
}

bool FormularioPadrao::CondicaoVazia(const Consulta& q) {
    for (const CondicaoConsulta& c : q.Condicoes)
        if (TiraFormato(c.Campo).trimmed().isEmpty()) return true;
    return false;
}

bool FormularioPadrao::CarregaListaInteira(int k) {
    ui::HourglassGuard ampulheta;
    if (!core::AbreSS(rsTabelas_[size_t(k)], SqlTabela::Lista(def_.Consultas[k]))) return false;
    core::LoadTab(*rsTabelas_[size_t(k)], *cmbTabelas_.at(k), colTabelas_[size_t(k)]);
    return true;
}

QString FormularioPadrao::PrimeiroValor(const Comando& c) {
    QString texto;
    if (core::AbreSS2(rsTemporario, c.Sql, 1, c.Parametros)) {
        if (!rsTemporario->isEof()) texto = core::ParaStr(rsTemporario->value(0));
        core::FechaRS(rsTemporario);
    }
    return texto;
}

void FormularioPadrao::SelecionaListaFixa(int k) {
    const Consulta& q = def_.Consultas[k];
    cmbTabelas_.at(k)->setListIndex(core::PesqColNr(colTabelas_[size_t(k)], TiraFormato(q.Campo)));
}

void FormularioPadrao::RecarregaConsulta(int k) {
    const Consulta& q = def_.Consultas[k];
    ui::ComboBox& lista = *cmbTabelas_.at(k);
    ui::HourglassGuard ampulheta;
    const QString valor = TiraFormato(q.Campo);
    bool carregada = false;
    // Without the field it depends on there is nothing to look for: no query, an empty list.
    if (!valor.trimmed().isEmpty() && !CondicaoVazia(q)) {
        const Comando c = SqlTabela::Codigo(
            q, q.CodigoNumerico ? QVariant(qint64(core::ParaDbl(valor))) : QVariant(valor),
            CondicaoTela(q));
        if (core::AbreSS2(rsTabelas_[size_t(k)], c.Sql, 1, c.Parametros)) {
            core::LoadTab2(*rsTabelas_[size_t(k)], lista, colTabelas_[size_t(k)], 1);
            if (lista.listCount() > 0) lista.setListIndex(0);
            carregada = true;
        }
    }
    if (!carregada) {
        lista.clear();
        colTabelas_[size_t(k)] = {};
    }
}

// ---- Look-up list events ----

void FormularioPadrao::cmbTabelas_Change(int Index) {
    QVariantList a{Index};
    if (Antes(Evento::AntescmbTabelasChange, a)) return;
    if (ComboChangeAtivado_) return;
    ui::ComboBox& lista = *cmbTabelas_.at(Index);
    const int inicio = lista.selStart();
    const QString cadeia = lista.text().left(inicio);
    if (!def_.Consultas[Index].EmMemoria()) {
        // Searching waits for a pause in the typing; every change starts the pause again.
        busca_ = Busca{Index, cadeia, inicio, Rotina_, geracaoEstado_, buscaDeEntrada_};
        timerBusca_.start(pausaBusca_);
        return;
    }
    ConcluiBusca(Index, cadeia, inicio);
    Pos(Evento::PoscmbTabelasChange, a);
}

void FormularioPadrao::ExecutaBusca() {
    const Busca b = busca_;
    busca_ = Busca{};
    if (b.Index < 0) return;
    ui::ComboBox* lista = cmbTabelas_.at(b.Index);
    // The form moved on during the pause (confirmed, cancelled, another state): the search
    // must not write into it.
    if (!lista || b.Geracao != geracaoEstado_ || b.Rotina != Rotina_ || !lista->isEnabled()) return;
    const int inicio = lista->selStart();
    const QString cadeia = lista->text().left(inicio);
    const Consulta& q = def_.Consultas[b.Index];
    {
        ui::HourglassGuard ampulheta;
        const Comando c = SqlTabela::Busca(q, cadeia, CondicaoTela(q));
        ComboChangeAtivado_ = true;
        if (!CondicaoVazia(q) &&
            core::AbreSS2(rsTabelas_[size_t(b.Index)], c.Sql, 100, c.Parametros)) {
            core::LoadTab2(*rsTabelas_[size_t(b.Index)], *lista, colTabelas_[size_t(b.Index)], 100);
        } else {
            lista->clear();
            colTabelas_[size_t(b.Index)] = {};
        }
        ComboChangeAtivado_ = false;
    }
    ConcluiBusca(b.Index, cadeia, inicio, b.Entrada);
    QVariantList a{b.Index};
    Pos(Evento::PoscmbTabelasChange, a);
}

void FormularioPadrao::ConcluiBusca(int Index, const QString& Cadeia, int Inicio, bool Entrada) {
    ui::ComboBox& lista = *cmbTabelas_.at(Index);
    ComboChangeAtivado_ = true;
    // An empty prefix selects nothing: entering a list must not choose its first row.
    const int posicao = Cadeia.isEmpty() ? -1 : lista.findString(Cadeia);
    lista.setListIndex(posicao);
    if (lista.listIndex() < 0) {
        // Entering the list offers its rows without choosing one: a code typed in the field
        // that the list lacks stays as typed, for the list check to name it.
        if (!(Entrada && Cadeia.isEmpty())) cmbTabelas_Click(Index);
        lista.setText(Cadeia);
    }
    lista.setSelStart(Inicio);
    ComboChangeAtivado_ = false;
}

void FormularioPadrao::cmbTabelas_GotFocus(int Index) {
    QVariantList a{Index};
    if (Antes(Evento::AntescmbTabelasGotFocus, a)) return;
    ComboComFoco_[size_t(Index)] = true;
    leiaute_->MostraControle(Layout(), *cmbTabelas_.at(Index));
    if (!def_.Consultas[Index].EmMemoria() && cmbTabelas_.at(Index)->text().trimmed().isEmpty()) {
        buscaDeEntrada_ = true;
        cmbTabelas_Change(Index);
        buscaDeEntrada_ = false;
    }
    Pos(Evento::PoscmbTabelasGotFocus, a);
}

void FormularioPadrao::cmbTabelas_LostFocus(int Index) {
    QVariantList a{Index};
    if (Antes(Evento::AntescmbTabelasLostFocus, a)) return;
    ComboComFoco_[size_t(Index)] = false;
    Pos(Evento::PoscmbTabelasLostFocus, a);
}

void FormularioPadrao::cmbTabelas_Click(int Index) {
    QVariantList a{Index};
    if (Antes(Evento::AntescmbTabelasClick, a)) return;
    if (!ChangeAtivado_) {
        const int campo = def_.Consultas[Index].Campo;
        const QString codigo =
            core::PesqColIt(colTabelas_[size_t(Index)], cmbTabelas_.at(Index)->listIndex() + 1);
        if (campo >= 0) DefineTexto(campo, codigo);
    }
    Pos(Evento::PoscmbTabelasClick, a);
}

void FormularioPadrao::cmbTabelas_KeyPress(int Index, int& KeyAscii) {
    QVariantList a{Index, KeyAscii};
    const bool cancelado = Antes(Evento::AntescmbTabelasKeyPress, a);
    KeyAscii = a[1].toInt();
    if (cancelado) return;
    if (KeyAscii == ui::KeyAscii::Return) {
        KeyAscii = 0;
        core::EnviaTab();
        return;
    }
    Pos(Evento::PoscmbTabelasKeyPress, a);
    KeyAscii = a[1].toInt();
}

}  // namespace forms
