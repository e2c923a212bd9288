#include "forms/system/frmContador.h"

#include "core/clsCaixaMensagem.h"
#include "core/modConexao.h"
#include "core/modConversao.h"
#include "forms/pattern/Construtores.h"
#include "platform/db/Resultset.h"

namespace forms {

DefinicaoFormulario DefinicaoContador() {
    DefinicaoFormulario d =
        DefinicaoGrade("Numeração de Cadastros", "frmContador", "Contador", 1133);
    d.GuardaGeometria = true;
    d.ColunasChave = {QStringLiteral("Tabela")};
    d.Ajuda = 1133;
    d.Largura = 4580;
    d.OrdemPadrao = QStringLiteral("Tabela");
    d.PainelCampos = {0, 0, 4215, 0};
    // Browse, alter the value, filter and sort: no include, copy, delete, list or print.
    d.Botoes = {BotaoPrimeiro, BotaoPaginaAnterior, BotaoAnterior, BotaoProximo, BotaoProximaPagina,
                BotaoUltimo,   BotaoAlterar,        BotaoFiltrar,  BotaoLimpar,  BotaoOrdem};
    d.SubRotinas = {-1, -1, -1, -1, 0, 0, -1, -1, 1, -1, 2, -1, -1, -1, -1, -1, -1, -1};

    d.Campos << Obrigatorio(Coluna(CampoTexto("Tabela", "Cadastro", Familia::Carac, 80), 3375,
                                   Indicador::SetaVrtObrigatoria))
             << Faixa(Coluna(CampoInteiro("Contador", "Controle", 7), 810,
                             Indicador::SetaVrtObrigatoria),
                      1, 9999999);
    return d;
}

frmContador::frmContador(QMdiArea* area) : FormularioPadrao(DefinicaoContador(), area) {}

bool frmContador::Consiste() {
    // The value stored now, which another workstation's keys may have moved since it was read.
    if (!core::AbreSS(rsTemporario,
                      QStringLiteral("Select Contador From Contador Where Tabela = ?"),
                      {TiraFormato(0)}))
        return false;
    const bool achou = !rsTemporario->isEof();
    const double atual = achou ? core::ParaDbl(rsTemporario->value(0)) : 0;
    core::FechaRS(rsTemporario);
    if (achou && core::ParaDbl(TiraFormato(1)) < atual) {
        Aviso(QStringLiteral("O conteúdo do campo Controle não pode ser menor que o "
                             "valor atual do contador (%1) ! As chaves já "
                             "distribuídas seriam repetidas.")
                  .arg(qint64(atual)));
        txtCampos(1)->setFocus();
        return false;
    }
    return true;
}

}  // namespace forms
