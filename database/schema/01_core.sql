-- Tables the core runtime reads that no form maintains: the system parameters and the
-- postal-code reference tables, which are loaded from outside the program.

-- version 1

-- One value per establishment, parameter and system. TipoParametro "C" keeps the value in
-- ComplTipoParametro; any other TipoParametro is the value itself.
CREATE TABLE Parametro (
    CodEstabelecimento INTEGER NOT NULL,
    CodParametro INTEGER NOT NULL,
    CodSistema INTEGER NOT NULL,
    TipoParametro VARCHAR(50) COLLATE ci,
    ComplTipoParametro VARCHAR(255) COLLATE ci,
    PRIMARY KEY (CodEstabelecimento, CodParametro, CodSistema)
);

-- Postal codes are kept as their eight digits, without the dash.
CREATE TABLE CEPEndereco (
    CEP CHAR(8) COLLATE ci NOT NULL,
    Endereco VARCHAR(100) COLLATE ci,
    Estado CHAR(2) COLLATE ci,
    PRIMARY KEY (CEP)
);

CREATE TABLE CEPCidade (
    CEP CHAR(8) COLLATE ci NOT NULL,
    Cidade VARCHAR(60) COLLATE ci,
    PRIMARY KEY (CEP)
);

CREATE TABLE CEPBairro (
    CEP CHAR(8) COLLATE ci NOT NULL,
    Bairro VARCHAR(60) COLLATE ci,
    PRIMARY KEY (CEP)
);
