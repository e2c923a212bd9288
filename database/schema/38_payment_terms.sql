-- The payment conditions that client billing settings and invoices refer to.

-- version 1

-- IdCondPag is typed by the operator (1 to 32767); SemDebito "S" or "N".
CREATE TABLE TABCondPag (
    IdCondPag SMALLINT NOT NULL,
    Descricao VARCHAR(30) COLLATE ci,
    Parcela1 SMALLINT,
    Parcela2 SMALLINT,
    Parcela3 SMALLINT,
    Parcela4 SMALLINT,
    Parcela5 SMALLINT,
    Parcela6 SMALLINT,
    OnusFinanceiro DECIMAL(14, 2),
    SemDebito VARCHAR(1) COLLATE ci,
    PRIMARY KEY (IdCondPag)
);
