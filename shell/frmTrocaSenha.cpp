#include "shell/frmTrocaSenha.h"

#include "core/Globals.h"
#include "core/clsCaixaMensagem.h"
#include "core/modCampos.h"
#include "core/modValidacao.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MousePointer.h"
#include "shell/frmLogin.h"
#include "shell/modSenha.h"

namespace shell {

using platform::ui::CommandButton;
namespace MsgIcon = platform::ui::MsgIcon;
using platform::ui::Pointer;
using platform::ui::setMousePointer;

namespace {
const QString Titulo = QStringLiteral("Trocar Senha");
}

frmTrocaSenha::frmTrocaSenha(QWidget* parent) : Form(parent) {
    setFixedSize(250, 123);  // 3505 x 1850 twips
    setKeyPreview(true);
    setCaption(Titulo);
    const QString titulos[2] = {QStringLiteral("Nova Senha:"),
                                QStringLiteral("Confirmar Nova Senha:")};
    for (int i = 0; i < 2; ++i) {
        lblTitulos[i] = new platform::ui::Label(titulos[i], this);
        lblTitulos[i]->setGeometry(8, 12 + 32 * i, 148, 20);
        txtCampos[i] = new platform::ui::TextBox(this);
        txtCampos[i]->setGeometry(158, 9 + 32 * i, 84, 24);
        txtCampos[i]->setPasswordChar(QStringLiteral("*"));
        txtCampos[i]->setEnabled(false);
        core::LigaCampo(*txtCampos[i], core::FamiliaCampo::CaracMai, {}, 6,
                        [this] { return rotina_ == 5; });
        txtCampos[i]->setMaxLength(6);
    }
    const std::pair<int, const char*> defs[] = {{Filtrar, "Filtrar"},
                                                {Confirmar, "Confirmar"},
                                                {Cancelar, "Cancelar"},
                                                {Limpar, "Limpar"},
                                                {Sair, "Sair"}};
    int esquerda = 8;
    for (const auto& [indice, texto] : defs) {
        auto* b = new CommandButton(QString::fromUtf8(texto), this);
        b->setToolTip(QString::fromUtf8(texto));
        b->setGeometry(esquerda, 86, 70, 27);
        botoes_[indice] = b;
        connect(b, &CommandButton::clicked, this, [this, i = indice] {
            switch (i) {
                case Filtrar:
                    AcaoFiltrar();
                    break;
                case Confirmar:
                    AcaoConfirmar();
                    break;
                case Cancelar:
                    AcaoCancelar();
                    break;
                case Limpar:
                    Limpa();
                    break;
                case Sair:
                    Esconder();
                    break;
                default:
                    break;
            }
        });
    }
    botoes_[Cancelar]->hide();  // never shown; its action serves Exibir and Esconder
    botoes_[Filtrar]->move(8, 86);
    botoes_[Confirmar]->move(8, 86);
    botoes_[Limpar]->move(90, 86);
    botoes_[Sair]->move(172, 86);

    connect(this, &Form::keyPress, this, [this](int& tecla) {
        if (tecla == 27) {
            tecla = 0;
            Esconder();
        }
    });
    connect(this, &Form::keyUp, this, [this](int& tecla, int shift) {
        if (tecla == platform::ui::KeyCode::Return && (shift & platform::ui::ShiftState::Ctrl) &&
            rotina_ != 0 && botoes_[Confirmar]->isVisible())
            AcaoConfirmar();
    });
    connect(this, &Form::queryUnload, this, [this](bool& cancel, int modo) {
        if (modo == FormControlMenu) {
            cancel = true;
            Esconder();
        }
    });
    MostraConfirma(false);
}

void frmTrocaSenha::MostraConfirma(bool iVisibilidade) {
    botoes_[Confirmar]->setVisible(iVisibilidade);
    botoes_[Limpar]->setVisible(iVisibilidade && rotina_ == 5);
    botoes_[Filtrar]->setVisible(!iVisibilidade);
}

void frmTrocaSenha::Exibir() {
    setMousePointer(Pointer::Hourglass);
    txtCampos[0]->setText({});
    txtCampos[1]->setText({});
    salvos_[0].clear();
    salvos_[1].clear();
    AcaoCancelar();
    setCaption(Titulo);
    if (!isVisible()) {
        setFormState(Normal);
        showForm();
    }
    activateWindow();
    AcaoFiltrar();
}

void frmTrocaSenha::AcaoFiltrar() {
    rotina_ = 5;
    MostraConfirma(true);
    salvos_[0] = txtCampos[0]->text();
    salvos_[1] = txtCampos[1]->text();
    txtCampos[0]->setEnabled(true);
    txtCampos[1]->setEnabled(true);
    if (txtCampos[0]->isVisible()) txtCampos[0]->setFocus();
}

void frmTrocaSenha::AcaoCancelar() {
    setMousePointer(Pointer::Hourglass);
    txtCampos[0]->setText(salvos_[0]);
    txtCampos[1]->setText(salvos_[1]);
    txtCampos[0]->setEnabled(false);
    txtCampos[1]->setEnabled(false);
    rotina_ = 0;
    MostraConfirma(false);
    setCaption(Titulo);
    setMousePointer(Pointer::Default);
}

bool frmTrocaSenha::Esconder() {
    AcaoCancelar();
    if (formState() == Maximized) setFormState(Normal);
    hideForm();
    return true;
}

void frmTrocaSenha::Limpa() {
    txtCampos[0]->setText({});
    txtCampos[1]->setText({});
    txtCampos[0]->setFocus();
}

bool frmTrocaSenha::Consiste() {
    return core::Preenchido(*txtCampos[0], txtCampos[0]->text(), QStringLiteral("Nova Senha")) &&
           core::Preenchido(*txtCampos[1], txtCampos[1]->text(),
                            QStringLiteral("Confirmar Nova Senha"));
}

void frmTrocaSenha::AcaoConfirmar() {
    if (!Consiste()) return;
    salvos_[0] = txtCampos[0]->text();
    salvos_[1] = txtCampos[1]->text();
    txtCampos[0]->setEnabled(false);
    txtCampos[1]->setEnabled(false);
    rotina_ = 0;
    MostraConfirma(false);
    setCaption(Titulo);
    setMousePointer(Pointer::Default);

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
        AcaoFiltrar();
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
