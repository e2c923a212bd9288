#include "forms/operations/frmValcher.h"

#include "core/RecursosPrincipal.h"
#include "core/modChaves.h"
#include "core/modConversao.h"
#include "core/modValidacao.h"
#include "forms/pattern/Construtores.h"
#include "forms/pattern/MembrosCadastro.h"
#include "platform/ui/MousePointer.h"

namespace forms {

namespace {

enum Quadro { Topo = -1, Documento = 0, Cobranca = 1, Pagamento = 2 };

const char* const Molduras[] = {"Documento", "Cobrança", "Pagamento"};
const QString Cartao = QStringLiteral("OPERAÇÃO C/ PAGTO EM CARTÃO");

// A field placed as the register draws it: caption at `titulo` (left, top, width), box at
// `caixa` (left, top, width) in its frame; in a frame its name carries the frame's ("Documento/
// Valor"), and so does its listing header.
Campo Coloca(Campo c, Quadro moldura, Posicao titulo, Posicao caixa) {
    c = Em(std::move(c), caixa, titulo, moldura);
    if (moldura != Topo) {
        const QString quadro = QString::fromUtf8(Molduras[moldura]);
        c.DescricaoLista = QLatin1Char('|') + quadro + QLatin1Char('|') + c.Rotulo;
        c.Rotulo = quadro + QLatin1Char('/') + c.Rotulo;
    }
    return c;
}

// An integer code: edited in `edicao`, shown in `exibicao`, right-aligned in the listing.
Campo Codigo(const char* coluna, const char* rotulo, const char* edicao, const char* exibicao) {
    Campo c = CampoTexto(coluna, rotulo, Familia::Inteiro);
    c.MascaraEdicao = QString::fromLatin1(edicao);
    c.MascaraExibicao = QString::fromLatin1(exibicao);
    c.TamanhoNumero = int(c.MascaraEdicao.size());
    c.FormatoLista = QLatin1Char('>') + c.MascaraExibicao;
    return c;
}

// A code chosen in its lists, its box out of sight; the listing shows the descriptions only.
Campo Escolhido(Campo c, double topo) {
    c = NaLista(std::move(c));
    c.PosCampo = {-5640, topo, 3375};
    c.FormatoLista = QStringLiteral("\\");
    return c;
}

Campo Data(const char* coluna, const char* rotulo) {
    Campo c = CampoTexto(coluna, rotulo, Familia::Data, 10);
    c.FormatoLista = QStringLiteral("<dd/mm/yyyy");
    return c;
}

Consulta Tabela(const char* campo, const char* tabela, const char* codigo, const char* descricao,
                int limite, Quadro moldura, Posicao pos) {
    return Em(ConsultaTabela(campo, tabela, codigo, descricao, true, limite), pos, moldura);
}

}  // namespace

DefinicaoFormulario DefinicaoValcher() {
    DefinicaoFormulario d =
        DefinicaoRegistro("Cadastro de Vouchers", "frmValcher", "CADOperacao", 28, 11850, 7140);
    d.TabelaRPT = QStringLiteral("CADOperacao");
    d.ColunasChave = {QStringLiteral("IdOperacao")};
    d.Ajuda = 28;
    d.NomeRPT = QStringLiteral("Valcher_L");
    d.estrategia = EstrategiaChave::Servidor;
    d.Contador = QStringLiteral("CadOperacao");
    d.QueryExtra = QStringLiteral("TipOperacao = 1");
    d.repeteInclusao = InclusaoRepetida::NovosValores;  // the next voucher at once
    d.OrdemPadrao = QStringLiteral("DataOperacao, DataEmissao");
    d.Botoes = {BotaoPrimeiro, BotaoAnterior, BotaoProximo, BotaoUltimo,  BotaoIncluir,
                BotaoCopiar,   BotaoAlterar,  BotaoExcluir, BotaoFiltrar, BotaoListar,
                BotaoImprimir, BotaoLimpar,   BotaoOrdem};
    d.SubRotinas = {-1, -1, -1, -1, 0, 0, 1, 2, 3, 4, 5, 6, 7, -1, -1, -1, -1, -1};
    d.PainelCampos = {0, 0, 11435, 6795};
    d.Molduras = {{QStringLiteral("Documento"), -1, {60, 1370, 11275, 2595}},
                  {QStringLiteral("Cobrança"), -1, {60, 4015, 11275, 1275}},
                  {QStringLiteral("Pagamento"), -1, {60, 5340, 11275, 1275}}};

    const unsigned novo = AbreInclusao | AbreCopia;
    Campo id = Faixa(Coloca(Codigo("IdOperacao", "ID", "############", "###########0"), Topo,
                            {120, 110}, {2245, 50, 1000}),
                     // The key server hands out 32-bit keys: the bound stays below its last ones.
                     1, 2000000000);
    id.Intervalo = true;
    id.Tamanho = 12;
    d.Campos << AbertoEm(id, AbreNunca);
    Campo emissao =
        Obrigatorio(Coloca(Data("DataEmissao", "Emissão"), Topo, {4350, 110}, {5450, 50, 1200}));
    emissao.Intervalo = true;
    emissao.PadraoHoje = true;
    d.Campos << AbertoEm(emissao, novo);
    Campo documento = Obrigatorio(Coloca(CampoTexto("NumDocto", "Nro. Doc.", Familia::CaracMai, 11),
                                         Topo, {7950, 110}, {9150, 50, 1620}));
    // A repeated number is refused on include and asked about on copy and alter.
    documento.PerguntaDuplicado = true;
    documento.NaMensagemLinha = true;
    d.Campos << AbertoEm(documento, novo);
    Campo qru = Coloca(CampoTexto("QRU", "Nro. Solic.", Familia::CaracMai, 15), Topo, {120, 440},
                       {2245, 380, 1800});
    qru.indicador = Indicador::SetaHrzOpcional;
    d.Campos << qru;
    Campo atendimento = Obrigatorio(
        Coloca(Data("DataOperacao", "Dt. Atendimento"), Topo, {4150, 440}, {6000, 380, 1200}));
    atendimento.Intervalo = true;
    d.Campos << atendimento;
    for (auto [coluna, rotulo, titulo, caixa] :
         {std::tuple{"Passageiro", "Passageiro(s)", Posicao{120, 770}, Posicao{2245, 710, 6210}},
          std::tuple{"Origem", "Origem", Posicao{120, 1100}, Posicao{2245, 1040, 4000}}}) {
        Campo c = Coloca(CampoTexto(coluna, rotulo, Familia::Carac, 45), Topo, titulo, caixa);
        c.indicador = Indicador::SetaHrzOpcional;
        d.Campos << c;
    }
    Campo destino = Coloca(CampoTexto("Destino", "Destino", Familia::Carac, 45), Topo, {6305, 1100},
                           {7300, 1040, 3900});
    destino.indicador = Indicador::SetaHrzOpcional;
    d.Campos << destino;

    // The "Documento" frame: codes chosen in their lists.
    Campo especie = Faixa(Escolhido(Coloca(Codigo("TipPagto", "Espécie de Pagamento", "###", "##0"),
                                           Documento, {60, 255}, {}),
                                    195),
                          1, 255);
    especie.Padrao = QStringLiteral("4");  // a ride on a client's contract
    d.Campos << especie;
    auto opcional = [](Campo c) {
        c.indicador = Indicador::SetaHrzOpcional;
        return c;
    };
    d.Campos << opcional(SoSePreenchido(
        Faixa(Escolhido(Coloca(Codigo("IdCooperado", "Associado", "#############", "#############"),
                               Documento, {60, 585}, {}),
                        525),
              0, 999999999)));
    // A client only for species 4, a credit operator only for species 1 (card); a change of
    // species that closes them empties them.
    d.Campos << FechadoCom(
        AbertoSe(
            opcional(Faixa(Escolhido(Coloca(Codigo("IdCliente", "Contrato", "#######", "#######"),
                                            Documento, {60, 915}, {}),
                                     855),
                           1, 999999999)),
            "TipPagto", {QStringLiteral("4")}),
        QStringLiteral("0"));
    d.Campos << opcional(
        Faixa(Escolhido(Coloca(Codigo("IdCentroCusto", "Centro/Custo", "#######", "#######"),
                               Documento, {7300, 915}, {}),
                        855),
              1, 9999999));
    Campo operadora = Codigo("IdOperadoraCredito", "Operadora de Crédito", "###", "##0");
    operadora.Padrao = QStringLiteral("0");
    d.Campos << FechadoCom(
        AbertoSe(
            opcional(Faixa(Escolhido(Coloca(operadora, Documento, {60, 1245}, {}), 1185), 1, 255)),
            "TipPagto", {QStringLiteral("1")}),
        QStringLiteral("0"));
    d.Campos << opcional(SoSePreenchido(Faixa(
        Escolhido(Coloca(Codigo("IdPosto", "Colaborador", "###", "###"), Documento, {60, 1575}, {}),
                  1515),
        0, 999999999)));
    Campo valor = Coloca(CampoTexto("Valor", "Valor", Familia::Numero, 18), Documento, {60, 1905},
                         {2800, 1845, 1710});
    valor.MascaraEdicao = QStringLiteral("###############.##");
    valor.MascaraExibicao = QStringLiteral("###,###,###,##0.00");
    valor.TamanhoNumero = 18;
    valor.FormatoLista = QStringLiteral(">###,###,###,##0.00");
    valor.Intervalo = true;
    valor.LarguraIntervalo = 1710;
    d.Campos << Faixa(valor, 0.01, 999999999999.99);
    // The billing and payment states, reasons, batches and documents: the collection and
    // payment runs set them; a copy starts them as an include does.
    Campo calculado =
        Obrigatorio(Escolhido(Coloca(CampoTexto("Calculado", "Calculado ?", Familia::CaracMai),
                                     Documento, {60, 2235}, {}),
                              2175));
    calculado.Padrao = QStringLiteral("N");
    d.Campos << ReiniciaNaCopia(AbertoEm(calculado, AbreNunca));
    Campo cobranca = Obrigatorio(
        Escolhido(Coloca(CampoTexto("SituacaoCobranca", "Situação de Cobrança", Familia::CaracMai),
                         Cobranca, {60, 255}, {}),
                  195));
    cobranca.Padrao = QStringLiteral("L");
    d.Campos << ReiniciaNaCopia(
        FechadoCom(AbertoSe(cobranca, "TipPagto", {QStringLiteral("4")}), QStringLiteral("B")));
    d.Campos << ReiniciaNaCopia(AbertoSe(
        AbertoSe(opcional(Coloca(
                     CampoTexto("DescrSituacaoCobranca", "Motivo Situação", Familia::CaracMai, 255),
                     Cobranca, {4450, 255}, {6250, 195, 4900})),
                 "TipPagto", {QStringLiteral("4")}),
        "SituacaoCobranca", {QStringLiteral("S"), QStringLiteral("B")}));
    auto lote = [&](const char* coluna, const char* rotulo, Quadro m, double topo) {
        Campo c = opcional(Coloca(Codigo(coluna, rotulo, "########", "########"), m,
                                  {60, topo + 60}, {2800, topo, 810}));
        c.Tamanho = 8;
        c.VerificaLista = false;
        return ReiniciaNaCopia(AbertoEm(c, AbreNunca));
    };
    d.Campos << lote("IdLoteCobrancaCliente", "Lote de Cobrança", Cobranca, 525)
             << lote("IdDocCobranca", "Documento de Cobrança", Cobranca, 855);
    Campo pagamento = Obrigatorio(
        Escolhido(Coloca(CampoTexto("Situacao", "Situação Pagamento", Familia::CaracMai), Pagamento,
                         {60, 255}, {}),
                  195));
    pagamento.Padrao = QStringLiteral("S");
    d.Campos << ReiniciaNaCopia(AbertoEm(pagamento, AbreAlteracao));
    d.Campos << ReiniciaNaCopia(AbertoEm(
        opcional(Coloca(CampoTexto("DescrSituacao", "Motivo Situação", Familia::Carac, 255),
                        Pagamento, {4450, 255}, {6250, 195, 4900})),
        AbreNunca));
    d.Campos << lote("IdLotePagto", "Lote de Pagamento", Pagamento, 525)
             << lote("IdDocPagto", "Documento de Pagamento", Pagamento, 855);
    Campo tipo = Faixa(Codigo("TipOperacao", "Tipo Operação", "###", "##0"), 1, 255);
    tipo.Titulo.clear();
    tipo.PosCampo = {-5640, 6665, 3375};
    tipo.Padrao = QStringLiteral("1");
    d.Campos << AbertoEm(CampoOculto(tipo), AbreNunca);

    // The lists, in their order: the member only among the active ones, the cost centre among
    // the client's, the batches and documents by their dates.
    d.Consultas << Tabela("TipPagto", "TABPagto", "TipPagto", "DscPagto", 40, Documento,
                          {2800, 195, 5000})
                << ComCondicao(Tabela("IdCooperado", "vw_CadCoooperado", "IdCooperado", "PrefSuf",
                                      10, Documento, {2800, 525, 936}),
                               "Situacao = 'A'")
                << ComCondicao(Tabela("IdCooperado", "vw_CadCoooperado", "IdCooperado", "Nome", 60,
                                      Documento, {3736, 525, 7400}),
                               "Situacao = 'A'")
                << Tabela("IdCliente", "CADCliente", "IdCliente", "NroContrato", 10, Documento,
                          {2800, 855, 1500})
                << Tabela("IdCliente", "CADCliente", "IdCliente", "Nome", 60, Documento,
                          {4300, 855, 2900});
    d.Consultas << Dentro(Tabela("IdCentroCusto", "CadClienteCentroCusto", "IdCentroCusto",
                                 "CentroCusto", 30, Documento, {8700, 855, 2450}),
                          {"IdCliente"})
                << Tabela("IdOperadoraCredito", "CadOperadoraFinanceira", "IdOperadoraCredito",
                          "NomeOperadoraCredito", 60, Documento, {2800, 1185, 5000})
                << Tabela("IdPosto", "CADPosto", "IdPosto", "Nome", 60, Documento,
                          {2800, 1515, 8300})
                << Em(ConsultaFixa("Calculado", QStringLiteral("N=Não;S=Sim"), 3),
                      {2800, 2175, 900}, Documento)
                << Em(ConsultaFixa("SituacaoCobranca",
                                   QStringLiteral("B=Bloqueado;S=Suspenso;L=Liberado;F=Faturado;"
                                                  "C=Em Cobrança"),
                                   11),
                      {2800, 195, 1500}, Cobranca)
                << PorData(Tabela("IdLoteCobrancaCliente", "LoteCobrancaCliente",
                                  "IdLoteCobrancaCliente", "DataLote", 0, Cobranca,
                                  {3610, 525, 4450}))
                << Tabela("IdDocCobranca", "DOCCobranca", "IdDocCobranca", "NumDocumento", 15,
                          Cobranca, {3610, 855, 2560})
                << PorData(Tabela("IdDocCobranca", "DOCCobranca", "IdDocCobranca", "DataEmissao", 0,
                                  Cobranca, {6170, 855, 4450}))
                << Em(ConsultaFixa("Situacao", QStringLiteral("S=Suspenso;L=Liberado;P=Pago"), 8),
                      {2800, 195, 1400}, Pagamento)
                << PorData(Tabela("IdLotePagto", "LotePagto", "IdLotePagto", "DataReferencia", 0,
                                  Pagamento, {3610, 525, 4450}))
                << Tabela("IdDocPagto", "DOCPagamento", "IdDocPagto", "NumDocPagto", 15, Pagamento,
                          {3610, 855, 2560})
                << PorData(Tabela("IdDocPagto", "DOCPagamento", "IdDocPagto", "DataEmissao", 0,
                                  Pagamento, {6170, 855, 4450}));

    // The species decides the billing state and its reason: a card ride is blocked for billing
    // and says why; a change of the state keeps the reason the species gives. (Where the species
    // closes the reason, the reason is the card's text for a card, else empty.)
    d.Calculados << Calculo("TipPagto", "SituacaoCobranca",
                            {{QStringLiteral("1"), QStringLiteral("B")}}, QStringLiteral("L"))
                 << Calculo("TipPagto", "DescrSituacaoCobranca", {{QStringLiteral("1"), Cartao}},
                            QString())
                 << Calculo("SituacaoCobranca", "DescrSituacaoCobranca",
                            {{QStringLiteral("1"), Cartao}}, QString(), "TipPagto");

    d.OrdemDisponivel = QStringLiteral(
        "ID;IdOperacao|Emissão;DataEmissao|Nro. Doc.;NumDocto|Nro. Solic.;QRU|Dt. "
        "Atendimento;DataOperacao|Passageiro(s);Passageiro|Origem;Origem|Destino;Destino|"
        "Documento/Espécie de Pagamento;TipPagto|Documento/Associado;IdCooperado|"
        "Documento/Contrato;IdCliente|Documento/Centro/Custo;IdCentroCusto|Documento/Operadora de "
        "Crédito;IdOperadoraCredito|Documento/Colaborador;IdPosto|Documento/Valor;Valor|"
        "Documento/Calculado ?;Calculado|Cobrança/Situação de Cobrança;SituacaoCobranca|"
        "Cobrança/Motivo Situação;DescrSituacaoCobranca|Cobrança/Lote de "
        "Cobrança;IdLoteCobrancaCliente|Cobrança/Documento de Cobrança;IdDocCobranca|"
        "Pagamento/Situação Pagamento;Situacao|Pagamento/Motivo Situação;DescrSituacao|"
        "Pagamento/Lote de Pagamento;IdLotePagto|Pagamento/Documento de Pagamento;IdDocPagto|");

    BotaoFixo descontos;
    descontos.Legenda = QStringLiteral("Descontos");
    descontos.Dica = QStringLiteral("Exibir tela Descontos.");
    descontos.SubRotina = 8;
    descontos.Largura = 1035;
    descontos.Filho = FilhoRegistrado(QStringLiteral("frmCADOperacaoDesconto"));
    d.BotoesFixos << descontos;
    return d;
}

frmValcher::frmValcher(QMdiArea* area) : FormularioPadrao(DefinicaoValcher(), area) {}

bool frmValcher::ClientePorCentroCusto() {
    platform::ui::HourglassGuard ampulheta;
    return core::VerificaEspecieCliente(qint32(core::ParaDbl(txtCampos(IdCliente)->text())));
}

bool frmValcher::VerificaCampo(int campo) {
    // The cost centre is checked only for a client that bills per cost centre.
    if (campo == IdCentroCusto && !ClientePorCentroCusto()) return true;
    if (!FormularioPadrao::VerificaCampo(campo)) return false;
    if (campo == NumDocto && !core::NumDoctoDisponivel(TiraFormato(NumDocto), qint16(Rotina()))) {
        core::MsgConsistencia(*txtCampos(NumDocto), QStringLiteral("Documento já Cadastrado."));
        return false;
    }
    return true;
}

void frmValcher::SegueCentroCusto() {
    const bool porCentro = ClientePorCentroCusto();
    if (Rotina() == Inclui || Rotina() == Copia || Rotina() == Altera) {
        if (porCentro) {
            if (DireitoCampo(IdCentroCusto) > AcessoParaLeitura)
                cmbTabelas(ListaCentroCusto)->setEnabled(true);
        } else {
            if (txtCampos(IdCentroCusto)->text() != QStringLiteral("0"))
                AtribuiCampo(IdCentroCusto, QStringLiteral("0"));
            cmbTabelas(ListaCentroCusto)->setEnabled(false);
        }
    }
    const Indicador marca = porCentro ? Indicador::SetaHrzObrigatoria : Indicador::SetaHrzOpcional;
    picIndicadores(IdCentroCusto)->setPicture(core::ImagemIndicador(int(marca)));
    picIndicadores(IdCentroCusto)
        ->setToolTip(porCentro ? Definicao().Indicacao : Definicao().IndicacaoOpcional);
}

void frmValcher::Notifica(Evento evento, QVariantList& argumentos, bool& Cancela) {
    FormularioPadrao::Notifica(evento, argumentos, Cancela);
    if (Cancela) return;
    switch (evento) {
        case Evento::PostxtCamposChange:
            // A new client empties the cost centre, whatever the state: a cost centre belongs
            // to one client.
            if (argumentos.value(0).toInt() == IdCliente) {
                AtribuiCampo(IdCentroCusto, QString());
                SegueCentroCusto();
            }
            break;
        case Evento::PosIncluir:
        case Evento::PosCopiar:
        case Evento::PosAlterar:
            SegueCentroCusto();
            break;
        default:
            break;
    }
}

}  // namespace forms
