#pragma once

// Builders for the field and look-up tables of form definitions, so that a definition reads
// like its form's field table and every form fills a field the same way.
#include "forms/pattern/DefinicaoFormulario.h"
#include "platform/ui/Grid.h"

namespace forms {

// A text field: caption "<rotulo>:" on the record layout, header "   <rotulo>" on the grid.
inline Campo CampoTexto(const char* coluna, const char* rotulo, Familia familia = Familia::Carac,
                        int tamanho = 0) {
    Campo c;
    c.Coluna = QString::fromUtf8(coluna);
    c.Rotulo = QString::fromUtf8(rotulo);
    c.Titulo = c.Rotulo + QLatin1Char(':');
    c.familia = familia;
    c.Tamanho = tamanho;
    c.Cabecalho = {QStringLiteral("   ") + c.Rotulo};
    return c;
}

// An integer field of up to `digitos` digits: edited without zeros ("#####"), shown with one
// ("####0"), right-aligned in a grid column and in the listing.
inline Campo CampoInteiro(const char* coluna, const char* rotulo, int digitos) {
    Campo c = CampoTexto(coluna, rotulo, Familia::Inteiro, digitos);
    c.MascaraEdicao = QString(digitos, QLatin1Char('#'));
    c.MascaraExibicao = QString(digitos - 1, QLatin1Char('#')) + QLatin1Char('0');
    c.TamanhoNumero = digitos;
    c.FormatoLista = QLatin1Char('>') + c.MascaraExibicao;
    c.AlinhamentoColuna = platform::ui::Grid::RightCenter;
    return c;
}

// A number with two decimals, `tamanho` characters long with its separators: edited as
// "##########.##", shown grouped as "##,###,##0.00"; an included row starts at 0.
inline Campo CampoValor(const char* coluna, const char* rotulo, int tamanho) {
    Campo c = CampoTexto(coluna, rotulo, Familia::Numero, tamanho);
    c.MascaraEdicao = QString(tamanho - 3, QLatin1Char('#')) + QStringLiteral(".##");
    QString inteiro = QStringLiteral("0");
    for (int digitos = 1; inteiro.size() < tamanho - 3; ++digitos)
        inteiro.prepend(digitos % 3 == 0 ? QStringLiteral("#,") : QStringLiteral("#"));
    c.MascaraExibicao = inteiro.right(tamanho - 3) + QStringLiteral(".00");
    c.TamanhoNumero = tamanho;
    c.FormatoLista = QLatin1Char('>') + c.MascaraExibicao;
    c.AlinhamentoColuna = platform::ui::Grid::RightCenter;
    c.Padrao = QStringLiteral("0");
    return c;
}

// A number field with the masks its form gives: edited in `edicao`, shown in `exibicao`, kept at
// `tamanho` characters; right-aligned in a grid column and in the listing.
inline Campo CampoNumero(const char* coluna, const char* rotulo, Familia familia,
                         const char* edicao, const char* exibicao, int tamanho) {
    Campo c = CampoInteiro(coluna, rotulo, tamanho);
    c.familia = familia;
    c.MascaraEdicao = QString::fromLatin1(edicao);
    c.MascaraExibicao = QString::fromLatin1(exibicao);
    c.FormatoLista = QLatin1Char('>') + c.MascaraExibicao;
    return c;
}

// The same number shown with the regional thousands separator ("##,##0") and edited without.
inline Campo ComMilhar(Campo c) {
    c.MascaraExibicao =
        QString(qMax(0, c.TamanhoNumero - 4), QLatin1Char('#')) + QStringLiteral(",##0");
    c.FormatoLista = QLatin1Char('>') + c.MascaraExibicao;
    return c;
}

// The checks a field adds: it must be filled; its number must lie between the bounds (which
// refuses an empty number too, read as 0, unless the field checks only what was given).
inline Campo Obrigatorio(Campo c) {
    c.Obrigatorio = true;
    return c;
}
inline Campo Faixa(Campo c, double minimo, double maximo) {
    c.Faixa = std::make_pair(minimo, maximo);
    return c;
}
inline Campo SoSePreenchido(Campo c) {
    c.VerificaVazio = false;
    return c;
}

// Opened in include and alter, required and checked only while the field on `coluna` holds one
// of `valores` (any value when none is given); several conditions must all hold.
inline Campo AbertoSe(Campo c, const char* coluna, QStringList valores = {}) {
    c.Condicoes << CondicaoCampo{QString::fromLatin1(coluna), std::move(valores)};
    return c;
}
// What a change that closes the field writes into it.
inline Campo FechadoCom(Campo c, const QString& valor) {
    c.ValorAoFechar = valor;
    return c;
}
// An audit column: filled by the engine, never typed, not checked as typed input.
inline Campo DeAuditoria(Campo c, Auditoria a) {
    c.auditoria = a;
    return c;
}
// Another row with the same value asks whether to go on.
inline Campo PerguntaSeRepetido(Campo c) {
    c.PerguntaDuplicado = true;
    return c;
}
// Opened only by these operations (Abertura bits), its rights permitting.
inline Campo AbertoEm(Campo c, unsigned operacoes) {
    c.AbreEm = operacoes;
    return c;
}
// A copy starts it as an include would.
inline Campo ReiniciaNaCopia(Campo c) {
    c.CopiaReinicia = true;
    return c;
}

// A code chosen by its description in its look-up list; its own box is never shown.
inline Campo NaLista(Campo c) {
    c.SomenteConsulta = true;
    return c;
}

// The same field placed: on the record layout at `pos` in frame `moldura`, its caption at
// `titulo` when given; on the grid in a column `largura` wide.
inline Campo Em(Campo c, Posicao pos, int moldura = -1) {
    c.PosCampo = pos;
    c.Moldura = moldura;
    return c;
}
inline Campo Em(Campo c, Posicao pos, Posicao titulo, int moldura) {
    c.PosTitulo = titulo;
    return Em(std::move(c), pos, moldura);
}
inline Campo Coluna(Campo c, double largura, Indicador indicador) {
    c.LarguraColuna = largura;
    c.indicador = indicador;
    return c;
}

// A code the form fills itself (the highest + 1, the calling form's key): no grid column, no
// right of its own, no marker, not offered for sorting.
inline Campo CampoOculto(Campo c) {
    c.Atributo = -1;
    c.NaGrade = false;
    c.Oculto = true;
    c.indicador = Indicador::Nenhum;
    return c;
}

// A record form of the design size (twips), with every button of the record layout.
inline DefinicaoFormulario DefinicaoRegistro(const char* nomeForm, const char* nomeObjeto,
                                             const char* tabela, qint32 rotina, double largura,
                                             double altura) {
    DefinicaoFormulario d;
    d.NomeForm = QString::fromUtf8(nomeForm);
    d.NomeObjeto = QString::fromLatin1(nomeObjeto);
    d.Tabela = QString::fromLatin1(tabela);
    d.IDRotina = rotina;
    d.Largura = largura;
    d.Altura = altura;
    return d;
}

// A grid form that browses, includes, alters, deletes, filters and sorts (no copy, list or
// print), its markers above the fields, its geometry not stored.
inline DefinicaoFormulario DefinicaoGrade(const char* nomeForm, const char* nomeObjeto,
                                          const char* tabela, qint32 rotina) {
    DefinicaoFormulario d;
    d.NomeForm = QString::fromUtf8(nomeForm);
    d.NomeObjeto = QString::fromLatin1(nomeObjeto);
    d.Tabela = QString::fromLatin1(tabela);
    d.IDRotina = rotina;
    d.leiaute = Leiaute::Grade;
    d.Altura = 7140;
    d.Indicacao = QStringLiteral("A Informação abaixo é Obrigatória.");
    d.GuardaGeometria = false;
    d.Botoes = {BotaoPrimeiro,      BotaoPaginaAnterior, BotaoAnterior, BotaoProximo,
                BotaoProximaPagina, BotaoUltimo,         BotaoIncluir,  BotaoAlterar,
                BotaoExcluir,       BotaoFiltrar,        BotaoLimpar,   BotaoOrdem};
    d.SubRotinas = {-1, -1, -1, -1, 0, 0, 1, -1, 2, 3, 4, -1, -1, -1, -1, -1, -1, -1};
    return d;
}

// The copy button between include and alter, its right the sub-routine after include's, the
// sub-routines of alter, delete, filter and print (when offered) following in that order.
inline DefinicaoFormulario ComCopia(DefinicaoFormulario d) {
    d.Botoes.insert(d.Botoes.indexOf(BotaoAlterar), BotaoCopiar);
    qint32 sub = 1;
    for (int b :
         {BotaoIncluir, BotaoCopiar, BotaoAlterar, BotaoExcluir, BotaoFiltrar, BotaoImprimir})
        if (d.Botoes.contains(b)) d.SubRotinas[size_t(b)] = sub++;
    return d;
}

// A child keyed by its caller's key alone, keeping one row per calling row: include, alter
// and delete, with nothing to move through, filter, list or print.
inline DefinicaoFormulario UmaLinhaDoChamador(DefinicaoFormulario d, const char* chave) {
    d.ColunasChave = {QString::fromLatin1(chave)};
    d.ColunasLigacao = d.ColunasChave;
    d.estrategia = EstrategiaChave::ChavePai;
    d.UmaLinhaPorChamador = true;
    d.Botoes = {BotaoIncluir, BotaoAlterar, BotaoExcluir};
    d.SubRotinas = {-1, -1, -1, -1, -1, -1, 1, -1, 2, 3, -1, -1, -1, -1, -1, -1, -1, -1};
    return d;
}

// A look-up list over a table or view, searched by its description as the operator types; it
// writes the field on column `campo`.
inline Consulta ConsultaTabela(const char* campo, const char* tabela, const char* codigo,
                               const char* descricao, bool codigoNumerico, int limite) {
    Consulta q;
    q.ColunaCampo = QString::fromLatin1(campo);
    q.Tabela = QString::fromLatin1(tabela);
    q.ColunaCodigo = QString::fromLatin1(codigo);
    q.ColunaDescricao = QString::fromLatin1(descricao);
    q.CodigoNumerico = codigoNumerico;
    q.LimiteTexto = limite;
    return q;
}

// The operators by name, for a user code: few rows, read once and searched in the list.
inline Consulta ConsultaUsuarios(const char* campo) {
    Consulta q = ConsultaTabela(campo, "Usuario", "CodUsuario", "Usuario", true, 10);
    q.ListaInteira = true;
    return q;
}

// An account of the chart of accounts for the field on `campo`, by its number and by its name:
// the two lists every form with an account keeps in step through the field.
inline Consulta ConsultaContaNumero(const char* campo) {
    return ConsultaTabela(campo, "vw_ContaContabil", "ContaID", "ContaContabil", true, 15);
}
inline Consulta ConsultaContaNome(const char* campo) {
    return ConsultaTabela(campo, "vw_ContaContabil", "ContaID", "NomeConta", true, 45);
}

// A fixed list of codes and texts ("A=Ativo;I=Inativo").
inline Consulta ConsultaFixa(const char* campo, const QString& lista, int limite) {
    Consulta q;
    q.ColunaCampo = QString::fromLatin1(campo);
    q.ListaFixa = lista;
    q.LimiteTexto = limite;
    return q;
}

// Only the look-up's rows that meet the condition ("Situacao = 'A'").
inline Consulta ComCondicao(Consulta q, const char* condicao) {
    q.CondicaoFixa = QString::fromLatin1(condicao);
    return q;
}

// Searched by a number typed into the list: the rows whose description is at least it.
inline Consulta PorNumero(Consulta q) {
    q.BuscaNumerica = true;
    return q;
}

// Grid layout: the list's own column, `largura` wide, beside its field's.
inline Consulta ComColuna(Consulta q, double largura) {
    q.LarguraColuna = largura;
    return q;
    return q;
}

// Searched by a date typed into the list: the rows dated on or after it.
inline Consulta PorData(Consulta q) {
    q.BuscaData = true;
    return q;
}

// Field `destino` written whenever field `campo` changes in include, copy and alter: the value
// of the first case the field on `fonte` (or `campo`) holds, else `senao`.
inline ValorCalculado Calculo(const char* campo, const char* destino,
                              QList<std::pair<QString, QString>> casos, const QString& senao,
                              const char* fonte = "") {
    return {QString::fromLatin1(campo), QString::fromLatin1(destino), QString::fromLatin1(fonte),
            std::move(casos), senao};
}

// The number in `campo` written into `destino` with the mask ("0000") on every change.
inline ValorCalculado Formatado(const char* campo, const char* destino, const char* mascara) {
    ValorCalculado v = Calculo(campo, destino, {}, QString());
    v.Mascara = QString::fromLatin1(mascara);
    return v;
}

// Only the look-up's rows whose columns hold the numbers in the form's fields of the same names
// (the routines of the system on screen).
inline Consulta Dentro(Consulta q, std::initializer_list<const char*> colunas) {
    for (const char* c : colunas)
        q.Condicoes << CondicaoConsulta{QString::fromLatin1(c), QString::fromLatin1(c)};
    return q;
}

// A fixed button offered only while the field on `coluna` holds `valor`.
inline BotaoFixo SoCom(BotaoFixo b, const char* coluna, const char* valor) {
    b.ColunaCondicao = QString::fromLatin1(coluna);
    b.ValorCondicao = QString::fromUtf8(valor);
    return b;
}

// The list placed on the record layout at `pos` in frame `moldura`.
inline Consulta Em(Consulta q, Posicao pos, int moldura = -1) {
    q.PosLista = pos;
    q.Moldura = moldura;
    return q;
}

}  // namespace forms
