#include "forms/pattern/frmCADBanco.h"

#include "forms/pattern/Construtores.h"

namespace forms {

namespace {

// The bank's fields are all required; the integers are checked by their range instead, which
// refuses an empty field (it reads as 0).
Campo Texto(const char* coluna, const char* rotulo, int tamanho, Posicao pos, int moldura = 0,
            Familia familia = Familia::CaracMai) {
    Campo c = Em(CampoTexto(coluna, rotulo, familia, tamanho), pos, moldura);
    c.Obrigatorio = true;
    return c;
}

Campo Inteiro(const char* coluna, const char* rotulo, int digitos, double maximo, Posicao pos,
              int moldura) {
    Campo c = Em(CampoInteiro(coluna, rotulo, digitos), pos, moldura);
    c.Faixa = std::make_pair(1.0, maximo);
    return c;
}

Consulta Lista(int campo, const char* tabela, const char* codigo, const char* descricao,
               bool numerico, int limite, Posicao pos) {
    Consulta q = ConsultaTabela(campo, tabela, codigo, descricao, numerico, limite);
    q.Moldura = 0;
    q.PosLista = pos;
    return q;
}

}  // namespace

DefinicaoFormulario DefinicaoCADBanco() {
    DefinicaoFormulario d;
    d.NomeForm = QStringLiteral("Cadastro de Bancos");
    d.NomeObjeto = QStringLiteral("frmCADBanco");
    d.Tabela = QStringLiteral("CADBanco");
    d.TabelaRPT = QStringLiteral("CADBanco");
    d.CamposChave = {0};
    d.IDRotina = 29;
    d.Ajuda = 15;
    d.Altura = 5845;
    d.Largura = 11010;
    d.NomeRPT = QStringLiteral("CADBanco_P");
    d.estrategia = EstrategiaChave::Servidor;
    d.Contador = QStringLiteral("Terceiro");
    d.PainelCampos = {0, 0, 10595, 4430};
    d.Molduras = {{QString(), -1, {60, 710, 10435, 2265}},
                  {QStringLiteral("Boleto Bancário"), -1, {60, 3025, 10435, 1275}}};

    // Wide enough for a five-digit key.
    Campo id = Inteiro("IdBanco", "ID", 5, 32767, {1810, 50, 675}, -1);
    id.Intervalo = true;
    id.LarguraIntervalo = 675;
    id.PosTitulo = {120, 110};
    Campo nome = Texto("Nome", "Nome", 50, {1810, 380, 4050}, -1, Familia::Carac);
    nome.PosTitulo = {120, 440};
    d.Campos << id << nome;
    d.Campos << Texto("CodConvenio", "Cód.Convênio", 7, {1750, 195, 1080});
    // Row 525 of the frame.
    d.Campos << Texto("CodBanco", "Cód.Banco", 3, {1750, 525, 540});
    Campo c;
    c = Texto("DIGBanco", "Díg.Banco", 1, {3350, 525, 270});
    c.PosTitulo = {2350, 585};
    d.Campos << c;
    c = Texto("CodAgencia", "Cód.Agência", 4, {4815, 525, 675}, 0, Familia::Nenhuma);
    c.PosTitulo = {3680, 585};
    d.Campos << c;
    c = Texto("DIGAgencia", "Díg.Agência", 1, {6670, 525, 270});
    c.PosTitulo = {5550, 585};
    d.Campos << c;
    c = Texto("CodConta", "Cód.Conta", 7, {7970, 525, 1080});
    c.PosTitulo = {7000, 585};
    d.Campos << c;
    c = Texto("DIGConta", "Díg.Conta", 1, {10065, 525, 270});
    c.PosTitulo = {9110, 585};
    d.Campos << c;
    // Row 855.
    d.Campos << Texto("CodCedente", "Cód.Cedente", 7, {1750, 855, 1080});
    c = Texto("DIGCedente", "Díg.Cedente", 1, {4025, 855, 270});
    c.PosTitulo = {2890, 915};
    d.Campos << c;
    c = Texto("Carteira", "Carteira", 2, {5115, 855, 405});
    c.PosTitulo = {4355, 915};
    d.Campos << c;
    c = Texto("Moeda", "Moeda", 1, {6295, 855, 270});
    c.PosTitulo = {5580, 915};
    d.Campos << c;
    c = Texto("CodCompensacao", "Cód.Compensação", 7, {8195, 855, 1080});
    c.PosTitulo = {6625, 915};
    d.Campos << c;
    // Rows 1185 to 1845: the look-ups.
    c = Texto("TipoDocto", "Controle Numeração", 0, {-5640, 1185, 3375});
    c.SomenteConsulta = true;
    c.ListaVerificada = 0;
    c.FormatoLista = QStringLiteral("\\");
    c.PrimeiroCombo = 0;
    d.Campos << c;
    c = Texto("TipoOperacao", "Tipo Operação", 1, {1750, 1515, 270});
    c.ListaVerificada = 1;
    c.PrimeiroCombo = 1;
    d.Campos << c;
    c = Inteiro("ContaID", "Conta Contabil", 7, 9999999, {1750, 1845, 720}, 0);
    c.ListaVerificada = 2;
    c.PrimeiroCombo = 2;
    c.SegundoCombo = 3;
    d.Campos << c;
    // The "Boleto Bancário" frame.
    for (auto [coluna, rotulo, topo] : {std::tuple{"NossoNumero", "Nosso Numero", 195},
                                        std::tuple{"NossoNumeroInicio", "Nosso Numero Inicio", 525},
                                        std::tuple{"NossoNumeroFim", "Nosso Numero Fim", 855}}) {
        c = Texto(coluna, rotulo, 50, {1750, double(topo), 4050}, 1);
        c.Rotulo = QStringLiteral("Boleto Bancário/") + c.Rotulo;
        c.DescricaoLista = QStringLiteral("|Boleto Bancário|") + QString::fromUtf8(rotulo);
        d.Campos << c;
    }

    d.Consultas << Lista(14, "sysNumDocto", "TipoDocto", "Legenda", false, 10, {1750, 1185, 1885});
    Consulta operacao = ConsultaFixa(15, QStringLiteral("P=Pagamento;C=Cobrança;A=Ambos"), 9);
    operacao.Moldura = 0;
    operacao.PosLista = {2020, 1515, 1360};
    d.Consultas << operacao;
    d.Consultas << Lista(16, "vw_ContaContabil", "ContaID", "ContaContabil", true, 15,
                         {2470, 1845, 2560});
    d.Consultas << Lista(16, "vw_ContaContabil", "ContaID", "NomeConta", true, 45,
                         {5035, 1845, 4450});

    d.OrdemDisponivel = QStringLiteral(
        "ID;IdBanco|Nome;Nome|Cód.Convênio;CodConvenio|Cód.Banco;CodBanco|Díg.Banco;DIGBanco|"
        "Cód.Agência;CodAgencia|Díg.Agência;DIGAgencia|Cód.Conta;CodConta|Díg.Conta;DIGConta|"
        "Cód.Cedente;CodCedente|Díg.Cedente;DIGCedente|Carteira;Carteira|Moeda;Moeda|"
        "Cód.Compensação;CodCompensacao|Controle Numeração;TipoDocto|Tipo Operação;TipoOperacao|"
        "Conta Contabil;ContaID|Boleto Bancário/Nosso Numero;NossoNumero|"
        "Boleto Bancário/Nosso Numero Inicio;NossoNumeroInicio|"
        "Boleto Bancário/Nosso Numero Fim;NossoNumeroFim|");
    return d;
}

frmCADBanco::frmCADBanco(QMdiArea* area) : FormularioPadrao(DefinicaoCADBanco(), area) {}

}  // namespace forms
