#pragma once

// What makes one maintenance form different from another: its table, fields, look-ups, key,
// rights codes, titles and layout. The engine (FormularioPadrao) reads nothing else; a form is
// this definition plus the overrides its own behaviour needs.
//
// A definition names what it refers to: the key and link fields, the field a look-up writes and
// the field its rows depend on are given by column name. Resolve() turns the names into the
// positions the engine works with and derives what it can (the list a field is checked against,
// the listing's look-up columns, the sort-order chooser's columns); Valida() refuses a
// definition that names what does not exist.
#include <QList>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

#include "forms/pattern/BarraFerramentas.h"
#include "forms/pattern/CampoFoto.h"
#include "forms/pattern/FormularioFilho.h"

namespace platform::db {
class Connection;
}

namespace forms {

// How a field filters keys, looks while edited and shown, and is read back.
enum class Familia { Nenhuma, Carac, CaracMai, Inteiro, Numero, Data, CEP, CGC, CPF };
// The number families: formatted with masks, read back as digits.
inline bool Numerica(Familia f) { return f == Familia::Inteiro || f == Familia::Numero; }

// How the rows are shown: one record at a time in labelled fields on a panel that scrolls up and
// down (with its frames as pages under a tab strip, RegistroGuias), or a page of rows in a grid
// with the fields laid over the row being edited.
enum class Leiaute { Registro, Grade, RegistroGuias };

// Required-field marker pictures of the main window (imgIndicadores).
enum class Indicador : int {
    Nenhum = -1,
    SetaHrzObrigatoria = 0,
    SetaHrzOpcional = 1,
    SetaVrtObrigatoria = 2,
    SetaVrtOpcional = 3,
};

// A field opened, required and checked only while another field holds a value: its plain value
// (TiraFormato) equals one of Valores, or, with no Valores, is not empty.
struct CondicaoCampo {
    QString Coluna;
    QStringList Valores;
    int Campo = -1;  // resolved from Coluna
};

// The audit columns, filled by the engine and never typed: the creation pair when a row is
// included, the update pair on every saved include and alter.
enum class Auditoria {
    Nenhuma,
    DataCadastro,
    UsuarioCadastro,
    DataAtualizacao,
    UsuarioAtualizacao
};

// The operations that open a field for typing (its rights permitting), as a set of bits.
enum Abertura : unsigned {
    AbreNunca = 0,
    AbreInclusao = 1,
    AbreCopia = 2,
    AbreAlteracao = 4,
    AbreSempre = AbreInclusao | AbreCopia | AbreAlteracao,
};

struct Campo {
    QString Coluna;  // column of the main query, in field order
    QString Titulo;  // caption beside the field ("ID:")
    QString Rotulo;  // name in the check messages ("ID"); the listing's header unless given
    Familia familia = Familia::Carac;
    int Tamanho = 0;  // characters the text box takes; 0: no limit
    // Number families: edit and display masks and the length kept of the formatted number.
    QString MascaraEdicao;
    QString MascaraExibicao;
    int TamanhoNumero = 0;
    QString MascaraCaracteres;  // character mask applied on leaving (AplicaMascara)

    // Checks at confirm, in this order: Preenchido, the family's own check (dates, tax numbers,
    // postal codes), NumeroMinMax, PesqLista against the look-up list.
    bool Obrigatorio = false;
    std::optional<std::pair<double, double>> Faixa;  // NumeroMinMax bounds
    // A field with a look-up holds one of its first look-up's keys; false: any value.
    bool VerificaLista = true;
    int ListaVerificada = -1;   // derived: the look-up whose keys must hold the value
    bool VerificaVazio = true;  // false: range and list checks only for a value that was given
    // No two rows hold the same value (text compared as the column's collation compares it):
    // checked at confirm with its own message, the database's unique index having the last word.
    bool Unico = false;
    // Another row holding the value asks the operator whether to go on (include, and an alter
    // that changes the value).
    bool PerguntaDuplicado = false;
    // Every condition must hold for the field to open in include and alter, to be required and
    // to have its range and list checked; its marker follows them in every state. A field that
    // a change closes takes ValorAoFechar when given.
    QList<CondicaoCampo> Condicoes;
    std::optional<QString> ValorAoFechar;
    Auditoria auditoria = Auditoria::Nenhuma;
    bool MultiLinha = false;  // Enter breaks the line instead of moving on
    // A postal code that fills the fields on these columns (street, district, city, state; ""
    // skips one) when a complete code that is found is typed.
    QStringList EnderecoCEP;
    // The street map (Siltrana2005) read with the code: the fields on these columns (street,
    // its kind, the title before its name; "" skips one) take the map's row when there is one.
    QStringList MapaCEP;
    bool NaMensagemLinha = false;  // named after the key when the row is gone

