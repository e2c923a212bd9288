#include "forms/operations/frmFaturamento.h"

#include "forms/operations/frmValcherxFaturamento.h"
#include "forms/pattern/Construtores.h"

namespace forms {

namespace {

constexpr auto Opcional = Indicador::SetaHrzOpcional;
constexpr double Caixas = 2200;  // boxes of the frame, right of the widest caption

Posicao Linha(int linha, double esquerda, double largura) {
    return {esquerda, 195 + 330.0 * linha, largura};
}

Campo Inteiro(const char* coluna, const char* rotulo, const char* edicao, const char* exibicao,
              int tamanho, Posicao pos, int moldura = 0) {
    Campo c =
        Em(CampoNumero(coluna, rotulo, Familia::Inteiro, edicao, exibicao, tamanho), pos, moldura);
    c.indicador = Opcional;
    return c;
}

Campo Valor(const char* coluna, const char* rotulo, Posicao pos) {
    Campo c =
        Em(CampoNumero(coluna, rotulo, Familia::Numero, "#######.##", "###,##0.00", 10), pos, 0);
    c.Intervalo = true;
    c.indicador = Opcional;
    return c;
}

Campo Texto(const char* coluna, const char* rotulo, Familia familia, Posicao pos, int moldura = 0) {
    Campo c = Em(CampoTexto(coluna, rotulo, familia), pos, moldura);
    c.indicador = Opcional;
    if (familia == Familia::Data) c.FormatoLista = QStringLiteral("<dd/mm/yyyy");
    return c;
}

}  // namespace

DefinicaoFormulario DefinicaoFaturamento() {
    DefinicaoFormulario d =
        DefinicaoRegistro("Faturamento", "frmFaturamento", "DOCCobranca", 1033, 9970, 4415);
    d.TabelaRPT = QStringLiteral("DOCCobranca");
    d.ColunasChave = {QStringLiteral("IdDocCobranca")};
    d.Ajuda = 1081;
    d.NomeRPT = QStringLiteral("Faturamento_L");
    // Only the invoices to clients, in number order.
    d.QueryExtra = QStringLiteral(" IDCliente Is Not NULL");
    d.OrdemPadrao = QStringLiteral("NumDocumento");
    d.OrdemDisponivel = QStringLiteral(
        "ID;IdDocCobranca|Nro.NF;NumDocumento|Dt.Emissão;DataEmissao|Contrato;IdCliente|"
        "Espécie de Cobrança;TipoCobranca|Cond.Pagamento;IdCondPag|Valor NF;Valor|"
        "Valor Líq.;ValorFatura|Historico;Historico|Situacao;Situacao|"
        "Dt. Cancelamento;DataCancelado|");
    // It only reads: browse, filter, list, print.
    d.Botoes = {BotaoPrimeiro, BotaoAnterior, BotaoProximo, BotaoUltimo, BotaoFiltrar,
                BotaoListar,   BotaoImprimir, BotaoLimpar,  BotaoOrdem};
    d.SubRotinas.fill(-1);
    d.SubRotinas[BotaoFiltrar] = 1;
    d.SubRotinas[BotaoListar] = 2;
    d.SubRotinas[BotaoImprimir] = 3;
    d.PainelCampos = {0, 0, 9500, 2680};
    d.Molduras = {{QString(), -1, {60, 380, 9380, 2260}}};

    Campo id = Em(CampoNumero("IdDocCobranca", "ID", Familia::Inteiro, "#######", "######0", 7),
                  {1200, 50, 900}, {120, 110}, -1);
    id.Intervalo = true;
    d.Campos << id;
    d.Campos << Texto("NumDocumento", "Nro.NF", Familia::CaracMai, {3900, 50, 1200}, -1);
    d.Campos.last().PosTitulo = {3050, 110, 660};
    Campo emissao = Texto("DataEmissao", "Dt.Emissão", Familia::Data, {6450, 50, 1100}, -1);
    emissao.PosTitulo = {5200, 110, 1060};
    emissao.Intervalo = true;
    d.Campos << emissao;
    d.Campos << Inteiro("IdCliente", "Contrato", "#######", "######0", 7, Linha(0, Caixas, 900));
    d.Campos << Inteiro("TipoCobranca", "Espécie de Cobrança", "###", "##0", 3,
                        Linha(1, Caixas, 600));
    d.Campos << Inteiro("IdCondPag", "Cond.Pagamento", "######", "##,##0", 6,
                        Linha(2, Caixas, 900));
    Campo valor = Valor("Valor", "Valor NF", Linha(3, Caixas, 1300));
    valor.indicador = Indicador::SetaHrzObrigatoria;
    d.Campos << valor;
    Campo liquido = Valor("ValorFatura", "Valor Líq.", Linha(3, 6300, 1300));
    liquido.PosTitulo = {4960, 195 + 330.0 * 3 + 60, 1150};
    d.Campos << liquido;
    d.Campos << Texto("Historico", "Historico", Familia::CaracMai, Linha(4, Caixas, 7100));
    Campo situacao = Texto("Situacao", "Situacao", Familia::CaracMai, Linha(5, Caixas, 450));
    situacao.indicador = Indicador::SetaHrzObrigatoria;
    d.Campos << situacao;
    Campo cancelado =
        Texto("DataCancelado", "Dt. Cancelamento", Familia::Data, Linha(5, 6300, 1100));
    cancelado.PosTitulo = {4350, 195 + 330.0 * 5 + 60, 1750};
    cancelado.Intervalo = true;
    d.Campos << cancelado;

    d.Consultas << Em(ConsultaTabela("IdCliente", "CADCliente", "IdCliente", "NroContrato", true,
                                     10),
                      Linha(0, Caixas + 900, 1500), 0)
                << Em(ConsultaTabela("IdCliente", "CADCliente", "IdCliente", "Nome", true, 60),
                      Linha(0, Caixas + 2400, 4600), 0)
                << Em(ConsultaTabela("TipoCobranca", "TABTipoCobranca", "TipoCobranca",
                                     "DescrCobranca", true, 30),
                      Linha(1, Caixas + 600, 4000), 0)
                << Em(ConsultaTabela("IdCondPag", "TABCondPag", "IdCondPag", "Descricao", true, 30),
                      Linha(2, Caixas + 900, 4000), 0)
                << Em(ConsultaFixa("Situacao",
                                   QStringLiteral("E=Emitido;X=Cancelado;C=Em Fechamento;"), 13),
                      Linha(5, Caixas + 450, 1600), 0);

    BotaoFixo vouchers;
    vouchers.Legenda = QStringLiteral("Vouchers Faturados");
    vouchers.Dica = QStringLiteral("Exibir tela Vouchers Faturados.");
    vouchers.SubRotina = 4;
    vouchers.Largura = 1800;
    vouchers.Filho = Filho<frmValcherxFaturamento>();
    d.BotoesFixos << vouchers;
    return d;
}

frmFaturamento::frmFaturamento(QMdiArea* area) : FormularioPadrao(DefinicaoFaturamento(), area) {}

}  // namespace forms
