-- The members' dependants, their kinds, and the members' monthly productivity.

-- version 1

-- The kinds of dependant (son, spouse...), chosen in the dependants form by their text.
CREATE TABLE TABDependente (
    TipDependente INTEGER NOT NULL,
    DescDepende VARCHAR(25) COLLATE ci,
    PRIMARY KEY (TipDependente)
);

-- A member's dependants, numbered from 1 within the member (IdCooperado holds the whole key
-- of the member, however many digits it has).
CREATE TABLE CADDependente (
    IdCooperado INTEGER NOT NULL,
    IdDependente INTEGER NOT NULL,
    TipDependente INTEGER,
    Nome VARCHAR(60) COLLATE ci,
    DataNascimento DATE,
    DataValidadeIr DATE,
    PRIMARY KEY (IdCooperado, IdDependente)
);

-- The productive members of a month (those with at least one operation dated in it), with
-- the number and the total value of their operations; sp_Atualiza_RH replaces a month's rows.
CREATE TABLE ProdutividadeCooperado (
    Ano INTEGER NOT NULL,
    Mes INTEGER NOT NULL,
    IdCooperado INTEGER NOT NULL,
    QtdOperacoes INTEGER NOT NULL,
    ValorTotal MONEY,
    PRIMARY KEY (Ano, Mes, IdCooperado)
);
