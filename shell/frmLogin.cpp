#include "shell/frmLogin.h"

#include <netdb.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <future>
#include <memory>
#include <optional>
#include <thread>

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
#include "platform/ui/Geometry.h"
#include "platform/ui/KeyEvents.h"
#include "platform/ui/MousePointer.h"
#include "shell/modSenha.h"

namespace shell {

using platform::ui::CommandButton;
namespace MsgIcon = platform::ui::MsgIcon;
using platform::ui::Pointer;
using platform::ui::setMousePointer;
using platform::ui::TextBox;
namespace ui = platform::ui;

namespace {

struct ContaForcada {
    ContaSistema conta;
    int leituras = 0;
};

std::optional<ContaForcada>& contaForcada() {
    static std::optional<ContaForcada> conta;
    return conta;
}

// The DNS domain of the machine: the host name's own when it is a full name, else what the
// resolver says, asked for a short time only (an office without DNS must not hang the login).
QString dominioDns() {
    char nome[256] = {};
    if (::gethostname(nome, sizeof nome - 1) != 0) return {};
    QString completo = QString::fromLocal8Bit(nome);
    if (!completo.contains(QLatin1Char('.'))) {
        const std::string host(nome);
        const QString canonico = ConsultaComLimite(
            [host] {
                QString resposta;
                addrinfo dica{};
                dica.ai_family = AF_UNSPEC;
                dica.ai_flags = AI_CANONNAME;
                addrinfo* res = nullptr;
                if (::getaddrinfo(host.c_str(), nullptr, &dica, &res) == 0 && res) {
                    if (res->ai_canonname) resposta = QString::fromLocal8Bit(res->ai_canonname);
                    ::freeaddrinfo(res);
                }
                return resposta;
            },
            std::chrono::seconds(2));
        if (!canonico.isEmpty()) completo = canonico;
    }
    const qsizetype ponto = completo.indexOf(QLatin1Char('.'));
    return ponto < 0 ? QString() : completo.mid(ponto + 1);
}

}  // namespace

QString ConsultaComLimite(std::function<QString()> consulta, std::chrono::milliseconds limite) {
    auto resposta = std::make_shared<std::promise<QString>>();
    std::future<QString> futuro = resposta->get_future();
    // A lookup cannot be cancelled: one that takes too long is left to finish on its own.
    std::thread([resposta, consulta = std::move(consulta)] {
        resposta->set_value(consulta());
    }).detach();
    if (futuro.wait_for(limite) != std::future_status::ready) return {};
    return futuro.get();
}

ContaSistema ContaDoSistema() {
    if (auto& forcada = contaForcada()) {
        ++forcada->leituras;
        return forcada->conta;
    }
    ContaSistema conta;
    // The account the system authenticated, not what the environment claims.
    if (const passwd* pw = ::getpwuid(::geteuid()))
        conta.usuario = QString::fromLocal8Bit(pw->pw_name);
    conta.dominio = qEnvironmentVariable("USERDOMAIN");
    if (conta.dominio.isEmpty()) conta.dominio = dominioDns();
    return conta;
}

ContaSistemaForcada::ContaSistemaForcada(ContaSistema conta) {
    contaForcada() = ContaForcada{std::move(conta)};
}
ContaSistemaForcada::~ContaSistemaForcada() { contaForcada().reset(); }
int ContaSistemaForcada::leituras() const { return contaForcada() ? contaForcada()->leituras : 0; }

namespace {
forms::DefinicaoJanela Definicao() {
    forms::DefinicaoJanela d;
    d.Nome = QStringLiteral("frmLogin");
    d.Titulo = QStringLiteral(" Senha");
    d.Ajuda = frmLogin::Ajuda;
    d.AcessoCampos = false;
    d.Indicacao = QStringLiteral("A Informação Ao Lado É Obrigatória.");
    return d;
}
}  // namespace

frmLogin::frmLogin(QWidget* parent) : JanelaCadastro(Definicao(), parent) {
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(ui::toPixelsX(4260), ui::toPixelsY(2025));

    const QString titulos[4] = {QStringLiteral("Usuário:"), QStringLiteral("Senha:"),
                                QStringLiteral("Nova Senha:"), QStringLiteral("Confirmar:")};
    fraPainel = new platform::ui::Frame(QStringLiteral("Alterar Senha"), this);
    ui::move(*fraPainel, 120, 60, 4020, 1380);
    fraPainel->hide();
    for (int i = 0; i < 4; ++i) {
        QWidget* dono = i < 2 ? static_cast<QWidget*>(this) : fraPainel;
        const double topo = i < 2 ? 180 + 450 * i : 360 + 450 * (i - 2);
        lblTitulos[i] = new platform::ui::Label(titulos[i], dono);
        ui::move(*lblTitulos[i], 120, topo + 45, 1140, 300);
        txtCampos[i] = new TextBox(dono);
        ui::move(*txtCampos[i], 1500, topo, i < 2 ? 2400 : 2280, 360);
        txtCampos[i]->setEnabled(false);
        const int tamanho = i == 0 ? 30 : 6;
        if (i > 0) txtCampos[i]->setPasswordChar(QStringLiteral("*"));
        core::LigaCampo(*txtCampos[i], core::FamiliaCampo::CaracMai, {}, tamanho,
                        [this] { return Rotina_ == forms::Filtra; });
        txtCampos[i]->setMaxLength(tamanho);
        DefineCampo(i, *txtCampos[i], {},
                    forms::CampoObrigatorio | (i < 2 ? forms::CampoFiltro : 0u));
    }
    cmdSenha = new CommandButton(QStringLiteral("Alterar a Senha"), this);
    cmdSenha->setToolTip(QStringLiteral("Alterar a Senha Atual."));
    ui::move(*cmdSenha, 1500, 1050, 2400, 360);

    MontaBarra({{forms::BotaoFiltrar, QStringLiteral("Confirmar")},
                {forms::BotaoConfirmar, QStringLiteral("Confirmar"), [this] { AcaoConfirmar(); }},
                {forms::BotaoCancelar, QStringLiteral("Cancelar")},
                {forms::BotaoLimpar, QStringLiteral("Limpar")},
                {forms::BotaoOrdem, QStringLiteral("Ordem"), [] {}},
                {forms::BotaoSair, QStringLiteral("Sair"), [this] { AcaoSair(); }}});
    MostraBotoes(false);

    connect(cmdSenha, &CommandButton::clicked, this, [this] { IniciaAlteracao(); });
    connect(this, &Form::loaded, this, [this] { Carrega(); });

    QWidget::setTabOrder(txtCampos[0], txtCampos[1]);
    QWidget::setTabOrder(txtCampos[1], txtCampos[2]);
    QWidget::setTabOrder(txtCampos[2], txtCampos[3]);
    QWidget::setTabOrder(txtCampos[3], &cmdBotoes(forms::BotaoConfirmar));
    QWidget::setTabOrder(&cmdBotoes(forms::BotaoConfirmar), &cmdBotoes(forms::BotaoFiltrar));
    QWidget::setTabOrder(&cmdBotoes(forms::BotaoFiltrar), cmdSenha);
    QWidget::setTabOrder(cmdSenha, &cmdBotoes(forms::BotaoSair));
}

frmLogin::~frmLogin() = default;

void frmLogin::Carrega() {
    setMousePointer(Pointer::Hourglass);
    CarregaFiguras();
    MostraConfirma(false);
    if (!core::NomeUsuario.trimmed().isEmpty()) txtCampos[0]->setText(core::NomeUsuario);
    setMousePointer(Pointer::Default);
}

void frmLogin::Exibir() {
    if (LoginAutomatico()) return;
    FormularioModal = true;
    setMousePointer(Pointer::Hourglass);
    load();
    CriaIndicadores();
    if (core::NomeUsuario.trimmed().isEmpty()) txtCampos[0]->setText({});
    txtCampos[1]->setText({});
    FiltroAtivo = false;
    SalvaFiltros();
    Cancela();
    FiltroExibir = true;
    EntraFiltro();
}

bool frmLogin::LoginAutomatico() {
    const QString chave = core::LeIni(QStringLiteral("USERDOMAIN")).trimmed().toUpper();
    // Without the key no account is looked at, and the machine's domain is never resolved.
    if (chave.isEmpty()) return false;
    const ContaSistema conta = ContaDoSistema();
    if (chave != conta.dominio.trimmed().toUpper() || conta.usuario.trimmed().isEmpty())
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

void frmLogin::Filtrar() {
    JanelaCadastro::Filtrar();
    if (core::NomeUsuario.trimmed().isEmpty()) {
        QWidget::setTabOrder(txtCampos[0], txtCampos[1]);
        txtCampos[0]->setFocus();
    } else {
        QWidget::setTabOrder(txtCampos[1], &cmdBotoes(forms::BotaoConfirmar));
        txtCampos[1]->setFocus();
    }
}

void frmLogin::Limpar() {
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
    // The markers go with their fields.
    EscondeIndicadores();
    MostraIndicadores();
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
