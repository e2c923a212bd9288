#pragma once

// The base library offers many routines of this runtime to its hosts, differing only in a few
// choices: which message box speaks, where the settings file lies, which wildcards a LIKE
// pattern takes. The routines exist once; a profile holds those choices, and the routines that
// differ take it (the overloads with a PerfilRotinas first). The overloads without one run with
// the main program's profile, so the main program's calls are unchanged.
#include <QString>

namespace core {

// How AjustaBotoes and AjustaBotoesH place the bottom bar's buttons.
enum class LinhaBotoes {
    ConfirmaCancelaSair,  // the main program: confirm and cancel as a pair, exit at the right end
    VisiveisCentrados,    // every visible toolbar button in one row centred across the bar
};

struct PerfilRotinas {
    // Shows a message and answers the pressed button's code. estilo adds up the buttons (low
    // four bits), the icon (next four) and the default button, as the message box takes them.
    int (*Mensagem)(const QString& texto, int estilo) = nullptr;
    // Icon of the plain messages of the checks and the list fillers (0 none, 48 exclamation).
    int IconeAviso = 48;
    // The text of the pending database errors, or of the run-time error given when there are
    // none; the error list is cleared.
    QString (*PegaErro)(int numeroErro, const QString& descricaoErro) = nullptr;
    // Folder and name of the settings file (section "CONTROLE").
    QString (*PastaIni)() = nullptr;
    QString NomeIni;
    // LIKE wildcards for "*" and "?": the open connection's (OperLike1, OperLike2) or fixed.
    bool CoringasDaConexao = true;
    QString CoringaQualquer = QStringLiteral("%");
    QString CoringaUm = QStringLiteral("_");
    // What ParaSQLFmtData gives for a value that is no date.
    QString SQLDataInvalida = QStringLiteral("''");
    LinhaBotoes Botoes = LinhaBotoes::ConfirmaCancelaSair;
};

// The main program's: its message box (exclamation on plain messages; a question box cannot
// be closed without an answer), the main connection's errors, QuendraCTRL.INI in the program's
// folder, the connection's wildcards, "''" for no date, confirm/cancel/exit on the bottom bar.
const PerfilRotinas& PerfilPrincipal();

}  // namespace core
