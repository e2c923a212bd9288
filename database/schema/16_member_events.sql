-- Member events: the event table and the events charged or credited to each member. The
-- member collections read both: RefEvento times the event's Valor, kind "D" apart, rows whose
-- status is "A" here, in the event and in the member.

-- version 1

CREATE TABLE TABEvento (
    IdEvento INTEGER NOT NULL,
    DescEvento VARCHAR(40) COLLATE ci,
    TipoEvento VARCHAR(1) COLLATE ci,
    SiglaEvento VARCHAR(10) COLLATE ci,
    Valor MONEY,
    Situacao VARCHAR(1) COLLATE ci,
    ContaID INTEGER,
    PRIMARY KEY (IdEvento)
);

CREATE TABLE CadEventoCooperado (
    IdCooperado INTEGER NOT NULL,
    IdEvento INTEGER NOT NULL,
    RefEvento MONEY,
    Situacao VARCHAR(1) COLLATE ci,
    PRIMARY KEY (IdCooperado, IdEvento)
);
CREATE INDEX IX_CadEventoCooperado_IdEvento ON CadEventoCooperado (IdEvento);
