#include "forms/system/frmSistema.h"

#include "forms/pattern/Construtores.h"

namespace forms {

DefinicaoFormulario DefinicaoSistema() {
    DefinicaoFormulario d = DefinicaoGrade("Sistema", "frmSistema", "Sistema", 102);
    d.ColunasChave = {QStringLiteral("CodSistema")};
    d.Ajuda = 102;
    d.Largura = 6710;
    d.PainelCampos = {0, 0, 6345, 0};
    d.EdicaoAntiga = true;
    d.NomeRPT = QStringLiteral("Sistema");
    d.OrdemDisponivel = QStringLiteral("Sistema;CodSistema|Nome Sistema;NomeSistema|");
    // Browse, filter, sort and print: nothing that writes.
    d.Botoes = {BotaoPrimeiro, BotaoPaginaAnterior, BotaoAnterior, BotaoProximo, BotaoProximaPagina,
                BotaoUltimo,   BotaoFiltrar,        BotaoImprimir, BotaoLimpar,  BotaoOrdem};
    d.SubRotinas = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, -1, 2, -1, -1, -1, -1, -1};

    Campo codigo = ComMilhar(CampoInteiro("CodSistema", "Sistema", 6));
    codigo.Intervalo = true;
    // The code's column is wide enough for its header in this platform's font.
    d.Campos << Coluna(codigo, 1050, Indicador::SetaVrtObrigatoria)
             << Coluna(CampoTexto("NomeSistema", "Nome Sistema", Familia::CaracMai, 40), 5265,
                       Indicador::SetaVrtObrigatoria);
    return d;
}

frmSistema::frmSistema(QMdiArea* area) : FormularioPadrao(DefinicaoSistema(), area) {}

}  // namespace forms
