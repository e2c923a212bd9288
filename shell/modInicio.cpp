#include "shell/modInicio.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <memory>

#include "core/Globals.h"
#include "core/clsCaixaMensagem.h"
#include "core/modConexao.h"
#include "core/modDireitos.h"
#include "core/modIni.h"
#include "database/Bootstrap.h"
#include "platform/db/Connection.h"
#include "platform/settings/Paths.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/MousePointer.h"
#include "shell/frmLogin.h"
#include "shell/frmPrimeiroAcesso.h"
#include "shell/frmSplash.h"
#include "shell/modConfiguracao.h"

namespace shell {

namespace MsgIcon = platform::ui::MsgIcon;
using platform::ui::Pointer;
using platform::ui::setMousePointer;

namespace {

// The login window stays loaded, hidden, for the run; a static would be destroyed after the
// application object (a crash at exit), so it goes when the event loop ends, or at once when
// start-up fails.
std::unique_ptr<frmLogin>& loginDoPrograma() {
    static std::unique_ptr<frmLogin> login;
    return login;
}

void DescarregaLogin() { loginDoPrograma().reset(); }

// Puts a window in the middle of the screen and above the splash.
void Centraliza(QWidget& janela) {
    if (const QScreen* tela = QGuiApplication::primaryScreen()) {
        QRect area = janela.frameGeometry();
        area.moveCenter(tela->availableGeometry().center());
        janela.move(area.topLeft());
    }
}

// A window manager may map a new window below the focused splash; it keeps a window above the
// one it is transient for, and gives it the focus.
void MostraAcimaDaAbertura(QWidget& janela) {
    Centraliza(janela);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == &janela || !w->isVisible() || !qobject_cast<frmAberturaEspecifico*>(w)) continue;
        janela.winId();
        if (QWindow* propria = janela.windowHandle())
            propria->setTransientParent(w->windowHandle());
        break;
    }
    janela.show();
    janela.raise();
    janela.activateWindow();
}

// Creates the embedded database from schema and seed when it is new, and brings an older one
// up to this build, before anyone connects to it. A server's database is only prepared when
// the administrator asks for it.
bool PreparaBancoDados(const QString& caminho, bool prepararServidor) {
    platform::db::Connection con;
    QString erro;
    const bool ok = prepararServidor && platform::db::namesServer(caminho)
                        ? database::prepareServerDatabase(con, caminho, &erro)
                        : database::openDatabase(con, caminho, &erro);
    if (ok) {
        con.close();
        return true;
    }
    core::Msg().Mensagem(
        QStringLiteral("Não foi possivel efetuar a conexão com o Banco de Dados. ") +
            QStringLiteral("\r\n") + erro,
        MsgIcon::Stop);
    return false;
}

// The first start of a database without users defines the administrator; he is then logged in.
// False when start-up must end (the window was left, or the table could not be read).
bool PrimeiroAcesso() {
    bool vazio = false;
    if (!SemUsuarios(vazio)) return false;
    if (!vazio) return true;
    // Not a child of the splash: the splash stays disabled, and so would its children be.
    frmPrimeiroAcesso janela;
    setMousePointer(Pointer::Default);
    janela.load();
    MostraAcimaDaAbertura(janela);
    platform::ui::runModal(janela, QStringLiteral("Primeiro acesso"));
    if (janela.CodUsuarioCriado() <= 0) return false;
    core::IDUsuario = janela.CodUsuarioCriado();
    core::NomeUsuario = janela.txtCampos[0]->text().trimmed();
    return true;
}

}  // namespace

QString CaminhoArquivoCFG(const QString& linhaComando) {
    const QString maiusculas = linhaComando.toUpper();
    const QString nome = maiusculas.startsWith(QLatin1String("/CFG="))
                             ? maiusculas.mid(5)
                             : QStringLiteral("CONFIG.CFG");
    return platform::settings::programFolder() + QLatin1Char('/') + nome;
}

QString MontaStringConexao() {
    QString s = QStringLiteral("DSN=%DSN%;SERVER=%SERVER%;UID=%UID%;PWD=%PWD%;DATABASE=%DATABASE%");
    s.replace(QLatin1String("%DSN%"), core::SQLDSN, Qt::CaseSensitive);
    s.replace(QLatin1String("%SERVER%"), core::SQLServerName, Qt::CaseSensitive);
    s.replace(QLatin1String("%UID%"), core::SQLUserName, Qt::CaseSensitive);
    s.replace(QLatin1String("%PWD%"), core::SQLPassWord, Qt::CaseSensitive);
    s.replace(QLatin1String("%DATABASE%"), core::SQLDataBase, Qt::CaseSensitive);
    return s;
}

QString CaminhoBancoDados(const QString& SQLDataBase) {
    if (SQLDataBase.isEmpty() || QFileInfo(SQLDataBase).isAbsolute() ||
        platform::db::namesServer(SQLDataBase))
        return SQLDataBase;
    return QDir(platform::settings::dataFolder()).filePath(SQLDataBase);
}

QString ArquivoAjuda() {
    const QString programa = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    return platform::settings::programFolder() + QLatin1Char('/') + programa +
           QStringLiteral(".HLP");
}

