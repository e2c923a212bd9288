#include "shell/frmPrimeiroAcesso.h"

#include "core/Globals.h"
#include "core/clsCaixaMensagem.h"
#include "core/modCampos.h"
#include "core/modConexao.h"
#include "core/modConversao.h"
#include "core/modTexto.h"
#include "core/modValidacao.h"
#include "platform/db/Resultset.h"
#include "platform/db/TransactionScope.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MousePointer.h"
#include "shell/frmLogin.h"
#include "shell/modSenha.h"

namespace shell {

namespace MsgIcon = platform::ui::MsgIcon;
using platform::ui::TextBox;

bool SemUsuarios(bool& vazio) {
    std::unique_ptr<platform::db::Resultset> rs;
    if (!core::AbreSS(rs, QStringLiteral("SELECT COUNT(*) AS Total FROM Usuario"))) return false;
    vazio = !rs->isEof() && rs->value(0).toLongLong() == 0;
    core::FechaRS(rs);
    return true;
}

frmPrimeiroAcesso::frmPrimeiroAcesso(QWidget* parent) : Form(parent) {
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setCaption(QStringLiteral("Primeiro Acesso - Administrador"));
    setFixedSize(340, 200);
    auto* aviso = new platform::ui::Label(
        QStringLiteral("Nenhum usuário cadastrado: defina o administrador."), this);
    aviso->setGeometry(10, 6, 320, 20);
    const QString titulos[4] = {QStringLiteral("Usuário:"), QStringLiteral("Nome:"),
                                QStringLiteral("Senha:"), QStringLiteral("Confirma:")};
    const int tamanhos[4] = {30, 40, 6, 6};
    for (int i = 0; i < 4; ++i) {
        auto* rotulo = new platform::ui::Label(titulos[i], this);
        rotulo->setGeometry(10, 35 + 30 * i, 80, 20);
        txtCampos[i] = new TextBox(this);
        txtCampos[i]->setGeometry(95, 32 + 30 * i, 235, 24);
        core::LigaCampo(*txtCampos[i],
                        i == 1 ? core::FamiliaCampo::Carac : core::FamiliaCampo::CaracMai, {},
                        tamanhos[i], [] { return false; });
        txtCampos[i]->setMaxLength(tamanhos[i]);
        if (i >= 2) txtCampos[i]->setPasswordChar(QStringLiteral("*"));
    }
    cmdConfirmar = new platform::ui::CommandButton(QStringLiteral("Confirmar"), this);
    cmdConfirmar->setGeometry(150, 160, 85, 28);
    cmdSair = new platform::ui::CommandButton(QStringLiteral("Sair"), this);
    cmdSair->setGeometry(245, 160, 85, 28);
    connect(cmdConfirmar, &platform::ui::CommandButton::clicked, this, [this] { Confirmar(); });
    connect(cmdSair, &platform::ui::CommandButton::clicked, this, [this] { hideForm(); });
    connect(this, &Form::queryUnload, this, [this](bool& cancel, int modo) {
        if (modo == FormControlMenu) {
            cancel = true;
            hideForm();
        }
    });
}

void frmPrimeiroAcesso::Confirmar() {
    TextBox& login = *txtCampos[0];
    TextBox& nome = *txtCampos[1];
    TextBox& senha = *txtCampos[2];
    TextBox& confirma = *txtCampos[3];
    if (!core::Preenchido(login, login.text(), QStringLiteral("Usuário")) ||
        !core::Preenchido(senha, senha.text(), QStringLiteral("Senha")) ||
        !core::Preenchido(confirma, confirma.text(), QStringLiteral("Confirma")))
        return;
    if (senha.text() != confirma.text()) {
        core::MsgConsistencia(confirma, QStringLiteral("Confirmação divergente."));
        return;
    }
    if (const QString regra = RegraNovaSenha(senha.text()); !regra.isEmpty()) {
        core::Msg().Mensagem(regra, MsgIcon::Stop);
        senha.setFocus();
        return;
    }
    const QString nomeCompleto =
        nome.text().trimmed().isEmpty() ? login.text().trimmed() : nome.text().trimmed();
    if (!CriaAdministrador(login.text().trimmed(), nomeCompleto, senha.text())) return;
    hideForm();
}

bool frmPrimeiroAcesso::CriaAdministrador(const QString& login, const QString& nome,
                                          const QString& senha) {
    platform::ui::HourglassGuard ampulheta;
    const QString hash = GeraHashSenha(senha);
    auto& con = core::objCon();
    if (hash.isEmpty()) {
        core::Msg().Mensagem(QStringLiteral("Não foi possível proteger a senha."),
                             MsgIcon::Exclamation);
        return false;
    }
    platform::db::TransactionScope transacao(con);
    // Undone before the message, so that no transaction waits on the operator.
    auto falha = [&] {
        const QString erro = core::PegaErro();
        transacao.rollback();
        core::Msg().Mensagem(erro, MsgIcon::Exclamation);
        return false;
    };
    if (!transacao.active()) return falha();
    // Another workstation may have created the first user meanwhile.
    bool vazio = false;
    {
        auto rs = con.openResultset(QStringLiteral("SELECT COUNT(*) FROM Usuario"));
        if (!rs) return falha();
        vazio = !rs->isEof() && rs->value(0).toLongLong() == 0;
    }
    if (!vazio) {
        transacao.rollback();
        core::Msg().Mensagem(QStringLiteral("Já existe um usuário cadastrado."),
                             MsgIcon::Exclamation);
        return false;
    }
    // The seed makes the group with its rights; a database without it still gets a group
    // whose members may use the whole system.
    if (!con.execute(
            QStringLiteral("INSERT INTO GrupoUsuario (CodGrupo, NomeGrupo) SELECT ?, ? "
                           "WHERE NOT EXISTS (SELECT 1 FROM GrupoUsuario WHERE CodGrupo = ?)"),
            {CodGrupoAdministradores, QStringLiteral("Administradores"),
             CodGrupoAdministradores}) ||
        !con.execute(
            QStringLiteral("INSERT INTO GrupoxSistema (CodGrupo, CodSistema, TipoAcesso) "
                           "SELECT ?, ?, 255 WHERE NOT EXISTS (SELECT 1 FROM GrupoxSistema "
                           "WHERE CodGrupo = ? AND CodSistema = ?)"),
            {CodGrupoAdministradores, core::CodigoSistema, CodGrupoAdministradores,
             core::CodigoSistema}))
        return falha();
    const qint32 codigo = 1;
    const double periodos = core::ParaDbl(core::LeParametro(5, 1));
    const QDate validade =
        periodos > 0 ? core::DataAtual().addDays(qint64(periodos * 30)) : QDate(2099, 12, 31);
    if (!con.execute(
            QStringLiteral("INSERT INTO Usuario (CodUsuario, Usuario, NomeCompleto, Senha) "
                           "VALUES (?, ?, ?, ?)"),
            {codigo, login, nome, hash}) ||
        !con.execute(
            QStringLiteral("INSERT INTO GrupoxUsuario (CodGrupo, CodUsuario, DataValidade) "
                           "VALUES (?, ?, ?)"),
            {CodGrupoAdministradores, codigo, validade}) ||
        !transacao.commit())
        return falha();
    criado_ = codigo;
    return true;
}

}  // namespace shell
