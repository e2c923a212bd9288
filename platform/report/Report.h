#pragma once

#include <QImage>
#include <QList>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "platform/db/Connection.h"

class QMdiArea;
class QPagedPaintDevice;
class QPainter;
class QPrinter;
class QWidget;

// clang-format off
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
//   Orientacao=paisagem           ; retrato | paisagem; absent: the template sets none
//   [Colunas]
//   Coluna=Código;Codigo;15;direita;0  ; caption;field;width in mm;esquerda|direita|centro;format
//   Coluna=Nome;Nome;80;esquerda
//   [Grupos]
//   Grupo=Banco                   ; field: a group header line when its value changes
//   [Totais]
//   Total=Valor                   ; field summed per group and at the end
//   [Formulas]
//   NOME=text                     ; default formula values; the caller's formulas win
//   [Ordem]
//   Campo=Nome;ASC                ; default sort, when the caller gives none
//   [Parametros]
//   Parametro=@Ano;2026           ; the procedure's parameters, in order: name;default value
//
// A card (Leiaute=ficha in [Relatorio]) places each row's fields on a page of its own instead of
// listing them in columns; positions in mm from the page's top-left corner:
//   [Campos]
//   Campo=Nome;Nome;15;40;120;25;fmt  ; caption;field;left;top;width;caption width;format
//   [Textos]
//   Texto=FICHA;15;20;180;centro      ; fixed text;left;top;width;esquerda|direita|centro
//   [Figuras]
//   Figura=Picture1;150;35;40;45      ; slot;left;top;width;height: the caller's picture
//
// Every template holds the formulas EMPRESA, SISTEMA, FILTRO and NOMERELATORIO (its page
// header shows them) and those of its [Formulas] section; a caller's formula of another name is
// refused, as is a procedure parameter the template does not name.
//
// Formats: a number of decimals for numbers ("2"), a QDate format for dates ("dd/MM/yyyy").
// Lines starting with ';' or '#' are comments. Without a template, the report lists every column
// of the table named by the template's name before "_P"/"_L" and the extension.
// clang-format on
namespace platform::report {

using NamedTexts = QList<std::pair<QString, QString>>;

enum class Orientation { Portrait, Landscape };

// How a run chooses the orientation. A name holding "_L.RPT" (any case) is landscape and one
// holding "_P.RPT" portrait, for a preview and a print alike; otherwise a preview takes the
// printer's orientation, and a print takes portrait when the template sets no orientation of its
// own and the printer's when it does. A refresh always takes the printer's.
enum class OrientationRule { Preview, Print, Printer };

// The orientation the name's suffix forces, if any.
std::optional<Orientation> orientationFromName(const QString& templateName);
// templateOrientation: the template's own, nullopt when it sets none.
Orientation chooseOrientation(OrientationRule rule, const QString& templateName,
                              std::optional<Orientation> templateOrientation,
                              Orientation printerOrientation);

// The picture a card's slot shows for one row (its values by field name); a null image leaves
// the slot empty.
using PictureProvider = std::function<QImage(const QString& slot, const QVariantMap& row)>;

struct ReportRequest {
    QString templateName;  // "CADBanco_P.RPT"
    QString reportFolder;
    QString title;          // window title; the report title comes from the template
    NamedTexts formulas;    // name -> formula text (a quoted text or a plain value)
    QString selection;      // record-selection formula, may be empty
    NamedTexts sortFields;  // "{Table.Column}" or "Table.Column" -> "ASC"/"DESC"; blanks skipped
    // name -> value, matched to the template's parameters by name exactly (case and blanks
    // count); a name the template does not hold fails the run.
    NamedTexts procedureParameters;
    std::optional<QString> sqlText;  // replaces the record source
    // The paper of the printer the report goes to (the default printer for a preview).
    QPageSize pageSize = QPageSize(QPageSize::A4);
    Orientation printerOrientation = Orientation::Portrait;
    OrientationRule orientationRule = OrientationRule::Preview;
    // The open connection itself: the password never travels as text.
    platform::db::Connection connection;
    // Fills the picture slots of a card.
    PictureProvider pictures;
};

enum class Align { Left, Right, Center };

struct ReportColumn {
    QString caption;
    QString field;
    double widthMm = 30;
    Align align = Align::Left;
    QString format;
};

// A card's field, fixed text and picture slot, placed in mm.
struct CardField {
    QString caption;
    QString field;
    QRectF rectMm;  // the value's box; the caption stands left of it
    double captionWidthMm = 0;
    QString format;
};
struct CardText {
    QString text;
    QRectF rectMm;
    Align align = Align::Left;
};
struct CardPicture {
    QString slot;
    QRectF rectMm;
};

struct ReportTemplate {
    QString title;
    std::optional<Orientation> orientation;
    QString source = QStringLiteral("tabela");  // tabela | visao | procedimento | sql
    QString table;
    QString sql;
    QString selection;
    QList<ReportColumn> columns;
    QStringList groups;
    QStringList totals;
    NamedTexts formulas;
    NamedTexts sort;
    NamedTexts parameters;  // procedure parameter name -> default value, in order
    bool card = false;      // Leiaute=ficha
    QList<CardField> cardFields;
    QList<CardText> cardTexts;
    QList<CardPicture> cardPictures;
};

// Reads a template file; nullopt with the reason on failure.
std::optional<ReportTemplate> readTemplate(const QString& path, QString& error);

// A column format that is a whole number asks for that many decimals; more than a double holds
// would only cost time and memory, so a template asking for more (or fewer than 0) is refused.
inline constexpr int MaxFormatDecimals = 15;
// The decimals of a number format; nullopt when the format is not one, or is out of bounds.
std::optional<int> formatDecimals(const QString& format);

// One text on a page, placed in points (1/72 inch) from the page's top-left corner.
struct PageItem {
    enum Kind { Title, Formula, Heading, Cell, Group, Total, PageNumber, Caption, Picture };
    Kind kind = Cell;
    QRectF rect;
    QString text;
    Align align = Align::Left;
    bool bold = false;
    int row = -1;  // data row index for cells
    QString slot;  // a card's picture slot
    QImage image;  // what the slot shows, scaled into rect keeping its proportions
};

struct ReportPage {
    QList<PageItem> items;
};

// A group header of the report, for the preview's group tree: the values of the group fields
// down to this group, and the page it starts on.
struct ReportGroup {
    QStringList path;
    int page = 0;
};

// The page model of a report: what every output paints, and what tests read.
struct ReportDocument {
    QString name;   // template name
    QString title;  // report title
    Orientation orientation = Orientation::Portrait;
    QPageSize paper = QPageSize(QPageSize::A4);
    QSizeF pageSize;      // points, oriented
    NamedTexts formulas;  // name -> value shown (quotes removed)
    QList<ReportColumn> columns;
    QList<QStringList> rows;  // formatted cells, in the order printed
    QList<ReportPage> pages;
    QList<ReportGroup> groups;  // in the order printed
    QString sql;                // the query that read the rows (no values of the connection)

    QString formula(const QString& name) const;  // "" when absent
    // Paints one page; the painter counts in points from the page's top-left corner.
    void paintPage(QPainter& painter, int pageIndex) const;
    // Paints every page on a paged device, starting a new page between them.
    bool paint(QPagedPaintDevice& device, QString& error) const;
};

// Reads the rows and lays out the pages. nullptr with the reason on failure (no connection, a
// template that does not read, a formula or procedure parameter the template does not hold, a
// selection that cannot be translated, a database error). The two refusals of the caller's lists
// read "Formula invalida - <name> = <text>" and "ProcParametro invalido - <name> = <value>".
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
