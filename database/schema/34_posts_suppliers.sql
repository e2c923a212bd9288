-- The posts: the buyers that card operations are endorsed to, and the collaborators a voucher
-- names.

-- version 1

CREATE TABLE CADPosto (
    IdPosto INTEGER NOT NULL,
    Nome VARCHAR(60) COLLATE ci,
    PRIMARY KEY (IdPosto)
);
