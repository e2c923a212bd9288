#include "core/modSenha.h"

#include <sodium.h>

#include "core/Globals.h"
#include "core/clsCaixaMensagem.h"
#include "core/modConexao.h"
#include "platform/ui/Dialogs.h"

namespace core {

namespace {

// The earlier system's substitution and output order; fixed forever, since stored scrambles
// are only ever compared with new ones.
const QString Alfabeto1 = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
const QString Alfabeto2 = QStringLiteral("Q7M2XK9AD0ZRT5GW1JHP3UCY8NSF6BLE4VIO");
constexpr int OrdemSaida[6] = {3, 0, 5, 1, 4, 2};

bool sodiumPronto() {
    static const bool pronto = sodium_init() >= 0;
    return pronto;
}

bool soLetrasDigitos(const QString& texto) {
    for (QChar c : texto)
        if (!Alfabeto1.contains(c.toUpper())) return false;
    return true;
}

}  // namespace

QString Encriptacao(const QString& Senha) {
    if (Senha.size() != 6) return {};
    QString trabalho;
    for (QChar c : Senha) {
        const qsizetype pos = Alfabeto1.indexOf(c.toUpper());
        if (pos < 0) return {};
        trabalho += Alfabeto2.at(pos);
    }
    QString resultado;
    for (int i : OrdemSaida) resultado += trabalho.at(i);
    return resultado;
}

QString RegraNovaSenha(const QString& Senha) {
    if (Senha.size() != 6) return QStringLiteral("A Senha deve ter obrigatóriamente 6 posições.");
    if (!soLetrasDigitos(Senha))
        return QStringLiteral("A Senha deve ter apenas letras (sem acento) e números.");
    return {};
}

QString GeraHashSenha(const QString& Senha) {
    if (!sodiumPronto()) return {};
    const QByteArray senha = Senha.toUpper().toUtf8();
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, senha.constData(), static_cast<unsigned long long>(senha.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE,
                          crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0)
        return {};
    return QString::fromLatin1(hash);
}

bool EhHashSenha(const QString& Guardada) { return Guardada.startsWith(QLatin1String("$argon2")); }

ConferenciaSenha ConfereSenha(const QString& Digitada, const QVariant& Guardada) {
    const QString guardada = Guardada.isNull() ? QString() : Guardada.toString();
    if (guardada.trimmed().isEmpty() || !RegraNovaSenha(Digitada).isEmpty())
        return ConferenciaSenha::Errada;
    if (EhHashSenha(guardada)) {
        if (!sodiumPronto()) return ConferenciaSenha::Errada;
        const QByteArray hash = guardada.toLatin1();
        const QByteArray senha = Digitada.toUpper().toUtf8();
        return crypto_pwhash_str_verify(hash.constData(), senha.constData(),
                                        static_cast<unsigned long long>(senha.size())) == 0
                   ? ConferenciaSenha::Certa
                   : ConferenciaSenha::Errada;
    }
    const QString scramble = Encriptacao(Digitada.toUpper());
    return !scramble.isEmpty() && scramble == guardada.toUpper() ? ConferenciaSenha::CertaAntiga
                                                                 : ConferenciaSenha::Errada;
}

int GravaSenhaUsuario(qint32 CodUsuario, const QString& Senha) {
    const QString hash = GeraHashSenha(Senha);
    if (hash.isEmpty()) {
        Msg().Mensagem(QStringLiteral("Não foi possível proteger a senha."),
                       platform::ui::MsgIcon::Exclamation);
        return -1;
    }
    qint64 linhas = 0;
    auto& con = objCon();
    if (!con.execute(QStringLiteral("UPDATE Usuario SET Senha = ? WHERE CodUsuario = ?"),
                     {hash, CodUsuario}, &linhas)) {
        Msg().Mensagem(PegaErro(), platform::ui::MsgIcon::Exclamation);
        return -1;
    }
    return int(linhas);
}

}  // namespace core
