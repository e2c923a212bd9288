#pragma once

// The base library's routines over the configuration file's codec (core/modCFG.h), over texts:
// six records where the main program reads five.
#include <QString>

#include "base/NelmaraExport.h"
#include "core/modCFG.h"

namespace nelmara {

namespace cfg = core::cfg;

// ---- The base library's routines, over texts ----

// The six values of the file NomeArqCFG in line order (the connection class takes DSN, user,
// password, database, server and customer company name). True when all six were read; on a
// failure the values of the lines before it are already handed back.
NELMARA_EXPORT bool LerCFG(const QString& NomeArqCFG, QString& Chave1, QString& Chave2,
                           QString& Chave3, QString& Chave4, QString& Chave5, QString& Chave6);
// The whole text file, each line followed by CR LF. False, Conteudo untouched, when it cannot
// be read.
NELMARA_EXPORT bool LeArq(QString& Conteudo, const QString& Arquivo);
// The text of a scrambled field; pChave empty for a field scrambled without a key.
NELMARA_EXPORT QString DeCodeSetUp(const QString& pString, const QString& pChave = {});
// The scrambled field of a text (its length + 4 characters), which DeCodeSetUp with the same
// key gives back. Empty when the text does not fit a field: more than 99 characters, or a
// character outside the plain alphabet (letters with the Portuguese accents, digits, blank and
// the printable signs).
NELMARA_EXPORT QString CodeSetUp(const QString& pString, const QString& pChave = {});
NELMARA_EXPORT QString GeraListaSetUp();
// Four digits; empty for a text too long to be checked.
NELMARA_EXPORT QString GeraControleCFG(const QString& pString);
// Empty for a number too long for 64 bits.
NELMARA_EXPORT QString BaseDecimal(const QString& cChave);
NELMARA_EXPORT QString ConverteChaveValida(const QString& nChave);

}  // namespace nelmara
