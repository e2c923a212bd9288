#pragma once

// Passwords of the users (column Senha of table Usuario). A password is six digits or letters,
// taken in capitals. It is stored as a salted Argon2id hash and checked by verifying the hash;
// the old six-character scramble (Encriptacao) is kept only to recognise passwords stored by the
// earlier system, which are accepted once and then replaced by a hash.
#include <QString>
#include <QVariant>

namespace core {

// The six-character scramble of the earlier system; empty when the text is not six digits or
// letters (letter case does not matter). Never used to store a password any more.
QString Encriptacao(const QString& Senha);

// Why a new password cannot be used ("A Senha deve ter obrigatóriamente 6 posições.", or only
// digits and letters are accepted), empty when it can. Senha is taken as typed (trimmed by the
// caller where the window trims).
QString RegraNovaSenha(const QString& Senha);

// The Argon2id hash (libsodium's string form) of the password in capitals; empty on failure.
QString GeraHashSenha(const QString& Senha);

enum class ConferenciaSenha {
    Errada,
    Certa,
    CertaAntiga,  // right, but stored as the old scramble: store its hash now
};

// Checks a typed password (trimmed, in capitals) against the stored value. An absent or empty
// stored value, or a typed text that is not a valid password, is always wrong.
ConferenciaSenha ConfereSenha(const QString& Digitada, const QVariant& Guardada);

// Whether a stored value is a hash of this system (not an old scramble).
bool EhHashSenha(const QString& Guardada);

// Stores the password's hash in the user's row with a bound statement on the main connection.
// Answers the number of rows changed (0: no such user), or -1 when the statement failed or the
// password could not be hashed (the error was shown, icon 48).
int GravaSenhaUsuario(qint32 CodUsuario, const QString& Senha);

}  // namespace core
