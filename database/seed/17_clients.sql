-- The routine of the clients' billing addresses, opened from the client register's first fixed
-- button (the client register's own routine, 16, comes with the menu).

-- version 1

INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (30, 17, 'Endereços de Cobrança');