frmLogin* JanelaLogin() { return loginDoPrograma().get(); }

bool Main(const OpcoesInicio& opcoes) {
    // 1. Configuration file.
    const QString arquivoCFG = CaminhoArquivoCFG(opcoes.linhaComando);
    if (LerCFG(arquivoCFG, core::SQLDSN, core::SQLUserName, core::SQLPassWord, core::SQLDataBase,
               core::SQLServerName) != -1) {
        core::Msg().Mensagem(QFileInfo::exists(arquivoCFG)
                                 ? QStringLiteral("Arquivo de configuração danificado.")
                                 : QStringLiteral("Arquivo de configuração não encontrado."));
        return false;
    }
    setMousePointer(Pointer::Hourglass);
    qApp->setProperty("helpFile", ArquivoAjuda());
    const qint64 inicio = QDateTime::currentSecsSinceEpoch();

    core::gVersao = TextoVersao(VersaoPrograma());
    core::gTitulo = core::LeIni(QStringLiteral("PRODUCT TITLE"));
    core::gEmpresa = core::LeIni(QStringLiteral("CUSTOMER NAME"));
    core::gCooperado = core::LeIni(QStringLiteral("COOPERADO"));
    core::gCliente = core::LeIni(QStringLiteral("CLIENTE"));
    if (core::gCliente.isEmpty()) core::gCliente = QStringLiteral("Cliente");
    if (core::gCooperado.isEmpty()) core::gCooperado = QStringLiteral("Cooperado");
    if (core::gTitulo.isEmpty()) core::gTitulo = core::NomeProduto();

    // The embedded database's file name is relative to the user's data folder.
    const bool servidor =
        platform::db::namesServer(QStringLiteral("SERVER=") + core::SQLServerName);
    if (!servidor) core::SQLDataBase = CaminhoBancoDados(core::SQLDataBase);
    const QString strConexaoSessao = MontaStringConexao();
    const QString strConexaoLogin = MontaStringConexao();

    auto splash = std::make_unique<frmAberturaEspecifico>();
    splash->load();
    Centraliza(*splash);
    splash->showForm();
    splash->repaint();
    QCoreApplication::processEvents();

    setMousePointer(Pointer::Hourglass);
    if (!PreparaBancoDados(servidor ? strConexaoLogin : core::SQLDataBase,
                           opcoes.prepararServidor) ||
        !core::AbreConexaoLogin(strConexaoLogin)) {
        setMousePointer(Pointer::Default);
        return false;
    }

    core::IDUsuario = 0;
    core::NomeUsuario.clear();
    if (!PrimeiroAcesso()) {
        core::FechaConexao();
        setMousePointer(Pointer::Default);
        return false;
    }
    auto& login = loginDoPrograma();
    login = std::make_unique<frmLogin>();
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, login.get(), &DescarregaLogin);
    // Every way out below but the last ends the program: the login window goes with it.
    auto descarrega = qScopeGuard(&DescarregaLogin);
    if (core::IDUsuario == 0) {
        login->Exibir();
        if (core::IDUsuario == 0) {
            setMousePointer(Pointer::Default);
            MostraAcimaDaAbertura(*login);
            platform::ui::runModal(*login, QStringLiteral("Login"));
        }
        splash->repaint();
    }
    if (core::IDUsuario < 1) {
        core::FechaConexao();
        return false;
    }

    setMousePointer(Pointer::Hourglass);
    if (!core::LoadDireitos(core::IDUsuario, core::CodigoSistema)) {
        core::FechaConexao();
        setMousePointer(Pointer::Default);
        return false;
    }
    if (core::Direitos.value(0).TipoAcesso < 2) {
        core::FechaConexao();
        setMousePointer(Pointer::Default);
        core::Msg().Mensagem(QStringLiteral("Usuário sem direitos para acessar este sistema."),
                             MsgIcon::Exclamation);
        return false;
    }
    core::FechaConexao();

    if (!core::AbreConexaoSessao(strConexaoSessao)) {
        setMousePointer(Pointer::Default);
        return false;
    }

    // The splash stays for a minimum time, painted meanwhile.
    while (opcoes.segundosAbertura >= 0 &&
           QDateTime::currentSecsSinceEpoch() - inicio <= opcoes.segundosAbertura) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }

    splash.reset();
    descarrega.dismiss();
    if (opcoes.abreJanelaPrincipal) opcoes.abreJanelaPrincipal(core::CodigoSistema);
    setMousePointer(Pointer::Default);
    return true;
}

int EscreveConfiguracaoPadrao(const QString& caminho) {
    ConfiguracaoCFG cfg;
    cfg.DSN = QStringLiteral("Quendra");
    cfg.DataBase = QStringLiteral("quendra.db");
    cfg.ServerName = QStringLiteral("local");
    return EscreveConfiguracao(caminho, cfg);
}

int EscreveConfiguracao(const QString& caminho, const ConfiguracaoCFG& cfg) {
    if (QFileInfo::exists(caminho)) return 0;
    QString erro;
    if (!GravaCFG(caminho, cfg, &erro)) {
        qWarning("%s", qUtf8Printable(erro));
        return 1;
    }
    return 0;
}

}  // namespace shell
