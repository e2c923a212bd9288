#pragma once

// The voucher register on a fresh database holding what its lists read: payment species 1 (card),
// 2 and 4 (contract), an active and an inactive member, a client billed per cost centre (8) and
// one that is not (7), a credit operator, a post, batches and documents; two vouchers and one
// card operation that the register must not show.
#include "forms/operations/frmValcher.h"
#include "support/FormularioFixture.h"

namespace testsupport {

class ValcherTest : public FormularioTest<forms::frmValcher> {
protected:
    static constexpr int Rotina = 28;

    void SetUp() override {
        FormularioTest::SetUp();
        exec("INSERT INTO TABPagto VALUES (1, 'Cartão'), (2, 'Dinheiro'), (4, 'Faturado')");
        exec(
            "INSERT INTO CADCooperado (IdCooperado, Situacao, Nome, Prefixo, Sufixo) VALUES "
            "(5, 'A', 'Ana Motorista', '12', 1), (6, 'I', 'Bruno Inativo', '13', 2)");
        exec(
            "INSERT INTO CADCliente (IdCliente, NroContrato, Nome) VALUES (7, 'C-7', 'Acme'), "
            "(8, 'C-8', 'Beta')");
        exec(
            "INSERT INTO CadClienteFaturamento (IdCliente, IdEspecieFaturamento) VALUES (7, 2), "
            "(8, 1)");
        exec("INSERT INTO CadClienteCentroCusto VALUES (8, 3, 'Vendas'), (7, 4, 'Outro')");
        exec("INSERT INTO CadOperadoraFinanceira VALUES (2, 'Visa')");
        exec("INSERT INTO CADPosto VALUES (9, 'Posto Central')");
        exec("INSERT INTO LoteCobrancaCliente VALUES (1, '2026-01-31'), (2, '2026-02-28')");
        exec(
            "INSERT INTO DOCCobranca (IdDocCobranca, NumDocumento, DataEmissao) VALUES "
            "(1, 'F-001', '2026-02-01')");
        exec("INSERT INTO LotePagto VALUES (1, '2026-03-05')");
        exec("INSERT INTO DOCPagamento VALUES (1, 'P-001', '2026-03-06')");
        Voucher(100, "V100", "2026-02-10", 4, 5, 7, QVariant(), "F", QStringLiteral("P"), 1);
        Voucher(101, "V101", "2026-02-05", 1, 6, QVariant(), 2, "B", QStringLiteral("S"),
                QVariant());
        exec(
            "INSERT INTO CADOperacao (IdOperacao, NumDocto, DataOperacao, TipPagto, Valor, "
            "TipOperacao) VALUES (102, 'CARTAO', '2026-01-01', 1, 10, 2)");
    }

    // A voucher; a billed one (state "F") names the batches and documents.
    void Voucher(int id, const char* doc, const char* data, int especie, int cooperado,
                 const QVariant& cliente, const QVariant& operadora, const char* cobranca,
                 const QString& pagamento, const QVariant& lote) {
        exec(
            "INSERT INTO CADOperacao (IdOperacao, DataEmissao, NumDocto, DataOperacao, "
            "Passageiro, TipPagto, IdCooperado, IdCliente, IdOperadoraCredito, IdPosto, Valor, "
            "Calculado, SituacaoCobranca, DescrSituacaoCobranca, IdLoteCobrancaCliente, "
            "IdDocCobranca, Situacao, DescrSituacao, IdLotePagto, IdDocPagto, TipOperacao) "
            "VALUES (?, ?, ?, ?, 'Passageiro', ?, ?, ?, ?, 9, 25.5, 'S', ?, 'FATURADO', ?, ?, ?, "
            "'PAGO', ?, ?, 1)",
            {id, data, doc, data, especie, cooperado, cliente, operadora, cobranca, lote, lote,
             pagamento, lote, lote});
    }

    forms::frmValcher& Abre() { return FormularioTest::Abre<forms::frmValcher>(); }
    QString Texto(int i) { return form->txtCampos(i)->text(); }
    bool Aberta(int lista) { return form->cmbTabelas(lista)->isEnabled(); }
};

}  // namespace testsupport
