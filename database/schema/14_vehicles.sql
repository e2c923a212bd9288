-- Vehicles of the members and the links between members and vehicles. Nothing keeps a
-- vehicle's IdCooperado and the links in step: each form keeps its own table.

-- version 1

-- IdVeiculo comes from the counter "CadVeiculoCooperado".
CREATE TABLE CADVeiculoCooperado (
    IdVeiculo INTEGER NOT NULL,
    IdCooperado INTEGER,
    Placa VARCHAR(12) COLLATE ci,
    Marca VARCHAR(20) COLLATE ci,
    Modelo VARCHAR(20) COLLATE ci,
    Ano VARCHAR(4) COLLATE ci,
    Combustivel VARCHAR(20) COLLATE ci,
    ArCondicionado VARCHAR(1) COLLATE ci,
    Perua VARCHAR(1) COLLATE ci,
    Observacao VARCHAR(255) COLLATE ci,
    DtCompra DATE,
    DtVenda DATE,
    DtCadastro DATE,
    CodUsuario INTEGER,
    Situacao VARCHAR(1) COLLATE ci,
    PRIMARY KEY (IdVeiculo)
);
CREATE INDEX IX_CADVeiculoCooperado_IdCooperado ON CADVeiculoCooperado (IdCooperado);

CREATE TABLE VeiculoCooperado (
    IdCooperado INTEGER NOT NULL,
    IdVeiculo INTEGER NOT NULL,
    PRIMARY KEY (IdCooperado, IdVeiculo)
);
CREATE INDEX IX_VeiculoCooperado_IdVeiculo ON VeiculoCooperado (IdVeiculo);

-- A vehicle by its plate, and described as make, model and year.
CREATE VIEW vw_Veiculo AS
    SELECT IdVeiculo, Placa,
           CONCAT(COALESCE(Marca, ''), ' ', COALESCE(Modelo, ''), ' ', COALESCE(Ano, '')) AS Detalhe
    FROM CADVeiculoCooperado;
