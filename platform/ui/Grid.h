#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>
#include <vector>

class QTableView;

namespace platform::ui {

namespace detail {
class GridModel;
class GridView;
}  // namespace detail

// A grid with the original platform's grid model: a table of text cells of Rows x Cols whose
// first FixedRows rows and FixedCols columns are fixed (drawn as headers, never selected; the
// fixed rows stay at the top when the rows scroll). Cells are addressed by (row, col) from 0, fixed
// cells included; Row/Col is the current cell and RowSel/ColSel the other corner of the selection.
// Widths and heights are in twips.
//
// Defaults as the original: 2 rows, 2 columns, 1 fixed row, 1 fixed column.
//
// Events (direct connections only): clicked and doubleClicked when the user clicks a cell (the
// current cell has moved by then, unless the cell is fixed; mouseRow/mouseCol tell which cell),
// rowColChanged when the user moves the current cell, columnResized when the user drags a
// column's edge in the fixed rows, keyDown, keyPress, keyUp.
class Grid : public QWidget {
    Q_OBJECT
public:
    // Cell alignment codes.
    enum Alignment : int {
        LeftTop = 0,
        LeftCenter = 1,
        LeftBottom = 2,
        CenterTop = 3,
        CenterCenter = 4,
        CenterBottom = 5,
        RightTop = 6,
        RightCenter = 7,
        RightBottom = 8,
        General = 9,  // text left, numbers right, centred vertically
    };
    enum SelectionMode : int { SelectionFree = 0, SelectionByRow = 1, SelectionByColumn = 2 };
    enum MergeCells : int {
        MergeNever = 0,
        MergeFree = 1,
        MergeRestrictRows = 2,
        MergeRestrictColumns = 3,
        MergeRestrictAll = 4,
    };
    enum ScrollBars : int {
        ScrollNone = 0,
        ScrollHorizontal = 1,
        ScrollVertical = 2,
        ScrollBoth = 3
    };
    enum GridLines : int { GridNone = 0, GridFlat = 1, GridInset = 2, GridRaised = 3 };
    enum HighLight : int { HighlightNever = 0, HighlightAlways = 1, HighlightWithFocus = 2 };
    enum AllowUserResizing : int { ResizeNone = 0, ResizeColumns = 1 };

    explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // Setting Rows or Cols grows or shrinks the grid (never below the fixed rows or columns:
    // such a value is refused with false). Fixed rows/columns cannot exceed Rows/Cols.
    int rows() const;
    bool setRows(int rows);
    int cols() const;
    bool setCols(int cols);
    int fixedRows() const;
    bool setFixedRows(int rows);
    int fixedCols() const;
    bool setFixedCols(int cols);

    QString textMatrix(int row, int col) const;
    bool setTextMatrix(int row, int col, const QString& text);
    // Text of the current cell.
    QString text() const;
    void setText(const QString& text);

    // The current cell, and the selection's other corner. Setting Row or Col may name a fixed
    // cell (to set its text) and collapses the selection onto the current cell.
    int row() const { return row_; }
    bool setRow(int row);
    int col() const { return col_; }
    bool setCol(int col);
    int rowSel() const { return rowSel_; }
    bool setRowSel(int row);
    int colSel() const { return colSel_; }
    bool setColSel(int col);
    // The cell under the mouse at the last click or move.
    int mouseRow() const { return mouseRow_; }
    int mouseCol() const { return mouseCol_; }

    // First scrolling row shown below the fixed rows.
    int topRow() const;
    void setTopRow(int row);

    double colWidth(int col) const;
    bool setColWidth(int col, double twips);  // a negative width puts back the default
    double rowHeight(int row) const;
    bool setRowHeight(int row, double twips);
    double rowHeightMin() const { return rowHeightMin_; }
    void setRowHeightMin(double twips);

    int colAlignment(int col) const;
    bool setColAlignment(int col, int alignment);
    // Alignment of the fixed cells of a column; -1 (the default) follows colAlignment.
    int fixedAlignment(int col) const;
    bool setFixedAlignment(int col, int alignment);

    QColor foreColor() const { return foreColor_; }
    void setForeColor(const QColor& color);
    QColor backColor() const { return backColor_; }
    void setBackColor(const QColor& color);
    QColor foreColorFixed() const { return foreColorFixed_; }
    void setForeColorFixed(const QColor& color);
    QColor backColorFixed() const { return backColorFixed_; }
    void setBackColorFixed(const QColor& color);
    QColor backColorBkg() const { return backColorBkg_; }
    void setBackColorBkg(const QColor& color);
    QColor gridColor() const { return gridColor_; }
    void setGridColor(const QColor& color);
    // Colours of one cell; an invalid colour puts back the grid's.
    QColor cellForeColor(int row, int col) const;
    bool setCellForeColor(int row, int col, const QColor& color);
    QColor cellBackColor(int row, int col) const;
    bool setCellBackColor(int row, int col, const QColor& color);

