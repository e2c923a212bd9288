#include "shell/frmTrocaSenha.h"

#include "core/Globals.h"
#include "core/clsCaixaMensagem.h"
#include "core/modCampos.h"
#include "core/modValidacao.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/MousePointer.h"
#include "shell/modSenha.h"

namespace shell {

using namespace forms;
namespace MsgIcon = platform::ui::MsgIcon;
namespace ui = platform::ui;
using platform::ui::Pointer;
using platform::ui::setMousePointer;

namespace {
const QString Titulo = QStringLiteral("Trocar Senha");

DefinicaoJanela Definicao() {
    DefinicaoJanela d;
    d.Nome = QStringLiteral("frmTrocaSenha");
    d.Titulo = Titulo;
    d.Altura = 1850;
    d.Largura = 3505;
    d.Ajuda = frmTrocaSenha::Ajuda;
    return d;
}
}  // namespace

frmTrocaSenha::frmTrocaSenha(QWidget* parent) : JanelaCadastro(Definicao(), parent) {
    ui::move(*this, 0, 0, 3505, 1850);
    setCaption(Titulo);
    const QString titulos[2] = {QStringLiteral("Nova Senha:"),
                                QStringLiteral("Confirmar Nova Senha:")};
    const QString nomes[2] = {QStringLiteral("Insercao1"), QStringLiteral("Insercao2")};
    for (int i = 0; i < 2; ++i) {
        lblTitulos[i] = new ui::Label(titulos[i], this);
        ui::move(*lblTitulos[i], 60, 165 + 420 * i, 2220, 285);
        txtCampos[i] = new ui::TextBox(this);
        ui::move(*txtCampos[i], 2460, 120 + 420 * i, 960, 345);
        txtCampos[i]->setPasswordChar(QStringLiteral("*"));
        txtCampos[i]->setEnabled(false);
        core::LigaCampo(*txtCampos[i], core::FamiliaCampo::CaracMai, {}, 6,
                        [this] { return Rotina_ == Filtra; });
        txtCampos[i]->setMaxLength(6);
        DefineCampo(i, *txtCampos[i], nomes[i], CampoObrigatorio | CampoChave | CampoFiltro);
    }
    MontaBarra({{BotaoFiltrar, QStringLiteral("Filtrar")},
                {BotaoConfirmar, QStringLiteral("Confirmar"), [this] { AcaoConfirmar(); }},
                {BotaoCancelar, QStringLiteral("Cancelar")},
                {BotaoLimpar, QStringLiteral("Limpar")},
                {BotaoSair, QStringLiteral("Sair")}});
    connect(this, &Form::loaded, this, [this] { Carrega(); });
    MostraBotoes(false);
}

void frmTrocaSenha::Carrega() {
    CarregaFiguras();
    AjustaTamanho();
    platform::ui::HourglassGuard ampulheta;
    MostraConfirma(false);
}

void frmTrocaSenha::Exibir() {
    setMousePointer(Pointer::Hourglass);
    load();
    CriaIndicadores();
    txtCampos[0]->setText({});
    txtCampos[1]->setText({});
    FiltroAtivo = false;
    SalvaFiltros();
    Cancela();
    if (!isVisible()) {
        setFormState(Normal);
        showForm();
    }
    activateWindow();
    FiltroExibir = true;
    EntraFiltro();
}

bool frmTrocaSenha::Consiste() {
    return core::Preenchido(*txtCampos[0], txtCampos[0]->text(), QStringLiteral("Nova Senha")) &&
           core::Preenchido(*txtCampos[1], txtCampos[1]->text(),
                            QStringLiteral("Confirmar Nova Senha"));
}

void frmTrocaSenha::AcaoConfirmar() {
    if (!Consiste()) return;
    // Back to browsing with the texts as typed: "Filtrar" brings them back for correction.
    SalvaFiltros();
    Cancela();

    const QString senha = txtCampos[0]->text();
    if (senha != txtCampos[1]->text()) {
        core::Msg().Mensagem(QStringLiteral("Confirmação divergente"));
        return;
    }
    if (senha.size() != 6) {
        core::Msg().Mensagem(QStringLiteral("A Senha deve ter obrigatóriamente 6 posições."),
                             MsgIcon::Stop);
        return;
    }
    // A password that cannot be checked at login must never be stored.
    if (const QString regra = RegraNovaSenha(senha); !regra.isEmpty()) {
        core::Msg().Mensagem(regra, MsgIcon::Stop);
        return;
    }
    if (!GravaSenha(senha)) {
        // Not saved: the error was shown; back to the entry with the texts, never hidden as if
        // the password had changed.
        EntraFiltro();
        return;
    }
    Esconder();
}

bool frmTrocaSenha::GravaSenha(const QString& senha) {
    platform::ui::HourglassGuard ampulheta;
    const int gravadas = GravaSenhaUsuario(core::IDUsuario, senha);
    if (gravadas == 0)
        core::Msg().Mensagem(QStringLiteral("A Senha não pode ser Alterada."), MsgIcon::Stop);
    return gravadas > 0;
}

}  // namespace shell
