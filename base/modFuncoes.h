#pragma once

// The base library's function module: its profile for the routines it shares with the main
// program, and the routines its classes (and the public class Funcoes) run with that profile.
#include <QString>

#include "base/NelmaraExport.h"
#include "core/PerfilRotinas.h"

namespace platform::db {
class Connection;
}

namespace nelmara {

// The library's own file name, after which its settings file is named.
inline constexpr char NomeBiblioteca[] = "Nelmara";

// The library's profile: its own message box (no icon on plain messages; a check-digit question
// closed without an answer goes on), the errors of the connection registered below, its own
// settings file NelmaraCTRL.INI in the library's own folder,
// the wildcards "%" and "_" whatever the connection, "" for a value that is no date, and every
// visible toolbar button centred on the bottom bar.
NELMARA_EXPORT const core::PerfilRotinas& PerfilBiblioteca();

// The connection whose pending errors PegaErro reads: the library's connection class registers
// its connection while it is open and registers nullptr when it closes (not owned).
NELMARA_EXPORT void DefineConexaoErros(platform::db::Connection* Conexao);
// The cleaned texts of the registered connection's pending errors, parted by an empty line (the
// list is then cleared); without any, "(" numeroErro ") " descricaoErro and two line breaks.
NELMARA_EXPORT QString PegaErro(int numeroErro = 0, const QString& descricaoErro = {});

// Shows a message in the library's message box; estilo adds up buttons, icon and default
// button. Answers the pressed button's code.
NELMARA_EXPORT int MensagemBiblioteca(const QString& texto, int estilo = 0);

// The library's settings file, section "CONTROLE": keys in capitals, values in double quotes,
// at most 1023 characters read; "" for a missing file or key.
NELMARA_EXPORT QString ArquivoIni();
// The folder the library's file was loaded from; tests may set another one (empty restores it).
NELMARA_EXPORT QString PastaBiblioteca();
NELMARA_EXPORT void DefinePastaBiblioteca(const QString& pasta);
NELMARA_EXPORT QString LeIni(const QString& Chave);
NELMARA_EXPORT void GravaIni(const QString& Chave, const QString& Conteudo);

// The age in whole years on today's date of someone born on DataNascimento (a date text of the
// regional settings); the new age counts from the birthday itself. -1 when the text is no date.
// Born on 29 February: in a common year the birthday falls on 1 March. A birth date after today
// is not refused: it gives -1 or less.
NELMARA_EXPORT qint32 VerIdade(const QString& DataNascimento);

}  // namespace nelmara
