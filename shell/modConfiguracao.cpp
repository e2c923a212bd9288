#include "shell/modConfiguracao.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QRandomGenerator>

namespace shell {

namespace {

constexpr int TamanhoChave = 7;

const QByteArray CRLF = QByteArrayLiteral("\r\n");

QByteArray caracteresAleatorios(const QByteArray& alfabeto, int quantos) {
    QByteArray r;
    for (int i = 0; i < quantos; ++i)
        r += alfabeto.at(QRandomGenerator::global()->bounded(alfabeto.size()));
    return r;
}

}  // namespace

qint16 LerCFG(const QString& NomeArqCFG, QString& Chave1, QString& Chave2, QString& Chave3,
              QString& Chave4, QString& Chave5) {
    return core::cfg::LeRegistrosCFG(NomeArqCFG, {&Chave1, &Chave2, &Chave3, &Chave4, &Chave5}) ? -1
                                                                                                : 0;
}

qint16 LerCFG(const QString& NomeArqCFG, ConfiguracaoCFG& cfg) {
    return LerCFG(NomeArqCFG, cfg.DSN, cfg.UserName, cfg.PassWord, cfg.DataBase, cfg.ServerName);
}

bool GravaCFG(const QString& NomeArqCFG, const ConfiguracaoCFG& cfg, QString* erro) {
    const QByteArray letras = QByteArrayLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    const QString valores[] = {cfg.DSN, cfg.UserName, cfg.PassWord, cfg.DataBase, cfg.ServerName};
    const char* nomes[] = {"DSN", "UID", "PWD", "DATABASE", "SERVER"};
    QByteArray conteudo;
    for (int i = 0; i < 5; ++i) {
        const QByteArray linha =
            MontaLinhaCFG(valores[i], caracteresAleatorios(letras, TamanhoChave));
        if (linha.isEmpty()) {
            // The value itself may be the password: name the line, never show the value.
            if (erro)
                *erro = QStringLiteral(
                            "O valor de %1 não pode ser gravado no arquivo de "
                            "configuração (caracteres não aceitos ou mais de 99).")
                            .arg(QLatin1String(nomes[i]));
            return false;
        }
        conteudo += linha + CRLF;
    }
    // Created for its owner only: the file holds the database password.
    const QByteArray caminho = QFile::encodeName(NomeArqCFG);
    const int fd = ::open(caminho.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0 || ::fchmod(fd, 0600) != 0) {
        if (fd >= 0) ::close(fd);
        if (erro) *erro = QStringLiteral("Não foi possível criar %1.").arg(NomeArqCFG);
        return false;
    }
    qsizetype escrito = 0;
    while (escrito < conteudo.size()) {
        const ssize_t n = ::write(fd, conteudo.constData() + escrito, conteudo.size() - escrito);
        if (n <= 0) break;
        escrito += n;
    }
    const bool fechou = ::close(fd) == 0;
    const bool ok = escrito == conteudo.size() && fechou;
    if (!ok && erro) *erro = QStringLiteral("Não foi possível gravar %1.").arg(NomeArqCFG);
    return ok;
}

}  // namespace shell
