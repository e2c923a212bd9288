-- The operators who may log in, the groups through which they receive their rights, and
-- which operator belongs to which group.

-- version 1

-- Login names are unique without regard to letter case: the login looks a user up by name,
-- so two rows that differ only in case would make it pick one at random. Senha holds what the
-- password routine stores (never the password itself); it is wider than today's six
-- characters so that a stronger stored form fits without a schema change.
CREATE TABLE Usuario (
    CodUsuario INTEGER NOT NULL,
    Usuario VARCHAR(30) COLLATE ci NOT NULL,
    NomeCompleto VARCHAR(40) COLLATE ci NOT NULL,
    Senha VARCHAR(128) COLLATE ci,
    PRIMARY KEY (CodUsuario)
);

CREATE UNIQUE INDEX UX_Usuario_Usuario ON Usuario (Usuario);

CREATE TABLE GrupoUsuario (
    CodGrupo INTEGER NOT NULL,
    NomeGrupo VARCHAR(30) COLLATE ci NOT NULL,
    PRIMARY KEY (CodGrupo)
);

-- New users and groups take the highest code plus one, so a deleted user or group whose
-- memberships stayed behind would hand them to the next one created. The references refuse
-- such a delete while memberships remain.
CREATE TABLE GrupoxUsuario (
    CodGrupo INTEGER NOT NULL,
    CodUsuario INTEGER NOT NULL,
    DataValidade DATE NOT NULL,
    PRIMARY KEY (CodGrupo, CodUsuario),
    FOREIGN KEY (CodGrupo) REFERENCES GrupoUsuario (CodGrupo),
    FOREIGN KEY (CodUsuario) REFERENCES Usuario (CodUsuario)
);

-- The login and the rights view look memberships up by user.
CREATE INDEX IX_GrupoxUsuario_CodUsuario ON GrupoxUsuario (CodUsuario);
