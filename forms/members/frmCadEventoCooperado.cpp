#include "forms/members/frmCadEventoCooperado.h"

#include "core/Globals.h"
#include "forms/members/CamposEventos.h"

namespace forms {

DefinicaoFormulario DefinicaoCadEventoCooperado() {
    DefinicaoFormulario d = ComCopia(DefinicaoEventos(
        "Cadastro de Eventos dos Associados", "frmCadEventoCooperado", "CadEventoCooperado", 23));
    d.ColunasChave = {QStringLiteral("IdCooperado"), QStringLiteral("IdEvento")};
    d.PainelCampos = {0, 0, 11600, 0};
    d.NomeRPT = QStringLiteral("CadEventoCooperado_P");
    d.OrdemPadrao = QStringLiteral("IdCooperado, IdEvento");
    d.OrdemDisponivel = QStringLiteral(
        "Associado;IdCooperado|Evento;IdEvento|Referência;RefEvento|Situação;Situacao|");
    d.FormulasExtras = {{QStringLiteral("COOPERADO"), [] { return core::gCooperado; }}};

    // Member codes from the shared counter reach seven digits: a shorter field would hold
    // another member's code.
    Campo cooperado =
        Faixa(Coluna(CampoInteiro("IdCooperado", "Associado", 7), 720, Obrigatoria), 1, 9999999);
    cooperado.Padrao = QStringLiteral("0");
    d.Campos << cooperado;
    Campo evento = Faixa(Coluna(CampoInteiro("IdEvento", "Evento", 4), 450, Obrigatoria), 1, 32767);
    evento.Padrao = QStringLiteral("0");
    d.Campos << evento;
    Campo referencia = Faixa(Coluna(CampoValor("RefEvento", "Referência", 12), 1170, Obrigatoria),
                             0.01, 999999999999.99);
    referencia.Intervalo = true;
    d.Campos << referencia;
    d.Campos << CampoSituacao();

    // Only active members can be chosen; a row of one no longer active shows no prefix.
    Consulta membros = ComColuna(ComCondicao(ConsultaTabela("IdCooperado", "CADCooperado",
                                                            "IdCooperado", "Prefixo", true, 5),
                                             "Situacao = 'A'"),
                                 1210);
    membros.ListaInteira = true;
    d.Consultas << membros;
    d.Consultas << ComColuna(
        ConsultaTabela("IdEvento", "TABEvento", "IdEvento", "DescEvento", true, 40), 3775);
    d.Consultas << ComColuna(
        PorNumero(ConsultaTabela("IdEvento", "TABEvento", "IdEvento", "Valor", true, 0)), 3775);
    d.Consultas << ConsultaSituacao();
    return d;
}

frmCadEventoCooperado::frmCadEventoCooperado(QMdiArea* area)
    : FormularioPadrao(DefinicaoCadEventoCooperado(), area) {}

}  // namespace forms
