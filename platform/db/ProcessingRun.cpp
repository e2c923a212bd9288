#include "platform/db/ProcessingRun.h"

#include <exception>

#include "platform/db/TransactionScope.h"

namespace platform::db {

namespace {

const QString& nadaGravado() {
    static const QString texto = QStringLiteral("Nenhuma alteração foi gravada.");
    return texto;
}

}  // namespace

ProcessingRun::ProcessingRun(Connection& connection, RunProgressCallback progress)
    : connection_(connection), progress_(std::move(progress)) {}

bool ProcessingRun::progress(qint64 done, qint64 total, const QString& step) {
    if (!cancelled_ && progress_ && !progress_(done, total, step)) cancelled_ = true;
    return !cancelled_;
}

ProcessingRun::Outcome ProcessingRun::run(const std::function<bool(ProcessingRun&)>& body) {
    cancelled_ = false;
    reason_.clear();
    const qsizetype errosAntes = connection_.errors().size();
    Outcome outcome;
    {
        TransactionScope transacao(connection_);
        if (!transacao.active()) {
            reason_ = QStringLiteral("Não foi possível iniciar a transação.");
        } else {
            bool ok = false;
            try {
                ok = body(*this);
            } catch (const std::exception& e) {
                reason_ = QString::fromUtf8(e.what());
            }
            if (ok && !cancelled_ && transacao.commit()) {
                outcome.result = Result::Completed;
                return outcome;
            }
        }
    }  // the scope rolls back whatever was not committed
    if (cancelled_) {
        outcome.result = Result::Cancelled;
        outcome.message = QStringLiteral("Processamento cancelado. ") + nadaGravado();
        return outcome;
    }
    if (reason_.isEmpty()) {
        const QList<DbError> erros = connection_.errors();
        if (erros.size() > errosAntes) reason_ = erros.last().description;
    }
    outcome.result = Result::Failed;
    outcome.message = QStringLiteral("O processamento não foi concluído. ") + nadaGravado();
    if (!reason_.isEmpty()) outcome.message += QStringLiteral("\n\n") + reason_;
    return outcome;
}

}  // namespace platform::db
