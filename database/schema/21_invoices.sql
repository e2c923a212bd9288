-- What the invoice browser and its billed-voucher grids read: the vouchers billed in each
-- invoice, and the same with a customer edition's capture data.

-- version 1

-- The grids read one invoice's vouchers at a time.
CREATE INDEX IX_CADOperacao_IdDocCobranca ON CADOperacao (IdDocCobranca);

-- One row per voucher billed in an invoice.
CREATE VIEW vw_CadOperacaoContabil AS
SELECT IdDocCobranca, IdOperacao, DataEmissao, NumDocto, QRU, DataOperacao, Valor, Origem,
       Destino, Passageiro
FROM CADOperacao
WHERE TipOperacao = 1 AND IdDocCobranca IS NOT NULL;

-- The same vouchers with the capture data of the customer edition (protocol, entry date, QRU
-- number, requesting user, address, kilometres), empty until the capture tables exist.
CREATE VIEW vw_ValcherFaturamentoMorvian AS
SELECT IdDocCobranca, IdOperacao, NumDocto, DataEmissao, DataOperacao,
       CAST(NULL AS DATE) AS DataEntrada, CAST(NULL AS INTEGER) AS IdProtocoloCaptacao,
       IdCooperado, IdPosto, IdLoteCobrancaCliente, Valor, CAST(NULL AS INTEGER) AS NroQRU,
       CAST(NULL AS VARCHAR(50)) AS Usuario, CAST(NULL AS VARCHAR(100)) AS Endereco, Destino,
       CAST(NULL AS DECIMAL(18, 2)) AS KM
FROM CADOperacao
WHERE TipOperacao = 1 AND IdDocCobranca IS NOT NULL;
