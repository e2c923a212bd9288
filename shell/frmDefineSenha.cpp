#include "shell/frmDefineSenha.h"

#include "core/Globals.h"
#include "core/clsCaixaMensagem.h"
#include "core/modCampos.h"
#include "core/modConexao.h"
#include "core/modDireitos.h"
#include "core/modValidacao.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MousePointer.h"
#include "shell/modSenha.h"

namespace shell {

namespace MsgIcon = platform::ui::MsgIcon;
namespace KeyCode = platform::ui::KeyCode;
using platform::ui::CommandButton;
using platform::ui::Pointer;
using platform::ui::setMousePointer;

namespace {
const QString Titulo = QStringLiteral("Define Senha");
const QString SemDireitoSubrotina =
    QStringLiteral("Usuário não têm direitos para acessar esta subrotina.");
}  // namespace

frmDefineSenha::frmDefineSenha(QWidget* parent) : Form(parent) {
    setFixedSize(198, 150);  // 2965 x 2255 twips
    setKeyPreview(true);
    setCaption(Titulo);
    const QString titulos[3] = {QString(), QStringLiteral("Senha:"), QStringLiteral("Confirma:")};
    for (int i = 0; i < 3; ++i) {
        lblTitulos[i] = new platform::ui::Label(titulos[i], this);
        lblTitulos[i]->setGeometry(8, 14 + 32 * (i - 1), 70, 20);
        txtCampos[i] = new platform::ui::TextBox(this);
        txtCampos[i]->setGeometry(80, 10 + 32 * (i - 1), 100, 24);
        txtCampos[i]->setEnabled(false);
        if (i == 0) {
            core::LigaCampo(*txtCampos[i], core::FamiliaCampo::Inteiro, QStringLiteral("#####"), 5,
                            [] { return false; });
        } else {
            txtCampos[i]->setPasswordChar(QStringLiteral("*"));
            core::LigaCampo(*txtCampos[i], core::FamiliaCampo::CaracMai, {}, 6,
                            [] { return false; });
            txtCampos[i]->setMaxLength(6);
        }
    }
    // The key field only holds the code.
    lblTitulos[0]->hide();
    txtCampos[0]->hide();

    const std::pair<int, const char*> defs[] = {
        {Alterar, "Alterar"}, {Confirmar, "Confirmar"}, {Cancelar, "Cancelar"}, {Sair, "Sair"}};
    int esquerda = 4;
    for (const auto& [indice, texto] : defs) {
        auto* b = new CommandButton(QString::fromUtf8(texto), this);
        b->setToolTip(QString::fromUtf8(texto));
        b->setGeometry(esquerda, 112, 46, 28);
        esquerda += 48;
        botoes_[indice] = b;
        connect(b, &CommandButton::clicked, this, [this, i = indice] {
            switch (i) {
                case Alterar:
                    AcaoAlterar();
                    break;
                case Confirmar:
                    AcaoConfirmar();
                    break;
                case Cancelar:
                    AcaoCancelar();
                    break;
                case Sair:
                    Esconder();
                    break;
                default:
                    break;
            }
        });
    }

    connect(this, &Form::keyDown, this, [this](int& tecla, int shift) {
        const bool ctrl = shift & platform::ui::ShiftState::Ctrl;
        if (tecla == KeyCode::Escape) {
            tecla = 0;
            if (rotina_ == 3)
                AcaoCancelar();
            else
                Esconder();
        } else if (ctrl && rotina_ == 3 && (tecla == 'C' || tecla == KeyCode::Return)) {
            tecla = 0;
            AcaoConfirmar();
        } else if (ctrl && rotina_ == 3 && tecla == 'X') {
            tecla = 0;
            AcaoCancelar();
        } else if (ctrl && rotina_ == 0 && tecla == 'U') {
            tecla = 0;
            AcaoAlterar();
        } else if (ctrl && rotina_ == 0 && tecla == 'Q') {
            tecla = 0;
            Esconder();
        } else if (ctrl && rotina_ == 0 &&
                   (tecla == 'I' || tecla == 'K' || tecla == 'D' || tecla == 'F' || tecla == 'L' ||
                    tecla == 'P')) {
            // Actions this window lacks.
            tecla = 0;
            core::Msg().Mensagem(SemDireitoSubrotina, MsgIcon::Exclamation);
        }
    });
    connect(this, &Form::queryUnload, this, [this](bool& cancel, int modo) {
        if (modo == FormControlMenu) {
            cancel = true;
            Esconder();
        }
    });
    connect(this, &Form::loaded, this, [this] { Carrega(); });
}

frmDefineSenha::~frmDefineSenha() {
    if (rsPrincipal) core::FechaRS(rsPrincipal);
}

void frmDefineSenha::Carrega() {
    if (core::LeDireitos(CodRotina) <= 1) return;
    for (int i = 1; i <= 2; ++i) {
        nivelAtributo_[i] = core::LeDireitos(CodRotina, 0, i);
        lblTitulos[i]->setVisible(nivelAtributo_[i] >= 2);
        txtCampos[i]->setVisible(nivelAtributo_[i] >= 2);
    }
    MostraConfirma(false);
}

QString frmDefineSenha::CodigoChamador() const {
    return chamador_ ? chamador_->PegaChave(0).trimmed() : QString();
}

void frmDefineSenha::Exibir(ChamadorDefineSenha& chamador) {
    setMousePointer(Pointer::Hourglass);
    if (core::LeDireitos(CodRotina) <= 1) {
        core::Msg().Mensagem(
            QStringLiteral("Usuário não têm direitos para acessar este formulário."),
            MsgIcon::Exclamation);
        setMousePointer(Pointer::Default);
        unload();
        return;
    }
    load();
    chamador_ = &chamador;
    const QString codigo = CodigoChamador();
    bool numero = false;
    const int cod = codigo.toInt(&numero);
    if (rsPrincipal) core::FechaRS(rsPrincipal);
    const bool abriu =
        numero ? core::AbreRS(
                     rsPrincipal,
                     QStringLiteral("SELECT CodUsuario, Senha FROM Usuario WHERE CodUsuario = ?"),
                     {cod})
               : core::AbreRS(rsPrincipal, QStringLiteral("SELECT CodUsuario, Senha FROM Usuario "
                                                          "WHERE CodUsuario IS NULL"));
    if (!abriu) {
        Esconder();
        setMousePointer(Pointer::Default);
        return;
    }
    if (!isVisible()) {
        setFormState(Normal);
        showForm();
    }
    AcaoCancelar();
    setCaption(Titulo);
    AcaoAlterar();
    setMousePointer(Pointer::Default);
}

void frmDefineSenha::MostraConfirma(bool confirma) {
    const bool temLinha = rsPrincipal && !rsPrincipal->isEof() && !rsPrincipal->isBof();
    botoes_[Confirmar]->setEnabled(confirma);
    botoes_[Cancelar]->setEnabled(confirma);
    botoes_[Alterar]->setEnabled(!confirma && temLinha);
    botoes_[Sair]->setEnabled(!confirma);
}

void frmDefineSenha::AcaoAlterar() {
    if (core::LeDireitos(CodRotina, 1) < 3) {
        core::Msg().Mensagem(SemDireitoSubrotina, MsgIcon::Exclamation);
        return;
    }
    if (EntraAlteracao()) MostraConfirma(true);
}

bool frmDefineSenha::EntraAlteracao() {
    setCaption(Titulo + QStringLiteral(" (Alterar)"));
    rotina_ = 3;
    if (!RegistroExiste()) return false;
    QWidget* foco = nullptr;
    for (int i = 1; i <= 2; ++i) {
        const bool habilita = nivelAtributo_[i] >= 3;
        txtCampos[i]->setEnabled(habilita);
        if (habilita && !foco) foco = txtCampos[i];
    }
    if (foco) foco->setFocus();
    return true;
}

void frmDefineSenha::MensagemRegistroExcluido() {
    core::Msg().Mensagem(QStringLiteral("Este registro não pode ser alterado porque o mesmo não "
                                        "existe mais no banco de dados ! (") +
                             QStringLiteral("Cod Usuario = ") + CodigoChamador() +
                             QStringLiteral(")"),
                         MsgIcon::Exclamation);
}

bool frmDefineSenha::RegistroExiste() {
    if (!rsPrincipal || rsPrincipal->isEof() || rsPrincipal->isBof()) return true;
    rsPrincipal->move(0);
    if (!rsPrincipal->rowDeleted()) {
        core::objCon().clearErrors();
        return true;
    }
    MensagemRegistroExcluido();
    AcaoCancelar();
    return false;
}

void frmDefineSenha::AcaoConfirmar() {
    if (rotina_ != 3) return;
    if (!core::NumeroMinMax(*txtCampos[0], QStringLiteral("Cod Usuario"), 1, 32767)) return;
    if (!core::Preenchido(*txtCampos[1], txtCampos[1]->text(), QStringLiteral("Senha")) ||
        !core::Preenchido(*txtCampos[2], txtCampos[2]->text(), QStringLiteral("Confirma")))
        return;
    if (txtCampos[1]->text() != txtCampos[2]->text()) {
        core::MsgConsistencia(*txtCampos[2], QStringLiteral("Confirmação divergente."));
        return;
    }
    if (txtCampos[1]->text().size() != 6) {
        core::Msg().Mensagem(QStringLiteral("A Senha deve ter obrigatóriamente 6 posições."),
                             MsgIcon::Stop);
        txtCampos[1]->setFocus();
        return;
    }
    // A password that cannot be checked at login must never be stored.
    if (const QString regra = RegraNovaSenha(txtCampos[1]->text()); !regra.isEmpty()) {
        core::Msg().Mensagem(regra, MsgIcon::Stop);
        txtCampos[1]->setFocus();
        return;
    }

    // The user form may have moved to another user while this window was open.
    const QString codigoChamador = CodigoChamador();
    std::unique_ptr<platform::db::Resultset> contagem;
    if (!core::AbreSS(contagem, QStringLiteral("SELECT COUNT(*) FROM Usuario WHERE CodUsuario = ?"),
                      {codigoChamador.toInt()})) {
        Esconder();
        return;
    }
    const qint64 existentes = contagem->isEof() ? 0 : contagem->value(0).toLongLong();
    core::FechaRS(contagem);
    if (txtCampos[0]->text().trimmed() != codigoChamador && existentes > 0) {
        core::Msg().Mensagem(
            QStringLiteral("Já existe um outro registro no banco de dados com esta "
                           "chave ! (Cod Usuario = ") +
                codigoChamador + QStringLiteral(")"),
            MsgIcon::Exclamation);
        return;
    }
    if (!RegistroExiste()) return;

    {
        platform::ui::HourglassGuard ampulheta;
        const int gravadas = GravaSenhaUsuario(txtCampos[0]->text().toInt(), txtCampos[2]->text());
        if (gravadas == 0) {
            MensagemRegistroExcluido();
            AcaoCancelar();
            return;
        }
        if (gravadas < 0) {
            // The error was shown; the alter state and the typed values stay.
            for (int i = 1; i <= 2; ++i)
                if (txtCampos[i]->isEnabled() && txtCampos[i]->isVisible()) {
                    txtCampos[i]->setFocus();
                    break;
                }
            return;
        }
        rsPrincipal->move(0);
    }
    txtCampos[1]->setEnabled(false);
    txtCampos[2]->setEnabled(false);
    setCaption(Titulo);
    rotina_ = 0;
    LerTela();
    Esconder();
}

void frmDefineSenha::AcaoCancelar() {
    setMousePointer(Pointer::Hourglass);
    txtCampos[1]->setEnabled(false);
    txtCampos[2]->setEnabled(false);
    if (rsPrincipal && !rsPrincipal->isEof() && !rsPrincipal->isBof()) {
        if (rsPrincipal->editMode() != platform::db::EditMode::None) rsPrincipal->cancelUpdate();
        rsPrincipal->move(0);
        if (rsPrincipal->rowDeleted()) rsPrincipal->requery();
        core::objCon().clearErrors();
    }
    rotina_ = 0;
    LerTela();
    setMousePointer(Pointer::Default);
    setCaption(Titulo);
}

void frmDefineSenha::LerTela() {
    const bool temLinha =
        rsPrincipal && !rsPrincipal->isEof() && !rsPrincipal->isBof() && !rsPrincipal->rowDeleted();
    txtCampos[0]->setText(temLinha ? rsPrincipal->value(QStringLiteral("CodUsuario")).toString()
                                   : QString());
    txtCampos[1]->setText({});
    txtCampos[2]->setText({});
    MostraConfirma(false);
}

bool frmDefineSenha::Esconder() {
    AcaoCancelar();
    if (formState() == Maximized) setFormState(Normal);
    hideForm();
    return true;
}

bool frmDefineSenha::RefrescaTela() {
    if (isHidden()) return true;
    AcaoCancelar();
    if (rsPrincipal) rsPrincipal->requery();
    LerTela();
    return true;
}

QString frmDefineSenha::PegaChave(int Index) const {
    if (Index != 0) return {};
    bool ok = false;
    const int cod = txtCampos[0]->text().trimmed().toInt(&ok);
    return ok ? QString::number(cod) : QString();
}

QString frmDefineSenha::PegaNomeChave(int Index) const {
    return Index == 0 ? QStringLiteral("CodUsuario") : QString();
}

}  // namespace shell
