#include "forms/tables/frmTABTipoCobranca.h"

#include "forms/pattern/Construtores.h"

namespace forms {

namespace {

constexpr auto Opcional = Indicador::SetaHrzOpcional;

// Fields 2 to 11 stand one per row in the frame, their boxes (or lists) right of the widest
// caption.
constexpr double Caixas = 2500;
Posicao Linha(int linha, double largura) { return {Caixas, 195 + 330.0 * linha, largura}; }

Campo Taxa(const char* coluna, const char* rotulo, int linha) {
    Campo c = SoSePreenchido(Faixa(
        Em(CampoNumero(coluna, rotulo, Familia::Numero, "###########.##", "###,###,##0.00", 14),
           Linha(linha, 1710), 0),
        0, 999999999999.99));
    c.Intervalo = true;
    c.indicador = Opcional;
    return c;
}

Campo Texto(const char* coluna, const char* rotulo, int tamanho, int linha, double largura) {
    Campo c = Em(CampoTexto(coluna, rotulo, Familia::CaracMai, tamanho), Linha(linha, largura), 0);
    c.indicador = Opcional;
    return c;
}

}  // namespace

DefinicaoFormulario DefinicaoTABTipoCobranca() {
    DefinicaoFormulario d = DefinicaoRegistro("Espécies de Cobranças", "frmTABTipoCobranca",
                                              "TABTipoCobranca", 99, 10745, 5510);
    d.TabelaRPT = QStringLiteral("TABTipoCobranca");
    d.ColunasChave = {QStringLiteral("TipoCobranca")};
    d.NomeRPT = QStringLiteral("TABTipoCobranca");
    // The next kind is the highest + 1; one another workstation took meanwhile is taken again
    // at confirm, held to the bounds again and told after the save.
    d.estrategia = EstrategiaChave::MaiorMaisUm;
    d.AvisaChaveRetomada = true;
    d.PainelCampos = {0, 0, 10330, 4095};
    d.Molduras = {{QString(), -1, {60, 380, 10170, 3585}}};
    d.OrdemDisponivel = QStringLiteral(
        "ID;TipoCobranca|Descrição;DescrCobranca|Controle de Numeração;IDTipoDocto|"
        "Carteira;Carteira|Taxa Mora Mês;TaxaMoraMes|Texto;Texto|Tipo Base;TipoBase|"
        "Dias Protesto;DiasProtesto|Multa Atraso;MultaAtraso|"
        "Taxa Permanência Dia;TaxaPermanenciaDia|Receita de;Especie|C.Contábil;ContaID|");

    // The key is proposed, never typed: it opens only to filter.
    Campo id = Faixa(Em(CampoNumero("TipoCobranca", "ID", Familia::Inteiro, "###", "###", 3),
                        {Caixas, 50, 360}, {120, 110}, -1),
                     1, 255);
    id.Intervalo = true;
    id.SomenteFiltro = true;
    d.Campos << id;
    Campo descricao =
        Obrigatorio(Em(CampoTexto("DescrCobranca", "Descrição", Familia::CaracMai, 30),
                       {4600, 50, 4050}, {3400, 110, 1000}, -1));
    d.Campos << descricao;
    // The series is chosen in its list; 0 (what include presets) is none and is written Null.
    Campo serie =
        SoSePreenchido(Faixa(NaLista(Em(CampoNumero("IDTipoDocto", "Controle de Numeração",
                                                    Familia::Inteiro, "###", "##0", 3),
                                        {-5640, 195, 3375}, 0)),
                             0, 255));
    serie.Tamanho = 0;
    serie.FormatoLista.clear();  // listed by its code's text
    serie.indicador = Opcional;
    d.Campos << serie;
    d.Campos << Texto("Carteira", "Carteira", 3, 1, 600);
    d.Campos << Taxa("TaxaMoraMes", "Taxa Mora Mês", 2);
    d.Campos << Texto("Texto", "Texto", 255, 3, 7560);
    d.Campos << Texto("TipoBase", "Tipo Base", 3, 4, 600);
    Campo dias = SoSePreenchido(Faixa(
        Em(CampoNumero("DiasProtesto", "Dias Protesto", Familia::Inteiro, "######", "##,###", 6),
           Linha(5, 900), 0),
        0, 32767));
    dias.Intervalo = true;
    dias.indicador = Opcional;
    d.Campos << dias;
    d.Campos << Taxa("MultaAtraso", "Multa Atraso", 6);
    d.Campos << Taxa("TaxaPermanenciaDia", "Taxa Permanência Dia", 7);
    Campo especie = Obrigatorio(NaLista(
        Em(CampoTexto("Especie", "Receita de", Familia::CaracMai), {-5640, 2835, 3375}, 0)));
    d.Campos << especie;
    Campo conta = SoSePreenchido(Faixa(
        Em(CampoNumero("ContaID", "C.Contábil", Familia::Inteiro, "#########", "#########", 9),
           Linha(9, 900), 0),
        0, 9999999));
    conta.indicador = Opcional;
    d.Campos << conta;

    Consulta series =
        Em(ConsultaTabela("IDTipoDocto", "sysNumDocto", "IDTipoDocto", "TipoDocto", true, 50),
           Linha(0, 4050), 0);
    series.ListaInteira = true;
    d.Consultas << series;
    d.Consultas << Em(ConsultaFixa("Especie",
                                   QStringLiteral("C=Faturamento;P=Repasses;M=Taxa de Manutenção;"
                                                  "O=Outros"),
                                   18),
                      Linha(8, 2500), 0);
    // The account by its number and by its name, kept in step through the field.
    d.Consultas << Em(ConsultaContaNumero("ContaID"), {Caixas + 900, 195 + 330.0 * 9, 2560}, 0)
                << Em(ConsultaContaNome("ContaID"), {Caixas + 3460, 195 + 330.0 * 9, 4100}, 0);
    return d;
}

frmTABTipoCobranca::frmTABTipoCobranca(QMdiArea* area)
    : FormularioPadrao(DefinicaoTABTipoCobranca(), area) {}

}  // namespace forms
