// The maintenance form's fields: reading the current row onto the screen, values without
// display format, field access by index and name, text-field and look-up list events.
#include <QRegularExpression>

#include "core/Globals.h"
#include "core/modCampos.h"
#include "core/modConexao.h"
#include "core/modConversao.h"
#include "core/modLayout.h"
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
        return;
    }
    for (int i = 0; i < def_.Campos.size(); ++i) {
        const QVariant valor = rsPrincipal->value(def_.Campos[i].Coluna);
        DefineTexto(i, core::ParaStr(valor));
        numeroVazio_[size_t(i)] = valor.isNull();
        txtCampos_.at(i)->setDataChanged(false);
    }
}

// ---- Field access ----

std::optional<QString> FormularioPadrao::PegaChave(int Index) {
    QVariantList a{Index};
    if (Antes(Evento::AntesPegaChave, a)) return QString();
    QString valor;
    if (Index >= 0 && Index < def_.CamposChave.size()) valor = TiraFormato(def_.CamposChave[Index]);
    Pos(Evento::PosPegaChave, a);
    return valor;
}

std::optional<QString> FormularioPadrao::PegaNomeChave(int Index) {
    QVariantList a{Index};
    if (Antes(Evento::AntesPegaNomeChave, a)) return QString();
    QString nome;
    if (Index >= 0 && Index < def_.CamposChave.size())
        nome = def_.Campos[def_.CamposChave[Index]].Coluna;
    Pos(Evento::PosPegaNomeChave, a);
    return nome;
}

std::optional<QString> FormularioPadrao::PegaCampo(int Index, int Nivel) {
    QVariantList a{Index};
    if (Antes(Evento::AntesPegaCampo, a)) return QString();
    QString valor;
    if (Nivel != 0 && formChamador_)
        valor = formChamador_->PegaCampo(Index, qAbs(Nivel) - 1).value_or(QString());
    else if (Index >= 0 && Index < def_.Campos.size())
        valor = TiraFormato(Index);
    Pos(Evento::PosPegaCampo, a);
    return valor;
}

bool FormularioPadrao::AtribuiCampo(int Index, const QVariant& Conteudo, int Nivel) {
    QVariantList a{Index, Conteudo};
    if (Antes(Evento::AntesAtribuiCampo, a)) return true;
    if (Nivel != 0 && formChamador_)
        formChamador_->AtribuiCampo(Index, a[1], qAbs(Nivel) - 1);
    else if (Index >= 0 && Index < def_.Campos.size())
        DefineTexto(Index, core::ParaStr(a[1]));
    Pos(Evento::PosAtribuiCampo, a);
    return true;
}

std::optional<QString> FormularioPadrao::PegaCampoNome(const QString& Texto, int Nivel) {
    QVariantList a{Texto};
    if (Antes(Evento::AntesPegaCampoNome, a)) return QString();
    QString valor;
    if (Nivel != 0 && formChamador_) {
        valor = formChamador_->PegaCampoNome(Texto, qAbs(Nivel) - 1).value_or(QString());
    } else {
        const QString nome = Texto.toUpper();
        for (int i = 0; i < def_.Campos.size(); ++i)
            if (def_.Campos[i].Coluna.toUpper() == nome) {
                valor = TiraFormato(i);
                break;
            }
    }
    Pos(Evento::PosPegaCampoNome, a);
    return valor;
}

bool FormularioPadrao::AtribuiCampoNome(const QString& Texto, const QVariant& Conteudo, int Nivel) {
    QVariantList a{Texto, Conteudo};
    if (Antes(Evento::AntesAtribuiCampoNome, a)) return true;
    if (Nivel != 0 && formChamador_) {
        formChamador_->AtribuiCampoNome(Texto, a[1], qAbs(Nivel) - 1);
    } else {
        const QString nome = Texto.toUpper();
        for (int i = 0; i < def_.Campos.size(); ++i)
            if (def_.Campos[i].Coluna.toUpper() == nome) {
                DefineTexto(i, core::ParaStr(a[1]));
                break;
            }
    }
    Pos(Evento::PosAtribuiCampoNome, a);
    return true;
}

std::optional<QString> FormularioPadrao::PegaDescr(int Tabela, const QVariant& Chave) {
    QVariantList a{Tabela, Chave};
    if (Antes(Evento::AntesPegaDescr, a)) return QString();
    QString resultado;
    if (Tabela >= 0 && Tabela < def_.Consultas.size()) {
        const Consulta& q = def_.Consultas[Tabela];
        if (!q.ListaFixa.isEmpty()) {
            const int pos = core::PesqColNr(colTabelas_[size_t(Tabela)], core::ParaStr(Chave));
            if (pos >= 0) resultado = cmbTabelas_.at(Tabela)->list(pos);
        } else if (rsPrincipal && !rsPrincipal->isBof() && !rsPrincipal->isEof()) {
            // The code comes from the row the listing stands on, not from Chave.
            const QVariant codigo = rsPrincipal->value(def_.Campos[q.Campo].Coluna);
            std::optional<qint64> condicao;
            if (q.CampoCondicao >= 0)
                condicao = qint64(
                    core::ParaDbl(rsPrincipal->value(def_.Campos[q.CampoCondicao].Coluna)));
            resultado = PrimeiroValor(SqlTabela::Descricao(q, codigo, condicao));
        }
    }
    Pos(Evento::PosPegaDescr, a);
    return resultado;
}

