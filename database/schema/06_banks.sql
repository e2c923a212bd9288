-- The cooperative's bank accounts: agency, account and the data its bank slips carry.

-- version 1

-- IdBanco comes from the counter "Terceiro", shared with members, clients, posts and suppliers.
CREATE TABLE CADBanco (
    IdBanco INTEGER NOT NULL,
    Nome VARCHAR(50) COLLATE ci,
    CodConvenio VARCHAR(7) COLLATE ci,
    CodBanco VARCHAR(3) COLLATE ci,
    DIGBanco VARCHAR(1) COLLATE ci,
    CodAgencia VARCHAR(4) COLLATE ci,
    DIGAgencia VARCHAR(1) COLLATE ci,
    CodConta VARCHAR(7) COLLATE ci,
    DIGConta VARCHAR(1) COLLATE ci,
    CodCedente VARCHAR(7) COLLATE ci,
    DIGCedente VARCHAR(1) COLLATE ci,
    Carteira VARCHAR(2) COLLATE ci,
    Moeda VARCHAR(1) COLLATE ci,
    CodCompensacao VARCHAR(7) COLLATE ci,
    TipoDocto VARCHAR(10) COLLATE ci,
    TipoOperacao VARCHAR(1) COLLATE ci,
    ContaID INTEGER,
    NossoNumero VARCHAR(50) COLLATE ci,
    NossoNumeroInicio VARCHAR(50) COLLATE ci,
    NossoNumeroFim VARCHAR(50) COLLATE ci,
    PRIMARY KEY (IdBanco)
);

-- version 2

-- A bank account names its numbering series by the series' code, which holds 50 characters.
CREATE TABLE CADBanco_v2 (
    IdBanco INTEGER NOT NULL,
    Nome VARCHAR(50) COLLATE ci,
    CodConvenio VARCHAR(7) COLLATE ci,
    CodBanco VARCHAR(3) COLLATE ci,
    DIGBanco VARCHAR(1) COLLATE ci,
    CodAgencia VARCHAR(4) COLLATE ci,
    DIGAgencia VARCHAR(1) COLLATE ci,
    CodConta VARCHAR(7) COLLATE ci,
    DIGConta VARCHAR(1) COLLATE ci,
    CodCedente VARCHAR(7) COLLATE ci,
    DIGCedente VARCHAR(1) COLLATE ci,
    Carteira VARCHAR(2) COLLATE ci,
    Moeda VARCHAR(1) COLLATE ci,
    CodCompensacao VARCHAR(7) COLLATE ci,
    TipoDocto VARCHAR(50) COLLATE ci,
    TipoOperacao VARCHAR(1) COLLATE ci,
    ContaID INTEGER,
    NossoNumero VARCHAR(50) COLLATE ci,
    NossoNumeroInicio VARCHAR(50) COLLATE ci,
    NossoNumeroFim VARCHAR(50) COLLATE ci,
    PRIMARY KEY (IdBanco)
);
INSERT INTO CADBanco_v2 (
    IdBanco, Nome, CodConvenio, CodBanco, DIGBanco, CodAgencia, DIGAgencia, CodConta, DIGConta,
    CodCedente, DIGCedente, Carteira, Moeda, CodCompensacao, TipoDocto, TipoOperacao, ContaID,
    NossoNumero, NossoNumeroInicio, NossoNumeroFim)
SELECT
    IdBanco, Nome, CodConvenio, CodBanco, DIGBanco, CodAgencia, DIGAgencia, CodConta, DIGConta,
    CodCedente, DIGCedente, Carteira, Moeda, CodCompensacao, TipoDocto, TipoOperacao, ContaID,
    NossoNumero, NossoNumeroInicio, NossoNumeroFim
FROM CADBanco;
DROP TABLE CADBanco;
ALTER TABLE CADBanco_v2 RENAME TO CADBanco;
