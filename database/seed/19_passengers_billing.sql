-- The routine of the client billing settings, opened from the client register's second fixed
-- button (the passenger register, 1114, and the billing labels, 77, come with the menu).

-- version 1

INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (30, 19, 'Informações de Faturamento');
