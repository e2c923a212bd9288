#include "shell/frmLogin.h"

#include <netdb.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <optional>

#include "core/Globals.h"
#include "core/clsCaixaMensagem.h"
#include "core/modCampos.h"
#include "core/modConexao.h"
#include "core/modConversao.h"
#include "core/modIni.h"
#include "core/modTexto.h"
#include "core/modValidacao.h"
#include "platform/db/Resultset.h"
#include "platform/settings/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MousePointer.h"
#include "shell/modSenha.h"

namespace shell {

using platform::ui::CommandButton;
namespace MsgIcon = platform::ui::MsgIcon;
using platform::ui::Pointer;
using platform::ui::setMousePointer;
using platform::ui::TextBox;

namespace {

std::optional<ContaSistema>& contaForcada() {
    static std::optional<ContaSistema> conta;
    return conta;
}

QString dominioDns() {
    char nome[256] = {};
    if (::gethostname(nome, sizeof nome - 1) != 0) return {};
    QString completo = QString::fromLocal8Bit(nome);
    addrinfo dica{};
    dica.ai_family = AF_UNSPEC;
    dica.ai_flags = AI_CANONNAME;
    addrinfo* res = nullptr;
    if (::getaddrinfo(nome, nullptr, &dica, &res) == 0 && res) {
        if (res->ai_canonname) completo = QString::fromLocal8Bit(res->ai_canonname);
        ::freeaddrinfo(res);
    }
    const qsizetype ponto = completo.indexOf(QLatin1Char('.'));
    return ponto < 0 ? QString() : completo.mid(ponto + 1);
}

QPixmap figura(const QString& arquivo) {
    const QString pasta =
        QDir(platform::settings::programFolder()).filePath(QStringLiteral("images"));
    const QString caminho = platform::settings::findFileNoCase(pasta, arquivo);
    return caminho.isEmpty() ? QPixmap() : QPixmap(caminho);
}

constexpr int AlturaBarra = 31;  // 465 twips

}  // namespace

ContaSistema ContaDoSistema() {
    if (contaForcada()) return *contaForcada();
    ContaSistema conta;
    // The account the system authenticated, not what the environment claims.
    if (const passwd* pw = ::getpwuid(::geteuid()))
        conta.usuario = QString::fromLocal8Bit(pw->pw_name);
    conta.dominio = qEnvironmentVariable("USERDOMAIN");
    if (conta.dominio.isEmpty()) conta.dominio = dominioDns();
    return conta;
}

ContaSistemaForcada::ContaSistemaForcada(ContaSistema conta) { contaForcada() = std::move(conta); }
ContaSistemaForcada::~ContaSistemaForcada() { contaForcada().reset(); }

frmLogin::frmLogin(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(284, 135);  // 4260 x 2025 twips
    setKeyPreview(true);

    const QString titulos[4] = {QStringLiteral("Usuário:"), QStringLiteral("Senha:"),
                                QStringLiteral("Nova Senha:"), QStringLiteral("Confirmar:")};
    fraPainel = new platform::ui::Frame(QStringLiteral("Alterar Senha"), this);
    fraPainel->setGeometry(8, 4, 268, 92);
    fraPainel->hide();
    for (int i = 0; i < 4; ++i) {
        QWidget* dono = i < 2 ? static_cast<QWidget*>(this) : fraPainel;
        const int y = i < 2 ? 12 + 30 * i : 24 + 30 * (i - 2);
        lblTitulos[i] = new platform::ui::Label(titulos[i], dono);
        lblTitulos[i]->setGeometry(i < 2 ? 12 : 8, y + 3, 80, 20);
        txtCampos[i] = new TextBox(dono);
        txtCampos[i]->setGeometry(i < 2 ? 96 : 92, y, 160, 24);
        txtCampos[i]->setEnabled(false);
        const int tamanho = i == 0 ? 30 : 6;
        if (i > 0) txtCampos[i]->setPasswordChar(QStringLiteral("*"));
        core::LigaCampo(*txtCampos[i], core::FamiliaCampo::CaracMai, {}, tamanho,
                        [this] { return rotina_ == 5; });
        txtCampos[i]->setMaxLength(tamanho);
    }
    cmdSenha = new CommandButton(QStringLiteral("Alterar a Senha"), this);
    cmdSenha->setToolTip(QStringLiteral("Alterar a Senha Atual."));
    cmdSenha->setGeometry(96, 70, 160, 24);

    picBotoes_ = new platform::ui::PictureBox(this);
    picBotoes_->setGeometry(0, height() - AlturaBarra, width(), AlturaBarra);
    struct DefBotao {
        int indice;
        const char* dica;
        const char* legenda;
        const char* arquivo;
    };
    // The caption stays only where the picture file is missing, so the button can be read.
    const DefBotao defs[] = {
        {Filtrar, "Confirmar", "Filtrar", "filter.gif"},
        {Confirmar, "Confirmar", "OK", "button_ok.gif"},
        {Cancelar, "Cancelar", "Cancelar", "button_cancel.gif"},
        {Limpar, "Limpar", "Limpar", "eraser.gif"},
        {Ordem, "Ordem", "Ordem", "sort_incr.gif"},
        {Sair, "Sair", "Sair", "exit.gif"},
    };
    for (const auto& d : defs) {
        auto* b = new CommandButton(QString::fromUtf8(d.legenda), picBotoes_);
        b->setToolTip(QString::fromUtf8(d.dica));
        b->resize(60, 27);
        const QPixmap p = figura(QString::fromUtf8(d.arquivo));
        if (!p.isNull()) {
            b->setPicture(p);
            b->setCaption({});
            b->resize(32, 27);
        }
        b->hide();
        botoes_[d.indice] = b;
        connect(b, &CommandButton::clicked, this, [this, i = d.indice] {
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
                    AcaoSair();
                    break;
                default:
                    break;
            }
        });
    }
    botoes_[Sair]->show();
    const QPixmap icone = figura(QStringLiteral("delvaron16.ico"));
    if (!icone.isNull()) setWindowIcon(icone);

