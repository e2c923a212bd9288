-- The units that access rights are granted on: systems, their routines (one per form) and the
-- subroutines of a routine (its buttons and actions).

-- version 1

CREATE TABLE Sistema (
    CodSistema INTEGER NOT NULL,
    NomeSistema VARCHAR(40) COLLATE ci,
    PRIMARY KEY (CodSistema)
);

-- The form generator registers a routine again by deleting its row and adding it back with
-- its subroutines and attributes numbered from 1; those go with the routine's row.
CREATE TABLE Rotina (
    CodSistema INTEGER NOT NULL,
    CodRotina INTEGER NOT NULL,
    NomeRotina VARCHAR(40) COLLATE ci,
    PRIMARY KEY (CodSistema, CodRotina)
);

CREATE TABLE SubRotina (
    CodSistema INTEGER NOT NULL,
    CodRotina INTEGER NOT NULL,
    CodSubRotina INTEGER NOT NULL,
    NomeSubRotina VARCHAR(40) COLLATE ci NOT NULL,
    PRIMARY KEY (CodSistema, CodRotina, CodSubRotina),
    FOREIGN KEY (CodSistema, CodRotina) REFERENCES Rotina (CodSistema, CodRotina)
        ON DELETE CASCADE
);
