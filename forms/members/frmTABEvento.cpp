#include "forms/members/frmTABEvento.h"

#include "forms/members/CamposEventos.h"

namespace forms {

DefinicaoFormulario DefinicaoTABEvento() {
    DefinicaoFormulario d = DefinicaoEventos("Tabela de Eventos", "frmTABEvento", "TABEvento", 1);
    d.ColunasChave = {QStringLiteral("IdEvento")};
    d.PainelCampos = {0, 0, 18000, 0};
    d.NomeRPT = QStringLiteral("TABEvento_P");
    d.SubRotinas[BotaoImprimir] = 5;
    d.OrdemPadrao = QStringLiteral("IdEvento");
    d.OrdemDisponivel = QStringLiteral(
        "ID;IdEvento|Descrição;DescEvento|Espécie;TipoEvento|Sigla;SiglaEvento|Valor;Valor|"
        "Situação;Situacao|C.Contábil;ContaID|");

    Campo id = Faixa(Coluna(CampoInteiro("IdEvento", "ID", 4), 450, Obrigatoria), 1, 32767);
    id.MascaraExibicao = QStringLiteral("####");  // an event 0 shows as an empty field
    id.Intervalo = true;
    d.Campos << id;
    d.Campos << Obrigatorio(
        Coluna(CampoTexto("DescEvento", "Descrição", Familia::CaracMai, 40), 3375, Obrigatoria));
    d.Campos << Obrigatorio(
        Coluna(CampoTexto("TipoEvento", "Espécie", Familia::CaracMai, 1), 270, Obrigatoria));
    d.Campos << Coluna(CampoTexto("SiglaEvento", "Sigla", Familia::CaracMai, 10), 1485, Opcional);
    Campo valor =
        Faixa(Coluna(CampoValor("Valor", "Valor", 13), 1260, Obrigatoria), 0.01, 999999999999.99);
    valor.Intervalo = true;
    d.Campos << valor;
    d.Campos << CampoSituacao();
    Campo conta =
        Faixa(Coluna(CampoInteiro("ContaID", "C.Contábil", 7), 720, Obrigatoria), 1, 9999999);
    conta.Padrao = QStringLiteral("0");
    d.Campos << conta;

    d.Consultas << ComColuna(
        ConsultaFixa("TipoEvento", QStringLiteral("V=Vencimemto;D=Desconto"), 10), 1420);
    d.Consultas << ConsultaSituacao();
    d.Consultas << ComColuna(ConsultaContaNumero("ContaID"), 2560);
    d.Consultas << ComColuna(ConsultaContaNome("ContaID"), 3775);
    return d;
}

frmTABEvento::frmTABEvento(QMdiArea* area) : FormularioPadrao(DefinicaoTABEvento(), area) {}

}  // namespace forms
