#pragma once

// The rule by which the issuing runs (invoices, cheques, bank slips, payment files) take the
// numbers of their documents from a numbering series (table sysNumDocto) and advance it.
//
// A run reads the series' counter to propose its first number, before its transaction. Once
// it issues, it takes the series inside the transaction that writes its documents (its
// processing run, platform/db/ProcessingRun.h, whose message tells a refusal): the row is
// locked until that transaction ends, and a counter that moved since the proposal (another run
// issued meanwhile) stops the run before it issues anything. The counter is written back in the
// same transaction, so a run that fails half-way leaves neither documents nor counter behind.
#include <QList>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

#include "platform/db/Connection.h"

namespace platform::db {
class Resultset;
}

namespace forms {

// A series as the runs' lists show it.
struct SerieDocto {
    qint32 IDTipoDocto = 0;
    QString TipoDocto;
    qint64 NumDocto = 0;
    QString Legenda;
    QVariant IdBanco;  // Null: no bank account
    QString TipoOperacao;
    QString Situacao;
};

// A collection kind of billing ("C") whose series numbers slips (kind "C" or "R").
struct CobrancaComSerie {
    qint32 TipoCobranca = 0;
    QString DescrCobranca;
    SerieDocto Serie;
};

// The next number of the series with the code (NextDocto): what a run proposes as its first
// number, and what the start-number boxes show. Empty when no series has the code, or when the
// query failed (the connection's errors then tell why).
std::optional<qint64> ProximoDocto(platform::db::Connection& con, const QString& TipoDocto);

// The series of a kind, by code: "P" cheques and "N" invoices whatever their state, "F"
// automatic-debit payments only while active ("A"). False when the query failed.
bool SeriesDoTipo(platform::db::Connection& con, const QString& TipoOperacao,
                  QList<SerieDocto>& Series);

// The billing collection kinds whose series numbers slips. False when the query failed.
bool CobrancasComSerie(platform::db::Connection& con, QList<CobrancaComSerie>& Cobrancas);

// A series taken by a run, inside the run's transaction.
class EmissaoSerie {
public:
    explicit EmissaoSerie(platform::db::Connection& con);
    ~EmissaoSerie();

    // Takes the series with the code; NumDoctoLido is the counter the run read when it proposed
    // its first number. False, with the reason among the connection's errors, when no
    // transaction is open, when no series has the code, or when the counter moved since.
    bool Toma(const QString& TipoDocto, qint64 NumDoctoLido);
    // Writes the counter back by code: the number that follows the last one issued.
    bool Grava(qint64 Proximo);

private:
    platform::db::Connection con_;
    std::unique_ptr<platform::db::Resultset> serie_;
    QString TipoDocto_;
};

// Records a bank slip in the series of its collection kind: the counter becomes the slip's bank
// number (its first eleven characters read as a number). Inside the run's transaction.
bool GravaNumeroCobranca(platform::db::Connection& con, qint32 TipoCobranca,
                         const QString& NossoNumero);

}  // namespace forms
