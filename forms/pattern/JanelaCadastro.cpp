#include "forms/pattern/JanelaCadastro.h"

#include <QIcon>

#include "core/RecursosPrincipal.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MousePointer.h"

namespace forms {

namespace ui = platform::ui;

namespace {
// A picture button of the bar, in twips.
constexpr double LarguraBotao = 600;
constexpr double AlturaBotao = 405;
}  // namespace

JanelaCadastro::JanelaCadastro(DefinicaoJanela definicao, QWidget* parent)
    : Form(parent), def_(std::move(definicao)) {
    setObjectName(def_.Nome);
    setHelpContextID(def_.Ajuda);
    setKeyPreview(true);
    connect(this, &Form::keyPress, this, [this](int& k) { Form_KeyPress(k); });
    connect(this, &Form::keyUp, this, [this](int& k, int shift) { Form_KeyUp(k, shift); });
    connect(this, &Form::queryUnload, this,
            [this](bool& cancel, int modo) { Form_QueryUnload(cancel, modo); });
    connect(this, &Form::resized, this, [this] { AjustaBarra(); });
}

ui::PictureBox& JanelaCadastro::MontaBarra(const QList<BotaoJanela>& botoes, double altura) {
    barraBotoes_ = new ui::PictureBox(this);
    barraBotoes_->setBorderStyle(0);
    ui::move(*barraBotoes_, 0, ui::scaleHeight(*this) - altura, ui::scaleWidth(*this), altura);
    QList<int> indices;
    for (const BotaoJanela& b : botoes) indices << b.Index;
    barra_.Monta(*barraBotoes_, *barraBotoes_, indices, {});
    for (auto [b, botao] : barra_.Botoes().items())
        ui::move(*botao, 0, (altura - AlturaBotao) / 2, LarguraBotao, AlturaBotao);
    acoes_[BotaoFiltrar] = [this] { EntraFiltro(); };
    acoes_[BotaoCancelar] = [this] { Cancela(); };
    acoes_[BotaoLimpar] = [this] { Limpar(); };
    acoes_[BotaoSair] = [this] { Esconder(); };
    for (const BotaoJanela& b : botoes) {
        barra_.Botao(b.Index)->setToolTip(b.Dica);
        if (b.Acao) acoes_[size_t(b.Index)] = b.Acao;
    }
    barra_.DefineDespachante([this](int b) { cmdBotoes_Click(b); });
    return *barraBotoes_;
}

void JanelaCadastro::DefineCampo(int Index, ui::TextBox& caixa, const QString& nome,
                                 unsigned papel) {
    if (campos_.size() <= size_t(Index)) campos_.resize(size_t(Index) + 1);
    campos_[size_t(Index)] = {&caixa, nome, papel, {}};
    if (papel & CampoChave) chaves_ << Index;
    if (!(papel & CampoObrigatorio)) return;
    auto* marca = new ui::PictureBox(caixa.parentWidget());
    marca->setBorderStyle(0);
    ui::move(*marca, ui::left(caixa) - 175, ui::top(caixa) + 82, 150, 150);
    marca->setVisible(false);
    picIndicadores_.add(Index, marca);
}

void JanelaCadastro::CarregaFiguras() {
    const QPixmap icone =
        core::FiguraConfigurada(QStringLiteral("IconeForm"), QStringLiteral("delvaron16.ico"));
    if (!icone.isNull()) setWindowIcon(QIcon(icone));
    barra_.CarregaFiguras();
    AjustaBarra();
}

core::FormularioLayout JanelaCadastro::Layout() {
    return {this, nullptr, &barra_.Botoes(), nullptr, nullptr, nullptr};
}

void JanelaCadastro::AjustaTamanho() {
    if (def_.Altura > 0)
        core::AjustaFormulario(Layout(), qint32(def_.Altura), qint32(def_.Largura));
}

void JanelaCadastro::AjustaBarra() {
    if (!barraBotoes_ || formState() == Minimized) return;
    const double altura = ui::height(*barraBotoes_);
    ui::move(*barraBotoes_, 0, qMax(0.0, ui::scaleHeight(*this) - altura), ui::scaleWidth(*this),
             altura);
    core::layout::CentraBotoes(barra_.Botoes(), ui::scaleWidth(*barraBotoes_));
}

void JanelaCadastro::Notifica(Evento evento, QVariantList& argumentos, bool& Cancela) {
    if (def_.Eventos) Notificacoes::Notifica(evento, argumentos, Cancela);
}

bool JanelaCadastro::Disponivel(int Index) const {
    const auto* botao = barra_.Botao(Index);
    return botao && !botao->isHidden() && botao->isEnabled();
}

// ---- Buttons ----

void JanelaCadastro::cmdBotoes_Click(int Index) {
    QVariantList a{Index};
    if (Antes(Evento::AntescmdBotoesClick, a)) return;
    if (Index >= 0 && Index < QuantidadeBotoes && acoes_[size_t(Index)]) acoes_[size_t(Index)]();
    Pos(Evento::PoscmdBotoesClick, a);
}

void JanelaCadastro::MostraBotoes(bool iVisibilidade) {
    for (auto [b, botao] : barra_.Botoes().items())
        if (b != BotaoSair) botao->setVisible(false);
    if (barra_.Existe(BotaoConfirmar)) barra_.Botao(BotaoConfirmar)->setVisible(iVisibilidade);
    if (barra_.Existe(BotaoLimpar))
        barra_.Botao(BotaoLimpar)->setVisible(iVisibilidade && Rotina_ == Filtra);
    if (barra_.Existe(BotaoFiltrar)) barra_.Botao(BotaoFiltrar)->setVisible(!iVisibilidade);
}

bool JanelaCadastro::MostraConfirma(bool iVisibilidade) {
    QVariantList a{iVisibilidade};
    if (Antes(Evento::AntesMostraConfirma, a)) return true;
    AplicaBotoes(iVisibilidade);
    AjustaBarra();
    Pos(Evento::PosMostraConfirma, a);
    return true;
}

bool JanelaCadastro::Esconder() {
    if (Antes(Evento::AntesEsconder)) return true;
    Cancela();
    if (formState() == Maximized) setFormState(Normal);
    hideForm();
    Pos(Evento::PosEsconder);
    return true;
}

bool JanelaCadastro::TamanhoOriginal() {
    // A window that keeps its own size lacks the member.
    if (def_.Altura <= 0) return false;
    if (Antes(Evento::AntesTamanhoOriginal)) return true;
    AjustaTamanho();
    Pos(Evento::PosTamanhoOriginal);
    return true;
}

// ---- Filter state and Cancel ----

bool JanelaCadastro::LerTela() {
    ui::setMousePointer(ui::Pointer::Default);
    if (Rotina_ != Paginacao)
        Cancela();
    else
        MostraConfirma(false);
    return true;
}

void JanelaCadastro::EntraFiltro() {
    Rotina_ = Filtra;
    MostraConfirma(true);
    Filtrar();
}

void JanelaCadastro::Filtrar() {
    SalvaFiltros();
    ui::TextBox* primeiro = nullptr;
    for (CampoJanela& c : campos_) {
        if (!(c.papel & CampoFiltro)) continue;
        c.caixa->setEnabled(true);
        if (!primeiro) primeiro = c.caixa;
    }
    MostraIndicadores();
    if (primeiro && primeiro->isVisible()) primeiro->setFocus();
}

void JanelaCadastro::Limpar() {
    ui::TextBox* primeiro = nullptr;
    for (CampoJanela& c : campos_) {
        if (!(c.papel & CampoFiltro)) continue;
        c.caixa->setText({});
        if (!primeiro) primeiro = c.caixa;
    }
    if (primeiro) primeiro->setFocus();
}

void JanelaCadastro::SalvaFiltros() {
    for (CampoJanela& c : campos_)
        if (c.papel & CampoFiltro) c.salvo = c.caixa->text();
}

void JanelaCadastro::RestFiltros() {
    for (CampoJanela& c : campos_)
        if (c.papel & CampoFiltro) c.caixa->setText(c.salvo);
}

void JanelaCadastro::Cancela() {
    ui::setMousePointer(ui::Pointer::Hourglass);
    RestFiltros();
    for (CampoJanela& c : campos_) c.caixa->setEnabled(false);
    EscondeIndicadores();
    DesfazEdicao();
    Rotina_ = Paginacao;
    LerTela();
    setCaption(def_.Titulo);
    ui::setMousePointer(ui::Pointer::Default);
}

// ---- Markers ----

bool JanelaCadastro::CriaIndicadores() {
    if (Antes(Evento::AntesCriaIndicadores)) return true;
    for (auto [i, marca] : picIndicadores_.items()) {
        marca->setPicture(core::ImagemIndicador(0));
        marca->setToolTip(def_.Indicacao);
    }
    Pos(Evento::PosCriaIndicadores);
    return true;
}

// ---- Keyboard and closing ----

void JanelaCadastro::Form_KeyPress(int& KeyAscii) {
    QVariantList a{KeyAscii};
    if (Antes(Evento::AntesFormKeyPress, a)) return;
    KeyAscii = a[0].toInt();
    if (barra_.TeclaJanela(KeyAscii, def_.Atalhos) == BarraFerramentas::Tecla::Encerrou) return;
    a[0] = KeyAscii;
    Pos(Evento::PosFormKeyPress, a);
}

void JanelaCadastro::Form_KeyUp(int& KeyCode, int Shift) {
    QVariantList a{KeyCode, Shift};
    if (Antes(Evento::AntesFormKeyUp, a)) return;
    KeyCode = a[0].toInt();
    if (KeyCode == ui::KeyCode::Return && (Shift & ui::ShiftState::Ctrl) && Rotina_ != Paginacao &&
        Disponivel(BotaoConfirmar))
        cmdBotoes_Click(BotaoConfirmar);
    Pos(Evento::PosFormKeyUp, a);
}

void JanelaCadastro::Form_QueryUnload(bool& Cancel, int UnloadMode) {
    FechaPelaCaixa(Cancel, UnloadMode, def_.Altura > 0 ? this : nullptr);
}

}  // namespace forms
