#include "forms/clients/frmCadClienteCentroCusto.h"

#include "forms/clients/frmCentroCustoPassageiro.h"
#include "forms/pattern/Construtores.h"

namespace forms {

DefinicaoFormulario DefinicaoCadClienteCentroCusto() {
    DefinicaoFormulario d = DefinicaoGrade("Centros de Custo", "frmCadClienteCentroCusto",
                                           "CadClienteCentroCusto", 1016);
    d.ColunasChave = {QStringLiteral("IdCliente"), QStringLiteral("IdCentroCusto")};
    d.ColunasLigacao = {QStringLiteral("IdCliente")};
    d.Ajuda = 1016;
    d.Largura = 5065;
    d.LinhasFixas = 2;
    d.estrategia = EstrategiaChave::Servidor;
    d.Contador = QStringLiteral("CadClienteCentroCusto");
    // Every filter keeps to the client, and says so.
    d.LigacaoFiltra = true;
    d.PainelCampos = {0, 0, 4125, 0};
    d.OrdemDisponivel = QStringLiteral("ID;IdCentroCusto|Centro de Custo;CentroCusto|");

    d.Campos << CampoOculto(Faixa(CampoInteiro("IdCliente", "Id Cliente", 7), 1, 9999999));
    // The number is the counter's: typed only as a filter.
    Campo id =
        Faixa(Coluna(CampoInteiro("IdCentroCusto", "ID", 7), 720, Indicador::SetaVrtObrigatoria), 1,
              9999999);
    id.Cabecalho = {QStringLiteral(" "), QStringLiteral("   ID")};
    id.SomenteFiltro = true;
    id.Atributo = 1;
    Campo nome =
        Obrigatorio(Coluna(CampoTexto("CentroCusto", "Centro de Custo", Familia::CaracMai, 30),
                           3375, Indicador::SetaVrtObrigatoria));
    nome.Cabecalho = {QStringLiteral(" "), QStringLiteral("   Centro de Custo")};
    nome.Atributo = 2;
    d.Campos << id << nome;

    BotaoFixo passageiros;
    passageiros.Legenda = QStringLiteral("Usuários (Centro de Custo)");
    passageiros.Dica = QStringLiteral("Exibir tela Usuários (Centro de Custo).");
    passageiros.SubRotina = 5;
    passageiros.Largura = 2700;
    passageiros.Filho = Filho<frmCentroCustoPassageiro>();
    d.BotoesFixos << passageiros;
    return d;
}

frmCadClienteCentroCusto::frmCadClienteCentroCusto(QMdiArea* area)
    : FormularioPadrao(DefinicaoCadClienteCentroCusto(), area) {}

}  // namespace forms
