#pragma once

// The report call: what the report output dialogs hand to the report runner, and the runner's
// interface. The runner itself (template, engine, preview) plugs in through DefineObjRelatorio.
#include <QList>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>

#include "platform/db/Connection.h"

class QPrinter;
class QWidget;

namespace core {

// A two-column list of the report call, rows in order: the sort list (field reference "{table.
// column}", "ASC"/"DESC"), the formula list (formula name, formula text) or the stored-procedure
// parameters (name, value). An absent list (nullopt) means the call has none.
using ListaRelatorio = QList<std::pair<QString, QString>>;

// A two-column table of another shape (the sort-order chooser's 16 rows of values) as a list.
// Rows are kept as they are, blank ones included: the runner skips them.
template <class Tabela>
ListaRelatorio ListaDeTabela(const Tabela& tabela) {
    ListaRelatorio lista;
    for (const auto& linha : tabela)
        lista.append({QVariant(linha[0]).toString(), QVariant(linha[1]).toString()});
    return lista;
}

enum class DestinoRelatorio { Video, Impressora };

struct ChamadaRelatorio {
    DestinoRelatorio Destino = DestinoRelatorio::Video;
    QWidget* JanelaPai = nullptr;  // parent of the preview window
    QString Titulo = QStringLiteral("Relatório");
    QString NomeRelatorio;  // template file name, relative to the template folder
    QString Selecao;        // record-selection formula; may be empty
    // The database the report reads: the main connection itself, so that no password travels
    // as a connection string.
    platform::db::Connection Conexao;
    bool DrillDownOn = false;
    std::optional<ListaRelatorio> Ordens;
    std::optional<ListaRelatorio> TextoFormulas;
    std::optional<ListaRelatorio> ProcParametros;
    std::optional<QString> SQLQuery;
    QPrinter* Impressora = nullptr;  // the printer chosen, for DestinoRelatorio::Impressora
};

// The report runner as the dialogs see it. A run that fails returns false with its error text;
// "no printer installed" is the runner's own message and counts as done.
class ExecutorRelatorio {
public:
    virtual ~ExecutorRelatorio() = default;
    virtual bool Visualizar(const ChamadaRelatorio& chamada, QString& erro) = 0;
    virtual bool Imprimir(const ChamadaRelatorio& chamada, QString& erro) = 0;
    // The printer reports go to; the printer set-up command and the print choice configure it.
    virtual QPrinter& Impressora() = 0;
};

// The program's one runner; nullptr while none is installed.
ExecutorRelatorio* objRelatorio();
// Installs the runner (not owned; nullptr removes it) and returns the one it replaces.
ExecutorRelatorio* DefineObjRelatorio(ExecutorRelatorio* executor);

// The formula list of the maintenance forms' print action: EMPRESA (gEmpresa), SISTEMA
// (gTitulo), FILTRO (the selection formula without its double quotes) and NOMERELATORIO, each
// value in double quotes (inner quotes doubled, as the formula syntax reads them), and a fifth
// empty row.
ListaRelatorio FormulasPadrao(const QString& filtro, const QString& nomeRelatorio);

}  // namespace core
