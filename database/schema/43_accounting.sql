-- The chart of accounts the registers link their rows to, read through vw_ContaContabil
-- (ContaID, the account's code ContaContabil and its name NomeConta).

-- version 1

CREATE TABLE ContaContabil (
    ContaID INTEGER NOT NULL,
    ContaContabil VARCHAR(15) COLLATE ci,
    NomeConta VARCHAR(45) COLLATE ci,
    PRIMARY KEY (ContaID)
);

CREATE VIEW vw_ContaContabil AS
    SELECT ContaID, ContaContabil, NomeConta FROM ContaContabil;
