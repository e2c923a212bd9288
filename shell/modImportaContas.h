#pragma once

// The administrator's command that loads the chart of accounts:
//   quendra --importar-contas arquivo.csv [/CFG=nome]
// It opens the database the configuration file names (as start-up does, creating or upgrading
// it), imports the file all or nothing and tells the result. No window is opened.
#include <QStringList>

class QTextStream;

namespace shell {

// args: the command line after the program's name. Answers the process's exit code: 0 when the
// accounts were loaded, 1 when anything was refused (the reason written to erros).
int ImportaContasLinhaComando(const QStringList& args, QTextStream& saida, QTextStream& erros);

}  // namespace shell
