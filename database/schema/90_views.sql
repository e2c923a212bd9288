-- Views that read the tables of several subsystems.

-- version 1

-- The rights view LeDireitos and the steps it is built from. The program loads the list of
-- one user and system once, one row per access code: 0 the system itself (always the lowest
-- code), R*1000 routine R, R*1000+S subroutine S, R*1000+100+A attribute A. It reads a level
-- of 3 to 254 as "the finer entries decide" and any other level as final.
--
-- A user in several groups gets, for every unit, the best level that any one of the groups
-- would give alone; a group's "denied" takes nothing away from another group's grant, as it
-- is only the absence of a grant there. So that this holds through the levels:
--  - a group's finer rows count only below its own restricted levels: rows left under a
--    level that is now final (a system set to denied, a routine set to complete) grant
--    nothing;
--  - a final level beats another group's restricted level only when it is complete;
--    otherwise the merged entry is restricted and a read level (2) is carried down as the
--    floor of every routine, subroutine and attribute below it, those of the Rotina,
--    SubRotina and Atributo catalogue and those the other groups name.
-- Codes that could not be told apart are left out: routines below 1 (code 0 is the
-- system's), subroutines outside 1 to 99 and attributes outside 1 to 899 (they would reach
-- into the next unit's codes), routines whose codes would not fit a 32-bit integer.
--
-- The steps are views rather than one query so that the database narrows each of them to
-- the one user asked for.

-- The system level of each group of each user.
CREATE VIEW vw_DireitosSistemaGrupo AS
SELECT GU.CodUsuario, GS.CodGrupo, GS.CodSistema, GS.TipoAcesso
FROM GrupoxUsuario GU
INNER JOIN GrupoxSistema GS ON GS.CodGrupo = GU.CodGrupo;

-- Per user and system, Final: the best final level (0 none, 1 denied, 2 read, 255 complete);
-- Delega: the best restricted level, 0 when no group delegates to the routines.
CREATE VIEW vw_DireitosSistema AS
SELECT CodUsuario, CodSistema,
       MAX(CASE WHEN TipoAcesso BETWEEN 3 AND 254 THEN 0 ELSE TipoAcesso END) AS Final,
       MAX(CASE WHEN TipoAcesso BETWEEN 3 AND 254 THEN TipoAcesso ELSE 0 END) AS Delega
FROM vw_DireitosSistemaGrupo
GROUP BY CodUsuario, CodSistema;

-- The routine rows of the groups whose system level delegates to them.
CREATE VIEW vw_DireitosRotinaGrupo AS
SELECT SG.CodUsuario, SG.CodGrupo, GR.CodSistema, GR.CodRotina, GR.TipoAcesso
FROM vw_DireitosSistemaGrupo SG
INNER JOIN GrupoxRotina GR ON GR.CodGrupo = SG.CodGrupo AND GR.CodSistema = SG.CodSistema
WHERE SG.TipoAcesso BETWEEN 3 AND 254 AND GR.CodRotina BETWEEN 1 AND 2147482;

CREATE VIEW vw_DireitosRotinaUsuario AS
SELECT CodUsuario, CodSistema, CodRotina,
       MAX(CASE WHEN TipoAcesso BETWEEN 3 AND 254 THEN 0 ELSE TipoAcesso END) AS Final,
       MAX(CASE WHEN TipoAcesso BETWEEN 3 AND 254 THEN TipoAcesso ELSE 0 END) AS Delega
FROM vw_DireitosRotinaGrupo
GROUP BY CodUsuario, CodSistema, CodRotina;

-- The routines that the groups name, for users whose merged system level delegates; a
-- group's final system level below complete (read) is the floor of each routine.
CREATE VIEW vw_DireitosRotina AS
SELECT RU.CodUsuario, RU.CodSistema, RU.CodRotina,
       CASE WHEN RU.Final > SU.Final THEN RU.Final ELSE SU.Final END AS Final, RU.Delega
FROM vw_DireitosRotinaUsuario RU
INNER JOIN vw_DireitosSistema SU ON SU.CodUsuario = RU.CodUsuario
                                AND SU.CodSistema = RU.CodSistema
WHERE SU.Delega > 0 AND SU.Final <= 254;

-- The subroutine and attribute rows of the groups whose routine level delegates to them.
CREATE VIEW vw_DireitosSubRotinaGrupo AS
SELECT RG.CodUsuario, RG.CodSistema, RG.CodRotina, X.CodSubRotina, X.TipoAcesso
FROM vw_DireitosRotinaGrupo RG
INNER JOIN GrupoxSubRotina X ON X.CodGrupo = RG.CodGrupo AND X.CodSistema = RG.CodSistema
                            AND X.CodRotina = RG.CodRotina
WHERE RG.TipoAcesso BETWEEN 3 AND 254 AND X.CodSubRotina BETWEEN 1 AND 99;

CREATE VIEW vw_DireitosSubRotinaUsuario AS
SELECT CodUsuario, CodSistema, CodRotina, CodSubRotina, MAX(TipoAcesso) AS TipoAcesso
FROM vw_DireitosSubRotinaGrupo
GROUP BY CodUsuario, CodSistema, CodRotina, CodSubRotina;

CREATE VIEW vw_DireitosAtributoGrupo AS
SELECT RG.CodUsuario, RG.CodSistema, RG.CodRotina, X.CodAtributo, X.TipoAcesso
FROM vw_DireitosRotinaGrupo RG
INNER JOIN GrupoxAtributo X ON X.CodGrupo = RG.CodGrupo AND X.CodSistema = RG.CodSistema
                           AND X.CodRotina = RG.CodRotina
WHERE RG.TipoAcesso BETWEEN 3 AND 254 AND X.CodAtributo BETWEEN 1 AND 899;

CREATE VIEW vw_DireitosAtributoUsuario AS
SELECT CodUsuario, CodSistema, CodRotina, CodAtributo, MAX(TipoAcesso) AS TipoAcesso
FROM vw_DireitosAtributoGrupo
GROUP BY CodUsuario, CodSistema, CodRotina, CodAtributo;

-- Only the rows the program can reach: routines under a restricted system level, items
-- under a restricted routine level. Each part gives codes the others do not.
CREATE VIEW LeDireitos AS
SELECT CodUsuario, CodSistema, 0 AS CodAcesso,
       CASE WHEN Delega = 0 OR Final > 254 THEN Final ELSE Delega END AS TipoAcesso
FROM vw_DireitosSistema
UNION ALL
SELECT CodUsuario, CodSistema, CodRotina * 1000,
       CASE WHEN Delega = 0 OR Final > 254 THEN Final ELSE Delega END
FROM vw_DireitosRotina
UNION ALL
SELECT SU.CodUsuario, SU.CodSistema, R.CodRotina * 1000, SU.Final
FROM vw_DireitosSistema SU
INNER JOIN Rotina R ON R.CodSistema = SU.CodSistema
WHERE SU.Delega > 0 AND SU.Final = 2 AND R.CodRotina BETWEEN 1 AND 2147482
  AND NOT EXISTS (SELECT 1 FROM vw_DireitosRotinaGrupo RG
                  WHERE RG.CodUsuario = SU.CodUsuario AND RG.CodSistema = SU.CodSistema
                    AND RG.CodRotina = R.CodRotina)
UNION ALL
SELECT RU.CodUsuario, RU.CodSistema, RU.CodRotina * 1000 + X.CodSubRotina,
       CASE WHEN X.TipoAcesso > RU.Final THEN X.TipoAcesso ELSE RU.Final END
FROM vw_DireitosRotina RU
INNER JOIN vw_DireitosSubRotinaUsuario X ON X.CodUsuario = RU.CodUsuario
                                        AND X.CodSistema = RU.CodSistema
                                        AND X.CodRotina = RU.CodRotina
WHERE RU.Delega > 0 AND RU.Final <= 254
UNION ALL
SELECT RU.CodUsuario, RU.CodSistema, RU.CodRotina * 1000 + 100 + X.CodAtributo,
       CASE WHEN X.TipoAcesso > RU.Final THEN X.TipoAcesso ELSE RU.Final END
FROM vw_DireitosRotina RU
INNER JOIN vw_DireitosAtributoUsuario X ON X.CodUsuario = RU.CodUsuario
                                       AND X.CodSistema = RU.CodSistema
                                       AND X.CodRotina = RU.CodRotina
WHERE RU.Delega > 0 AND RU.Final <= 254
UNION ALL
SELECT RU.CodUsuario, RU.CodSistema, RU.CodRotina * 1000 + S.CodSubRotina, RU.Final
FROM vw_DireitosRotina RU
INNER JOIN SubRotina S ON S.CodSistema = RU.CodSistema AND S.CodRotina = RU.CodRotina
WHERE RU.Delega > 0 AND RU.Final = 2 AND S.CodSubRotina BETWEEN 1 AND 99
  AND NOT EXISTS (SELECT 1 FROM vw_DireitosSubRotinaGrupo X
                  WHERE X.CodUsuario = RU.CodUsuario AND X.CodSistema = RU.CodSistema
                    AND X.CodRotina = RU.CodRotina AND X.CodSubRotina = S.CodSubRotina)
UNION ALL
SELECT RU.CodUsuario, RU.CodSistema, RU.CodRotina * 1000 + 100 + A.CodAtributo, RU.Final
FROM vw_DireitosRotina RU
INNER JOIN Atributo A ON A.CodSistema = RU.CodSistema AND A.CodRotina = RU.CodRotina
WHERE RU.Delega > 0 AND RU.Final = 2 AND A.CodAtributo BETWEEN 1 AND 899
  AND NOT EXISTS (SELECT 1 FROM vw_DireitosAtributoGrupo X
                  WHERE X.CodUsuario = RU.CodUsuario AND X.CodSistema = RU.CodSistema
                    AND X.CodRotina = RU.CodRotina AND X.CodAtributo = A.CodAtributo);

-- The billing address labels, one per billing document: the client's own address and contact
-- beside the client's first billing address (the lowest IdEndereco; empty when it has none).
CREATE VIEW vw_EtiquetaFaturamento AS
SELECT C.RazaoSocial, C.Endereco, C.Municipio, C.UF, C.CEP, C.Bairro, C.Contato,
       C.IdCliente AS IDCLI, B.Endereco AS Ende, B.Bairro AS Bairr, B.Estado AS ESTD,
       B.Municipio AS Muni, B.CEP AS CEP_, B.Contato AS CONT,
       D.DataEmissao, D.Situacao, D.NumDocumento
FROM DOCCobranca D
INNER JOIN CADCliente C ON C.IdCliente = D.IdCliente
LEFT JOIN CADCobranca B ON B.IdCliente = D.IdCliente
                       AND B.IdEndereco = (SELECT MIN(B2.IdEndereco) FROM CADCobranca B2
                                           WHERE B2.IdCliente = D.IdCliente);
