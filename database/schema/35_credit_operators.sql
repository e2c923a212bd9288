-- The card and credit operators; a card voucher names the operator that pays it.

-- version 1

CREATE TABLE CadOperadoraFinanceira (
    IdOperadoraCredito INTEGER NOT NULL,
    NomeOperadoraCredito VARCHAR(60) COLLATE ci,
    PRIMARY KEY (IdOperadoraCredito)
);
