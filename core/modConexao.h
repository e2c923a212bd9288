#pragma once

// The main connection and the helpers through which every form runs its queries. The helpers
// show the cleaned driver text themselves and answer false, so that callers only test a bool.
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <memory>

#include "platform/db/Connection.h"
#include "platform/db/Resultset.h"

namespace core {

// Time-out, in seconds, of every query the helpers open.
inline constexpr int TempoLimiteConsulta = 120;

// Opens one connection and, on success, makes it the program's objCon(). Created for one
// opening and dropped after it; the opened connection lives on in objCon().
class clsConexao {
public:
    // The login connection: a silent attempt, then one more (where the original driver showed
    // its own connection dialog; the embedded database has none, so it is a plain retry).
    bool Conecta(const QString& strConexao);
    // The working connection: "APP=<title>;" before the connect string, one attempt only, and
    // the layer's default time-out for statements run directly on the connection.
    bool ConectaSessao(const QString& strConexao);

private:
    bool Estabelece(const QString& strConexao, int tentativas, bool defineTempoLimite);

    platform::db::Connection cn;
};

bool AbreConexaoLogin(const QString& strConexao);
bool AbreConexaoSessao(const QString& strConexao);
// Closes and releases objCon(); shows nothing.
bool FechaConexao();

// Updatable keyset result set into objRS. On failure shows the driver's text (icon 48), empties
// objRS and answers false. params are bound to the '?' markers of sQuery in order.
bool AbreRS(std::unique_ptr<platform::db::Resultset>& objRS, const QString& sQuery,
            const QVariantList& params = {});
// Forward-only read-only result set; failures as AbreRS.
bool AbreSS(std::unique_ptr<platform::db::Resultset>& objSS, const QString& sQuery,
            const QVariantList& params = {});
// Forward-only read-only, first MaxLinhas rows only: the whole text is upper-cased and
// "SELECT " (or "SELECT DISTINCT ", when the text holds "SELECT DISTINCT") becomes
// "SELECT [DISTINCT ]TOP n ", and the result set itself is limited to MaxLinhas rows.
bool AbreSS2(std::unique_ptr<platform::db::Resultset>& objSS, const QString& sQuery,
             const QVariant& MaxLinhas, const QVariantList& params = {});
// The text AbreSS2 sends for sQuery.
QString ReescreveSQLLimitado(const QString& sQuery, const QVariant& MaxLinhas);

// Closes the result set, clears the driver's error list and empties the variable; always true.
bool FechaRS(std::unique_ptr<platform::db::Resultset>& objRS);

// Runs sQuery into an updatable result set without showing anything: a failure answers false
// and leaves the driver's errors in place for the caller (which runs it inside its own
// transaction and error handling, and may read them with PegaErro).
bool ExecutaSQL(std::unique_ptr<platform::db::Resultset>& objRS, const QString& sQuery,
                const QVariantList& params = {});

// The current error text for the user: the driver's messages stripped of their prefixes and
// parted by an empty line (the list is then cleared); with no driver error,
// "(<number>) <description>" of the given run-time error and two line breaks.
QString PegaErro(int numeroErro = 0, const QString& descricaoErro = {});
// The same for the errors of another connection (the base library's).
QString PegaErroDe(platform::db::Connection& Conexao, int numeroErro = 0,
                   const QString& descricaoErro = {});
// One driver message stripped of the driver prefixes (the first occurrence of each).
QString LimpaPrefixosDriver(const QString& descricao);

}  // namespace core
