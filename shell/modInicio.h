#pragma once

// The program's start-up: from a bare process to a logged-in user with the working connection
// open and the main window shown. Every failure on the way shows its message (where the step has
// one) and answers false: the program then ends at once.
#include <QString>
#include <functional>

namespace shell {

class frmLogin;
struct ConfiguracaoCFG;

struct OpcoesInicio {
    // The command line after the program's name, its arguments joined by blanks.
    QString linhaComando;
    // The splash stays until more than this many whole seconds have passed since the start
    // time; negative: no wait at all (tests).
    int segundosAbertura = 5;
    // Builds the main window's menu tree for the system and shows the main window.
    std::function<void(int CodSistema)> abreJanelaPrincipal;
    // The administrator asked to prepare the new database of the server the configuration
    // names (schema and seed); the first administrator is then asked for as on a new
    // embedded database. Without it nothing is ever created on a server.
    bool prepararServidor = false;
};

// The start-up steps, in order. True when the main window is shown.
bool Main(const OpcoesInicio& opcoes);

// The configuration file's path: "/CFG=" at the very start of the command line (any letter
// case) names it, upper-cased, blanks and quotes included; otherwise "CONFIG.CFG". Always in the
// program's folder.
QString CaminhoArquivoCFG(const QString& linhaComando);

// The template "DSN=%DSN%;SERVER=%SERVER%;UID=%UID%;PWD=%PWD%;DATABASE=%DATABASE%" with the
// connection values in place.
QString MontaStringConexao();

// The database file named by the configuration: a relative name lies in the user's data folder.
// A configuration whose server is "postgresql://host[:port][?sslmode=mode]" names a database
// on that server instead, and DATABASE is its name there; a DATABASE that is itself a server
// URL ("postgresql://user@host:port/name") is kept as it is.
QString CaminhoBancoDados(const QString& SQLDataBase);

// The application's help file: the program's folder, its name and ".HLP".
QString ArquivoAjuda();

// The login window of this run (nullptr before start-up made it). It stays loaded, hidden.
frmLogin* JanelaLogin();

// The switch that writes a configuration file naming the embedded database when there is none:
// "--write-config [path]". Answers the process's exit code; nothing is written over a file that
// exists.
int EscreveConfiguracaoPadrao(const QString& caminho);
// The same for a workstation of an office's server: "--write-config [path] --server
// postgresql://host[:port][?sslmode=mode] --database name --user name", the password read from
// the standard input so that it never shows in the process list.
int EscreveConfiguracao(const QString& caminho, const ConfiguracaoCFG& cfg);

}  // namespace shell
