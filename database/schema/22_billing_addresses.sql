-- The billing addresses of a client, numbered 1 to 255 within the client.

-- version 1

CREATE TABLE CADCobranca (
    IdCliente INTEGER NOT NULL,
    IdEndereco INTEGER NOT NULL,
    CEP VARCHAR(10) COLLATE ci,
    Endereco VARCHAR(50) COLLATE ci,
    Bairro VARCHAR(50) COLLATE ci,
    Municipio VARCHAR(40) COLLATE ci,
    Estado VARCHAR(2) COLLATE ci,
    Contato VARCHAR(40) COLLATE ci,
    Fone VARCHAR(11) COLLATE ci,
    Fax VARCHAR(11) COLLATE ci,
    DtCadastro DATE,
    CodUsuarioCadastro INTEGER,
    DtAtualizacao DATE,
    CodUsuarioAtualizacao INTEGER,
    PRIMARY KEY (IdCliente, IdEndereco)
);
