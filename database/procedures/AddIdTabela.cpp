// The key server: hands out the next key of a named counter of table Contador.
#include <limits>

#include "database/procedures/Procedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Resultset.h"

namespace database::procedures {

using platform::db::Connection;
using platform::db::ProcedureResult;

namespace {

// The key columns each counter numbers. A counter can be set back by hand (the counter form
// refuses it, another tool may not); the server then skips the keys these columns already
// hold. Tables that do not exist yet are passed over.
struct Chave {
    const char* contador;
    const char* tabela;
    const char* coluna;
};
constexpr Chave ChavesServidas[] = {
    // One id space shared by all parties.
    {"Terceiro", "CADBanco", "IdBanco"},
    {"Terceiro", "CADCooperado", "IdCooperado"},
    {"Terceiro", "CADCliente", "IdCliente"},
    {"Terceiro", "CADPosto", "IdPosto"},
    {"Terceiro", "CADFornecedor", "IdFornecedor"},
    {"CadClienteCentroCusto", "CadClienteCentroCusto", "IdCentroCusto"},
    {"Passageiro", "Passageiro", "IdPassageiro"},
    {"CadVeiculoCooperado", "CADVeiculoCooperado", "IdVeiculo"},
    {"ProtocoloCaptacao", "ProtocoloCaptacao", "IdProtocoloCaptacao"},
    {"CaptacaoMorvian", "CaptacaoMorvian", "IdCaptacao"},
    {"CadFinanceiro", "CADFinanceiro", "IdDocFinanceiro"},
    {"CadFinanceiroLancamentos", "CADFinanceiroLancamentos", "IDLanctoFinanceiro"},
    {"CadOperacao", "CADOperacao", "IdOperacao"},
};

// The highest key the counter's tables hold (0 when none); false when a query failed.
bool MaiorChaveUsada(Connection& con, const QString& counter, qint64& maior) {
    maior = 0;
    for (const Chave& c : ChavesServidas) {
        if (counter.compare(QLatin1String(c.contador), Qt::CaseInsensitive) != 0) continue;
        const QString tabela = QString::fromLatin1(c.tabela);
        auto existe = con.openResultset(QStringLiteral("SELECT OBJECT_ID('%1')").arg(tabela));
        if (!existe) return false;
        if (existe->isEof() || existe->value(0).isNull()) continue;
        auto rs = con.openResultset(
            QStringLiteral("SELECT MAX(%1) FROM %2").arg(QString::fromLatin1(c.coluna), tabela));
        if (!rs) return false;
        if (!rs->isEof()) maior = qMax(maior, rs->value(0).toLongLong());
    }
    return true;
}

}  // namespace

// AddIdTabela 'counter', count: reserves count keys and returns the first of them. It runs in
// the caller's transaction (or one of its own).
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
        con.addError(
            {platform::db::kErrGeneral, QStringLiteral("AddIdTabela: quantidade inválida."), 0});
        return false;
    }
    // Keys are never handed out twice: at the largest whole number the counter stops, it does
    // not wrap round to keys already given.
    constexpr qint64 kMaior = std::numeric_limits<qint64>::max();
    auto noLimite = [&] {
        con.addError({platform::db::kErrGeneral,
                      QStringLiteral("AddIdTabela: o contador %1 chegou ao maior valor possível; "
                                     "nenhuma chave foi reservada.")
                          .arg(counter),
                      0});
        return false;
    };
    // One statement moves the counter and reads it back: the row stays locked until the
    // caller's transaction ends, so two workstations never read the same value. A counter
    // seen for the first time is created at zero, once, whoever gets there first.
    auto advance = [&]() {
        return con.openResultset(
            QStringLiteral("UPDATE Contador SET Contador = "
                           "COALESCE(Contador, 0) + ? WHERE Tabela = ? "
                           "AND COALESCE(Contador, 0) <= ? RETURNING Contador"),
            platform::db::CursorType::ForwardOnly, platform::db::LockType::ReadOnly, 0,
            {count, counter, kMaior - count});
    };
    auto rs = advance();
    if (!rs) return false;
    if (rs->isEof()) {
        // A new counter, or one at its limit: only the second stays without a row to move.
        if (!con.execute(QStringLiteral("INSERT INTO Contador (Tabela, Contador) VALUES (?, 0) "
                                        "ON CONFLICT (Tabela) DO NOTHING"),
                         {counter}))
            return false;
        rs = advance();
        if (!rs) return false;
        if (rs->isEof()) return noLimite();
    }
    qint64 first = rs->value(0).toLongLong() - count + 1;
    // Never a key that a row already has: the block starts past the highest one used.
    qint64 used = 0;
    if (!MaiorChaveUsada(con, counter, used)) return false;
    if (first <= used) {
        if (used > kMaior - count) return noLimite();
        first = used + 1;
        // The last key of the block, added without passing through first + count, which may
        // lie beyond the largest key when the block ends on it.
        if (!con.execute(QStringLiteral("UPDATE Contador SET Contador = ? WHERE Tabela = ?"),
                         {first + (count - 1), counter}))
            return false;
    }
    result.columns = {QStringLiteral("NovoId")};
    result.rows.append({QVariant(first)});
    return true;
}

}  // namespace database::procedures
