-- The employees' cost centre and job function, which the base library's connection looks up
-- for host programs (by establishment and employee code).

-- version 1

CREATE TABLE Contratado (
    CodEstabelecimento INTEGER NOT NULL,
    CodContratado INTEGER NOT NULL,
    CodCentroCusto VARCHAR(20) COLLATE ci,
    CodFuncao VARCHAR(20) COLLATE ci,
    PRIMARY KEY (CodEstabelecimento, CodContratado)
);
