-- Numbering series of documents (cheques, invoices, collections): the next number per series.

-- version 1

CREATE TABLE sysNumDocto (
    IDTipoDocto INTEGER NOT NULL,
    TipoDocto VARCHAR(10) COLLATE ci,
    NumDocto INTEGER,
    Legenda VARCHAR(50) COLLATE ci,
    IdBanco INTEGER,
    TipoOperacao VARCHAR(1) COLLATE ci,
    Situacao VARCHAR(1) COLLATE ci,
    PRIMARY KEY (IDTipoDocto)
);
CREATE INDEX IX_sysNumDocto_TipoDocto ON sysNumDocto (TipoDocto);

-- version 2

-- Codes of up to 50 characters and labels of up to 10 (version 1 had the two widths swapped);
-- counters of eleven digits and more, as the bank slips' numbers; a code names one series only,
-- letter case ignored, since the issuing runs and the banks address a series by its code.
-- A code that version 1 let two rows share keeps its first row; the others get their ID behind.
UPDATE sysNumDocto SET TipoDocto = CONCAT(TipoDocto, '-', IDTipoDocto)
WHERE EXISTS (SELECT 1 FROM sysNumDocto Outra
              WHERE Outra.TipoDocto = sysNumDocto.TipoDocto
                AND Outra.IDTipoDocto < sysNumDocto.IDTipoDocto);
CREATE TABLE sysNumDocto_v2 (
    IDTipoDocto INTEGER NOT NULL,
    TipoDocto VARCHAR(50) COLLATE ci,
    NumDocto BIGINT,
    Legenda VARCHAR(10) COLLATE ci,
    IdBanco INTEGER,
    TipoOperacao VARCHAR(1) COLLATE ci,
    Situacao VARCHAR(1) COLLATE ci,
    PRIMARY KEY (IDTipoDocto)
);
INSERT INTO sysNumDocto_v2 (IDTipoDocto, TipoDocto, NumDocto, Legenda, IdBanco, TipoOperacao,
                            Situacao)
SELECT IDTipoDocto, TipoDocto, NumDocto, Legenda, IdBanco, TipoOperacao, Situacao
FROM sysNumDocto;
DROP TABLE sysNumDocto;
ALTER TABLE sysNumDocto_v2 RENAME TO sysNumDocto;
CREATE UNIQUE INDEX UX_sysNumDocto_TipoDocto ON sysNumDocto (TipoDocto);

-- version 3

-- The collection kinds: each names its numbering series (IDTipoDocto) and its revenue kind
-- (Especie "C" invoices, "P" transfers, "M" maintenance fee, "O" others), by which the billing
-- and fee runs choose kinds. Keys run from 1 to 255. IdBanco ties a kind to the bank account
-- its slips are drawn on.
CREATE TABLE TABTipoCobranca (
    TipoCobranca SMALLINT NOT NULL,
    DescrCobranca VARCHAR(30) COLLATE ci,
    IDTipoDocto INTEGER,
    Carteira VARCHAR(3) COLLATE ci,
    TaxaMoraMes DECIMAL(14, 2),
    Texto VARCHAR(255) COLLATE ci,
    TipoBase VARCHAR(3) COLLATE ci,
    DiasProtesto SMALLINT,
    MultaAtraso DECIMAL(14, 2),
    TaxaPermanenciaDia DECIMAL(14, 2),
    Especie VARCHAR(1) COLLATE ci,
    ContaID INTEGER,
    IdBanco INTEGER,
    PRIMARY KEY (TipoCobranca)
);
