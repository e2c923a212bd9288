// The monthly productivity update: which members worked in a month of reference.
#include <QDate>

#include "database/procedures/Procedures.h"
#include "platform/db/Connection.h"
#include "platform/db/Resultset.h"
#include "platform/db/TransactionScope.h"

namespace database::procedures {

using platform::db::Connection;
using platform::db::ProcedureResult;

namespace {

// A whole number typed as text or passed as a number; nullopt for anything else.
std::optional<int> Inteiro(const QVariant& valor) {
    bool ok = false;
    const int n = valor.toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

}  // namespace

// sp_Atualiza_RH month, year: a member is productive in the month when an operation of
// CADOperacao dated in it names him. The month's rows of ProdutividadeCooperado are replaced
// (number and total value of each productive member's operations), all or nothing, and the
// one row returned holds the number of productive members.
bool AtualizaRH(Connection& con, const QVariantList& args, ProcedureResult& result) {
    auto recusa = [&](const QString& texto) {
        con.addError({platform::db::kErrGeneral, QStringLiteral("sp_Atualiza_RH: ") + texto, 0});
        return false;
    };
    const std::optional<int> mes = Inteiro(args.value(0));
    const std::optional<int> ano = Inteiro(args.value(1));
    if (!mes || *mes < 1 || *mes > 12)
        return recusa(QStringLiteral("o mês de referência \"%1\" é inválido; informe de 1 a 12.")
                          .arg(args.value(0).toString()));
    if (!ano || *ano < 1000 || *ano > 9999)
        return recusa(
            QStringLiteral("o ano de referência \"%1\" é inválido; informe o ano com 4 dígitos.")
                .arg(args.value(1).toString()));
    const QDate inicio(*ano, *mes, 1);
    const QDate fim = inicio.addMonths(1);

    platform::db::TransactionScope transacao(con);
    if (!transacao.active()) return false;
    if (!con.execute(QStringLiteral("DELETE FROM ProdutividadeCooperado WHERE Ano = ? AND Mes = ?"),
                     {*ano, *mes}))
        return false;
    if (!con.execute(QStringLiteral(
                         "INSERT INTO ProdutividadeCooperado (Ano, Mes, IdCooperado, QtdOperacoes, "
                         "ValorTotal) SELECT ?, ?, IdCooperado, COUNT(*), IsNull(SUM(Valor), 0) "
                         "FROM CADOperacao WHERE IdCooperado IS NOT NULL AND DataOperacao >= ? "
                         "AND DataOperacao < ? GROUP BY IdCooperado"),
                     {*ano, *mes, inicio, fim}))
        return false;
    auto contagem = con.openResultset(
        QStringLiteral("SELECT COUNT(*) FROM ProdutividadeCooperado WHERE Ano = ? AND Mes = ?"),
        platform::db::CursorType::ForwardOnly, platform::db::LockType::ReadOnly, 0, {*ano, *mes});
    if (!contagem || contagem->isEof()) return false;
    const qint64 produtivos = contagem->value(0).toLongLong();
    contagem.reset();
    if (!transacao.commit()) return false;
    result.columns = {QStringLiteral("Produtivos")};
    result.rows = {{produtivos}};
    return true;
}

}  // namespace database::procedures
