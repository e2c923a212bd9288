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
