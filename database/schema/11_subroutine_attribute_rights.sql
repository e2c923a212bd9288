-- The attributes of a routine (the fields of its form) and the rights of each user group on
-- the subroutines and attributes of a routine whose group level is restricted.
-- Subroutine levels: 1 denied, 3 permitted. Attribute levels: 1 denied, 2 read, 3 complete.

-- version 1

-- Like the subroutines, a routine's attributes go with the routine's row.
CREATE TABLE Atributo (
    CodSistema INTEGER NOT NULL,
    CodRotina INTEGER NOT NULL,
    CodAtributo INTEGER NOT NULL,
    NomeAtributo VARCHAR(40) COLLATE ci,
    PRIMARY KEY (CodSistema, CodRotina, CodAtributo),
    FOREIGN KEY (CodSistema, CodRotina) REFERENCES Rotina (CodSistema, CodRotina)
        ON DELETE CASCADE
);

CREATE TABLE GrupoxSubRotina (
    CodGrupo INTEGER NOT NULL,
    CodSistema INTEGER NOT NULL,
    CodRotina INTEGER NOT NULL,
    CodSubRotina INTEGER NOT NULL,
    TipoAcesso SMALLINT NOT NULL,
    PRIMARY KEY (CodGrupo, CodSistema, CodRotina, CodSubRotina),
    FOREIGN KEY (CodGrupo) REFERENCES GrupoUsuario (CodGrupo)
);

CREATE TABLE GrupoxAtributo (
    CodGrupo INTEGER NOT NULL,
    CodSistema INTEGER NOT NULL,
    CodRotina INTEGER NOT NULL,
    CodAtributo INTEGER NOT NULL,
    TipoAcesso SMALLINT NOT NULL,
    PRIMARY KEY (CodGrupo, CodSistema, CodRotina, CodAtributo),
    FOREIGN KEY (CodGrupo) REFERENCES GrupoUsuario (CodGrupo)
);
