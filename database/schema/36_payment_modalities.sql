-- The payment modalities (species of payment): 1 card, 4 on a client's contract; the rest is
-- the table's data.

-- version 1

CREATE TABLE TABPagto (
    TipPagto INTEGER NOT NULL,
    DscPagto VARCHAR(40) COLLATE ci,
    PRIMARY KEY (TipPagto)
);
