// Program entry: start-up (configuration, splash, login, rights, working connection) and then
// the main window's event loop. "--write-config [path]" writes a configuration file naming the
// embedded database (or, with --server, --database and --user, an office's server) when there is
// none, and does nothing else; "--importar-contas file.csv" loads the chart of accounts into the
// configured database (modImportaContas.h), and nothing else. "--preparar-servidor" prepares
// the new database of the server the configuration names, then starts as usual.
#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTextStream>
#include <memory>

#include "core/ApresentadorMensagens.h"
#include "core/ExecutorRelatorioPadrao.h"
#include "platform/settings/Paths.h"
#include "platform/ui/Geometry.h"
#include "shell/frmPrincipal.h"
#include "shell/frmSplash.h"
#include "shell/frmTrocaSenha.h"
#include "shell/modConfiguracao.h"
#include "shell/modIdioma.h"
#include "shell/modImportaContas.h"
#include "shell/modInicio.h"

namespace {

QString valorDe(const QStringList& args, const QString& opcao) {
    const qsizetype i = args.indexOf(opcao);
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
}

int escreveConfiguracao(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    QString caminho = valorDe(args, QStringLiteral("--write-config"));
    if (caminho.isEmpty() || caminho.startsWith(QLatin1String("--")))
        caminho = platform::settings::programFolder() + QStringLiteral("/CONFIG.CFG");
    const QString servidor = valorDe(args, QStringLiteral("--server"));
    if (servidor.isEmpty()) return shell::EscreveConfiguracaoPadrao(caminho);
    shell::ConfiguracaoCFG cfg;
    cfg.DSN = QStringLiteral("Quendra");
    cfg.ServerName = servidor;
    cfg.DataBase = valorDe(args, QStringLiteral("--database"));
    cfg.UserName = valorDe(args, QStringLiteral("--user"));
    QTextStream entrada(stdin);
    cfg.PassWord = entrada.readLine();
    return shell::EscreveConfiguracao(caminho, cfg);
}

int importaContas(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quendra"));
    QStringList args = app.arguments();
    args.removeFirst();
    QTextStream saida(stdout);
    QTextStream erros(stderr);
    return shell::ImportaContasLinhaComando(args, saida, erros);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("--write-config"))
            return escreveConfiguracao(argc, argv);
    for (int i = 1; i < argc; ++i)
        if (QString::fromLocal8Bit(argv[i]) == QLatin1String("--importar-contas"))
            return importaContas(argc, argv);

    QApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quendra"));
    shell::InstalaIdioma(app);
    platform::ui::setFormFont(platform::ui::chooseFormFont(QApplication::font()));
    auto caixa = core::InstalaCaixaMensagem();
    auto relatorios = core::InstalaExecutorRelatorio();

    QStringList args = app.arguments();
    args.removeFirst();
    shell::OpcoesInicio opcoes;
    opcoes.prepararServidor = args.removeAll(QStringLiteral("--preparar-servidor")) > 0;
    opcoes.linhaComando = args.join(QLatin1Char(' '));

    std::unique_ptr<shell::frmPrincipal> principal;
    QPointer<shell::frmTrocaSenha> trocaSenha;
    opcoes.abreJanelaPrincipal = [&](int CodSistema) {
        principal = std::make_unique<shell::frmPrincipal>();
        shell::frmPrincipal* janela = principal.get();
        janela->AbreSobre = [janela] { shell::MostraSobre(janela); };
        // One password-change window for the run, a child window of the main window.
        janela->AbreTrocaSenha = [janela, &trocaSenha] {
            if (!trocaSenha) {
                trocaSenha = new shell::frmTrocaSenha;
                platform::ui::addToMdiArea(janela->AreaMDI(), *trocaSenha);
            }
            trocaSenha->Exibir();
        };
        janela->AtualizaRelatorio = [&relatorios] { relatorios->Executor().Atualizar(); };
        relatorios->Executor().clsRelatorio().setImpressora(&janela->ImpressoraRelatorios());
        janela->LoadMenu(static_cast<qint16>(CodSistema));
        janela->show();
    };
    if (!shell::Main(opcoes)) return 0;
    return app.exec();
}