    // Adjacent cells with the same (non-empty) text join into one: along rows whose mergeRow is
    // set and down columns whose mergeCol is set, as mergeCells allows. The restricted modes join
    // cells of a row only under cells that are joined in the row above (and cells of a column
    // only beside cells joined in the column to the left), which gives two-level headers.
    int mergeCells() const { return mergeCells_; }
    void setMergeCells(int mode);
    bool mergeRow(int row) const;
    bool setMergeRow(int row, bool merge);
    bool mergeCol(int col) const;
    bool setMergeCol(int col, bool merge);
    // The merged block that holds a cell (the cell alone when it is not merged).
    QRect mergedRange(int row, int col) const;

    // Adds a row at the end, or before `index`, its cells from the tab-separated text.
    bool addItem(const QString& item, int index = -1);
    // Removes a scrolling row; the fixed rows cannot be removed.
    bool removeItem(int index);
    // Empties every cell's text; rows, columns and settings stay.
    void clear();

    bool redraw() const { return redraw_; }
    void setRedraw(bool on);
    int selectionMode() const { return selectionMode_; }
    void setSelectionMode(int mode);
    int highLight() const { return highLight_; }
    void setHighLight(int mode);
    int focusRect() const { return focusRect_; }
    void setFocusRect(int style);
    int gridLines() const { return gridLines_; }
    void setGridLines(int style);
    // Kept for the layouts that add it to the row pitch; lines are drawn one pixel wide.
    int gridLineWidth() const { return gridLineWidth_; }
    void setGridLineWidth(int pixels) { gridLineWidth_ = qBound(1, pixels, 10); }
    int scrollBars() const { return scrollBars_; }
    void setScrollBars(int mode);
    int allowUserResizing() const { return allowUserResizing_; }
    void setAllowUserResizing(int mode) { allowUserResizing_ = mode; }
    // 0: no border, so the cells start at the grid's own top-left corner (layouts that lay
    // controls over the rows need that); 1: a single-line border (the default).
    int borderStyle() const;
    void setBorderStyle(int style);

    // The views (scrolling cells, and the fixed rows above them), for tests.
    QTableView* view() const;
    QTableView* fixedView() const;
    // Pixel rectangle of a cell in the grid widget's coordinates (empty when not shown).
    QRect cellRect(int row, int col) const;

signals:
    void clicked();
    void doubleClicked();
    void rowColChanged();
    void columnResized(int col);
    void keyDown(int& keyCode, int shift);
    void keyPress(int& keyAscii);
    void keyUp(int& keyCode, int shift);

private:
    friend class detail::GridView;

    bool validCell(int row, int col) const;
    bool validRow(int row) const { return row >= 0 && row < rows(); }
    bool validCol(int col) const { return col >= 0 && col < cols(); }
    void syncFixedRows(int previousFixed);
    void layoutFixedView();
    void applySelection();
    void onUserCurrentChanged(int row, int col);
    void onUserSelectionChanged();
    void mergesChanged();
    bool rowChangeTouchesMerges(int at) const;
    void rebuildMerges();
    void refreshColors();
    bool handleFixedMouse(QEvent* event);
    int columnEdgeAt(int x) const;
    int defaultRowPixels() const;
    void applyDefaultRowHeight();

    detail::GridModel* model_ = nullptr;
    detail::GridView* view_ = nullptr;
    detail::GridView* fixed_ = nullptr;
    int row_ = 1;
    int col_ = 1;
    int rowSel_ = 1;
    int colSel_ = 1;
    int mouseRow_ = -1;
    int mouseCol_ = -1;
    double rowHeightMin_ = 0;
    int mergeCells_ = MergeNever;
    std::vector<QRect> merged_;
    bool mergesDirty_ = false;
    bool redraw_ = true;
    bool syncing_ = false;
    int selectionMode_ = SelectionFree;
    int highLight_ = HighlightAlways;
    int focusRect_ = 1;
    int gridLines_ = GridFlat;
    int gridLineWidth_ = 1;
    int scrollBars_ = ScrollBoth;
    int allowUserResizing_ = ResizeNone;
    int resizingCol_ = -1;
    int resizeStartX_ = 0;
    int resizeStartWidth_ = 0;
    QColor foreColor_, backColor_, foreColorFixed_, backColorFixed_, backColorBkg_, gridColor_;
};

}  // namespace platform::ui
