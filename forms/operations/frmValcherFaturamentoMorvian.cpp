#include "forms/operations/frmValcherFaturamentoMorvian.h"

#include "forms/operations/VouchersFaturados.h"

namespace forms {

namespace {

Campo Inteiro(const char* coluna, const char* rotulo, double largura, bool obrigatoria = false) {
    return ColunaVoucher(CampoNumero(coluna, rotulo, Familia::Inteiro, "#########", "#,###,##0", 9),
                         largura, obrigatoria, true);
}

Campo Decimal(const char* coluna, const char* rotulo) {
    return ColunaVoucher(CampoNumero(coluna, rotulo, Familia::Numero, "###############.##",
                                     "###,###,###,##0.00", 18),
                         1710, false, true);
}

Campo Data(const char* coluna, const char* rotulo, double largura, bool obrigatoria = false) {
    return ColunaVoucher(CampoTexto(coluna, rotulo, Familia::Data, 10), largura, obrigatoria, true);
}

Campo Texto(const char* coluna, const char* rotulo, double largura) {
    return ColunaVoucher(CampoTexto(coluna, rotulo, Familia::CaracMai), largura);
}

}  // namespace

DefinicaoFormulario DefinicaoValcherFaturamentoMorvian() {
    DefinicaoFormulario d =
        DefinicaoVouchersFaturados("frmValcherFaturamentoMorvian", "vw_ValcherFaturamentoMorvian");
    d.PainelCampos = {0, 0, 25500, 0};
    d.NomeRPT = QStringLiteral("ValcherFaturamentoMorvian");
    d.Botoes << BotaoImprimir;
    d.SubRotinas[BotaoImprimir] = 2;
    d.Campos << Inteiro("IdOperacao", "ID", 900, true) << Texto("NumDocto", "Nro.Doc.", 1620)
             << Data("DataEmissao", "Dt. Emissão", 1200, true)
             << Data("DataOperacao", "Dt Operação", 1250) << Data("DataEntrada", "Dt Entrada", 1200)
             << Inteiro("IdProtocoloCaptacao", "Protocolo", 1050)
             << Inteiro("IdCooperado", "Associado", 1100) << Inteiro("IdPosto", "Colaborador", 1250)
             << Inteiro("IdLoteCobrancaCliente", "Lote Cobrança", 1450) << Decimal("Valor", "Valor")
             << Inteiro("NroQRU", "Nro QRU.", 930) << Texto("Usuario", "Usuario", 3375)
             << Texto("Endereco", "Endereco", 3375) << Texto("Destino", "Destino", 3375)
             << Decimal("KM", "KM");
    NumeraAtributos(d);
    return d;
}

frmValcherFaturamentoMorvian::frmValcherFaturamentoMorvian(QMdiArea* area)
    : FormularioPadrao(DefinicaoValcherFaturamentoMorvian(), area) {}

}  // namespace forms
