#include "core/modConexao.h"

#include <QStringList>
#include <climits>
#include <cmath>
#include <exception>

#include "core/Globals.h"
#include "core/clsCaixaMensagem.h"
#include "core/modConversao.h"
#include "database/Bootstrap.h"
#include "platform/ui/Dialogs.h"

namespace core {

using platform::db::Connection;
using platform::db::CursorType;
using platform::db::LockType;
using platform::db::Resultset;

namespace {

const QString CRLF = QStringLiteral("\r\n");

// Prefixes the drivers put before their messages, removed in this order.
const QStringList& prefixosDriver() {
    static const QStringList prefixos = {
        QStringLiteral("[Microsoft]"),  QStringLiteral("[ODBC SQL Server Driver]"),
        QStringLiteral("[SQL Server]"), QStringLiteral("[ODBC Driver Manager]"),
        QStringLiteral("(Defa:"),       QStringLiteral("owner:"),
        QStringLiteral("Help :"),       QStringLiteral("Micro:"),
    };
    return prefixos;
}

// The driver's messages of con, cleaned and joined; the list is cleared. Empty list: the
// run-time error given.
QString erroDe(Connection& con, int numeroErro, const QString& descricaoErro) {
    const auto erros = con.errors();
    if (erros.isEmpty())
        return QStringLiteral("(") + QString::number(numeroErro) + QStringLiteral(") ") +
               descricaoErro + CRLF + CRLF;
    QStringList partes;
    for (const auto& erro : erros) {
        const QString texto = LimpaPrefixosDriver(erro.description);
        if (!texto.isEmpty()) partes << texto;
    }
    con.clearErrors();
    return partes.join(CRLF + CRLF);
}

// Opens a query on objCon() with the helpers' time-out. The connection's own time-out is put
// back afterwards: it serves statements run directly on the connection.
std::unique_ptr<Resultset> abreConsulta(const QString& sql, CursorType cursor, LockType lock,
                                        int maxLinhas, const QVariantList& params) {
    Connection& con = objCon();
    const int anterior = con.queryTimeout();
    con.setQueryTimeout(TempoLimiteConsulta);
    auto rs = con.openResultset(sql, cursor, lock, maxLinhas, params);
    con.setQueryTimeout(anterior);
    return rs;
}

// The shared end of AbreRS, AbreSS and AbreSS2: success clears the driver's list; failure shows
// the cleaned text and empties the caller's variable.
bool abreMostrandoErro(std::unique_ptr<Resultset>& variavel, const QString& sql, CursorType cursor,
                       LockType lock, int maxLinhas, const QVariantList& params) {
    QString falha;
    try {
        auto rs = abreConsulta(sql, cursor, lock, maxLinhas, params);
        if (rs) {
            variavel = std::move(rs);
            objCon().clearErrors();
            return true;
        }
        falha = PegaErro();
    } catch (const std::exception& e) {
        falha = PegaErro(platform::db::kErrGeneral, QString::fromUtf8(e.what()));
    }
    variavel.reset();
    Msg().Mensagem(falha, platform::ui::MsgIcon::Exclamation);
    return false;
}

}  // namespace

bool clsConexao::Estabelece(const QString& strConexao, int tentativas, bool defineTempoLimite) {
    // Our data layer keeps keyset result sets open across commits and roll-backs on its own,
    // so nothing needs setting on the environment or the connection before connecting.
    database::registerProcedures();
    cn = Connection();
    if (defineTempoLimite) cn.setQueryTimeout(TempoLimiteConsulta);
    bool conectou = false;
    for (int tentativa = 0; tentativa < tentativas && !conectou; ++tentativa) {
        cn.clearErrors();  // the message tells the last attempt's reasons only
        conectou = cn.open(strConexao);
    }
    if (!conectou) {
        Msg().Mensagem(QStringLiteral("Não foi possivel efetuar a conexão com o Banco de Dados. ") +
                           CRLF + erroDe(cn, 0, QString()),
                       platform::ui::MsgIcon::Stop);
        cn = Connection();
        return false;
    }
    cn.clearErrors();
    OperLike1 = QStringLiteral("%");
    OperLike2 = QStringLiteral("_");
    objCon() = cn;
    cn = Connection();
    return true;
}

bool clsConexao::Conecta(const QString& strConexao) { return Estabelece(strConexao, 2, true); }

bool clsConexao::ConectaSessao(const QString& strConexao) {
    // A ';' in the title would split the connect string's pairs.
    QString titulo = gTitulo;
    titulo.remove(QLatin1Char(';'));
    return Estabelece(QStringLiteral("APP=") + titulo + QLatin1Char(';') + strConexao, 1, false);
}

bool AbreConexaoLogin(const QString& strConexao) {
    clsConexao conexao;
    return conexao.Conecta(strConexao);
}

bool AbreConexaoSessao(const QString& strConexao) {
    clsConexao conexao;
    return conexao.ConectaSessao(strConexao);
}

bool FechaConexao() {
    Connection& con = objCon();
    con.close();
    con.clearErrors();
    objCon() = Connection();
    return true;
}

bool AbreRS(std::unique_ptr<Resultset>& objRS, const QString& sQuery, const QVariantList& params) {
    return abreMostrandoErro(objRS, sQuery, CursorType::Keyset, LockType::OptimisticValues, 0,
                             params);
}

bool AbreSS(std::unique_ptr<Resultset>& objSS, const QString& sQuery, const QVariantList& params) {
    return abreMostrandoErro(objSS, sQuery, CursorType::ForwardOnly, LockType::ReadOnly, 0, params);
}

QString ReescreveSQLLimitado(const QString& sQuery, const QVariant& MaxLinhas) {
    QString sql = sQuery.toUpper();
    const QString n = QString::number(std::llround(ParaDbl(MaxLinhas)));
    if (sql.contains(QLatin1String("SELECT DISTINCT")))
        sql.replace(QLatin1String("SELECT DISTINCT "),
                    QStringLiteral("SELECT DISTINCT TOP ") + n + QLatin1Char(' '));
    else
        sql.replace(QLatin1String("SELECT "), QStringLiteral("SELECT TOP ") + n + QLatin1Char(' '));
    return sql;
}

bool AbreSS2(std::unique_ptr<Resultset>& objSS, const QString& sQuery, const QVariant& MaxLinhas,
             const QVariantList& params) {
    int limite = 0;  // none
    if (MaxLinhas.isValid() && !MaxLinhas.isNull()) {
        const double valor = std::round(ParaDbl(MaxLinhas));
        if (valor > 0) limite = valor > double(INT_MAX) ? INT_MAX : int(valor);
    }
    return abreMostrandoErro(objSS, ReescreveSQLLimitado(sQuery, MaxLinhas),
                             CursorType::ForwardOnly, LockType::ReadOnly, limite, params);
}

bool FechaRS(std::unique_ptr<Resultset>& objRS) {
    if (objRS) objRS->close();
    objCon().clearErrors();
    objRS.reset();
    return true;
}

bool ExecutaSQL(std::unique_ptr<Resultset>& objRS, const QString& sQuery,
                const QVariantList& params) {
    try {
        objRS = abreConsulta(sQuery, CursorType::Keyset, LockType::OptimisticValues, 0, params);
    } catch (const std::exception& e) {
        objRS.reset();
        objCon().addError({platform::db::kErrGeneral, QString::fromUtf8(e.what()), 0});
    }
    return objRS != nullptr;
}

QString PegaErro(int numeroErro, const QString& descricaoErro) {
    return erroDe(objCon(), numeroErro, descricaoErro);
}

QString PegaErroDe(Connection& Conexao, int numeroErro, const QString& descricaoErro) {
    return erroDe(Conexao, numeroErro, descricaoErro);
}

QString LimpaPrefixosDriver(const QString& descricao) {
    QString texto = descricao;
    for (const QString& prefixo : prefixosDriver()) {
        const qsizetype em = texto.indexOf(prefixo);
        if (em >= 0) texto.remove(em, prefixo.size());
    }
    return texto;
}

}  // namespace core
