-- The access level of each user group on each system and, where the system level is
-- restricted, on each routine of that system.
-- Levels: 1 denied, 2 read, 3 restricted (the finer entries decide), 255 complete.

-- version 1

-- Rights stay tied to an existing group: a group code reused after a delete must not
-- inherit the rights of the group that had it.
CREATE TABLE GrupoxSistema (
    CodGrupo INTEGER NOT NULL,
    CodSistema INTEGER NOT NULL,
    TipoAcesso SMALLINT NOT NULL,
    PRIMARY KEY (CodGrupo, CodSistema),
    FOREIGN KEY (CodGrupo) REFERENCES GrupoUsuario (CodGrupo)
);

CREATE TABLE GrupoxRotina (
    CodGrupo INTEGER NOT NULL,
    CodSistema INTEGER NOT NULL,
    CodRotina INTEGER NOT NULL,
    TipoAcesso SMALLINT NOT NULL,
    PRIMARY KEY (CodGrupo, CodSistema, CodRotina),
    FOREIGN KEY (CodGrupo) REFERENCES GrupoUsuario (CodGrupo)
);
