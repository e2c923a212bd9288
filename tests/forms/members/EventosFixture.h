#pragma once

// The event forms with the chart of accounts they link to.
#include "MembrosFixture.h"
#include "forms/members/frmCadEventoCooperado.h"
#include "forms/members/frmTABEvento.h"

namespace testsupport {

class EventosTest : public MembrosTest {
protected:
    void SetUp() override {
        MembrosTest::SetUp();
        exec(
            "INSERT INTO ContaContabil (ContaID, ContaContabil, NomeConta) VALUES "
            "(102, '1.1.02', 'Bancos'), (301, '3.1.01', 'Mensalidades'), "
            "(302, '3.1.02', 'Multas')");
    }
    void Evento(int id, const QString& descricao, const QString& tipo, const QVariant& valor,
                const QString& situacao = QStringLiteral("A"), const QVariant& conta = 301,
                const QVariant& sigla = {}) {
        exec(
            "INSERT INTO TABEvento (IdEvento, DescEvento, TipoEvento, SiglaEvento, Valor, "
            "Situacao, ContaID) VALUES (?, ?, ?, ?, ?, ?, ?)",
            {id, descricao, tipo, sigla, valor, situacao, conta});
    }
    void EventoDe(int cooperado, int evento, const QVariant& referencia,
                  const QString& situacao = QStringLiteral("A")) {
        exec(
            "INSERT INTO CadEventoCooperado (IdCooperado, IdEvento, RefEvento, Situacao) VALUES "
            "(?, ?, ?, ?)",
            {cooperado, evento, referencia, situacao});
    }
    forms::frmTABEvento& AbreTabela() { return Abre<forms::frmTABEvento>(); }
    forms::frmCadEventoCooperado& AbreEventos() { return Abre<forms::frmCadEventoCooperado>(); }
};

}  // namespace testsupport
