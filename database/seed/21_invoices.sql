-- The routine of the billed-voucher grids that the invoice browser opens.

-- version 1

INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (30, 1035, 'Valchers Faturados');
