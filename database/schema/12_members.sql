-- The cooperative's members and their photos.

-- version 1

-- IdCooperado comes from the counter "Terceiro", shared with clients, posts, suppliers and
-- banks. Matricula starts as the key written with four digits, but two members may share it
-- (the form asks before saving a repeated one). Prefixo, the member's car prefix, orders the
-- members' lists and reports; Sufixo tells which bar of the ranks the member is in (1 or 2).
CREATE TABLE CADCooperado (
    IdCooperado INTEGER NOT NULL,
    Matricula VARCHAR(10) COLLATE ci,
    Situacao VARCHAR(1) COLLATE ci,
    Nome VARCHAR(60) COLLATE ci,
    PathFoto VARCHAR(255) COLLATE ci,
    CEP VARCHAR(9) COLLATE ci,
    Endereco VARCHAR(60) COLLATE ci,
    Bairro VARCHAR(50) COLLATE ci,
    Municipio VARCHAR(30) COLLATE ci,
    UF VARCHAR(2) COLLATE ci,
    DataNascimento DATE,
    Sexo VARCHAR(1) COLLATE ci,
    EstadoCivil VARCHAR(2) COLLATE ci,
    Nacionalidade VARCHAR(3) COLLATE ci,
    NomeConjuge VARCHAR(60) COLLATE ci,
    NomePai VARCHAR(60) COLLATE ci,
    NomeMae VARCHAR(60) COLLATE ci,
    RG VARCHAR(18) COLLATE ci,
    CPF VARCHAR(18) COLLATE ci,
    CNH VARCHAR(15) COLLATE ci,
    OrgaoExp VARCHAR(15) COLLATE ci,
    DataExp DATE,
    DataValidade DATE,
    CobTaxMan VARCHAR(1) COLLATE ci,
    Repasse VARCHAR(1) COLLATE ci,
    Pagto VARCHAR(1) COLLATE ci,
    RepBanco VARCHAR(3) COLLATE ci,
    RepCC VARCHAR(10) COLLATE ci,
    DescINSS VARCHAR(1) COLLATE ci,
    NroINSS VARCHAR(15) COLLATE ci,
    VlrINSS MONEY,
    Fone1 VARCHAR(15) COLLATE ci,
    Fone2 VARCHAR(15) COLLATE ci,
    Email VARCHAR(50) COLLATE ci,
    WebCodUsuario INTEGER,
    CCPassivoID INTEGER,
    CCAtivoID INTEGER,
    DataAdmissao DATE,
    DataDemissao DATE,
    Observacao VARCHAR(4000) COLLATE ci,
    DtCadastro DATE,
    CodUsuarioCadastro INTEGER,
    DtAtualizacao DATE,
    CodUsuarioAtualizacao INTEGER,
    Prefixo VARCHAR(10) COLLATE ci,
    Sufixo INTEGER,
    PRIMARY KEY (IdCooperado)
);

-- Saving a member counts the members with the same Matricula.
CREATE INDEX IX_CADCooperado_Matricula ON CADCooperado (Matricula);
CREATE INDEX IX_CADCooperado_Prefixo ON CADCooperado (Prefixo);

-- One photo per member, ID being the member's key written as decimal digits without leading
-- zeros; crc is the CRC-32 of BinData in upper-case hexadecimal, size its length in bytes.
CREATE TABLE images (
    ID VARCHAR(10) COLLATE ci NOT NULL,
    title VARCHAR(255) COLLATE ci,
    crc VARCHAR(8) COLLATE ci,
    size INTEGER,
    width REAL,
    height REAL,
    type VARCHAR(10) COLLATE ci,
    category VARCHAR(20) COLLATE ci,
    BinData BLOB,
    PRIMARY KEY (ID)
);

-- What the member form and the member card read of a member's photo.
CREATE VIEW vw_fotoCooperado AS
    SELECT ID, BinData FROM images;

-- version 2

-- The members' dependants, their kinds, and the members' monthly productivity.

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

-- The members as the look-ups of other registers read them: the car prefix and the rank's bar
-- joined ("123/1"), the name and the member's status ('A' active).
CREATE VIEW vw_CadCoooperado AS
    SELECT IdCooperado, CONCAT(Prefixo, '/', Sufixo) AS PrefSuf, Nome, Situacao
    FROM CADCooperado;
