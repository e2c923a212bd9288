#pragma once

// Loads the chart of accounts that the accounting system keeps into the table behind
// vw_ContaContabil. The program only reads that chart; this is how an administrator fills it.
//
// The file: one account a line, "ContaID;ContaContabil;NomeConta" (an optional first line with
// those three names is skipped; blank lines are skipped). ContaID is a whole number from 1 to
// 9999999, ContaContabil the account's code (up to 15 characters), NomeConta its name (up to 45).
// A field may be enclosed in double quotes, with "" standing for one quote, as spreadsheets
// write them. The text is UTF-8; a file that is not valid UTF-8 is read as ISO-8859-1.
#include <QByteArray>
#include <QString>

namespace platform::db {
class Connection;
}

namespace database {

struct ResultadoImportacao {
    bool ok = false;
    int contas = 0;  // accounts written (0 unless ok)
    int linha = 0;   // the refused line, from 1 (0 when the file as a whole was refused)
    QString motivo;  // why, in the operator's language
    // "Linha 7: ..." or the reason alone; empty when ok.
    QString mensagem() const;
};

// Adds every account of the file in one transaction, with the values bound. The first bad line
// (malformed, out of range, a ContaID repeated in the file or already in the table) refuses the
// whole file and nothing is written.
ResultadoImportacao ImportaContas(platform::db::Connection& con, const QByteArray& conteudo);
ResultadoImportacao ImportaArquivoContas(platform::db::Connection& con, const QString& caminho);

}  // namespace database