    bool Intervalo = false;        // a range box beside it in the filter state
    bool SomenteConsulta = false;  // its text box is never shown: the value is chosen in a list
    bool Oculto = false;           // a code the form fills itself: the operator never sees it
    int Atributo = -2;             // rights attribute; -2: field number + 1; -1: no right
    Indicador indicador = Indicador::SetaHrzObrigatoria;
    bool Filtravel = true;         // takes part in the filter query
    bool Gravar = true;            // a column of the table (not a description read along)
    bool SomenteFiltro = false;    // opened to type a filter only, never to include or alter
    QString Padrao;                // what an included row starts with ("" or "0" when empty)
    bool PadraoHoje = false;       // an included row starts with today's date
    unsigned AbreEm = AbreSempre;  // the operations that open it (Abertura)
    // A copy starts it with its include value, as a new row would (states, batches, documents
    // of the row copied must not pass to the copy).
    bool CopiaReinicia = false;
    bool SemTab = false;  // on a page of the tabs, yet never reached by Tab
    bool Listado = true;  // a column of the listing window and the sort-order chooser

    // Layout: the container (-1 the field panel, else a frame), caption and box positions.
    int Moldura = -1;
    Posicao PosTitulo;
    Posicao PosCampo;
    double LarguraIntervalo = 0;  // range box, right of the field

    // Listing window: header ("||ID"), format (">####0"); derived: the field's first two
    // look-ups, whose descriptions it adds.
    QString DescricaoLista;
    QString FormatoLista;
    int PrimeiroCombo = -1;
    int SegundoCombo = -1;
    QString DescricaoRelatorio;  // caption in the sort-order chooser, when not Rotulo

    // Grid layout: the field's column (the columns follow the fields, each field's look-up
    // columns after its own). Header texts from the top header row down (the last one repeats;
    // equal neighbours of a header row merge), width in twips, alignment of the cells
    // (platform::ui::Grid::Alignment). A key kept out of sight has no column.
    bool NaGrade = true;
    QStringList Cabecalho;
    double LarguraColuna = 0;
    int AlinhamentoColuna = 1;  // left, centred vertically
};

// A look-up column that must equal the whole number in a field of the form (of the screen while
// typing, of the row being shown in a grid cell or a listing).
struct CondicaoConsulta {
    QString CampoForm;  // the column of the form's field
    QString Coluna;     // the look-up's column
    int Campo = -1;     // resolved from CampoForm
};

// A look-up list beside a code field: a fixed code list, or a table or view searched by its
// description as the operator types.
struct Consulta {
    QString ColunaCampo;  // the column of the code field it writes
    int Campo = -1;       // that field's position (resolved from ColunaCampo)
    QString ListaFixa;    // "P=Pagamento;C=Cobrança;A=Ambos"; empty for a table
    QString Tabela;       // table or view
    QString ColunaCodigo;
    QString ColunaDescricao;
    bool CodigoNumerico = false;  // the code is a number (no quotes in its query)
    // Only the rows that meet every condition; with a condition field empty, none.
    QList<CondicaoConsulta> Condicoes;
    int LimiteTexto = 0;  // characters the operator may type
    // Searched by a date typed into the list: the rows dated on or after it, in date order;
    // text that is no date sets no condition.
    bool BuscaData = false;
    // The whole table read into the list when the form loads (and by RefrescaCombo), ordered by
    // its description: a code or a typed prefix is then found in the list, with no query.
    bool ListaInteira = false;
    // Only the rows that meet this condition, written by the definition ("Situacao = 'A'"):
    // in the list, its searches, its grid cells and its descriptions. Never text typed.
    QString CondicaoFixa;
    // The operator types a number into the list: the rows whose description (a number column)
    // is at least it, in that order. What is no number counts as its leading number, or 0.
    bool BuscaNumerica = false;
    bool SemTab = false;  // on a page of the tabs, yet never reached by Tab
    int Moldura = -1;
    Posicao PosLista;
    // Grid layout: a column of its own, after its field's, with the description of the row's
    // code and the list laid over it (0: none; a field chosen only in its list shows the
    // description in its own column). The field's header when Cabecalho is empty.
    double LarguraColuna = 0;
    QStringList Cabecalho;

