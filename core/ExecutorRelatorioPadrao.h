#pragma once

// The main program's report runner behind objRelatorio: the base library's runner with the main
// program's profile, fed from the report output dialog's call.
#include <QString>
#include <memory>

#include "base/clsRelatorio.h"
#include "core/RelatorioChamada.h"

namespace core {

class ExecutorRelatorioPadrao : public ExecutorRelatorio {
public:
    ExecutorRelatorioPadrao();

    bool Visualizar(const ChamadaRelatorio& chamada, QString& erro) override;
    bool Imprimir(const ChamadaRelatorio& chamada, QString& erro) override;
    QPrinter& Impressora() override { return objRelatorio_.Impressora(); }

    // Rebuilds an open preview after the printer set-up; false with the error shown.
    bool Atualizar();

    // The runner itself (clsRelatorio), for its window members.
    base::Relatorio& clsRelatorio() { return objRelatorio_; }

    // The template folder: "Rpt" beside the program's folder. Template names are relative to
    // it, the INI's report folder included, and are found without regard to letter case.
    static QString PastaModelos();

private:
    base::Relatorio objRelatorio_;
};

// Installs a runner as objRelatorio for the life of the object returned.
class InstalacaoExecutorRelatorio {
public:
    InstalacaoExecutorRelatorio();
    ~InstalacaoExecutorRelatorio();
    InstalacaoExecutorRelatorio(const InstalacaoExecutorRelatorio&) = delete;
    InstalacaoExecutorRelatorio& operator=(const InstalacaoExecutorRelatorio&) = delete;

    ExecutorRelatorioPadrao& Executor() { return executor_; }

private:
    ExecutorRelatorioPadrao executor_;
    ExecutorRelatorio* anterior_ = nullptr;
};

// For start-up: `auto relatorios = core::InstalaExecutorRelatorio();` after the QApplication.
[[nodiscard]] std::unique_ptr<InstalacaoExecutorRelatorio> InstalaExecutorRelatorio();

}  // namespace core
