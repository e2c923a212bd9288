#include "forms/pattern/frmCADBanco.h"

#include "forms/pattern/Construtores.h"

namespace forms {

namespace {

// Every text field of the bank is required (upper case unless said otherwise), in frame 0
// unless said otherwise, its caption left of it on the same row.
Campo Texto(const char* coluna, const char* rotulo, int tamanho, Posicao pos,
            double esquerdaTitulo = 0, int moldura = 0, Familia familia = Familia::CaracMai) {
    Campo c = Obrigatorio(Em(CampoTexto(coluna, rotulo, familia, tamanho), pos, moldura));
    if (esquerdaTitulo > 0) c.PosTitulo = {esquerdaTitulo, pos.Topo + 60};
    return c;
}

}  // namespace

DefinicaoFormulario DefinicaoCADBanco() {
    DefinicaoFormulario d =
        DefinicaoRegistro("Cadastro de Bancos", "frmCADBanco", "CADBanco", 29, 11010, 5845);
    d.TabelaRPT = QStringLiteral("CADBanco");
    d.ColunasChave = {QStringLiteral("IdBanco")};
    d.Ajuda = 15;
    d.NomeRPT = QStringLiteral("CADBanco_P");
    d.estrategia = EstrategiaChave::Servidor;
    d.Contador = QStringLiteral("Terceiro");
    d.PainelCampos = {0, 0, 10595, 4430};
    d.Molduras = {{QString(), -1, {60, 710, 10435, 2265}},
                  {QStringLiteral("Boleto Bancário"), -1, {60, 3025, 10435, 1275}}};

    // The integers are checked by their range, which refuses an empty field (it reads as 0).
    // The ID box is wide enough for a five-digit key.
    Campo id =
        Faixa(Em(CampoInteiro("IdBanco", "ID", 5), {1810, 50, 675}, {120, 110}, -1), 1, 32767);
    id.Intervalo = true;
    id.LarguraIntervalo = 675;
    d.Campos << id;
    Campo nome = Texto("Nome", "Nome", 50, {1810, 380, 4050}, 0, -1, Familia::Carac);
    nome.PosTitulo = {120, 440};
    d.Campos << nome;
    d.Campos << Texto("CodConvenio", "Cód.Convênio", 7, {1750, 195, 1080});
    // Row 525 of the frame.
    d.Campos << Texto("CodBanco", "Cód.Banco", 3, {1750, 525, 540})
             << Texto("DIGBanco", "Díg.Banco", 1, {3350, 525, 270}, 2350)
             // Agency codes have four digits, stored as typed.
             << Texto("CodAgencia", "Cód.Agência", 4, {4815, 525, 675}, 3680, 0, Familia::Nenhuma)
             << Texto("DIGAgencia", "Díg.Agência", 1, {6670, 525, 270}, 5550)
             << Texto("CodConta", "Cód.Conta", 7, {7970, 525, 1080}, 7000)
             << Texto("DIGConta", "Díg.Conta", 1, {10065, 525, 270}, 9110);
    // Row 855.
    d.Campos << Texto("CodCedente", "Cód.Cedente", 7, {1750, 855, 1080})
             << Texto("DIGCedente", "Díg.Cedente", 1, {4025, 855, 270}, 2890)
             << Texto("Carteira", "Carteira", 2, {5115, 855, 405}, 4355)
             << Texto("Moeda", "Moeda", 1, {6295, 855, 270}, 5580)
             << Texto("CodCompensacao", "Cód.Compensação", 7, {8195, 855, 1080}, 6625);
    // Rows 1185 to 1845: the look-ups.
    d.Campos << NaLista(Texto("TipoDocto", "Controle Numeração", 0, {-5640, 1185, 3375}));
    d.Campos << Texto("TipoOperacao", "Tipo Operação", 1, {1750, 1515, 270});
    d.Campos << Faixa(Em(CampoInteiro("ContaID", "Conta Contabil", 7), {1750, 1845, 720}, 0), 1,
                      9999999);
    // The "Boleto Bancário" frame.
    for (auto [coluna, rotulo, topo] : {std::tuple{"NossoNumero", "Nosso Numero", 195},
                                        std::tuple{"NossoNumeroInicio", "Nosso Numero Inicio", 525},
                                        std::tuple{"NossoNumeroFim", "Nosso Numero Fim", 855}}) {
        Campo c = Texto(coluna, rotulo, 50, {1750, double(topo), 4050}, 0, 1);
        c.Rotulo = QStringLiteral("Boleto Bancário/") + c.Rotulo;
        c.DescricaoLista = QStringLiteral("|Boleto Bancário|") + QString::fromUtf8(rotulo);
        d.Campos << c;
    }

    d.Consultas << Em(ConsultaTabela("TipoDocto", "sysNumDocto", "TipoDocto", "Legenda", false, 10),
                      {1750, 1185, 1885}, 0)
                << Em(ConsultaFixa("TipoOperacao", QStringLiteral("P=Pagamento;C=Cobrança;A=Ambos"),
                                   9),
                      {2020, 1515, 1360}, 0)
                << Em(ConsultaContaNumero("ContaID"), {2470, 1845, 2560}, 0)
                << Em(ConsultaContaNome("ContaID"), {5035, 1845, 4450}, 0);
    return d;
}

frmCADBanco::frmCADBanco(QMdiArea* area) : FormularioPadrao(DefinicaoCADBanco(), area) {}

}  // namespace forms