    // Its rows are held in the list itself: searched there, never queried per code or prefix.
    bool EmMemoria() const { return !ListaFixa.isEmpty() || ListaInteira; }
};

// A button of the bottom bar that opens a child form for the current row (cmdBotoesFixos).
struct BotaoFixo {
    QString Legenda;
    QString Dica;
    qint32 SubRotina = -1;  // its right: level 2 or more on this sub-routine of the routine
    double Largura = 1365;
    FabricaFilho Filho;
    // Offered only while the field on column ColunaCondicao holds ValorCondicao (a number field:
    // that number); the child it opened goes with it. Empty: for every row.
    QString ColunaCondicao = {};
    QString ValorCondicao = {};
    int CampoCondicao = -1;  // resolved from ColunaCondicao
};

// Rows of another table that belong to the form's row: Colunas hold the row's key, in key
// order. They are deleted with the row, in the same transaction, so that a key given out
// again later never finds them (a new user or group would inherit memberships and rights).
struct Dependente {
    QString Tabela;
    QStringList Colunas;
};

// A value the engine writes into a field (Destino) whenever another field (Campo) changes while
// a row is included, copied or altered: the result of the first case whose value the field on
// Fonte (Campo when empty) holds, else Senao. Numbers compare as numbers.
struct ValorCalculado {
    QString Campo;
    QString Destino;
    QString Fonte;
    QList<std::pair<QString, QString>> Casos;  // value of Fonte, value written
    QString Senao;
    // No case holding: the number of Fonte written with this mask ("0000": 7 gives 0007),
    // nothing when Fonte is empty; empty: Senao.
    QString Mascara{};
    int Gatilho = -1;  // resolved from the names
    int Alvo = -1;
    int Origem = -1;
};

struct Moldura {
    QString Titulo;
    int Pai = -1;  // -1 the field panel
    Posicao Pos;
    bool Guia = false;  // tabbed layout: a page, named by Titulo on its tab
};

// After a saved include the form includes again at once, until Cancel (which returns to the row
// added last): the fields the operator types keep the values just saved, or start afresh.
enum class InclusaoRepetida { Nao, MantemValores, NovosValores };

// How include proposes a new key.
enum class EstrategiaChave {
    Servidor,     // the key server (PegaNovoId) with the counter name
    MaiorMaisUm,  // Max(key) + 1, within the parent's key when the form is a child
    ChavePai,     // the key fields take the calling form's keys
    Digitada,     // no proposal
};

struct DefinicaoFormulario {
    QString NomeForm;          // window title
    QString NomeObjeto;        // the form's own name ("frmCADBanco"): geometry keys
    QString Tabela;            // NomeTabela
    QString TabelaRPT;         // NomeTabelaRPT; the table when empty
    QStringList ColunasChave;  // the key columns, in key order
    // Child forms: the columns holding the calling form's keys, in its key order (they tie the
    // rows to the caller's current row and are never typed).
    QStringList ColunasLigacao;
    // The same as field positions (resolved from the names; a definition may give them so).
    QList<int> CamposChave;
    QList<int> CamposLigacao;
    qint32 IDRotina = 0;
    int Ajuda = 0;
    double Altura = 0;  // design size of the window, twips
    double Largura = 0;
    QString NomeRPT;  // report template without ".RPT"
    // Formulas the report gets after the four every form hands it: name and the text read at
    // print time (quoted then), as the installation's word for a member ("COOPERADO").
    QList<std::pair<QString, std::function<QString()>>> FormulasExtras;

    EstrategiaChave estrategia = EstrategiaChave::Digitada;
    QString Contador;             // counter of the key server
    bool ChaveAlteravel = false;  // alter opens the key fields too (the key check then runs)
    // The table's own key, when the form's key (what PegaChave answers and the messages name)
    // holds more columns: the key check counts these, and a highest + 1 taken again at confirm
    // replaces them. Empty: the form's key.
    QStringList ColunasChavePrimaria;
    // A view's rows cannot be read again in place: the columns that name one row there, by
    // which a row shown is looked for again to tell whether another workstation removed it.
    QStringList ColunasLinha;
    QList<int> CamposChavePrimaria;  // resolved from the names
    // Highest + 1: a key another workstation took meanwhile, taken again at confirm, is told
    // after the save ("O conteúdo campo ID foi alterado para: 7").
    bool AvisaChaveRetomada = false;
    InclusaoRepetida repeteInclusao = InclusaoRepetida::Nao;

