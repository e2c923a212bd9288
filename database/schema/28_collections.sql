-- The collection documents: the invoices to clients (rows naming a client) and the other
-- documents the collection runs issue.

-- version 1

-- NumDocumento is the invoice number the printing run gives (text, eight digits there);
-- Situacao "E" issued, "X" cancelled, "C" waiting to be printed.
CREATE TABLE DOCCobranca (
    IdDocCobranca INTEGER NOT NULL,
    NumDocumento VARCHAR(15) COLLATE ci,
    DataEmissao DATE,
    IdCliente INTEGER,
    TipoCobranca SMALLINT,
    IdCondPag INTEGER,
    Valor MONEY,
    ValorFatura MONEY,
    Historico VARCHAR(255) COLLATE ci,
    Situacao VARCHAR(1) COLLATE ci,
    DataCancelado DATE,
    PRIMARY KEY (IdDocCobranca)
);

-- Invoices are browsed and printed in number order.
CREATE INDEX IX_DOCCobranca_NumDocumento ON DOCCobranca (NumDocumento);

-- The client collection batches, made by the collection runs; vouchers name their batch.
CREATE TABLE LoteCobrancaCliente (
    IdLoteCobrancaCliente INTEGER NOT NULL,
    DataLote DATE,
    PRIMARY KEY (IdLoteCobrancaCliente)
);
