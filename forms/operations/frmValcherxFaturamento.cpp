#include "forms/operations/frmValcherxFaturamento.h"

#include "forms/operations/VouchersFaturados.h"

namespace forms {

DefinicaoFormulario DefinicaoValcherxFaturamento() {
    DefinicaoFormulario d =
        DefinicaoVouchersFaturados("frmValcherxFaturamento", "vw_CadOperacaoContabil");
    d.PainelCampos = {0, 0, 18415, 0};
    d.OrdemDisponivel = QStringLiteral(
        "ID;IdOperacao|Dt. Emissão;DataEmissao|Nro.Doc.;NumDocto|Nro.Solic;QRU|"
        "Dt Atendimento;DataOperacao|Valor;Valor|Origem;Origem|Destino;Destino|"
        "Passageiro;Passageiro|");
    d.Campos << ColunaVoucher(
                    CampoNumero("IdOperacao", "ID", Familia::Inteiro, "#########", "#,###,##0", 9),
                    900, true, true)
             << ColunaVoucher(CampoTexto("DataEmissao", "Dt. Emissão", Familia::Data, 10), 1200,
                              true, true)
             << ColunaVoucher(CampoTexto("NumDocto", "Nro.Doc.", Familia::CaracMai, 11), 1620)
             << ColunaVoucher(CampoTexto("QRU", "Nro.Solic", Familia::CaracMai, 15), 2160)
             << ColunaVoucher(CampoTexto("DataOperacao", "Dt Atendimento", Familia::Data, 10), 1500,
                              false, true)
             << ColunaVoucher(
                    CampoNumero("Valor", "Valor", Familia::Numero, "######.##", "##,##0.00", 9),
                    900, false, true)
             << ColunaVoucher(CampoTexto("Origem", "Origem", Familia::CaracMai, 45), 3375)
             << ColunaVoucher(CampoTexto("Destino", "Destino", Familia::CaracMai, 45), 3375)
             << ColunaVoucher(CampoTexto("Passageiro", "Passageiro", Familia::CaracMai, 45), 3375);
    NumeraAtributos(d);
    return d;
}

frmValcherxFaturamento::frmValcherxFaturamento(QMdiArea* area)
    : FormularioPadrao(DefinicaoValcherxFaturamento(), area) {}

}  // namespace forms
