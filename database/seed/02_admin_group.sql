-- The main program's system and the administrators' group, with complete rights on it. The
-- first administrator is created at the program's first start, with a password of their own.

-- version 1

INSERT INTO Sistema (CodSistema, NomeSistema) VALUES (30, 'Quendra');

INSERT INTO GrupoUsuario (CodGrupo, NomeGrupo) VALUES (1, 'Administradores');

INSERT INTO GrupoxSistema (CodGrupo, CodSistema, TipoAcesso) VALUES (1, 30, 255);
