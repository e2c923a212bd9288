#pragma once

// The collection kinds on a fresh database, with two numbering series and two accounts, and the
// kinds form opened as the main window opens it.
#include "forms/system/SistemaFixture.h"
#include "forms/tables/frmTABTipoCobranca.h"

namespace testsupport {

class TipoCobrancaTest : public SistemaTest {
protected:
    void SetUp() override {
        SistemaTest::SetUp();
        exec(
            "INSERT INTO sysNumDocto (IDTipoDocto, TipoDocto, NumDocto) VALUES (5, 'BOLETO', 1), "
            "(7, 'FATURA', 1)");
        exec("INSERT INTO ContaContabil VALUES (12, '1.1.01', 'CAIXA'), (13, '1.1.02', 'BANCOS')");
    }
    // A kind written by SQL.
    void Tipo(int id, const QString& descricao, const QVariant& conta = {},
              const QVariant& serie = {}, const QString& especie = QStringLiteral("C")) {
        exec(
            "INSERT INTO TABTipoCobranca (TipoCobranca, DescrCobranca, IDTipoDocto, Especie, "
            "ContaID) VALUES (?, ?, ?, ?, ?)",
            {id, descricao, serie, especie, conta});
    }
    forms::frmTABTipoCobranca& Abre() { return FormularioTest::Abre<forms::frmTABTipoCobranca>(); }
    platform::ui::ComboBox& cmb(int k) { return *form->cmbTabelas(k); }
    QVariant Gravado(const char* coluna, int id) {
        return Valor(QStringLiteral("SELECT %1 FROM TABTipoCobranca WHERE TipoCobranca = ?")
                         .arg(QString::fromLatin1(coluna)),
                     {id});
    }
};

}  // namespace testsupport