    connect(cmdSenha, &CommandButton::clicked, this, [this] { IniciaAlteracao(); });

    // Escape leaves the window; Ctrl+Enter confirms.
    connect(this, &Form::keyPress, this, [this](int& tecla) {
        if (tecla == 27) {
            tecla = 0;
            botoes_[Sair]->setFocus();
            AcaoSair();
        }
    });
    connect(this, &Form::keyUp, this, [this](int& tecla, int shift) {
        if (tecla == platform::ui::KeyCode::Return && (shift & platform::ui::ShiftState::Ctrl) &&
            rotina_ != 0 && botoes_[Confirmar]->isVisible())
            AcaoConfirmar();
    });
    // The close box hides the window instead of unloading it.
    connect(this, &Form::queryUnload, this, [this](bool& cancel, int modo) {
        if (modo == FormControlMenu) {
            cancel = true;
            Esconder();
        }
    });
    connect(this, &Form::activated, this, [this] { AjustaBotoes2(); });
    connect(this, &Form::loaded, this, [this] { Carrega(); });

    QWidget::setTabOrder(txtCampos[0], txtCampos[1]);
    QWidget::setTabOrder(txtCampos[1], txtCampos[2]);
    QWidget::setTabOrder(txtCampos[2], txtCampos[3]);
    QWidget::setTabOrder(txtCampos[3], botoes_[Confirmar]);
    QWidget::setTabOrder(botoes_[Confirmar], botoes_[Filtrar]);
    QWidget::setTabOrder(botoes_[Filtrar], cmdSenha);
    QWidget::setTabOrder(cmdSenha, botoes_[Sair]);
}

frmLogin::~frmLogin() = default;

void frmLogin::Carrega() {
    setMousePointer(Pointer::Hourglass);
    MostraConfirma(false);
    if (!core::NomeUsuario.trimmed().isEmpty()) txtCampos[0]->setText(core::NomeUsuario);
    setMousePointer(Pointer::Default);
}

void frmLogin::Exibir() {
    if (LoginAutomatico()) return;
    setMousePointer(Pointer::Hourglass);
    load();
    if (core::NomeUsuario.trimmed().isEmpty()) txtCampos[0]->setText({});
    txtCampos[1]->setText({});
    salvos_[0] = txtCampos[0]->text();
    salvos_[1] = txtCampos[1]->text();
    AcaoCancelar();
    setCaption(QStringLiteral(" Senha"));
    AcaoFiltrar();
}

