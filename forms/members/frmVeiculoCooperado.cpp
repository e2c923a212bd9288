#include "forms/members/frmVeiculoCooperado.h"

#include "forms/members/CamposVeiculo.h"

namespace forms {

namespace {

constexpr auto Obrigatoria = Indicador::SetaVrtObrigatoria;

// A code chosen only in its two lists: the first list's text in the field's own column, the
// second's in the next; a blank header row above the caption.
Campo CodigoEmListas(const char* coluna, const char* rotulo, double largura) {
    Campo c =
        Faixa(NaLista(Coluna(CampoInteiro(coluna, rotulo, 7), largura, Obrigatoria)), 1, 9999999);
    c.Cabecalho = {QStringLiteral(" "), c.Cabecalho.value(0)};
    c.AlinhamentoColuna = platform::ui::Grid::LeftCenter;
    return c;
}

}  // namespace

DefinicaoFormulario DefinicaoVeiculoCooperado() {
    DefinicaoFormulario d = ComCopia(
        DefinicaoGrade("Veiculo x Cooperado", "frmVeiculoCooperado", "VeiculoCooperado", 1013));
    d.ColunasChave = {QStringLiteral("IdCooperado"), QStringLiteral("IdVeiculo")};
    d.ChaveAlteravel = true;  // a link is altered by choosing another member or vehicle
    d.Largura = 11850;
    d.Ajuda = 1013;
    d.LinhasFixas = 2;
    d.EdicaoAntiga = true;
    d.PainelCampos = {0, 0, 11795, 0};
    d.OrdemDisponivel = QStringLiteral("Cooperado;IdCooperado|Veículo;IdVeiculo|");

    d.Campos << CodigoEmListas("IdCooperado", "Cooperado", 1210)
             << CodigoEmListas("IdVeiculo", "Veículo", 1100);  // a whole plate in this font

    // Only active members of the first bar can be chosen, and only they are named.
    const char* membros = "Sufixo = 1 And Situacao = 'A'";
    d.Consultas << ListaInteira(ComCondicao(
        ConsultaTabela("IdCooperado", "CADCooperado", "IdCooperado", "Prefixo", true, 5), membros));
    d.Consultas << ComColuna(
        ListaInteira(ComCondicao(
            ConsultaTabela("IdCooperado", "CADCooperado", "IdCooperado", "Nome", true, 60),
            membros)),
        3775);
    d.Consultas << ListaInteira(
        ConsultaTabela("IdVeiculo", "vw_Veiculo", "IdVeiculo", "Placa", true, 12));
    d.Consultas << ComColuna(
        ListaInteira(ConsultaTabela("IdVeiculo", "vw_Veiculo", "IdVeiculo", "Detalhe", true, 36)),
        5700);
    return d;
}

frmVeiculoCooperado::frmVeiculoCooperado(QMdiArea* area)
    : FormularioPadrao(DefinicaoVeiculoCooperado(), area) {}

}  // namespace forms
