#include "forms/system/frmRotina.h"

#include "forms/pattern/Construtores.h"

namespace forms {

DefinicaoFormulario DefinicaoRotina() {
    DefinicaoFormulario d = DefinicaoGrade("Rotinas", "frmRotina", "Rotina", 103);
    d.ColunasChave = {QStringLiteral("CodSistema"), QStringLiteral("CodRotina")};
    d.Ajuda = 103;
    d.Largura = 5930;
    d.PainelCampos = {0, 0, 5565, 0};
    d.OrdemDisponivel = QStringLiteral("Rotina;NomeRotina|");
    // Browse, filter by name and sort: nothing that writes, lists or prints.
    d.Botoes = {BotaoPrimeiro, BotaoPaginaAnterior, BotaoAnterior, BotaoProximo, BotaoProximaPagina,
                BotaoUltimo,   BotaoFiltrar,        BotaoLimpar,   BotaoOrdem};
    d.SubRotinas = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 1, -1, -1, -1, -1, -1, -1, -1};

    // The key of the row shown, for whoever asks; the operator sees the name alone.
    d.Campos << CampoOculto(CampoInteiro("CodSistema", "Sistema", 5))
             << CampoOculto(CampoInteiro("CodRotina", "Rotina", 5));
    Campo nome = Coluna(CampoTexto("NomeRotina", "Rotina", Familia::Carac, 40), 5535,
                        Indicador::SetaVrtObrigatoria);
    nome.Atributo = 1;
    d.Campos << nome;
    return d;
}

frmRotina::frmRotina(QMdiArea* area) : FormularioPadrao(DefinicaoRotina(), area) {}

}  // namespace forms