// ---- Text-field events ----

namespace {

// What each family does: its key filter, its edit form after each change with the focus, its
// display form, and whether it takes its display form on leaving (the text families of the
// plain kind do not). The number families take their masks and have their own rows below.
struct OperacoesFamilia {
    int (*Tecla)(ui::TextBox&, int, bool);
    void (*Foco)(ui::TextBox&, bool);
    void (*Exibe)(ui::TextBox&, bool);
    bool ExibeAoSair;
};

const OperacoesFamilia* Operacoes(Familia familia) {
    static const OperacoesFamilia carac{core::CaracKey, core::CaracFoco, core::CaracFmt, false};
    static const OperacoesFamilia caracMai{core::CaracMaiKey, core::CaracMaiFoco, core::CaracMaiFmt,
                                           false};
    static const OperacoesFamilia data{core::DataKey, core::DataFoco, core::DataFmt, true};
    static const OperacoesFamilia cep{core::CEPKey, core::CEPFoco, core::CEPFmt, true};
    static const OperacoesFamilia cgc{core::CGCKey, core::CGCFoco, core::CGCFmt, true};
    static const OperacoesFamilia cpf{core::CPFKey, core::CPFFoco, core::CPFFmt, true};
    switch (familia) {
        case Familia::Carac:
            return &carac;
        case Familia::CaracMai:
            return &caracMai;
        case Familia::Data:
            return &data;
        case Familia::CEP:
            return &cep;
        case Familia::CGC:
            return &cgc;
        case Familia::CPF:
            return &cpf;
        default:
            return nullptr;
    }
}

}  // namespace

void FormularioPadrao::FormataCampo(ui::TextBox& caixa, const Campo& c, Momento momento) {
    const bool f = Rotina_ == Filtra;
    if (Numerica(c.familia)) {
        // Edited in the plain mask when it takes the focus, shown in the display mask otherwise.
        const bool inteiro = c.familia == Familia::Inteiro;
        const QString& mascara = momento == Momento::Entrada || momento == Momento::Digitacao
                                     ? c.MascaraEdicao
                                     : c.MascaraExibicao;
        if (momento == Momento::Digitacao)
            (inteiro ? core::InteiroFoco : core::NumeroFoco)(caixa, mascara, c.TamanhoNumero, f);
        else
            (inteiro ? core::InteiroFmt : core::NumeroFmt)(caixa, mascara, c.TamanhoNumero, f);
        return;
    }
    const OperacoesFamilia* op = Operacoes(c.familia);
    if (!op) return;
    if (momento == Momento::Digitacao)
        op->Foco(caixa, f);
    else if (momento == Momento::Exibicao || (momento == Momento::Saida && op->ExibeAoSair))
        op->Exibe(caixa, f);
}

int FormularioPadrao::FiltraTecla(ui::TextBox& caixa, const Campo& c, int tecla) {
    const bool f = Rotina_ == Filtra;
    if (c.familia == Familia::Inteiro) return core::InteiroKey(caixa, tecla, f);
    if (c.familia == Familia::Numero) return core::NumeroKey(caixa, tecla, f);
    const OperacoesFamilia* op = Operacoes(c.familia);
    return op ? op->Tecla(caixa, tecla, f) : tecla;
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
        if (!def_.Consultas[k].ListaFixa.isEmpty()) SelecionaListaFixa(k);
    FormataCampo(*txtCampos_.at(Index), c,
                 CampoComFoco_[size_t(Index)] ? Momento::Digitacao : Momento::Exibicao);
    for (int k : def_.ConsultasDoCampo(Index))
        if (def_.Consultas[k].ListaFixa.isEmpty() && !ComboComFoco_[size_t(k)])
            RecarregaConsulta(k);
    ChangeAtivado_ = false;
    --Recursoes_;
    Pos(Evento::PostxtCamposChange, a);
}

std::optional<qint64> FormularioPadrao::CondicaoTela(const Consulta& q) {
    if (q.CampoCondicao < 0) return std::nullopt;
    // An empty field asks for 0, which no row has.
    return qint64(core::ParaDbl(TiraFormato(q.CampoCondicao)));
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
    if (!valor.trimmed().isEmpty()) {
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
    if (KeyAscii == ui::KeyAscii::Return) {  // Enter moves on; the field never sees it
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

// ---- Look-up list events ----

void FormularioPadrao::cmbTabelas_Change(int Index) {
    QVariantList a{Index};
    if (Antes(Evento::AntescmbTabelasChange, a)) return;
    if (ComboChangeAtivado_) return;
    ui::ComboBox& lista = *cmbTabelas_.at(Index);
    const int inicio = lista.selStart();
    const QString cadeia = lista.text().left(inicio);
    if (def_.Consultas[Index].ListaFixa.isEmpty()) {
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
        if (core::AbreSS2(rsTabelas_[size_t(b.Index)], c.Sql, 100, c.Parametros)) {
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
    if (def_.Consultas[Index].ListaFixa.isEmpty() &&
        cmbTabelas_.at(Index)->text().trimmed().isEmpty())
    {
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
