#pragma once

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <utility>

#include "platform/db/Connection.h"

class QMdiArea;
class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

// The report layer: a report request is read against the database into a page model, which is
// painted on a preview window, a printer or a PDF file.
//
// A template is a UTF-8 text file in the report folder, named as the callers name it
// ("CADBanco_P.RPT", found without regard to letter case). Its format:
//
//   [Relatorio]
//   Titulo=Bancos                 ; report title (default: the NOMERELATORIO formula, else name)
//   Fonte=tabela                  ; tabela | visao | procedimento | sql
//   Tabela=CADBanco               ; table, view or procedure name (tabela/visao/procedimento)
//   SQL=SELECT ...                ; the query (sql), one line
//   Selecao={CADBanco.Ativo} = 1  ; the template's own selection, joined to the caller's
//   [Colunas]
//   Coluna=Código;Codigo;15;direita;0      ; caption;field;width in
//   mm;esquerda|direita|centro;format Coluna=Nome;Nome;80;esquerda; [Grupos] Grupo=Banco ; field: a
//   group header line when its value changes [Totais] Total=Valor                   ; field summed
//   per group and at the end [Formulas] NOME=text                     ; default formula values; the
//   caller's formulas win [Ordem] Campo=Nome;ASC                ; default sort, when the caller
//   gives none
//
// Formats: a number of decimals for numbers ("2"), a QDate format for dates ("dd/MM/yyyy").
// Lines starting with ';' or '#' are comments. Without a template, the report lists every column
// of the table named by the template's name before "_P"/"_L" and the extension.
namespace platform::report {

using NamedTexts = QList<std::pair<QString, QString>>;

enum class Orientation { Portrait, Landscape };

// "_L" before the extension (or at the end) is landscape; anything else portrait.
Orientation orientationFromName(const QString& templateName);

struct ReportRequest {
    QString templateName;  // "CADBanco_P.RPT"
    QString reportFolder;
    QString title;          // window title; the report title comes from the template
    NamedTexts formulas;    // name -> formula text (a quoted text or a plain value)
    QString selection;      // record-selection formula, may be empty
    NamedTexts sortFields;  // "{Table.Column}" or "Table.Column" -> "ASC"/"DESC"; blanks skipped
    NamedTexts procedureParameters;  // name -> value, in order, for a procedure source
    std::optional<QString> sqlText;  // replaces the record source
    // The open connection itself: the password never travels as text.
    platform::db::Connection connection;
};

enum class Align { Left, Right, Center };

struct ReportColumn {
    QString caption;
    QString field;
    double widthMm = 30;
    Align align = Align::Left;
    QString format;
};

struct ReportTemplate {
    QString title;
    QString source = QStringLiteral("tabela");  // tabela | visao | procedimento | sql
    QString table;
    QString sql;
    QString selection;
    QList<ReportColumn> columns;
    QStringList groups;
    QStringList totals;
    NamedTexts formulas;
    NamedTexts sort;
};

// Reads a template file; nullopt with the reason on failure.
std::optional<ReportTemplate> readTemplate(const QString& path, QString& error);

// One text on a page, placed in points (1/72 inch) from the page's top-left corner.
struct PageItem {
    enum Kind { Title, Formula, Heading, Cell, Group, Total, PageNumber };
    Kind kind = Cell;
    QRectF rect;
    QString text;
    Align align = Align::Left;
    bool bold = false;
    int row = -1;  // data row index for cells
};

struct ReportPage {
    QList<PageItem> items;
};

// The page model of a report: what every output paints, and what tests read.
struct ReportDocument {
    QString name;   // template name
    QString title;  // report title
    Orientation orientation = Orientation::Portrait;
    QSizeF pageSize;      // points
    NamedTexts formulas;  // name -> value shown (quotes removed)
    QList<ReportColumn> columns;
    QList<QStringList> rows;  // formatted cells, in the order printed
    QList<ReportPage> pages;
    QString sql;  // the query that read the rows (no values of the connection)

    QString formula(const QString& name) const;  // "" when absent
    // Paints one page; the painter counts in points from the page's top-left corner.
    void paintPage(QPainter& painter, int pageIndex) const;
    // Paints every page on a paged device, starting a new page between them.
    bool paint(QPagedPaintDevice& device, QString& error) const;
};

// Reads the rows and lays out the pages. nullptr with the reason on failure (no connection, a
// template that does not read, a selection that cannot be translated, a database error).
std::shared_ptr<ReportDocument> buildReport(const ReportRequest& request, QString& error);

// Writes the report as a PDF file.
bool writePdf(const ReportDocument& document, const QString& path, QString& error);
// Prints on the printer given (orientation set from the report).
bool printReport(const ReportDocument& document, QPrinter& printer, QString& error);
// Asks for a printer through the dialog seam, then prints; false (error set) when the user
// cancels (*cancelled set) or no printer is available.
bool choosePrinterAndPrint(const ReportDocument& document, QPrinter& printer, QString& error,
                           const QString& dialogTitle = {}, bool* cancelled = nullptr);

}  // namespace platform::report
