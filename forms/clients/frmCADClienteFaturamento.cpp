#include "forms/clients/frmCADClienteFaturamento.h"

#include "forms/pattern/Construtores.h"

namespace forms {

namespace {

constexpr double ForaDoPainel = -5640;
constexpr double Caixa = 2005;

// A field of frame `moldura`: its caption 60 from the frame's edge, its box (or its list) at
// 2005; `nome` is how the checks and the sort chooser name it.
Campo Linha(Campo c, int moldura, double topo, double largura, double larguraTitulo,
            const char* nome) {
    c.Rotulo = QString::fromUtf8(nome);
    const Posicao caixa{c.SomenteConsulta ? ForaDoPainel : Caixa, topo, largura};
    return Em(std::move(c), caixa, {60, topo + 60, larguraTitulo}, moldura);
}

Campo Opcional(Campo c) {
    c.indicador = Indicador::SetaHrzOpcional;
    return c;
}

// A number of up to three digits, written as Null when 0.
Campo Numero(const char* coluna, const char* titulo, int atributo) {
    Campo c = CampoInteiro(coluna, titulo, 3);
    c.Atributo = atributo;
    c.Padrao = QStringLiteral("0");
    return c;
}

// A closing day: open only for its periodicity, which makes it required; "0" when closed.
Campo Dia(Campo c, const char* periodicidade) {
    return FechadoCom(
        AbertoSe(std::move(c), "IdEspecieFechamento", {QString::fromLatin1(periodicidade)}),
        QStringLiteral("0"));
}

}  // namespace

DefinicaoFormulario DefinicaoCADClienteFaturamento() {
    DefinicaoFormulario d =
        DefinicaoRegistro("Cliente - Informações de Faturamento", "frmCADClienteFaturamento",
                          "CADClienteFaturamento", 19, 7165, 4855);
    d = UmaLinhaDoChamador(std::move(d), "IdCliente");
    d.Ajuda = 28;
    d.ZeroNulo = true;
    d.PainelCampos = {0, 0, 6750, 3440};
    d.Molduras = {{QString(), -1, {60, 50, 6590, 1275}},
                  {QStringLiteral("Dias de Fechamento"), -1, {60, 1375, 6590, 1935}}};
    d.OrdemDisponivel = QStringLiteral(
        "Condição de Pagamento;IdCondPag|Espécie de Faturamento;IdEspecieFaturamento|"
        "Espécie de Fechamento;IdEspecieFechamento|Dias de Fechamento/Dia (Mensal);"
        "DiaBaseFechamento1|Dias de Fechamento/Dia (Semanal);DiaBaseFechamento2|"
        "Dias de Fechamento/Dia (Quinzenal 1);DiaBaseFechamento3|Dias de Fechamento/Dia "
        "(Quinzenal 2);DiaBaseFechamento4|Dias de Fechamento/Último Fechamento;"
        "UltDataFechamento|");

    Campo cliente = CampoOculto(Faixa(CampoInteiro("IdCliente", "Id Cliente", 7), 1, 9999999));
    cliente.PosCampo = {ForaDoPainel, 50, 720};
    cliente.Titulo.clear();
    d.Campos << cliente;

    // Frame 0: what the client pays by, how it is billed and how often.
    Campo condicao = Faixa(NaLista(Numero("IdCondPag", "Condição de Pagamento", 1)), 1, 32767);
    condicao.Padrao.clear();  // chosen by the operator
    d.Campos << Linha(condicao, 0, 195, 3375, 1800, "Condição de Pagamento")
             << Linha(Opcional(SoSePreenchido(Faixa(
                          NaLista(Numero("IdEspecieFaturamento", "Espécie de Faturamento", 2)), 0,
                          255))),
                      0, 525, 3375, 1770, "Espécie de Faturamento")
             << Linha(Faixa(NaLista(Numero("IdEspecieFechamento", "Espécie de Fechamento", 3)), 1,
                            255),
                      0, 855, 3375, 1770, "Espécie de Fechamento");

    // Frame 1: the days the periodicity asks for, and the last closing, never typed here.
    d.Campos << Linha(Dia(Faixa(Numero("DiaBaseFechamento1", "Dia (Mensal)", 4), 1, 30), "3"), 1,
                      195, 360, 930, "Dias de Fechamento/Dia (Mensal)")
             << Linha(Dia(Faixa(NaLista(Numero("DiaBaseFechamento2", "Dia (Semanal)", 5)), 1, 255),
                          "1"),
                      1, 525, 3375, 1035, "Dias de Fechamento/Dia (Semanal)")
             << Linha(Dia(Faixa(Numero("DiaBaseFechamento3", "Dia (Quinzenal 1)", 6), 1, 15), "2"),
                      1, 855, 360, 1260, "Dias de Fechamento/Dia (Quinzenal 1)")
             << Linha(Dia(Faixa(Numero("DiaBaseFechamento4", "Dia (Quinzenal 2)", 7), 15, 30), "2"),
                      1, 1185, 360, 1260, "Dias de Fechamento/Dia (Quinzenal 2)");
    Campo ultimo = Opcional(AbertoEm(
        CampoTexto("UltDataFechamento", "Último Fechamento", Familia::Data, 10), AbreNunca));
    ultimo.Atributo = 8;
    ultimo.PadraoHoje = true;
    ultimo.FormatoLista = QStringLiteral("<dd/mm/yyyy");
    d.Campos << Linha(ultimo, 1, 1515, 960, 1410, "Dias de Fechamento/Último Fechamento");

    d.Consultas << Em(ConsultaTabela("IdCondPag", "TABCondPag", "IdCondPag", "Descricao", true, 30),
                      {Caixa, 195, 4585}, 0)
                << Em(ConsultaTabela("IdEspecieFaturamento", "EspecieFaturamento",
                                     "IdEspecieFaturamento", "EspecieDescricao", true, 30),
                      {Caixa, 525, 4585}, 0)
                << Em(ConsultaFixa("IdEspecieFechamento",
                                   QStringLiteral("1=Semanal;2=Quinzenal;3=Mensal;4=Sempre;"), 9),
                      {Caixa, 855, 1255}, 0)
                << Em(ConsultaFixa("DiaBaseFechamento2",
                                   QStringLiteral("1=Dom;2=Seg;3=Ter;4=Qua;5=Qui;6=Sex;7=Sab;"), 3),
                      {Caixa, 525, 790}, 1);
    return d;
}

frmCADClienteFaturamento::frmCADClienteFaturamento(QMdiArea* area)
    : FormularioPadrao(DefinicaoCADClienteFaturamento(), area) {}

}  // namespace forms
