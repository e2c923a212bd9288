-- System parameters the program reads from the start.

-- version 1

-- Parameter 5 of system 1: how many 30-day periods a renewed password stays valid.
INSERT INTO Parametro (CodEstabelecimento, CodParametro, CodSistema, TipoParametro, ComplTipoParametro)
VALUES (1, 5, 1, '3', NULL);
