#include "shell/frmDefineSenha.h"

#include "core/Globals.h"
#include "core/clsCaixaMensagem.h"
#include "core/modCampos.h"
#include "core/modConexao.h"
#include "core/modDireitos.h"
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
const QString Titulo = QStringLiteral("Define Senha");

DefinicaoJanela Definicao() {
    DefinicaoJanela d;
    d.Nome = QStringLiteral("frmDefineSenha");
    d.Titulo = Titulo;
    d.Altura = 2255;
    d.Largura = 2965;
    d.Ajuda = frmDefineSenha::CodRotina;
    d.Eventos = true;
    d.Atalhos = true;
    d.EstadoIndicadores = Altera;
    return d;
}
}  // namespace

frmDefineSenha::frmDefineSenha(QWidget* parent) : JanelaCadastro(Definicao(), parent) {
    ui::move(*this, 0, 0, 2965, 2255);
    setCaption(Titulo);
    const QString titulos[3] = {QString(), QStringLiteral("Senha:"), QStringLiteral("Confirma:")};
    const QString nomes[3] = {QStringLiteral("CodUsuario"), QStringLiteral("Senha"),
                              QStringLiteral("Insercao1")};
    for (int i = 0; i < 3; ++i) {
        lblTitulos[i] = new ui::Label(titulos[i], this);
        ui::move(*lblTitulos[i], 120, 210 + 480 * (i - 1), 1050, 285);
        txtCampos[i] = new ui::TextBox(this);
        ui::move(*txtCampos[i], 1350, 150 + 480 * (i - 1), 1200, 345);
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
        DefineCampo(i, *txtCampos[i], nomes[i], i == 0 ? CampoChave : CampoObrigatorio);
    }
    // The key field only holds the code.
    lblTitulos[0]->hide();
    txtCampos[0]->hide();
    MontaBarra({{BotaoAlterar, QStringLiteral("Alterar"), [this] { AcaoAlterar(); }},
                {BotaoConfirmar, QStringLiteral("Confirmar"), [this] { AcaoConfirmar(); }},
                {BotaoCancelar, QStringLiteral("Cancelar")},
                {BotaoSair, QStringLiteral("Sair")}});
    connect(this, &Form::loaded, this, [this] { Carrega(); });
}

frmDefineSenha::~frmDefineSenha() {
    if (rsPrincipal) core::FechaRS(rsPrincipal);
}

void frmDefineSenha::Carrega() {
    if (core::LeDireitos(CodRotina) <= AcessoNegado) return;
    CarregaFiguras();
    for (int i = 1; i <= 2; ++i) {
        nivelAtributo_[i] = core::LeDireitos(CodRotina, 0, i);
        lblTitulos[i]->setVisible(nivelAtributo_[i] >= AcessoParaLeitura);
        txtCampos[i]->setVisible(nivelAtributo_[i] >= AcessoParaLeitura);
    }
    AjustaTamanho();
    MostraConfirma(false);
}

QString frmDefineSenha::CodigoChamador() {
    return FormChamador() ? FormChamador()->PegaChave(0).value_or(QString()).trimmed() : QString();
}

QString frmDefineSenha::TextoCampo(int Index) {
    if (Index != 0) return JanelaCadastro::TextoCampo(Index);
    bool ok = false;
    const int cod = txtCampos[0]->text().trimmed().toInt(&ok);
    return ok ? QString::number(cod) : QString();
}

void frmDefineSenha::Exibir(FormularioCadastro* FormChamador) {
    QVariantList a = ArgumentosEvento::DeChamador(FormChamador);
    if (Antes(Evento::AntesExibir, a)) return;
    setMousePointer(Pointer::Hourglass);
    if (core::LeDireitos(CodRotina) <= AcessoNegado) {
        core::Msg().Mensagem(
            QStringLiteral("Usuário não têm direitos para acessar este formulário."),
            MsgIcon::Exclamation);
        setMousePointer(Pointer::Default);
        unload();
        return;
    }
    load();
    DefineChamador(FormChamador);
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
    CriaIndicadores();
    if (!isVisible()) {
        setFormState(Normal);
        showForm();
    }
    cmdBotoes_Click(BotaoCancelar);
    setCaption(Titulo);
    AcaoAlterar();
    setMousePointer(Pointer::Default);
    Pos(Evento::PosExibir, a);
}

void frmDefineSenha::AplicaBotoes(bool iVisibilidade) {
    HabilitaBotoes(iVisibilidade, !rsPrincipal || rsPrincipal->isEof() || rsPrincipal->isBof());
}

void frmDefineSenha::AcaoAlterar() {
    if (core::LeDireitos(CodRotina, 1) < AcessoParcial) {
        forms::AvisaSemDireitoSubrotina();
        return;
    }
    if (EntraAlteracao()) MostraConfirma(true);
}

void frmDefineSenha::Alterar() {
    if (Antes(Evento::AntesAlterar)) return;
    EntraAlteracao();
    Pos(Evento::PosAlterar);
}

bool frmDefineSenha::EntraAlteracao() {
    setCaption(Titulo + QStringLiteral(" (Alterar)"));
    Rotina_ = Altera;
    if (!RegistroExiste()) return false;
    QWidget* foco = nullptr;
    for (int i = 1; i <= 2; ++i) {
        const bool habilita = nivelAtributo_[i] >= AcessoParcial;
        txtCampos[i]->setEnabled(habilita);
        if (habilita && !foco) foco = txtCampos[i];
    }
    if (foco) foco->setFocus();
    MostraIndicadores();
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
    Cancela();
    return false;
}

void frmDefineSenha::AcaoConfirmar() {
    if (Rotina_ != Altera) return;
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
            Cancela();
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
    EscondeIndicadores();
    setCaption(Titulo);
    Rotina_ = Paginacao;
    LerTela();
    Esconder();
}

void frmDefineSenha::DesfazEdicao() {
    if (!rsPrincipal || rsPrincipal->isEof() || rsPrincipal->isBof()) return;
    if (rsPrincipal->editMode() != platform::db::EditMode::None) rsPrincipal->cancelUpdate();
    rsPrincipal->move(0);
    if (rsPrincipal->rowDeleted()) rsPrincipal->requery();
    core::objCon().clearErrors();
}

bool frmDefineSenha::LerTela() {
    QVariantList a{0};
    if (Antes(Evento::AntesLerTela, a)) return true;
    const bool temLinha =
        rsPrincipal && !rsPrincipal->isEof() && !rsPrincipal->isBof() && !rsPrincipal->rowDeleted();
    txtCampos[0]->setText(temLinha ? rsPrincipal->value(QStringLiteral("CodUsuario")).toString()
                                   : QString());
    txtCampos[1]->setText({});
    txtCampos[2]->setText({});
    MostraConfirma(false);
    Pos(Evento::PosLerTela, a);
    return true;
}

bool frmDefineSenha::RefrescaTela() {
    if (Antes(Evento::AntesRefrescaTela)) return true;
    if (!isHidden()) {
        Cancela();
        if (rsPrincipal) rsPrincipal->requery();
        LerTela();
    }
    Pos(Evento::PosRefrescaTela);
    return true;
}

std::optional<QString> frmDefineSenha::PegaDescr(int Tabela, const QVariant& Chave) {
    QVariantList a{Tabela, Chave};
    if (Antes(Evento::AntesPegaDescr, a)) return QString();
    Pos(Evento::PosPegaDescr, a);
    return QString();
}

}  // namespace shell
