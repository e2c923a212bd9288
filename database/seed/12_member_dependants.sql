-- The routine of the members' dependants form, so that its rights can be granted.

-- version 1

INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (30, 21, 'Dependente');
