-- The main window's menu tree and the numbering counters of the registers (the counters are
-- also what the key server AddIdTabela hands out).

-- version 1

-- IdMenuPai is Null at the root; the parent, system and routine are checked by the form's
-- look-up lists only, so an entry may outlive its parent.
CREATE TABLE Menu (
    IdMenu INTEGER NOT NULL,
    IdMenuPai INTEGER,
    Descricao VARCHAR(100) COLLATE ci,
    Menu VARCHAR(50) COLLATE ci,
    Objeto VARCHAR(100) COLLATE ci,
    CodSistema INTEGER NOT NULL,
    CodRotina INTEGER,
    Status CHAR(1) COLLATE ci NOT NULL,
    PRIMARY KEY (IdMenu)
);

-- The tree is read level by level: the children of one entry, in Menu order.
CREATE INDEX IX_Menu_IdMenuPai_Menu ON Menu (IdMenuPai, Menu);

-- Counter names compare without letter case, so "Terceiro" and "TERCEIRO" are one counter.
CREATE TABLE Contador (
    Tabela VARCHAR(80) COLLATE ci NOT NULL,
    Contador INTEGER NOT NULL,
    PRIMARY KEY (Tabela)
);
