#pragma once

// The vehicle forms with a few members: 1 and 3 active in the first bar, 2 no longer active,
// 4 active in the second bar.
#include "MembrosFixture.h"
#include "forms/members/frmCADVeiculo.h"
#include "forms/members/frmCADVeiculoCooperado.h"
#include "forms/members/frmVeiculoCooperado.h"

namespace testsupport {

class VeiculosTest : public MembrosTest {
protected:
    void SetUp() override {
        MembrosTest::SetUp();
        Cooperado(1, "P001");
        Cooperado(2, "P002", "I");
        Cooperado(3, "P003");
        Cooperado(4, "P004", "A", 2);
    }
    void Veiculo(int id, const QVariant& cooperado, const QString& placa,
                 const QString& marca = QStringLiteral("FIAT"),
                 const QString& modelo = QStringLiteral("UNO"), const QString& ano = "2020") {
        exec(
            "INSERT INTO CADVeiculoCooperado (IdVeiculo, IdCooperado, Placa, Marca, Modelo, Ano, "
            "Combustivel, ArCondicionado, Perua, DtCompra, DtCadastro, CodUsuario, Situacao) "
            "VALUES (?, ?, ?, ?, ?, ?, 'GASOLINA', 'S', 'N', '2024-01-02', '2024-01-03', 1, 'A')",
            {id, cooperado, placa, marca, modelo, ano});
    }
    // A column of the vehicle, as stored.
    QVariant Gravado(const char* coluna, int id) {
        return Valor(QStringLiteral("SELECT %1 FROM CADVeiculoCooperado WHERE IdVeiculo = ?")
                         .arg(QString::fromLatin1(coluna)),
                     {id});
    }
};

}  // namespace testsupport
