// The key server: hands out the next key of a named counter of table Contador.
#include "database/procedures/Procedures.h"

#include "platform/db/Connection.h"
#include "platform/db/Resultset.h"

namespace database::procedures {

using platform::db::Connection;
using platform::db::ProcedureResult;

// AddIdTabela 'counter', count: reserves count keys and returns the first of them. It runs in a
// transaction that holds the database's write lock from its start, so two workstations asking
// at once never get the same key.
bool AddIdTabela(Connection& con, const QVariantList& args, ProcedureResult& result) {
    const QString counter = args.value(0).toString().trimmed();
    if (counter.isEmpty()) {
        con.addError({platform::db::kErrGeneral,
                      QStringLiteral("AddIdTabela: o nome do contador não foi informado."), 0});
        return false;
    }
    bool okCount = true;
    const qint64 count = args.size() > 1 ? args.at(1).toLongLong(&okCount) : 1;
    if (!okCount || count < 1) {
        con.addError({platform::db::kErrGeneral,
                      QStringLiteral("AddIdTabela: quantidade inválida."), 0});
        return false;
    }
    qint64 changed = 0;
    if (!con.execute(QStringLiteral("UPDATE Contador SET Contador = COALESCE(Contador, 0) + ? "
                                    "WHERE Tabela = ?"),
                     {count, counter}, &changed))
        return false;
    if (changed == 0 &&
        !con.execute(QStringLiteral("INSERT INTO Contador (Tabela, Contador) VALUES (?, ?)"),
                     {counter, count}))
        return false;
    auto rs = con.openResultset(QStringLiteral("SELECT Contador FROM Contador WHERE Tabela = ?"),
                                platform::db::CursorType::ForwardOnly,
                                platform::db::LockType::ReadOnly, 0, {counter});
    if (!rs) return false;
    result.columns = {QStringLiteral("NovoId")};
    result.rows.append({QVariant(rs->value(0).toLongLong() - count + 1)});
    return true;
}

}  // namespace database::procedures
