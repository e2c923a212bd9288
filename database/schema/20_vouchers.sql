-- The rides charged on account (vouchers, TipOperacao 1) and the other operations kept in the
-- same table; the collection and payment runs select them by status, batch and document.

-- version 1

-- IdOperacao comes from the counter "CadOperacao". SituacaoCobranca and Situacao are the
-- billing-side and payment-side status, each with its free-text reason.
CREATE TABLE CADOperacao (
    IdOperacao INTEGER NOT NULL,
    DataEmissao DATE,
    NumDocto VARCHAR(11) COLLATE ci,
    QRU VARCHAR(15) COLLATE ci,
    DataOperacao DATE,
    Passageiro VARCHAR(45) COLLATE ci,
    Origem VARCHAR(45) COLLATE ci,
    Destino VARCHAR(45) COLLATE ci,
    TipPagto INTEGER,
    IdCooperado INTEGER,
    IdCliente INTEGER,
    IdCentroCusto INTEGER,
    IdOperadoraCredito INTEGER,
    IdPosto INTEGER,
    Valor MONEY,
    Calculado VARCHAR(1) COLLATE ci,
    SituacaoCobranca VARCHAR(1) COLLATE ci,
    DescrSituacaoCobranca VARCHAR(255) COLLATE ci,
    IdLoteCobrancaCliente INTEGER,
    IdDocCobranca INTEGER,
    Situacao VARCHAR(1) COLLATE ci,
    DescrSituacao VARCHAR(255) COLLATE ci,
    IdLotePagto INTEGER,
    IdDocPagto INTEGER,
    TipOperacao INTEGER,
    PRIMARY KEY (IdOperacao)
);

-- Every register over this table reads one kind of operation; vouchers are looked up by number.
CREATE INDEX IX_CADOperacao_NumDocto ON CADOperacao (NumDocto);
CREATE INDEX IX_CADOperacao_TipOperacao ON CADOperacao (TipOperacao);
