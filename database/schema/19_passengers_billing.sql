-- The client billing settings, the kinds of billing and the localities passengers live in (the
-- billing address labels read vw_EtiquetaFaturamento, with the views over several subsystems).

-- version 1

-- One row per client. The day columns depend on IdEspecieFechamento (1 weekly: day of the week
-- 1 Sunday to 7 Saturday in DiaBaseFechamento2; 2 fortnightly: DiaBaseFechamento3 and 4; 3
-- monthly: DiaBaseFechamento1; 4 always); the others are Null. The collection run sets
-- UltDataFechamento; the voucher register reads the billing species (a client of species 1
-- bills per cost centre, so its vouchers need one).
CREATE TABLE CadClienteFaturamento (
    IdCliente INTEGER NOT NULL,
    IdCondPag SMALLINT,
    IdEspecieFaturamento SMALLINT,
    IdEspecieFechamento SMALLINT,
    DiaBaseFechamento1 SMALLINT,
    DiaBaseFechamento2 SMALLINT,
    DiaBaseFechamento3 SMALLINT,
    DiaBaseFechamento4 SMALLINT,
    UltDataFechamento DATE,
    PRIMARY KEY (IdCliente)
);

-- Kept by the installation; no form maintains it.
CREATE TABLE EspecieFaturamento (
    IdEspecieFaturamento SMALLINT NOT NULL,
    EspecieDescricao VARCHAR(30) COLLATE ci,
    PRIMARY KEY (IdEspecieFaturamento)
);

-- The localities an address may name (loaded by the installation), read by passengers and
-- card operations through the view.
CREATE TABLE Localidade (
    IdLocalidade INTEGER NOT NULL,
    Localidade VARCHAR(308) COLLATE ci,
    PRIMARY KEY (IdLocalidade)
);

CREATE VIEW vw_LocalidadexTabelaPreco AS
SELECT IdLocalidade, Localidade
FROM Localidade;
