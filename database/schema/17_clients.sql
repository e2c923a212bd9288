-- The client register: one row per client contract, a company ("PJ") or a person ("PF").

-- version 1

-- IdCliente comes from the counter "Terceiro", shared with members, banks, posts and suppliers.
-- A contract number may repeat (the operator is asked), so its index is not unique.
CREATE TABLE CADCliente (
    IdCliente INTEGER NOT NULL,
    EspecieCliente VARCHAR(2) COLLATE ci,
    NroContrato VARCHAR(10) COLLATE ci,
    Situacao VARCHAR(1) COLLATE ci,
    Nome VARCHAR(30) COLLATE ci,
    RazaoSocial VARCHAR(60) COLLATE ci,
    CNPJ VARCHAR(18) COLLATE ci,
    CPF VARCHAR(14) COLLATE ci,
    CCM VARCHAR(20) COLLATE ci,
    DigCCM VARCHAR(2) COLLATE ci,
    Isento VARCHAR(1) COLLATE ci,
    InscricaoE VARCHAR(20) COLLATE ci,
    CEP VARCHAR(9) COLLATE ci,
    CaixaPostal VARCHAR(9) COLLATE ci,
    Endereco VARCHAR(50) COLLATE ci,
    Bairro VARCHAR(30) COLLATE ci,
    Municipio VARCHAR(30) COLLATE ci,
    UF VARCHAR(2) COLLATE ci,
    Contato VARCHAR(40) COLLATE ci,
    Fone VARCHAR(11) COLLATE ci,
    Fax VARCHAR(11) COLLATE ci,
    URL VARCHAR(60) COLLATE ci,
    EMail VARCHAR(40) COLLATE ci,
    WebCodUsuario INTEGER,
    DescComerc DECIMAL(14, 2),
    ContaID INTEGER,
    DataCadastro DATE,
    CodUsuarioCadastro INTEGER,
    UltimaAtualizacao DATE,
    CodUsuarioAtualizacao INTEGER,
    PRIMARY KEY (IdCliente)
);

CREATE INDEX IX_CADCliente_NroContrato ON CADCliente (NroContrato);
