-- The routines of the administration forms of the main program (system 30), named after the
-- forms' captions, so that their rights can be granted per routine. The routines form's code,
-- 103, is the menu's cheques and bank reconciliation routine too: that row (02_menu.sql) stays.

-- version 1

INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (30, 102, 'Sistema');
INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (30, 104, 'SubRotina');
INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (30, 200, 'Grupos x Permissões');
INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (30, 201, 'Grupo x Usuário');
INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (30, 202, 'Grupos x Rotinas');
INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (30, 203, 'Grupos x Sub-Rotinas');
INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (30, 204, 'Grupos x Atributos');
INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (30, 250, 'Operadores do Sistema');
INSERT INTO Rotina (CodSistema, CodRotina, NomeRotina) VALUES (30, 251, 'Grupos de Operadores');