    Leiaute leiaute = Leiaute::Registro;
    // The older edition of the pattern: the toolbar hides the buttons a state does not offer
    // instead of disabling them, the keyboard knows only Esc, Page Up/Down (with Ctrl: first and
    // last) and Ctrl+Enter, each pressing a shown button, and no notification is raised.
    bool EdicaoAntiga = false;
    // The older edition may also do without Page Up/Down (a form with no rows to page through).
    bool TeclasPagina = true;
    // A child keyed by its caller's key alone: one row per calling row, so include is offered
    // only while the caller's row has none.
    bool UmaLinhaPorChamador = false;
    // A number holding 0 is written as Null, as an empty one is (a closed day field saves none).
    bool ZeroNulo = false;
    int LinhasFixas = 1;  // grid layout: header rows (1 or 2)
    // Columns the rows are ordered by each time the form is shown ("Nome, IdCliente").
    QString OrdemPadrao;
    // A child's link to its caller's row counts as a filter criterion ("Filtro Ativado - ").
    bool LigacaoFiltra = false;
    // The condition every query of the form and every report it prints carries, written in SQL
    // over the table's columns (" IDCliente Is Not NULL"); the report formula is derived.
    QString QueryExtra;

    // Sub-routine code per button 4..12 (-1: no right, the button refused); the rest unused.
    std::array<qint32, QuantidadeBotoes> SubRotinas{-1, -1, -1, -1, -1, -1, 1,  -1, 2,
                                                    3,  4,  5,  6,  -1, -1, -1, -1, -1};
    // Buttons the toolbar offers.
    QList<int> Botoes{BotaoPrimeiro, BotaoAnterior, BotaoProximo, BotaoUltimo,
                      BotaoIncluir,  BotaoAlterar,  BotaoExcluir, BotaoFiltrar,
                      BotaoListar,   BotaoImprimir, BotaoLimpar,  BotaoOrdem};

    QList<Campo> Campos;
    QList<Consulta> Consultas;
    QList<Moldura> Molduras;
    Posicao PainelCampos;  // the field panel inside the viewport (its size)
    // Tabbed record layout: the tab control's place on the field panel (none given: across the
    // panel's top). Its pages are the frames marked Guia; Tab reaches the controls of the page
    // in front only.
    Posicao Guias;
    CampoFoto Foto;

    // Print first asks the chooser registered under this name (RegistraEscolha): 1 prints the
    // form's report, n > 1 opens the child registered as FilhosImpressao[n - 2] for the current
    // row, 0 prints nothing. No chooser registered: the report, as without one.
    QString EscolhaImpressao;
    QStringList FilhosImpressao;

    // Tooltips of the required and of the optional field markers.
    QString Indicacao = QStringLiteral("A Informação ao lado é Obrigatória.");
    QString IndicacaoOpcional = QStringLiteral("A Informação ao lado é Opcional.");

    // The column specification offered to the sort-order chooser; when empty, every field the
    // operator sees, by its caption.
    QString OrdemDisponivel;

    QList<BotaoFixo> BotoesFixos;
    QList<ValorCalculado> Calculados;  // in the order they are written
    QList<Dependente> Dependentes;
    // Exit and closing the window store the window's place and size for the next load.
    bool GuardaGeometria = true;

    bool Grade() const { return leiaute == Leiaute::Grade; }
    QString ListaSelecao() const;  // "Select c0, c1, ..."
    QString TabelaRelatorio() const { return TabelaRPT.isEmpty() ? Tabela : TabelaRPT; }
    QString EspecificacaoOrdem() const;
    // The field whose column has this name, letter case ignored; -1 for none.
    int CampoDaColuna(const QString& coluna) const;
    // Look-ups that belong to a field, in index order.
    QList<int> ConsultasDoCampo(int campo) const;
    // The columns of OrdemPadrao, in order.
    QStringList ColunasOrdemPadrao() const;
    // The field of an audit column; -1 for none.
    int CampoAuditoria(Auditoria a) const;

    // Names to positions, and what can be derived; once, before the engine reads it.
    void Resolve();
    // The first fault of the definition ("" when none), naming the form and the field: a name
    // that no field has, two fields on one column, a look-up without its field. With a
    // connection, also the table's and the look-ups' columns that the database lacks.
    QString Valida(platform::db::Connection* con = nullptr) const;
    // The tabs, derived fields, photo and print chooser: where and what is wrong, or empty.
    std::pair<QString, QString> ValidaExtras() const;
};

}  // namespace forms
