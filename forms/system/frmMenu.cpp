#include "forms/system/frmMenu.h"

#include <QSet>

#include "core/clsCaixaMensagem.h"
#include "core/modConexao.h"
#include "core/modConversao.h"
#include "forms/pattern/Construtores.h"
#include "platform/db/Resultset.h"

namespace forms {

namespace {

constexpr auto Obrigatoria = Indicador::SetaVrtObrigatoria;
constexpr auto Opcional = Indicador::SetaVrtOpcional;

}  // namespace

DefinicaoFormulario DefinicaoMenu() {
    DefinicaoFormulario d = DefinicaoGrade("Menu do Sistema", "frmMenu", "Menu", 1134);
    d.GuardaGeometria = true;
    d.TabelaRPT = QStringLiteral("Menu");
    d.ColunasChave = {QStringLiteral("IdMenu")};
    d.Ajuda = 1134;
    d.Largura = 11850;
    d.NomeRPT = QStringLiteral("Menu");
    d.estrategia = EstrategiaChave::Digitada;
    d.ChaveAlteravel = true;
    d.OrdemPadrao = QStringLiteral("Menu");
    d.PainelCampos = {0, 0, 16730, 0};
    d.IndicacaoOpcional = QStringLiteral("A Informação abaixo é Opcional.");
    d.Botoes = {BotaoPrimeiro, BotaoPaginaAnterior, BotaoAnterior, BotaoProximo, BotaoProximaPagina,
                BotaoUltimo,   BotaoIncluir,        BotaoCopiar,   BotaoAlterar, BotaoExcluir,
                BotaoFiltrar,  BotaoImprimir,       BotaoLimpar,   BotaoOrdem};
    d.SubRotinas = {-1, -1, -1, -1, 0, 0, 1, 2, 3, 4, 5, -1, 6, -1, -1, -1, -1, -1};

    // An empty or zero key is refused first.
    d.Campos << Obrigatorio(Coluna(CampoInteiro("IdMenu", "ID", 7), 720, Obrigatoria));
    // A root entry has no parent: an empty parent is not checked and is written as Null.
    d.Campos << SoSePreenchido(Faixa(
        NaLista(Coluna(CampoInteiro("IdMenuPai", "Menu Pai", 7), 2500, Opcional)), 0, 9999999));

    d.Campos << Coluna(CampoTexto("Descricao", "Descrição", Familia::Carac, 100), 2500, Opcional);
    d.Campos << Coluna(CampoTexto("Menu", "Chave", Familia::CaracMai, 50), 2500, Opcional);
    d.Campos << Coluna(CampoTexto("Objeto", "Classe", Familia::Carac, 100), 2500, Opcional);

    // An entry keeps the system it was made in: the system is typed only as a filter.
    Campo sistema = Faixa(
        NaLista(Coluna(CampoInteiro("CodSistema", "Sistema", 5), 2500, Obrigatoria)), 1, 32767);
    sistema.SomenteFiltro = true;
    sistema.Padrao = QStringLiteral("30");  // the program's own system
    d.Campos << sistema;

    d.Campos << SoSePreenchido(
        Faixa(NaLista(Coluna(CampoInteiro("CodRotina", "Rotina", 5), 2500, Opcional)), 0, 32767));
    d.Campos << Obrigatorio(
        NaLista(Coluna(CampoTexto("Status", "Situação", Familia::CaracMai), 1000, Obrigatoria)));

    d.Consultas << ConsultaTabela("IdMenuPai", "Menu", "IdMenu", "Descricao", true, 100);
    d.Consultas << ConsultaTabela("CodSistema", "Sistema", "CodSistema", "NomeSistema", true, 40);
    // The routines of the system the entry belongs to.
    d.Consultas << Dentro(
        ConsultaTabela("CodRotina", "Rotina", "CodRotina", "NomeRotina", true, 40), {"CodSistema"});
    d.Consultas << ConsultaFixa("Status", QStringLiteral("A=Ativo;I=Inativo"), 7);
    return d;
}

frmMenu::frmMenu(QMdiArea* area) : FormularioPadrao(DefinicaoMenu(), area) {}

bool frmMenu::Consiste() {
    const qint64 id = qint64(core::ParaDbl(TiraFormato(0)));
    qint64 pai = qint64(core::ParaDbl(TiraFormato(1)));
    // The entry being altered, under the key it has in the table now.
    qint64 antigo = 0;
    if (Rotina() == Altera && rsPrincipal && !rsPrincipal->isBof() && !rsPrincipal->isEof())
        antigo = qint64(core::ParaDbl(rsPrincipal->value(QStringLiteral("IdMenu"))));
    // Entries below keep pointing at the old key: changing it would drop the branch from the
    // tree, so it is refused while the entry has entries below it.
    if (Rotina() == Altera && antigo != 0 && id != antigo) {
        if (!core::AbreSS(rsTemporario,
                          QStringLiteral("Select Count(*) From Menu Where IdMenuPai = ?"),
                          {antigo}))
            return false;
        const bool temFilhos = !rsTemporario->isEof() && core::ParaDbl(rsTemporario->value(0)) > 0;
        core::FechaRS(rsTemporario);
        if (temFilhos) {
            Aviso(QStringLiteral("A chave deste menu não pode ser alterada porque "
                                 "há menus abaixo dele ! (ID = %1)")
                      .arg(antigo));
            txtCampos(0)->setFocus();
            return false;
        }
    }
    QSet<qint64> vistos;
    // Up the parents from the chosen one: reaching the entry itself would close a cycle.
    while (pai != 0) {
        if (pai == id) {
            Aviso(QStringLiteral("O Menu Pai não pode ser o próprio menu nem um menu que está "
                                 "abaixo dele: o ramo sumiria da árvore do menu ! (ID = %1)")
                      .arg(id));
            cmbTabelas(0)->setFocus();
            return false;
        }
        if (vistos.contains(pai)) break;
        vistos.insert(pai);
        if (!core::AbreSS(rsTemporario,
                          QStringLiteral("Select IdMenuPai From Menu Where IdMenu = ?"), {pai}))
            return false;
        const qint64 acima =
            rsTemporario->isEof() ? 0 : qint64(core::ParaDbl(rsTemporario->value(0)));
        core::FechaRS(rsTemporario);
        pai = acima;
    }
    return true;
}

}  // namespace forms