bool frmLogin::LoginAutomatico() {
    const QString chave = core::LeIni(QStringLiteral("USERDOMAIN")).trimmed().toUpper();
    const ContaSistema conta = ContaDoSistema();
    if (chave.isEmpty() || chave != conta.dominio.trimmed().toUpper() ||
        conta.usuario.trimmed().isEmpty())
        return false;
    std::unique_ptr<platform::db::Resultset> rs;
    if (!core::AbreRS(rs,
                      QStringLiteral("SELECT CodUsuario, Usuario FROM Usuario WHERE Usuario = ?"),
                      {conta.usuario.trimmed()}))
        return false;
    bool logou = false;
    if (!rs->isEof()) {
        core::IDUsuario = rs->value(QStringLiteral("CodUsuario")).toInt();
        core::NomeUsuario = rs->value(QStringLiteral("Usuario")).toString().toUpper();
        logou = core::IDUsuario > 0;
    }
    core::FechaRS(rs);
    return logou;
}

void frmLogin::MostraConfirma(bool iVisibilidade) {
    botoes_[Confirmar]->setVisible(iVisibilidade);
    botoes_[Limpar]->setVisible(iVisibilidade && rotina_ == 5);
    botoes_[Filtrar]->setVisible(!iVisibilidade);
    AjustaBotoes2();
}

void frmLogin::AjustaBotoes2() {
    if (formState() == Minimized) return;
    int soma = 0;
    for (const auto& [indice, b] : botoes_)
        if (!b->isHidden()) soma += b->width() + 1;
    int esquerda = std::max(0, (picBotoes_->width() - soma) / 2);
    // Confirm, Clear and Exit in index order.
    for (const auto& [indice, b] : botoes_) {
        if (b->isHidden()) continue;
        b->move(esquerda, (AlturaBarra - b->height()) / 2);
        esquerda += b->width() + 1;
    }
}

void frmLogin::AcaoFiltrar() {
    rotina_ = 5;
    MostraConfirma(true);
    salvos_[0] = txtCampos[0]->text();
    salvos_[1] = txtCampos[1]->text();
    txtCampos[0]->setEnabled(true);
    txtCampos[1]->setEnabled(true);
    if (core::NomeUsuario.trimmed().isEmpty()) {
        QWidget::setTabOrder(txtCampos[0], txtCampos[1]);
        txtCampos[0]->setFocus();
    } else {
        QWidget::setTabOrder(txtCampos[1], botoes_[Confirmar]);
        txtCampos[1]->setFocus();
    }
}

void frmLogin::AcaoCancelar() {
    setMousePointer(Pointer::Hourglass);
    txtCampos[0]->setText(salvos_[0]);
    txtCampos[1]->setText(salvos_[1]);
    for (auto* campo : txtCampos) campo->setEnabled(false);
    rotina_ = 0;
    MostraConfirma(false);
    setCaption(QStringLiteral(" Senha"));
    setMousePointer(Pointer::Default);
}

bool frmLogin::Esconder() {
    AcaoCancelar();
    if (formState() == Maximized) setFormState(Normal);
    hideForm();
    return true;
}

void frmLogin::Limpa() {
    if (!txtCampos[0]->isHidden()) {
        txtCampos[0]->setText({});
        txtCampos[1]->setText({});
        txtCampos[0]->setFocus();
    } else {
        txtCampos[2]->setText({});
        txtCampos[3]->setText({});
        txtCampos[2]->setFocus();
    }
}

void frmLogin::AcaoSair() {
    if (alterandoSenha_) {
        VoltaParaLogin();
        return;
    }
    Esconder();
}

void frmLogin::MostraPainel(bool mostra) {
    for (int i = 0; i < 2; ++i) {
        lblTitulos[i]->setVisible(!mostra);
        txtCampos[i]->setVisible(!mostra);
    }
    cmdSenha->setVisible(!mostra);
    fraPainel->setVisible(mostra);
    alterandoSenha_ = mostra;
}

void frmLogin::VoltaParaLogin() {
    MostraPainel(false);
    txtCampos[2]->setText({});
    txtCampos[3]->setText({});
    txtCampos[2]->setEnabled(false);
    txtCampos[3]->setEnabled(false);
    txtCampos[0]->setEnabled(true);
    txtCampos[1]->setEnabled(true);
    // A forced change left unfinished logs nobody in.
    if (alteracaoForcada_) {
        core::IDUsuario = 0;
        core::NomeUsuario.clear();
    }
    alteracaoForcada_ = false;
    codGrupoExpirado_ = 0;
    txtCampos[0]->setFocus();
}

