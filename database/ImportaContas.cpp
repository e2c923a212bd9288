#include "database/ImportaContas.h"

#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <QStringList>
#include <optional>

#include "platform/db/Connection.h"

namespace database {

namespace {

constexpr qint64 MaiorContaID = 9999999;
constexpr int TamanhoCodigo = 15;
constexpr int TamanhoNome = 45;

QString Texto(const QByteArray& conteudo) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString texto = utf8(conteudo);
    if (utf8.hasError()) texto = QString::fromLatin1(conteudo);
    if (texto.startsWith(QChar(0xFEFF))) texto.remove(0, 1);
    return texto;
}

// The fields of one line; nullopt when a quoted field is not closed.
std::optional<QStringList> Campos(const QString& linha) {
    QStringList campos;
    QString atual;
    bool entreAspas = false;
    bool eraCitado = false;
    for (qsizetype i = 0; i < linha.size(); ++i) {
        const QChar c = linha.at(i);
        if (entreAspas) {
            if (c == u'"' && i + 1 < linha.size() && linha.at(i + 1) == u'"') {
                atual += u'"';
                ++i;
            } else if (c == u'"') {
                entreAspas = false;
            } else {
                atual += c;
            }
        } else if (c == u'"' && atual.trimmed().isEmpty() && !eraCitado) {
            atual.clear();
            entreAspas = eraCitado = true;
        } else if (c == u';') {
            campos << (eraCitado ? atual : atual.trimmed());
            atual.clear();
            eraCitado = false;
        } else if (!eraCitado || !c.isSpace()) {
            atual += c;
        }
    }
    if (entreAspas) return std::nullopt;
    campos << (eraCitado ? atual : atual.trimmed());
    return campos;
}

bool Cabecalho(const QStringList& campos) {
    return campos.size() == 3 &&
           campos[0].compare(QLatin1String("ContaID"), Qt::CaseInsensitive) == 0 &&
           campos[1].compare(QLatin1String("ContaContabil"), Qt::CaseInsensitive) == 0 &&
           campos[2].compare(QLatin1String("NomeConta"), Qt::CaseInsensitive) == 0;
}

ResultadoImportacao Recusa(int linha, const QString& motivo) {
    ResultadoImportacao r;
    r.linha = linha;
    r.motivo = motivo;
    return r;
}

struct Conta {
    int linha;
    qint64 id;
    QString codigo;
    QString nome;
};

// The line's account, or the reason it is refused.
std::optional<QString> LeConta(const QStringList& campos, Conta& conta) {
    if (campos.size() != 3)
        return QStringLiteral(
                   "esperados 3 campos separados por \";\" (ContaID;ContaContabil;"
                   "NomeConta), encontrados %1")
            .arg(campos.size());
    bool numero = false;
    conta.id = campos[0].toLongLong(&numero);
    if (!numero || conta.id < 1 || conta.id > MaiorContaID)
        return QStringLiteral("ContaID \"%1\" não é um número inteiro de 1 a %2")
            .arg(campos[0])
            .arg(MaiorContaID);
    conta.codigo = campos[1];
    conta.nome = campos[2];
    if (conta.codigo.isEmpty()) return QStringLiteral("ContaContabil vazia");
    if (conta.codigo.size() > TamanhoCodigo)
        return QStringLiteral("ContaContabil com mais de %1 caracteres").arg(TamanhoCodigo);
    if (conta.nome.isEmpty()) return QStringLiteral("NomeConta vazio");
    if (conta.nome.size() > TamanhoNome)
        return QStringLiteral("NomeConta com mais de %1 caracteres").arg(TamanhoNome);
    return std::nullopt;
}

QString UltimoErro(const platform::db::Connection& con) {
    const auto erros = con.errors();
    return erros.isEmpty() ? QString() : erros.last().description;
}

}  // namespace

QString ResultadoImportacao::mensagem() const {
    if (ok) return {};
    return linha > 0 ? QStringLiteral("Linha %1: %2").arg(linha).arg(motivo) : motivo;
}

ResultadoImportacao ImportaContas(platform::db::Connection& con, const QByteArray& conteudo) {
    // Every line is checked before anything is written.
    QList<Conta> contas;
    QHash<qint64, int> linhaDoID;
    const QStringList linhas = Texto(conteudo).split(u'\n');
    for (int i = 0; i < linhas.size(); ++i) {
        QString linha = linhas[i];
        if (linha.endsWith(u'\r')) linha.chop(1);
        if (linha.trimmed().isEmpty()) continue;
        const auto campos = Campos(linha);
        if (!campos) return Recusa(i + 1, QStringLiteral("aspas abertas e não fechadas"));
        if (contas.isEmpty() && linhaDoID.isEmpty() && Cabecalho(*campos)) continue;
        Conta conta{i + 1, 0, {}, {}};
        if (const auto motivo = LeConta(*campos, conta)) return Recusa(i + 1, *motivo);
        if (const int anterior = linhaDoID.value(conta.id))
            return Recusa(i + 1, QStringLiteral("ContaID %1 repetido (já está na linha %2)")
                                     .arg(conta.id)
                                     .arg(anterior));
        linhaDoID.insert(conta.id, i + 1);
        contas << conta;
    }
    if (contas.isEmpty()) return Recusa(0, QStringLiteral("O arquivo não tem nenhuma conta."));

    con.clearErrors();
    if (!con.beginTrans())
        return Recusa(0, QStringLiteral("Não foi possível iniciar a gravação: ") + UltimoErro(con));
    for (const Conta& conta : contas) {
        if (con.execute(QStringLiteral("INSERT INTO ContaContabil (ContaID, ContaContabil, "
                                       "NomeConta) VALUES (?, ?, ?)"),
                        {conta.id, conta.codigo, conta.nome}))
            continue;
        const auto erros = con.errors();
        const bool duplicada = !erros.isEmpty() && erros.last().duplicateKey;
        const QString descricao = UltimoErro(con);
        con.rollbackTrans();
        return Recusa(conta.linha,
                      duplicada
                          ? QStringLiteral("ContaID %1 já existe no plano de contas").arg(conta.id)
                          : QStringLiteral("não foi possível gravar: ") + descricao);
    }
    if (!con.commitTrans()) {
        const QString descricao = UltimoErro(con);
        con.rollbackTrans();
        return Recusa(0, QStringLiteral("Não foi possível gravar: ") + descricao);
    }
    ResultadoImportacao r;
    r.ok = true;
    r.contas = static_cast<int>(contas.size());
    return r;
}

ResultadoImportacao ImportaArquivoContas(platform::db::Connection& con, const QString& caminho) {
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return Recusa(0, QStringLiteral("Não foi possível ler o arquivo %1: %2")
                             .arg(caminho, arquivo.errorString()));
    return ImportaContas(con, arquivo.readAll());
}

}  // namespace database
