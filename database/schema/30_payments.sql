-- The payment batches of members and posts and the payment documents the payment runs issue;
-- vouchers name the batch and the document that paid them.

-- version 1

CREATE TABLE LotePagto (
    IdLotePagto INTEGER NOT NULL,
    DataReferencia DATE,
    PRIMARY KEY (IdLotePagto)
);

CREATE TABLE DOCPagamento (
    IdDocPagto INTEGER NOT NULL,
    NumDocPagto VARCHAR(15) COLLATE ci,
    DataEmissao DATE,
    PRIMARY KEY (IdDocPagto)
);