bool frmLogin::ConsisteLogin() {
    return core::Preenchido(*txtCampos[0], txtCampos[0]->text(), QStringLiteral("Usuário")) &&
           core::Preenchido(*txtCampos[1], txtCampos[1]->text(), QStringLiteral("Senha"));
}

void frmLogin::FalhaTentativa() {
    ++tentativas_;
    if (tentativas_ <= 2)
        txtCampos[0]->setFocus();
    else
        Esconder();
}

std::optional<frmLogin::UsuarioLido> frmLogin::ConfereUsuario() {
    if (!ConsisteLogin()) return std::nullopt;
    setMousePointer(Pointer::Hourglass);
    std::unique_ptr<platform::db::Resultset> rs;
    if (!core::AbreRS(
            rs, QStringLiteral("SELECT CodUsuario, Usuario, Senha FROM Usuario WHERE Usuario = ?"),
            {txtCampos[0]->text().trimmed()})) {
        setMousePointer(Pointer::Default);
        Esconder();
        return std::nullopt;
    }
    setMousePointer(Pointer::Default);
    if (rs->isEof()) {
        core::FechaRS(rs);
        core::Msg().Mensagem(QStringLiteral("Usuário Inexistente."), MsgIcon::Exclamation);
        FalhaTentativa();
        return std::nullopt;
    }
    const ConferenciaSenha conferencia =
        ConfereSenha(txtCampos[1]->text().trimmed().toUpper(), rs->value(QStringLiteral("Senha")));
    UsuarioLido lido;
    lido.codigo = rs->value(QStringLiteral("CodUsuario")).toInt();
    core::FechaRS(rs);
    if (conferencia == ConferenciaSenha::Errada) {
        core::Msg().Mensagem(QStringLiteral("Senha Errada."), MsgIcon::Exclamation);
        FalhaTentativa();
        return std::nullopt;
    }
    lido.antiga = conferencia == ConferenciaSenha::CertaAntiga;
    // A password still stored as the earlier system's scramble is replaced by its hash now.
    if (lido.antiga) GravaSenhaUsuario(lido.codigo, txtCampos[1]->text().trimmed().toUpper());
    return lido;
}

bool frmLogin::SenhaExpirada(qint32 codigo, qint32& grupo) {
    std::unique_ptr<platform::db::Resultset> rs;
    // Validity is kept per group with an entry for system 77, not the program's own system.
    if (!core::AbreRS(rs,
                      QStringLiteral("SELECT GU.DataValidade, GU.CodGrupo FROM GrupoxUsuario GU "
                                     "INNER JOIN GrupoxSistema GS ON GU.CodGrupo = GS.CodGrupo "
                                     "WHERE GS.CodSistema = 77 AND GU.CodUsuario = ?"),
                      {codigo}))
        return false;
    bool expirou = false;
    if (!rs->isEof()) {
        const QVariant validade = core::ParaData(rs->value(QStringLiteral("DataValidade")));
        if (!validade.isNull() && validade.toDate().isValid() &&
            validade.toDate() < core::DataAtual()) {
            expirou = true;
            grupo = rs->value(QStringLiteral("CodGrupo")).toInt();
        }
    }
    core::FechaRS(rs);
    return expirou;
}

void frmLogin::Loga(qint32 codigo) {
    core::IDUsuario = codigo;
    core::NomeUsuario = txtCampos[0]->text().trimmed();
}

void frmLogin::AcaoConfirmar() {
    if (alterandoSenha_) {
        GravaNovaSenha();
        return;
    }
    const auto lido = ConfereUsuario();
    if (!lido) return;
    qint32 grupo = 0;
    if (SenhaExpirada(lido->codigo, grupo)) {
        core::Msg().Mensagem(QStringLiteral("Sua senha expirou !!! É necessário alterá-la !!!"),
                             MsgIcon::Information);
        codGrupoExpirado_ = grupo;
        alteracaoForcada_ = true;
        codUsuarioAlteracao_ = lido->codigo;
        MostraPainel(true);
        txtCampos[2]->setEnabled(true);
        txtCampos[3]->setEnabled(true);
        txtCampos[2]->setFocus();
        return;
    }
    Loga(lido->codigo);
    setMousePointer(Pointer::Default);
    Esconder();
}

