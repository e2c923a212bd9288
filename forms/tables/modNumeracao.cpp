#include "forms/tables/modNumeracao.h"

#include "core/modConversao.h"
#include "platform/db/Resultset.h"

namespace forms {

namespace db = platform::db;

namespace {

const QString Colunas =
    QStringLiteral("IDTipoDocto, TipoDocto, NumDocto, Legenda, IdBanco, TipoOperacao, Situacao");

std::unique_ptr<db::Resultset> Le(db::Connection& con, const QString& sql,
                                  const QVariantList& parametros) {
    return con.openResultset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly, 0,
                             parametros);
}

SerieDocto SerieDaLinha(const db::Resultset& rs) {
    SerieDocto s;
    s.IDTipoDocto = qint32(core::ParaDbl(rs.value(QStringLiteral("IDTipoDocto"))));
    s.TipoDocto = core::ParaStr(rs.value(QStringLiteral("TipoDocto")));
    s.NumDocto = qint64(core::ParaDbl(rs.value(QStringLiteral("NumDocto"))));
    s.Legenda = core::ParaStr(rs.value(QStringLiteral("Legenda")));
    s.IdBanco = rs.value(QStringLiteral("IdBanco"));
    s.TipoOperacao = core::ParaStr(rs.value(QStringLiteral("TipoOperacao")));
    s.Situacao = core::ParaStr(rs.value(QStringLiteral("Situacao")));
    return s;
}

bool Recusa(db::Connection& con, const QString& motivo) {
    con.addError({db::kErrGeneral, motivo});
    return false;
}

// The counter is written only with the documents it numbered.
bool EmTransacao(db::Connection& con) {
    return con.transactionDepth() > 0 ||
           Recusa(con, QStringLiteral("A numeração de documentos só avança dentro da transação "
                                      "dos documentos que numera."));
}

// The series' row, read to be written in this transaction: no other run changes it before the
// commit. The one place where a series is locked: an engine that locks on begin holds the
// whole database already, a server locks the row as an updatable result set reads it.
std::unique_ptr<db::Resultset> TravaSerie(db::Connection& con, const QString& TipoDocto) {
    auto rs =
        con.openResultset(QStringLiteral("Select ") + Colunas +
                              QStringLiteral(" From sysNumDocto Where TipoDocto = ?"),
                          db::CursorType::Keyset, db::LockType::OptimisticValues, 0, {TipoDocto});
    return rs;
}

}  // namespace

std::optional<qint64> ProximoDocto(db::Connection& con, const QString& TipoDocto) {
    auto rs = Le(con,
                 QStringLiteral("Select NumDocto As NextDocto From sysNumDocto "
                                "Where TipoDocto = ?"),
                 {TipoDocto});
    if (!rs || rs->isEof()) return std::nullopt;
    return qint64(core::ParaDbl(rs->value(QStringLiteral("NextDocto"))));
}

bool SeriesDoTipo(db::Connection& con, const QString& TipoOperacao, QList<SerieDocto>& Series) {
    Series.clear();
    QString sql = QStringLiteral("Select ") + Colunas +
                  QStringLiteral(" From sysNumDocto Where TipoOperacao = ?");
    // Only the automatic-debit list leaves inactive series out.
    if (TipoOperacao.compare(QStringLiteral("F"), Qt::CaseInsensitive) == 0)
        sql += QStringLiteral(" And Situacao = 'A'");
    auto rs = Le(con, sql + QStringLiteral(" Order By TipoDocto"), {TipoOperacao});
    if (!rs) return false;
    for (; !rs->isEof(); rs->moveNext()) Series << SerieDaLinha(*rs);
    return true;
}

bool CobrancasComSerie(db::Connection& con, QList<CobrancaComSerie>& Cobrancas) {
    Cobrancas.clear();
    auto rs = Le(con,
                 QStringLiteral("Select C.TipoCobranca, C.DescrCobranca, S.IDTipoDocto, "
                                "S.TipoDocto, S.NumDocto, S.Legenda, S.IdBanco, S.TipoOperacao, "
                                "S.Situacao From TABTipoCobranca C "
                                "Inner Join sysNumDocto S On S.IDTipoDocto = C.IDTipoDocto "
                                "Where C.Especie = 'C' And S.TipoOperacao In ('C', 'R') "
                                "Order By C.TipoCobranca"),
                 {});
    if (!rs) return false;
    for (; !rs->isEof(); rs->moveNext()) {
        CobrancaComSerie c;
        c.TipoCobranca = qint32(core::ParaDbl(rs->value(QStringLiteral("TipoCobranca"))));
        c.DescrCobranca = core::ParaStr(rs->value(QStringLiteral("DescrCobranca")));
        c.Serie = SerieDaLinha(*rs);
        Cobrancas << c;
    }
    return true;
}

EmissaoSerie::EmissaoSerie(db::Connection& con) : con_(con) {}
EmissaoSerie::~EmissaoSerie() = default;

bool EmissaoSerie::Toma(const QString& TipoDocto, qint64 NumDoctoLido) {
    serie_.reset();
    if (!EmTransacao(con_)) return false;
    auto rs = TravaSerie(con_, TipoDocto);
    if (!rs) return false;
    if (rs->isEof()) return Recusa(con_, QStringLiteral("Tipo de documento não cadastrado."));
    const qint64 atual = qint64(core::ParaDbl(rs->value(QStringLiteral("NumDocto"))));
    if (atual != NumDoctoLido)
        return Recusa(con_, QStringLiteral("A numeração %1 foi usada por outra emissão desde que "
                                           "o primeiro número foi proposto (era %2, agora é %3). "
                                           "Nenhum documento foi emitido: proponha os números de "
                                           "novo.")
                                .arg(TipoDocto)
                                .arg(NumDoctoLido)
                                .arg(atual));
    serie_ = std::move(rs);
    TipoDocto_ = TipoDocto;
    return true;
}

bool EmissaoSerie::Grava(qint64 Proximo) {
    if (!serie_)
        return Recusa(con_, QStringLiteral("A numeração não foi tomada para esta emissão."));
    if (!EmTransacao(con_)) return false;
    return con_.execute(QStringLiteral("Update sysNumDocto Set NumDocto = ? Where TipoDocto = ?"),
                        {Proximo, TipoDocto_});
}

bool GravaNumeroCobranca(db::Connection& con, qint32 TipoCobranca, const QString& NossoNumero) {
    if (!EmTransacao(con)) return false;
    const qint64 numero = qint64(core::ParaDbl(NossoNumero.left(11)));
    return con.execute(QStringLiteral("Update sysNumDocto Set NumDocto = ? Where IDTipoDocto = "
                                      "(Select IDTipoDocto From TABTipoCobranca "
                                      "Where TipoCobranca = ?)"),
                       {numero, TipoCobranca});
}

}  // namespace forms
