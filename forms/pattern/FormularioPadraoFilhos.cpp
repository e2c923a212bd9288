// The maintenance form's fixed buttons (cmdBotoesFixos) and the child forms they open for the
// current row: made on the first click, shown again for every new current row while open,
// hidden when the parent hides or starts to edit.
#include <QHash>
#include <QMdiSubWindow>

#include "core/clsCaixaMensagem.h"
#include "forms/pattern/FormularioPadrao.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/MousePointer.h"

namespace forms {

namespace ui = platform::ui;

namespace {

QHash<QString, FabricaFilho>& Registro() {
    static QHash<QString, FabricaFilho> registro;
    return registro;
}

// The row of fixed buttons above Confirm, Cancel and Exit.
constexpr double LinhaBotoesFixos = 300;

}  // namespace

// ---- Children made elsewhere, by name ----

void RegistraFilho(const QString& nome, FabricaFilho fabrica) {
    if (fabrica)
        Registro().insert(nome.toUpper(), std::move(fabrica));
    else
        Registro().remove(nome.toUpper());
}

FabricaFilho FilhoRegistrado(const QString& nome) {
    return [nome](FormularioPadrao& pai) -> std::unique_ptr<FormularioFilho> {
        const auto fabrica = Registro().value(nome.toUpper());
        return fabrica ? fabrica(pai) : nullptr;
    };
}

static QHash<QString, Escolha>& Escolhas() {
    static QHash<QString, Escolha> escolhas;
    return escolhas;
}

void RegistraEscolha(const QString& nome, Escolha escolha) {
    if (escolha)
        Escolhas().insert(nome.toUpper(), std::move(escolha));
    else
        Escolhas().remove(nome.toUpper());
}

Escolha EscolhaRegistrada(const QString& nome) { return Escolhas().value(nome.toUpper()); }

QMdiArea* AreaDoFormulario(const FormularioPadrao& pai) { return pai.AreaMDI(); }

void ColocaFilho(QWidget& filho, FormularioPadrao& pai) {
    auto* form = qobject_cast<ui::Form*>(&filho);
    if (QMdiArea* area = pai.AreaMDI()) {
        if (form && !ui::findSubWindow(*area, *form)) ui::addToMdiArea(*area, *form);
        return;
    }
    // Without the main window the child is a window of its own that goes with its parent.
    if (!filho.parent()) filho.setParent(&pai, Qt::Window);
}

bool FormularioVisivel(const QWidget& form) {
    if (auto* f = qobject_cast<const ui::Form*>(&form); f && f->subWindow())
        return f->subWindow()->isVisible() && !f->isHidden();
    return form.isVisible();
}

void FocaFormulario(QWidget& form) {
    if (auto* f = qobject_cast<ui::Form*>(&form); f && f->subWindow()) {
        if (QMdiArea* area = f->subWindow()->mdiArea()) area->setActiveSubWindow(f->subWindow());
        f->subWindow()->setFocus();
        return;
    }
    form.activateWindow();
    form.setFocus();
}

// ---- The buttons ----

double FormularioPadrao::AlturaBotoesFixos() const {
    return def_.BotoesFixos.isEmpty() ? 0 : LinhaBotoesFixos;
}

void FormularioPadrao::MontaBotoesFixos() {
    for (int i = 0; i < def_.BotoesFixos.size(); ++i) {
        const BotaoFixo& b = def_.BotoesFixos[i];
        auto* botao = new ui::CommandButton(b.Legenda, picPaineis_.at(2));
        botao->setObjectName(QStringLiteral("cmdBotoesFixos%1").arg(i));
        botao->setToolTip(b.Dica);
        botao->setFocusPolicy(Qt::TabFocus);
        ui::move(*botao, 0, leiaute_->TopoBotoesFixos(), b.Largura, LinhaBotoesFixos);
        cmdBotoesFixos_.add(i, botao);
    }
}

qint32 FormularioPadrao::DireitoBotaoFixo(int i) const {
    if (i < 0 || i >= int(DireitosBotoesFixos_.size())) return 0;
    return DireitosBotoesFixos_[size_t(i)][1];
}

FormularioFilho* FormularioPadrao::Filho(int Index) const {
    if (Index < 0 || Index >= int(filhos_.size())) return nullptr;
    return filhos_[size_t(Index)].get();
}

void FormularioPadrao::cmdBotoesFixos_Click(int Index) {
    QVariantList a{Index};
    if (Antes(Evento::AntescmdBotoesFixosClick, a)) return;
    if (Index < 0 || Index >= def_.BotoesFixos.size()) return;
    if (!TemDireito(DireitosBotoesFixos_[size_t(Index)][1], AcessoParaLeitura)) return;
    // Only while browsing: an edit under way has hidden the button.
    if (Rotina_ == Paginacao) {
        auto& filho = filhos_[size_t(Index)];
        if (!filho && def_.BotoesFixos[Index].Filho) filho = def_.BotoesFixos[Index].Filho(*this);
        if (filho) {
            filho->Exibir(*this);
            // A child that refused the operator is gone: the focus stays here.
            if (filho->Visivel()) filho->Foca();
        }
    }
    Pos(Evento::PoscmdBotoesFixosClick, a);
}

// ---- Keeping the children in step ----

void FormularioPadrao::EscondeFilhos() {
    for (auto& filho : filhos_)
        if (filho && filho->Visivel()) filho->Esconder();
    if (def_.BotoesFixos.isEmpty()) return;
    for (auto [i, b] : cmdBotoesFixos_.items()) b->setVisible(false);
    core::AjustaBotoesFilhos(Layout());
}

bool FormularioPadrao::BotaoFixoOferecido(int Index) {
    // A child works on the current row: with none, there is nothing to open it for.
    if (Rotina_ != Paginacao || Vazio() || (def_.Grade() && PonteiroLinha_ < 1)) return false;
    const BotaoFixo& b = def_.BotoesFixos[Index];
    if (b.CampoCondicao < 0) return true;
    const QString texto = TiraFormato(b.CampoCondicao).trimmed();
    if (!Numerica(def_.Campos[b.CampoCondicao].familia)) return texto == b.ValorCondicao;
    // An empty field, or one that holds no number, holds no value at all.
    bool numero = false;
    const double valor = texto.toDouble(&numero);
    return numero && valor == b.ValorCondicao.toDouble();
}

void FormularioPadrao::MostraBotoesFixos() {
    if (def_.BotoesFixos.isEmpty()) return;
    for (int i = 0; i < def_.BotoesFixos.size(); ++i) {
        const bool oferecido = BotaoFixoOferecido(i);
        auto& filho = filhos_[size_t(i)];
        if (!oferecido && filho && filho->Visivel()) filho->Esconder();
        cmdBotoesFixos_.at(i)->setVisible(oferecido);
    }
    core::AjustaBotoesFilhos(Layout());
}

void FormularioPadrao::AtualizaFilhos() {
    if (Rotina_ != Paginacao) return;
    ++filhosMostrados_;
    for (int i = 0; i < int(filhos_.size()); ++i) {
        auto& filho = filhos_[size_t(i)];
        if (!filho || !filho->Visivel()) continue;
        // The new row may not offer the child: it closes instead of following.
        if (BotaoFixoOferecido(i))
            filho->Exibir(*this);
        else
            filho->Esconder();
    }
}

}  // namespace forms
