#pragma once

// A report runner that records every hand-over instead of running it; fails on demand.
#include <QList>
#include <QPrinter>

#include "core/RelatorioChamada.h"

namespace testsupport {

class ExecutorGravador : public core::ExecutorRelatorio {
public:
    bool Visualizar(const core::ChamadaRelatorio& chamada, QString& erro) override {
        return Registra(chamada, erro);
    }
    bool Imprimir(const core::ChamadaRelatorio& chamada, QString& erro) override {
        return Registra(chamada, erro);
    }
    QPrinter& Impressora() override { return impressora; }

    QList<core::ChamadaRelatorio> chamadas;
    QString falha;  // error text of the next runs; empty = they succeed
    QPrinter impressora;

private:
    bool Registra(const core::ChamadaRelatorio& chamada, QString& erro) {
        chamadas << chamada;
        erro = falha;
        return falha.isEmpty();
    }
};

}  // namespace testsupport
