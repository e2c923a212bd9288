-- The routines of the member-vehicle forms, which no menu entry opens, so that their rights can
-- be granted per routine.

-- version 1

INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (30, 22, 'Cadastro de Veículos do Associado');
INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (30, 1013, 'Veiculo x Cooperado');
