-- The clients' billing settings. The voucher register reads only the billing species: a client
-- of species 1 bills per cost centre, so its vouchers need one.

-- version 1

CREATE TABLE CadClienteFaturamento (
    IdCliente INTEGER NOT NULL,
    IdEspecieFaturamento INTEGER,
    PRIMARY KEY (IdCliente)
);
