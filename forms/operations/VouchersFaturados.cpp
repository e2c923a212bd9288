#include "forms/operations/VouchersFaturados.h"

namespace forms {

DefinicaoFormulario DefinicaoVouchersFaturados(const char* nomeObjeto, const char* visao) {
    DefinicaoFormulario d = DefinicaoGrade("Valchers Faturados", nomeObjeto, visao, 1035);
    d.TabelaRPT = QString::fromLatin1(visao);
    d.Ajuda = 1035;
    d.Largura = 11850;
    d.GuardaGeometria = true;
    d.IndicacaoOpcional = QStringLiteral("A Informação abaixo é Opcional.");
    // Tied to the caller's invoice, which is also this form's key; its rows are counted as a
    // selection of their own.
    d.ColunasChave = {QStringLiteral("IdDocCobranca")};
    d.ColunasLigacao = {QStringLiteral("IdDocCobranca")};
    d.ColunasLinha = {QStringLiteral("IdOperacao")};
    d.LigacaoFiltra = true;
    d.OrdemPadrao = QStringLiteral("NumDocto");
    d.Botoes = {BotaoPrimeiro, BotaoPaginaAnterior, BotaoAnterior, BotaoProximo, BotaoProximaPagina,
                BotaoUltimo,   BotaoFiltrar,        BotaoLimpar,   BotaoOrdem};
    d.SubRotinas.fill(-1);
    d.SubRotinas[BotaoFiltrar] = 1;
    d.Campos << CampoOculto(
        CampoNumero("IdDocCobranca", "Fatura", Familia::Inteiro, "#######", "######0", 7));
    return d;
}

void NumeraAtributos(DefinicaoFormulario& d) {
    for (int i = 1; i < d.Campos.size(); ++i) d.Campos[i].Atributo = i;
}

Campo ColunaVoucher(Campo c, double largura, bool obrigatoria, bool intervalo) {
    c = Coluna(c, largura,
               obrigatoria ? Indicador::SetaVrtObrigatoria : Indicador::SetaVrtOpcional);
    c.Intervalo = intervalo;
    if (c.familia == Familia::Data) c.FormatoLista = QStringLiteral("<dd/mm/yyyy");
    return c;
}

}  // namespace forms
