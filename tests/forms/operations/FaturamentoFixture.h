#pragma once

// Invoices to clients with their billed vouchers on a fresh database, and the invoice browser
// opened as the main window opens it.
#include "forms/operations/frmFaturamento.h"
#include "forms/operations/frmValcherFaturamentoMorvian.h"
#include "forms/operations/frmValcherxFaturamento.h"
#include "forms/system/SistemaFixture.h"

namespace testsupport {

// A calling form that answers only its key.
class ChamadorFatura : public core::FormularioCadastro {
public:
    platform::db::Resultset* ResultadoPrincipal() override { return nullptr; }
    std::optional<QString> PegaChave(int Index) override { return Index == 0 ? chave : QString(); }
    QString chave;
};

class FaturamentoTest : public SistemaTest {
protected:
    void SetUp() override {
        SistemaTest::SetUp();
        exec(
            "INSERT INTO CADCliente (IdCliente, NroContrato, Nome) VALUES (1, 'C-001', 'ACME'), "
            "(2, 'C-002', 'BETA')");
        exec(
            "INSERT INTO TABTipoCobranca (TipoCobranca, DescrCobranca, Especie) VALUES "
            "(1, 'FATURA', 'C')");
        exec("INSERT INTO TABCondPag (IdCondPag, Descricao) VALUES (3, '30 DIAS')");
        Fatura(10, "00000002", "2026-01-10", 1, "E");
        Fatura(11, "00000001", "2026-01-05", 2, "X");
        Fatura(12, "00000000", "2026-01-01", {}, "E");  // no client: never shown
    }
    void Fatura(int id, const char* numero, const char* emissao, const QVariant& cliente,
                const char* situacao, double valor = 100.5) {
        exec(
            "INSERT INTO DOCCobranca (IdDocCobranca, NumDocumento, DataEmissao, IdCliente, "
            "TipoCobranca, IdCondPag, Valor, ValorFatura, Historico, Situacao) VALUES "
            "(?, ?, ?, ?, 1, 3, ?, ?, 'FATURA MENSAL', ?)",
            {id, numero, emissao, cliente, valor, valor - 10, situacao});
    }
    void Voucher(int id, const QVariant& fatura, const QString& numero, double valor = 10,
                 int tipo = 1) {
        exec(
            "INSERT INTO CADOperacao (IdOperacao, DataEmissao, NumDocto, QRU, DataOperacao, "
            "Valor, Origem, Destino, Passageiro, IdCooperado, IdPosto, IdDocCobranca, "
            "TipOperacao) VALUES (?, '2026-01-03', ?, 'Q1', '2026-01-02', ?, 'CENTRO', "
            "'AEROPORTO', 'FULANO', 7, 2, ?, ?)",
            {id, numero, valor, fatura, tipo});
    }
    forms::frmFaturamento& Abre() { return FormularioTest::Abre<forms::frmFaturamento>(); }
    // A billed-voucher grid opened for the caller's invoice, as the browser's button does.
    template <class F>
    F& AbreGrade(const QString& chave) {
        core::Direitos = {core::Direito{}};
        core::CacheDireitos = {};
        EXPECT_TRUE(core::LoadDireitos(core::IDUsuario, Sistema));
        chamador.chave = chave;
        auto* f = new F();
        form.reset(f);
        form->setDeleteOnUnload(false);
        form->Exibir(&chamador);
        return *f;
    }
    platform::ui::ComboBox& cmb(int k) { return *form->cmbTabelas(k); }

    ChamadorFatura chamador;
};

}  // namespace testsupport
