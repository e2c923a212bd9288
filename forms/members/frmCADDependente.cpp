#include "forms/members/frmCADDependente.h"

#include "forms/pattern/Construtores.h"

namespace forms {

DefinicaoFormulario DefinicaoCADDependente() {
    DefinicaoFormulario d =
        DefinicaoRegistro("Dependente", "frmCADDependente", "CADDependente", 21, 6990, 3125);
    d.ColunasChave = {QStringLiteral("IdCooperado"), QStringLiteral("IdDependente")};
    d.ColunasLigacao = {QStringLiteral("IdCooperado")};
    d.estrategia = EstrategiaChave::MaiorMaisUm;
    d.AvisaChaveRetomada = true;
    d.EdicaoAntiga = true;
    d.GuardaGeometria = false;
    d.OrdemPadrao = QStringLiteral("IdCooperado, IdDependente");
    // The member's key is always in the filter: a confirmed filter is active.
    d.LigacaoFiltra = true;
    d.OrdemDisponivel = QStringLiteral(
        "Id Dependente;IdDependente|Tipo Dependente;TipDependente|Nome;Nome|"
        "Data Nascimento;DataNascimento|Data Validade IR;DataValidadeIr|");
    d.Botoes = {BotaoPrimeiro, BotaoAnterior, BotaoProximo, BotaoUltimo, BotaoIncluir, BotaoAlterar,
                BotaoExcluir,  BotaoFiltrar,  BotaoListar,  BotaoLimpar, BotaoOrdem};
    d.SubRotinas = {-1, -1, -1, -1, 0, 0, 1, -1, 2, 3, 4, 5, -1, -1, -1, -1, -1, -1};
    // Placed for this platform's font: the captions take their whole width, the dates theirs.
    d.PainelCampos = {0, 0, 6540, 1995};
    d.Molduras << Moldura{QString(), -1, {60, 0, 6420, 1935}};

    // The member's key as the member form holds it, whole: a key of more than five digits is
    // neither cut nor written as another member's.
    d.Campos << Faixa(
        Em(CampoOculto(CampoInteiro("IdCooperado", "Id Cooperado", 7)), {-5640, 195, 960}, 0), 1,
        9999999);
    d.Campos << Faixa(Em(CampoInteiro("IdDependente", "Id Dependente", 3), {1900, 195, 480}, 0), 1,
                      255);
    d.Campos << Faixa(Em(CampoInteiro("TipDependente", "Tipo Dependente", 3), {1900, 525, 480}, 0),
                      1, 255);
    d.Campos << Obrigatorio(
        Em(CampoTexto("Nome", "Nome", Familia::CaracMai, 60), {1900, 855, 4400}, 0));
    Campo nascimento = Obrigatorio(Em(
        CampoTexto("DataNascimento", "Data Nascimento", Familia::Data, 10), {1900, 1185, 1200}, 0));
    Campo validade = Em(CampoTexto("DataValidadeIr", "Data Validade IR", Familia::Data, 10),
                        {1900, 1515, 1200}, 0);
    validade.indicador = Indicador::SetaHrzOpcional;
    for (Campo* c : {&nascimento, &validade}) {
        c->Intervalo = true;
        c->LarguraIntervalo = 1200;
        c->PadraoHoje = true;
        c->FormatoLista = QStringLiteral("<dd/mm/yyyy");
    }
    d.Campos << nascimento << validade;

    // The kinds, read whole when the form loads: typing in the list searches them in memory.
    Consulta tipos = Em(
        ConsultaTabela("TipDependente", "TABDependente", "TipDependente", "DescDepende", true, 25),
        {2400, 525, 3900}, 0);
    tipos.ListaInteira = true;
    d.Consultas << tipos;
    return d;
}

frmCADDependente::frmCADDependente(QMdiArea* area)
    : FormularioPadrao(DefinicaoCADDependente(), area) {}

}  // namespace forms
