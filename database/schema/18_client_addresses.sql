-- The clients' cost centres and the passengers who ride on each, the client's postal address
-- and the reference tables its form reads.

-- version 1

-- IdCentroCusto comes from the counter "CadClienteCentroCusto"; vouchers, passengers and the
-- client billing read a cost centre by the pair.
CREATE TABLE CadClienteCentroCusto (
    IdCliente INTEGER NOT NULL,
    IdCentroCusto INTEGER NOT NULL,
    CentroCusto VARCHAR(30) COLLATE ci,
    PRIMARY KEY (IdCliente, IdCentroCusto)
);

-- Two forms keep the passengers: the cost centre's own (keys from the counter "Passageiro") and
-- the passenger register (highest + 1). The last-request and address columns are the
-- register's; the cost-centre form leaves them alone.
CREATE TABLE Passageiro (
    IdPassageiro INTEGER NOT NULL,
    IdSolicitacao INTEGER,
    Fone VARCHAR(20) COLLATE ci,
    Nome VARCHAR(40) COLLATE ci,
    Ramal VARCHAR(10) COLLATE ci,
    Contato VARCHAR(30) COLLATE ci,
    Obs VARCHAR(4000) COLLATE ci,
    IdCliente INTEGER,
    IdCentroCusto INTEGER,
    DataCadastro DATE,
    CodUsuarioCadastro INTEGER,
    DataAtualizacao DATE,
    CodUsuarioAtualizacao INTEGER,
    Solicitante VARCHAR(30) COLLATE ci,
    IdLocalidade INTEGER,
    Complemento VARCHAR(30) COLLATE ci,
    Numero VARCHAR(10) COLLATE ci,
    DataUltimaSolicitacao DATE,
    IdUltimaSolicitacao INTEGER,
    PRIMARY KEY (IdPassageiro)
);

-- Both forms order by phone and ask before saving a phone another passenger has; the cost
-- centre's form reads its passengers by client and cost centre.
CREATE INDEX IX_Passageiro_Fone ON Passageiro (Fone);
CREATE INDEX IX_Passageiro_IdCliente_IdCentroCusto ON Passageiro (IdCliente, IdCentroCusto);

-- One address per client. CEP holds the code as typed, with or without its dash.
CREATE TABLE CADEndereco (
    IDCliente INTEGER NOT NULL,
    CEP VARCHAR(9) COLLATE ci,
    Tipo VARCHAR(5) COLLATE ci,
    Patente VARCHAR(5) COLLATE ci,
    Logradouro VARCHAR(50) COLLATE ci,
    Numero VARCHAR(10) COLLATE ci,
    Complemento VARCHAR(40) COLLATE ci,
    Bairro VARCHAR(50) COLLATE ci,
    UF VARCHAR(2) COLLATE ci,
    Cidade VARCHAR(50) COLLATE ci,
    PRIMARY KEY (IDCliente)
);

-- Street kinds ("R", "AV") and the titles before a street's name ("DR", "CEL").
CREATE TABLE TABTipoLogradouro (
    Tipo VARCHAR(5) COLLATE ci NOT NULL,
    Descricao VARCHAR(50) COLLATE ci,
    PRIMARY KEY (Tipo)
);

CREATE TABLE TABPatente (
    Patente VARCHAR(5) COLLATE ci NOT NULL,
    Descricao VARCHAR(50) COLLATE ci,
    PRIMARY KEY (Patente)
);

-- The street map, loaded from outside the program: the street of a postal code ("12345-678"),
-- its kind in classe and the title of its name at the start of Complemento.
CREATE TABLE Siltrana2005 (
    Cep VARCHAR(9) COLLATE ci NOT NULL,
    Endereco VARCHAR(100) COLLATE ci,
    classe VARCHAR(20) COLLATE ci,
    Complemento VARCHAR(100) COLLATE ci,
    PRIMARY KEY (Cep)
);