void frmLogin::IniciaAlteracao() {
    const auto lido = ConfereUsuario();
    if (!lido) return;
    // A change the user started logs him in from here on.
    Loga(lido->codigo);
    codUsuarioAlteracao_ = lido->codigo;
    alteracaoForcada_ = false;
    MostraPainel(true);
    txtCampos[2]->setEnabled(true);
    txtCampos[3]->setEnabled(true);
    txtCampos[2]->setFocus();
}

void frmLogin::GravaNovaSenha() {
    TextBox& nova = *txtCampos[2];
    TextBox& confirma = *txtCampos[3];
    if (!core::Preenchido(nova, nova.text(), QStringLiteral("Nova Senha")) ||
        !core::Preenchido(confirma, confirma.text(), QStringLiteral("Confirmação da Nova Senha")))
        return;
    const QString senha = nova.text().trimmed();
    if (senha.size() != 6) {
        core::Msg().Mensagem(QStringLiteral("A Senha deve ter obrigatóriamente 6 posições."),
                             MsgIcon::Stop);
        return;
    }
    if (confirma.text().trimmed() != senha) {
        core::Msg().Mensagem(QStringLiteral("Senha não Confirmada."), MsgIcon::Exclamation);
        nova.setFocus();
        return;
    }
    if (senha == txtCampos[1]->text().trimmed()) {
        core::Msg().Mensagem(QStringLiteral("A nova senha deve ser diferente da senha atual !!!"),
                             MsgIcon::Stop);
        nova.setText({});
        confirma.setText({});
        nova.setFocus();
        return;
    }
    // A password that cannot be checked at login must never be stored.
    if (const QString regra = RegraNovaSenha(senha); !regra.isEmpty()) {
        core::Msg().Mensagem(regra, MsgIcon::Stop);
        nova.setFocus();
        return;
    }

    setMousePointer(Pointer::Hourglass);
    std::unique_ptr<platform::db::Resultset> rs;
    if (!core::AbreRS(rs, QStringLiteral("SELECT CodUsuario FROM Usuario WHERE Usuario = ?"),
                      {txtCampos[0]->text().trimmed()})) {
        // The error was shown; the window stays so that the user may try again or leave.
        setMousePointer(Pointer::Default);
        nova.setFocus();
        return;
    }
    if (rs->isEof()) {
        core::FechaRS(rs);
        setMousePointer(Pointer::Default);
        core::Msg().Mensagem(QStringLiteral("A Senha não pode ser Alterada."), MsgIcon::Stop);
        core::IDUsuario = 0;
        core::NomeUsuario.clear();
        alteracaoForcada_ = false;
        VoltaParaLogin();
        return;
    }
    const qint32 codigo = rs->value(QStringLiteral("CodUsuario")).toInt();
    core::FechaRS(rs);
    const int gravadas = GravaSenhaUsuario(codigo, senha);
    setMousePointer(Pointer::Default);
    if (gravadas <= 0) {
        // Not saved: say so and keep the window, never hide it as if the password had changed.
        if (gravadas == 0)
            core::Msg().Mensagem(QStringLiteral("A Senha não pode ser Alterada."), MsgIcon::Stop);
        nova.setFocus();
        return;
    }
    txtCampos[1]->setText(senha);

    if (alteracaoForcada_) {
        // The new validity counts from today: counting from the expired date could leave it
        // already past.
        const double periodos = core::ParaDbl(core::LeParametro(5, 1));
        if (periodos > 0) {
            const QDate validade = core::DataAtual().addDays(qint64(periodos * 30));
            auto& con = core::objCon();
            if (!con.execute(QStringLiteral("UPDATE GrupoxUsuario SET DataValidade = ? "
                                            "WHERE CodGrupo = ? AND CodUsuario = ?"),
                             {validade, codGrupoExpirado_, codigo}))
                core::Msg().Mensagem(core::PegaErro(), MsgIcon::Exclamation);
        }
    }
    core::Msg().Mensagem(QStringLiteral("Sua Senha foi Alterada com Sucesso."),
                         MsgIcon::Exclamation);
    Loga(codigo);
    alteracaoForcada_ = false;
    MostraPainel(false);
    Esconder();
}

}  // namespace shell
