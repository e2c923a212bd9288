#include "core/modFoto.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "core/Globals.h"
#include "core/clsCRC.h"
#include "core/modConexao.h"
#include "platform/db/TransactionScope.h"
#include "platform/settings/Paths.h"

namespace core {

namespace db = platform::db;

namespace {

// The driver's text without the password, whatever the driver chose to repeat of the
// connection's values.
QString SemSenha(QString texto) {
    if (!SQLPassWord.isEmpty()) texto.replace(SQLPassWord, QStringLiteral("****"));
    return texto;
}

}  // namespace

bool AbreConexaoFoto(db::Connection& ConexaoFoto, QString* erro) {
    ConexaoFoto = db::Connection();
    const QString conexao = QStringLiteral("SERVER=%1;UID=%2;PWD=%3;DATABASE=%4")
                                .arg(SQLServerName, SQLUserName, SQLPassWord, SQLDataBase);
    if (ConexaoFoto.open(conexao)) return true;
    if (erro)
        *erro = SemSenha(QStringLiteral("Não foi possível abrir a conexão das fotos.\n") +
                         PegaErroDe(ConexaoFoto));
    ConexaoFoto = db::Connection();
    return false;
}

QString PastaFotos(QString* erro) {
    const QString pasta = QDir(platform::settings::dataFolder()).filePath(QStringLiteral("myPic"));
    if (!QDir().mkpath(pasta)) {
        if (erro)
            *erro = QStringLiteral("Não foi possível criar a pasta %1.")
                        .arg(QDir::toNativeSeparators(pasta));
        return {};
    }
    return pasta;
}

QString NomeArquivo(const QString& caminho) {
    const qsizetype barra = qMax(caminho.lastIndexOf(u'\\'), caminho.lastIndexOf(u'/'));
    return caminho.mid(barra + 1);
}

QString ExtensaoArquivo(const QString& caminho) {
    for (int n = 2; n <= 5 && n <= caminho.size(); ++n) {
        const QString fim = caminho.right(n);
        if (fim.front() == u'.') return fim.mid(1);
    }
    return QStringLiteral("Unknown");
}

QString NomeCopiaCooperado(qint32 IdCooperado, const QString& Prefixo, const QString& Sufixo,
                           const QString& Situacao, const QString& Nome) {
    QString nome = QStringLiteral("%1-%2-%3-%4-%5")
                       .arg(IdCooperado, 6, 10, QLatin1Char('0'))
                       .arg(Prefixo.left(4), Sufixo.left(1), Situacao.left(1), Nome.trimmed());
    // Names come from the member register: separators, wildcards and control characters would
    // make the save fail or write elsewhere.
    static const QRegularExpression proibidos(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    nome.replace(proibidos, QStringLiteral("_"));
    if (nome.endsWith(u'.') || nome.endsWith(u' ')) nome += u'_';
    return nome;
}

bool SaveImage(db::Connection& ConexaoFoto, const QString& strImage, qint32 IdCooperado,
               qint16 Sufixo, QSize Tamanho, QString* erro) {
    auto falha = [&](const QString& texto) {
        if (erro) *erro = texto;
        return false;
    };
    if (IdCooperado <= 0)
        return falha(QStringLiteral("Nenhum cooperado foi informado para a foto."));
    QFile arquivo(strImage);
    if (!arquivo.open(QIODevice::ReadOnly))
        return falha(QStringLiteral("Não foi possível ler o arquivo %1: %2")
                         .arg(QDir::toNativeSeparators(strImage), arquivo.errorString()));
    if (arquivo.size() > TamanhoMaximoFoto)
        return falha(QStringLiteral("O arquivo %1 tem %2 bytes; uma foto pode ter até %3 bytes.")
                         .arg(QDir::toNativeSeparators(strImage))
                         .arg(arquivo.size())
                         .arg(TamanhoMaximoFoto));
    const QByteArray dados = arquivo.readAll();
    if (dados.isEmpty()) return falha(QStringLiteral("O arquivo da foto está vazio."));

    clsCRC crc;
    const QString titulo = NomeArquivo(strImage).remove(u'\'');
    const QVariantList valores{
        QString::number(IdCooperado),
        titulo,
        HexaCRC(crc.CalculateBytes(dados)),
        qint64(dados.size()),
        double(Tamanho.width()),
        double(Tamanho.height()),
        ExtensaoArquivo(strImage).toLower(),
        Sufixo == 1 ? QStringLiteral("Barra 1") : QStringLiteral("Barra 2"),
        dados,
    };

    // The old row goes only with the new one written.
    ConexaoFoto.clearErrors();
    db::TransactionScope transacao(ConexaoFoto);
    const bool ok =
        transacao.active() &&
        ConexaoFoto.execute(QStringLiteral("Delete From images Where ID = ?"), {valores[0]}) &&
        ConexaoFoto.execute(
            QStringLiteral("Insert Into images (ID, title, crc, size, width, height, type, "
                           "category, BinData) Values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            valores) &&
        transacao.commit();
    if (!ok) {
        transacao.rollback();
        return falha(SemSenha(PegaErroDe(ConexaoFoto)));
    }
    return true;
}

}  // namespace core
