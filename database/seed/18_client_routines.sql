-- The routines of the cost-centre, cost-centre passenger and client address forms, so that
-- their rights can be granted per routine.

-- version 1

INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (30, 119, 'CADEndereco');
INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (30, 1016, 'Centros de Custo');
INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (30, 1017, 'Cadastro de Usuários do Centro de Custo');
