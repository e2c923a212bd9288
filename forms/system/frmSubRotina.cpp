#include "forms/system/frmSubRotina.h"

#include "forms/pattern/Construtores.h"

namespace forms {

namespace {

// A code of the key, from 1 to 32767, typed with up to six digits.
Campo Codigo(const char* coluna, const char* rotulo, const char* titulo) {
    Campo c = Faixa(ComMilhar(CampoInteiro(coluna, rotulo, 6)), 1, 32767);
    c.Titulo = QString::fromUtf8(titulo);
    return c;
}

}  // namespace

DefinicaoFormulario DefinicaoSubRotina() {
    DefinicaoFormulario d =
        DefinicaoRegistro("SubRotina", "frmSubRotina", "SubRotina", 104, 7295, 3900);
    d.ColunasChave = {QStringLiteral("CodSistema"), QStringLiteral("CodRotina"),
                      QStringLiteral("CodSubRotina")};
    d.Ajuda = 104;
    d.NomeRPT = QStringLiteral("SubRotina");
    d.estrategia = EstrategiaChave::Digitada;
    d.GuardaGeometria = false;
    d.PainelCampos = {0, 0, 6840, 2350};
    d.Botoes = {BotaoPrimeiro, BotaoAnterior, BotaoProximo, BotaoUltimo,  BotaoIncluir,
                BotaoCopiar,   BotaoAlterar,  BotaoExcluir, BotaoFiltrar, BotaoListar,
                BotaoImprimir, BotaoLimpar,   BotaoOrdem};
    d.SubRotinas = {-1, -1, -1, -1, -1, -1, 1, 2, 3, 4, 5, 6, 7, -1, -1, -1, -1, -1};

    // Placed for this platform's font: the frames' titles take a line of their own and the
    // longest caption, "Nome Sub Rotina:", its whole width.
    d.Molduras << Moldura{QStringLiteral("Sistema"), -1, {60, 50, 6720, 700}}
               << Moldura{QStringLiteral("Rotina"), -1, {60, 800, 6720, 700}};

    Campo sistema = Em(Codigo("CodSistema", "Sistema/Sistema", "Sistema:"), {1840, 285, 630}, 0);
    sistema.DescricaoLista = QStringLiteral("|Sistema|Sistema");
    Campo rotina = Em(Codigo("CodRotina", "Rotina/Rotina", "Rotina:"), {1840, 285, 630}, 1);
    rotina.DescricaoLista = QStringLiteral("|Rotina|Rotina");
    Campo subRotina =
        Em(Codigo("CodSubRotina", "Sub Rotina", "Sub Rotina:"), {1900, 1600, 630}, {120, 0, 0}, -1);
    subRotina.Intervalo = true;
    Campo nome =
        Em(Obrigatorio(CampoTexto("NomeSubRotina", "Nome Sub Rotina", Familia::CaracMai, 40)),
           {1900, 1950, 4050}, {120, 0, 0}, -1);
    d.Campos << sistema << rotina << subRotina << nome;

    // Every system, read once; the routines of the system on screen, by code or by name.
    Consulta sistemas =
        Em(ConsultaTabela("CodSistema", "Sistema", "CodSistema", "NomeSistema", true, 40),
           {2470, 285, 4150}, 0);
    sistemas.ListaInteira = true;
    Consulta rotinas =
        Em(Dentro(ConsultaTabela("CodRotina", "Rotina", "CodRotina", "NomeRotina", true, 40),
                  {"CodSistema"}),
           {2470, 285, 4150}, 1);
    d.Consultas << sistemas << rotinas;
    return d;
}

frmSubRotina::frmSubRotina(QMdiArea* area) : FormularioPadrao(DefinicaoSubRotina(), area) {}

}  // namespace forms
