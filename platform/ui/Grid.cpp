#include "platform/ui/Grid.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include "platform/ui/Geometry.h"
#include "platform/ui/KeyEvents.h"

namespace platform::ui {

namespace {

constexpr double kDefaultColWidthTwips = 960;
constexpr int kResizeGrip = 3;  // pixels either side of a column edge that start a resize

struct CellStyle {
    QColor fore;
    QColor back;
};

struct RowData {
    std::vector<QString> cells;
    std::vector<CellStyle> styles;  // empty until a cell of the row gets a colour
    bool merge = false;
    double heightTwips = -1;  // exact value set, while the row keeps that many pixels
};

struct ColData {
    int alignment = Grid::General;
    int fixedAlignment = -1;
    bool merge = false;
    double widthTwips = -1;
};

bool looksNumeric(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return false;
    bool ok = false;
    QLocale().toDouble(trimmed, &ok);
    if (!ok) trimmed.toDouble(&ok);
    return ok;
}

Qt::Alignment qtAlignment(int code, const QString& text) {
    Qt::Alignment vertical = Qt::AlignVCenter;
    Qt::Alignment horizontal = Qt::AlignLeft;
    if (code == Grid::General) {
        horizontal = looksNumeric(text) ? Qt::AlignRight : Qt::AlignLeft;
    } else if (code >= 0 && code <= 8) {
        horizontal = code < 3 ? Qt::AlignLeft : code < 6 ? Qt::AlignHCenter : Qt::AlignRight;
        const int v = code % 3;
        vertical = v == 0 ? Qt::AlignTop : v == 1 ? Qt::AlignVCenter : Qt::AlignBottom;
    }
    return horizontal | vertical;
}

}  // namespace

namespace detail {

class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(Grid* grid) : QAbstractTableModel(grid), grid_(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(cols.size());
    }

    bool isFixed(int row, int col) const { return row < fixedRows || col < fixedCols; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        const RowData& row = rows[index.row()];
        const int c = index.column();
        const bool fixed = isFixed(index.row(), c);
        const CellStyle* style = c < static_cast<int>(row.styles.size()) ? &row.styles[c] : nullptr;
        switch (role) {
            case Qt::DisplayRole:
                return row.cells[c];
            case Qt::TextAlignmentRole: {
                const ColData& col = cols[c];
                const int code =
                    fixed && col.fixedAlignment >= 0 ? col.fixedAlignment : col.alignment;
                return QVariant::fromValue(qtAlignment(code, row.cells[c]));
            }
            case Qt::ForegroundRole: {
                if (style && style->fore.isValid()) return style->fore;
                const QColor color = fixed ? grid_->foreColorFixed() : grid_->foreColor();
                return color.isValid() ? QVariant(color) : QVariant();
            }
            case Qt::BackgroundRole: {
                if (style && style->back.isValid()) return style->back;
                if (fixed) {
                    const QColor color = grid_->backColorFixed();
                    return color.isValid() ? color : grid_->palette().color(QPalette::Button);
                }
                if (grid_->backColor().isValid()) return grid_->backColor();
                // With a background colour of its own, the grid's empty area is not the cells'.
                if (grid_->backColorBkg().isValid()) return cellBase;
                return {};
            }
            default:
                return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid()) return Qt::NoItemFlags;
        return isFixed(index.row(), index.column()) ? Qt::ItemIsEnabled
                                                    : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    void setText(int row, int col, const QString& text) {
        QString& cell = rows[row].cells[col];
        if (cell == text) return;
        cell = text;
        const QModelIndex at = index(row, col);
        emit dataChanged(at, at);
    }

    CellStyle& styleOf(int row, int col) {
        auto& styles = rows[row].styles;
        if (styles.size() < cols.size()) styles.resize(cols.size());
        return styles[col];
    }

    void insertRows(int at, int count, const QStringList& cells = {}) {
        if (count <= 0) return;
        beginInsertRows({}, at, at + count - 1);
        RowData blank;
        blank.cells.resize(cols.size());
        for (int i = 0; i < count; ++i) {
            RowData row = blank;
            for (qsizetype c = 0; c < cells.size() && c < static_cast<qsizetype>(cols.size()); ++c)
                row.cells[c] = cells[c];
            rows.insert(rows.begin() + at + i, std::move(row));
        }
        endInsertRows();
    }

    void removeRows(int at, int count) {
        if (count <= 0) return;
        beginRemoveRows({}, at, at + count - 1);
        rows.erase(rows.begin() + at, rows.begin() + at + count);
        endRemoveRows();
    }

    void setColumnCount(int count) {
        const int current = static_cast<int>(cols.size());
        if (count == current) return;
        if (count > current)
            beginInsertColumns({}, current, count - 1);
        else
            beginRemoveColumns({}, count, current - 1);
        cols.resize(count);
        for (RowData& row : rows) {
            row.cells.resize(count);
            if (!row.styles.empty()) row.styles.resize(count);
        }
        if (count > current)
            endInsertColumns();
        else
            endRemoveColumns();
    }

    void refreshAll() {
        if (rows.empty() || cols.empty()) return;
        emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1));
    }

    std::vector<RowData> rows;
    std::vector<ColData> cols;
    int fixedRows = 0;
    int fixedCols = 0;
    QColor cellBase;

private:
    Grid* grid_;
};

// Drops the selection highlight and focus rectangle the grid is set not to show.
class GridDelegate : public QStyledItemDelegate {
public:
    GridDelegate(Grid* grid, QObject* parent) : QStyledItemDelegate(parent), grid_(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const bool focused = grid_->view()->hasFocus();
        if (grid_->highLight() == Grid::HighlightNever ||
            (grid_->highLight() == Grid::HighlightWithFocus && !focused))
            option->state &= ~QStyle::State_Selected;
        if (grid_->focusRect() == 0) option->state &= ~QStyle::State_HasFocus;
    }

private:
    Grid* grid_;
};

class GridView : public QTableView {
public:
    GridView(Grid* grid, bool fixedPart, QWidget* parent)
        : QTableView(parent), grid_(grid), fixedPart_(fixedPart) {
        horizontalHeader()->hide();
        verticalHeader()->hide();
        horizontalHeader()->setMinimumSectionSize(0);
        verticalHeader()->setMinimumSectionSize(0);
        horizontalHeader()->setDefaultSectionSize(toPixelsX(kDefaultColWidthTwips));
        setEditTriggers(QAbstractItemView::NoEditTriggers);
        setWordWrap(false);
        setTextElideMode(Qt::ElideNone);
        setCornerButtonEnabled(false);
        setTabKeyNavigation(false);
        setHorizontalScrollMode(QAbstractItemView::ScrollPerItem);
        setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
        setItemDelegate(new GridDelegate(grid, this));
        setMouseTracking(fixedPart);
        if (fixedPart) {
            setFrameShape(QFrame::NoFrame);
            setFocusPolicy(Qt::NoFocus);
            setSelectionMode(QAbstractItemView::NoSelection);
            setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        } else {
            setSelectionMode(QAbstractItemView::ContiguousSelection);
        }
    }

    void setTopMargin(int pixels) {
        topMargin_ = pixels;
        if (viewportMargins().top() != pixels) setViewportMargins(0, pixels, 0, 0);
    }

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
        const QModelIndex next = QTableView::moveCursor(action, modifiers);
        if (next.isValid() && grid_->model_->isFixed(next.row(), next.column()))
            return currentIndex();
        return next;
    }

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
        QTableView::currentChanged(current, previous);
        if (!fixedPart_ && !grid_->syncing_ && current.isValid())
            grid_->onUserCurrentChanged(current.row(), current.column());
    }

    void selectionChanged(const QItemSelection& selected,
                          const QItemSelection& deselected) override {
        QTableView::selectionChanged(selected, deselected);
        if (!fixedPart_ && !grid_->syncing_) grid_->onUserSelectionChanged();
    }

    // QTableView sets the margins for its own (hidden) headers here; the fixed rows need theirs.
    void updateGeometries() override {
        QTableView::updateGeometries();
        if (fixedPart_ || layingOut_) return;
        layingOut_ = true;
        grid_->layoutFixedView();
        layingOut_ = false;
    }

    void mousePressEvent(QMouseEvent* event) override {
        if (fixedPart_ && grid_->handleFixedMouse(event)) return;
        const QModelIndex index = indexAt(event->position().toPoint());
        noteMouse(index);
        pressed_ = index;
        afterDoubleClick_ = false;
        if (!index.isValid() || fixedPart_ || grid_->model_->isFixed(index.row(), index.column())) {
            event->accept();
            return;
        }
        QTableView::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent* event) override {
        if (fixedPart_ && grid_->handleFixedMouse(event)) return;
        noteMouse(indexAt(event->position().toPoint()));
        if (!fixedPart_) QTableView::mouseMoveEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override {
        if (fixedPart_ && grid_->handleFixedMouse(event)) return;
        if (!fixedPart_) QTableView::mouseReleaseEvent(event);
        const QModelIndex index = indexAt(event->position().toPoint());
        const bool click = index.isValid() && index == pressed_ && !afterDoubleClick_ &&
                           event->button() == Qt::LeftButton;
        pressed_ = QModelIndex();
        afterDoubleClick_ = false;
        if (click) emit grid_->clicked();
    }

    void mouseDoubleClickEvent(QMouseEvent* event) override {
        const QModelIndex index = indexAt(event->position().toPoint());
        noteMouse(index);
        afterDoubleClick_ = true;
        if (index.isValid() && event->button() == Qt::LeftButton) emit grid_->doubleClicked();
    }

    void keyPressEvent(QKeyEvent* event) override {
        QPointer<Grid> grid(grid_);
        const int shift = shiftStateOf(event->modifiers());
        bool stop = false;
        if (int keyCode = keyCodeOf(*event)) {
            previewKeyDown(grid_, keyCode, shift);
            if (keyCode) emit grid_->keyDown(keyCode, shift);
            if (!grid) return;
            stop = keyCode == 0;
        }
        if (int keyAscii = keyAsciiOf(*event)) {
            previewKeyPress(grid_, keyAscii);
            if (keyAscii) emit grid_->keyPress(keyAscii);
            if (!grid) return;
            stop = keyAscii == 0;
        }
        if (stop) return event->accept();
        QTableView::keyPressEvent(event);
    }

    void keyReleaseEvent(QKeyEvent* event) override {
        if (int keyCode = keyCodeOf(*event)) {
            const int shift = shiftStateOf(event->modifiers());
            previewKeyUp(grid_, keyCode, shift);
            if (keyCode) emit grid_->keyUp(keyCode, shift);
            if (keyCode == 0) return event->accept();
        }
        QTableView::keyReleaseEvent(event);
    }

private:
    void noteMouse(const QModelIndex& index) {
        grid_->mouseRow_ = index.isValid() ? index.row() : -1;
        grid_->mouseCol_ = index.isValid() ? index.column() : -1;
    }

    Grid* grid_;
    bool fixedPart_;
    int topMargin_ = 0;
    bool layingOut_ = false;
    QPersistentModelIndex pressed_;
    bool afterDoubleClick_ = false;
};

}  // namespace detail

using detail::GridModel;
using detail::GridView;

Grid::Grid(QWidget* parent) : QWidget(parent) {
    model_ = new GridModel(this);
    view_ = new GridView(this, false, this);
    fixed_ = new GridView(this, true, view_);
    model_->cellBase = palette().color(QPalette::Base);
    view_->setModel(model_);
    fixed_->setModel(model_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    setFocusProxy(view_);
    connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, fixed_->horizontalScrollBar(),
            &QScrollBar::setValue);
    applyDefaultRowHeight();
    setCols(2);
    setRows(2);
    setFixedCols(1);
    setFixedRows(1);
    row_ = rowSel_ = 1;
    col_ = colSel_ = 1;
    applySelection();
}

Grid::~Grid() = default;

QTableView* Grid::view() const { return view_; }
QTableView* Grid::fixedView() const { return fixed_; }

int Grid::rows() const { return model_->rowCount(); }
int Grid::cols() const { return model_->columnCount(); }
int Grid::fixedRows() const { return model_->fixedRows; }
int Grid::fixedCols() const { return model_->fixedCols; }

bool Grid::validCell(int row, int col) const { return validRow(row) && validCol(col); }

namespace {

int clampIndex(int value, int count) { return count <= 0 ? 0 : qBound(0, value, count - 1); }

}  // namespace

bool Grid::setRows(int rows) {
    if (rows < model_->fixedRows || rows < 0) return false;
    const int current = this->rows();
    const bool merges = rowChangeTouchesMerges(qMin(rows, current));
    if (rows > current) model_->insertRows(current, rows - current);
    if (rows < current) model_->removeRows(rows, current - rows);
    row_ = clampIndex(row_, rows);
    rowSel_ = clampIndex(rowSel_, rows);
    applySelection();
    if (merges) mergesChanged();
    return true;
}

// Header merges stay as they are when scrolling rows come and go below them.
bool Grid::rowChangeTouchesMerges(int at) const {
    if (mergeCells_ == MergeNever) return false;
    if (at < model_->fixedRows) return true;
    for (const ColData& col : model_->cols)
        if (col.merge) return true;
    for (std::size_t r = model_->fixedRows; r < model_->rows.size(); ++r)
        if (model_->rows[r].merge) return true;
    return false;
}

bool Grid::setCols(int cols) {
    if (cols < model_->fixedCols || cols < 0) return false;
    model_->setColumnCount(cols);
    col_ = clampIndex(col_, cols);
    colSel_ = clampIndex(colSel_, cols);
    applySelection();
    mergesChanged();
    return true;
}

bool Grid::setFixedRows(int rows) {
    if (rows < 0 || rows > this->rows()) return false;
    const int previous = model_->fixedRows;
    model_->fixedRows = rows;
    syncFixedRows(previous);
    model_->refreshAll();
    layoutFixedView();
    applySelection();
    mergesChanged();
    return true;
}

bool Grid::setFixedCols(int cols) {
    if (cols < 0 || cols > this->cols()) return false;
    model_->fixedCols = cols;
    model_->refreshAll();
    applySelection();
    return true;
}

// The scrolling view hides the fixed rows, which the view above it shows.
void Grid::syncFixedRows(int previousFixed) {
    const int upTo = qMin(rows(), qMax(previousFixed, model_->fixedRows) + 1);
    for (int r = 0; r < upTo; ++r) view_->setRowHidden(r, r < model_->fixedRows);
}

void Grid::layoutFixedView() {
    if (!view_ || !fixed_ || !view_->model()) return;  // still being built
    int height = 0;
    for (int r = 0; r < model_->fixedRows && r < rows(); ++r) height += fixed_->rowHeight(r);
    view_->setTopMargin(height);
    const QRect viewport = view_->viewport()->geometry();
    fixed_->setGeometry(viewport.left(), viewport.top() - height, viewport.width(), height);
    fixed_->setVisible(height > 0);
    fixed_->horizontalScrollBar()->setValue(view_->horizontalScrollBar()->value());
}

QString Grid::textMatrix(int row, int col) const {
    return validCell(row, col) ? model_->rows[row].cells[col] : QString();
}

bool Grid::setTextMatrix(int row, int col, const QString& text) {
    if (!validCell(row, col)) return false;
    if (model_->rows[row].cells[col] == text) return true;
    model_->setText(row, col, text);
    if (model_->rows[row].merge || model_->cols[col].merge) mergesChanged();
    return true;
}

QString Grid::text() const { return textMatrix(row_, col_); }

void Grid::setText(const QString& text) { setTextMatrix(row_, col_, text); }

bool Grid::setRow(int row) {
    if (!validRow(row)) return false;
    row_ = rowSel_ = row;
    if (selectionMode_ == SelectionByColumn) rowSel_ = rows() - 1;
    applySelection();
    return true;
}

bool Grid::setCol(int col) {
    if (!validCol(col)) return false;
    col_ = colSel_ = col;
    if (selectionMode_ == SelectionByRow) colSel_ = cols() - 1;
    applySelection();
    return true;
}

bool Grid::setRowSel(int row) {
    if (!validRow(row)) return false;
    rowSel_ = row;
    applySelection();
    return true;
}

bool Grid::setColSel(int col) {
    if (!validCol(col)) return false;
    colSel_ = col;
    applySelection();
    return true;
}

void Grid::applySelection() {
    QItemSelectionModel* selection = view_->selectionModel();
    if (!selection) return;
    syncing_ = true;
    int top = qMin(row_, rowSel_), bottom = qMax(row_, rowSel_);
    int left = qMin(col_, colSel_), right = qMax(col_, colSel_);
    if (selectionMode_ == SelectionByRow) {
        left = 0;
        right = cols() - 1;
    } else if (selectionMode_ == SelectionByColumn) {
        top = 0;
        bottom = rows() - 1;
    }
    top = qMax(top, model_->fixedRows);
    left = qMax(left, model_->fixedCols);
    if (top <= bottom && left <= right && bottom < rows() && right < cols())
        selection->select(QItemSelection(model_->index(top, left), model_->index(bottom, right)),
                          QItemSelectionModel::ClearAndSelect);
    else
        selection->clearSelection();
    const bool scrolling = validCell(row_, col_) && !model_->isFixed(row_, col_);
    selection->setCurrentIndex(scrolling ? model_->index(row_, col_) : QModelIndex(),
                               QItemSelectionModel::NoUpdate);
    syncing_ = false;
}

void Grid::onUserCurrentChanged(int row, int col) {
    row_ = rowSel_ = row;
    col_ = colSel_ = col;
    if (selectionMode_ == SelectionByRow) {
        col_ = model_->fixedCols;
        colSel_ = cols() - 1;
    } else if (selectionMode_ == SelectionByColumn) {
        row_ = model_->fixedRows;
        rowSel_ = rows() - 1;
    }
    emit rowColChanged();
}

void Grid::onUserSelectionChanged() {
    const QItemSelection selection = view_->selectionModel()->selection();
    if (selection.isEmpty() || selectionMode_ != SelectionFree) {
        if (selectionMode_ == SelectionFree) {
            rowSel_ = row_;
            colSel_ = col_;
        }
        return;
    }
    int top = rows(), bottom = -1, left = cols(), right = -1;
    for (const QItemSelectionRange& range : selection) {
        top = qMin(top, range.top());
        bottom = qMax(bottom, range.bottom());
        left = qMin(left, range.left());
        right = qMax(right, range.right());
    }
    rowSel_ = row_ == top ? bottom : top;
    colSel_ = col_ == left ? right : left;
}

int Grid::topRow() const {
    const int row = view_->rowAt(0);
    return row < 0 ? model_->fixedRows : row;
}

void Grid::setTopRow(int row) {
    row = qMax(row, model_->fixedRows);
    if (!validRow(row) || cols() == 0) return;
    view_->scrollTo(model_->index(row, 0), QAbstractItemView::PositionAtTop);
}

double Grid::colWidth(int col) const {
    if (!validCol(col)) return 0;
    const int pixels = view_->columnWidth(col);
    const double exact = model_->cols[col].widthTwips;
    return exact >= 0 && toPixelsX(exact) == pixels ? exact : toTwipsX(pixels);
}

bool Grid::setColWidth(int col, double twips) {
    if (!validCol(col)) return false;
    const double width = twips < 0 ? kDefaultColWidthTwips : twips;
    model_->cols[col].widthTwips = width;
    const int pixels = toPixelsX(width);
    view_->setColumnWidth(col, pixels);
    fixed_->setColumnWidth(col, pixels);
    return true;
}

double Grid::rowHeight(int row) const {
    if (!validRow(row)) return 0;
    const int pixels = row < model_->fixedRows ? fixed_->rowHeight(row) : view_->rowHeight(row);
    const double exact = model_->rows[row].heightTwips;
    return exact >= 0 && toPixelsY(exact) == pixels ? exact : toTwipsY(pixels);
}

bool Grid::setRowHeight(int row, double twips) {
    if (!validRow(row)) return false;
    const double height = qMax(twips, rowHeightMin_);
    model_->rows[row].heightTwips = height;
    const int pixels = toPixelsY(height);
    view_->setRowHeight(row, pixels);
    fixed_->setRowHeight(row, pixels);
    if (row < model_->fixedRows) layoutFixedView();
    return true;
}

int Grid::defaultRowPixels() const {
    return qMax(view_->fontMetrics().height() + 3, toPixelsY(rowHeightMin_));
}

void Grid::applyDefaultRowHeight() {
    const int pixels = defaultRowPixels();
    view_->verticalHeader()->setDefaultSectionSize(pixels);
    fixed_->verticalHeader()->setDefaultSectionSize(pixels);
}

void Grid::setRowHeightMin(double twips) {
    rowHeightMin_ = qMax(0.0, twips);
    applyDefaultRowHeight();
    const int minimum = toPixelsY(rowHeightMin_);
    for (int r = 0; r < rows(); ++r)
        if (rowHeight(r) < rowHeightMin_ ||
            (r < model_->fixedRows ? fixed_->rowHeight(r) : view_->rowHeight(r)) < minimum)
            setRowHeight(r, rowHeightMin_);
    layoutFixedView();
}

int Grid::colAlignment(int col) const {
    return validCol(col) ? model_->cols[col].alignment : General;
}

bool Grid::setColAlignment(int col, int alignment) {
    if (!validCol(col) || alignment < 0 || alignment > General) return false;
    model_->cols[col].alignment = alignment;
    model_->refreshAll();
    return true;
}

int Grid::fixedAlignment(int col) const {
    return validCol(col) ? model_->cols[col].fixedAlignment : -1;
}

bool Grid::setFixedAlignment(int col, int alignment) {
    if (!validCol(col) || alignment < -1 || alignment > General) return false;
    model_->cols[col].fixedAlignment = alignment;
    model_->refreshAll();
    return true;
}

void Grid::refreshColors() { model_->refreshAll(); }

void Grid::setForeColor(const QColor& color) {
    foreColor_ = color;
    refreshColors();
}

void Grid::setBackColor(const QColor& color) {
    backColor_ = color;
    refreshColors();
}

void Grid::setForeColorFixed(const QColor& color) {
    foreColorFixed_ = color;
    refreshColors();
}

void Grid::setBackColorFixed(const QColor& color) {
    backColorFixed_ = color;
    refreshColors();
}

void Grid::setBackColorBkg(const QColor& color) {
    backColorBkg_ = color;
    QPalette palette = view_->palette();
    palette.setColor(QPalette::Base, color.isValid() ? color : model_->cellBase);
    view_->setPalette(palette);
    refreshColors();
}

void Grid::setGridColor(const QColor& color) {
    gridColor_ = color;
    for (QTableView* v : {static_cast<QTableView*>(view_), static_cast<QTableView*>(fixed_)}) {
        QPalette palette = v->palette();
        palette.setColor(QPalette::Mid,
                         color.isValid() ? color : this->palette().color(QPalette::Mid));
        v->setPalette(palette);
    }
}

QColor Grid::cellForeColor(int row, int col) const {
    if (!validCell(row, col)) return {};
    const auto& styles = model_->rows[row].styles;
    return col < static_cast<int>(styles.size()) ? styles[col].fore : QColor();
}

bool Grid::setCellForeColor(int row, int col, const QColor& color) {
    if (!validCell(row, col)) return false;
    model_->styleOf(row, col).fore = color;
    emit model_->dataChanged(model_->index(row, col), model_->index(row, col));
    return true;
}

QColor Grid::cellBackColor(int row, int col) const {
    if (!validCell(row, col)) return {};
    const auto& styles = model_->rows[row].styles;
    return col < static_cast<int>(styles.size()) ? styles[col].back : QColor();
}

bool Grid::setCellBackColor(int row, int col, const QColor& color) {
    if (!validCell(row, col)) return false;
    model_->styleOf(row, col).back = color;
    emit model_->dataChanged(model_->index(row, col), model_->index(row, col));
    return true;
}

void Grid::setMergeCells(int mode) {
    mergeCells_ = qBound(0, mode, static_cast<int>(MergeRestrictAll));
    mergesChanged();
}

bool Grid::mergeRow(int row) const { return validRow(row) && model_->rows[row].merge; }

bool Grid::setMergeRow(int row, bool merge) {
    if (!validRow(row)) return false;
    model_->rows[row].merge = merge;
    mergesChanged();
    return true;
}

bool Grid::mergeCol(int col) const { return validCol(col) && model_->cols[col].merge; }

bool Grid::setMergeCol(int col, bool merge) {
    if (!validCol(col)) return false;
    model_->cols[col].merge = merge;
    mergesChanged();
    return true;
}

void Grid::mergesChanged() {
    if (!redraw_) {
        mergesDirty_ = true;
        return;
    }
    rebuildMerges();
}

void Grid::rebuildMerges() {
    mergesDirty_ = false;
    const bool hadMerges = !merged_.empty();
    merged_.clear();
    const int R = rows(), C = cols();
    bool any = false;
    if (mergeCells_ != MergeNever) {
        for (const RowData& row : model_->rows) any = any || row.merge;
        for (const ColData& col : model_->cols) any = any || col.merge;
    }
    if (hadMerges) {
        view_->clearSpans();
        fixed_->clearSpans();
    }
    if (!any) return;

    const bool restrictRows = mergeCells_ == MergeRestrictRows || mergeCells_ == MergeRestrictAll;
    const bool restrictCols =
        mergeCells_ == MergeRestrictColumns || mergeCells_ == MergeRestrictAll;
    const auto text = [this](int r, int c) -> const QString& { return model_->rows[r].cells[c]; };
    // Start column of the run along its row, and start row of the run down its column.
    std::vector<std::vector<int>> rowRun(R, std::vector<int>(C));
    std::vector<std::vector<int>> colRun(R, std::vector<int>(C));
    for (int r = 0; r < R; ++r)
        for (int c = 0; c < C; ++c) {
            rowRun[r][c] = c;
            colRun[r][c] = r;
        }

    for (int r = 0; r < R; ++r) {
        if (!model_->rows[r].merge) continue;
        for (int c = 0; c < C;) {
            const int start = c;
            while (c + 1 < C && !text(r, start).isEmpty() && text(r, c + 1) == text(r, start) &&
                   (!restrictRows || r == 0 || rowRun[r - 1][c + 1] == rowRun[r - 1][c]))
                ++c;
            for (int k = start; k <= c; ++k) rowRun[r][k] = start;
            if (c > start) merged_.push_back(QRect(start, r, c - start + 1, 1));
            ++c;
        }
    }
    const auto inRowBlock = [&](int r, int c) {
        return rowRun[r][c] != c || (c + 1 < C && rowRun[r][c + 1] == c);
    };
    const int fixedRows = model_->fixedRows;
    for (int c = 0; c < C; ++c) {
        if (!model_->cols[c].merge) continue;
        for (int r = 0; r < R;) {
            const int start = r;
            if (!inRowBlock(r, c)) {
                while (r + 1 < R && (r + 1 < fixedRows) == (start < fixedRows) &&
                       !text(start, c).isEmpty() && text(r + 1, c) == text(start, c) &&
                       !inRowBlock(r + 1, c) &&
                       (!restrictCols || c == 0 || colRun[r + 1][c - 1] == colRun[r][c - 1]))
                    ++r;
            }
            for (int k = start; k <= r; ++k) colRun[k][c] = start;
            if (r > start) merged_.push_back(QRect(c, start, 1, r - start + 1));
            ++r;
        }
    }
    for (const QRect& block : merged_) {
        QTableView* target = block.top() < fixedRows ? static_cast<QTableView*>(fixed_)
                                                     : static_cast<QTableView*>(view_);
        target->setSpan(block.top(), block.left(), block.height(), block.width());
    }
}

QRect Grid::mergedRange(int row, int col) const {
    if (mergesDirty_) const_cast<Grid*>(this)->rebuildMerges();
    for (const QRect& block : merged_)
        if (block.contains(col, row)) return block;
    return validCell(row, col) ? QRect(col, row, 1, 1) : QRect();
}

bool Grid::addItem(const QString& item, int index) {
    const int at = index < 0 ? rows() : index;
    if (at > rows()) return false;
    const bool merges = rowChangeTouchesMerges(at);
    model_->insertRows(at, 1, item.split(QLatin1Char('\t')));
    if (at <= model_->fixedRows) syncFixedRows(model_->fixedRows);
    if (at <= row_ && rows() > 1) ++row_;
    if (at <= rowSel_ && rows() > 1) ++rowSel_;
    row_ = clampIndex(row_, rows());
    rowSel_ = clampIndex(rowSel_, rows());
    applySelection();
    if (merges) mergesChanged();
    return true;
}

bool Grid::removeItem(int index) {
    if (index < model_->fixedRows || index >= rows()) return false;
    const bool merges = rowChangeTouchesMerges(index);
    model_->removeRows(index, 1);
    if (index < row_) --row_;
    if (index < rowSel_) --rowSel_;
    row_ = clampIndex(row_, rows());
    rowSel_ = clampIndex(rowSel_, rows());
    applySelection();
    if (merges) mergesChanged();
    return true;
}

void Grid::clear() {
    for (RowData& row : model_->rows)
        for (QString& cell : row.cells) cell.clear();
    model_->refreshAll();
    mergesChanged();
}

void Grid::setRedraw(bool on) {
    if (on == redraw_) return;
    redraw_ = on;
    view_->setUpdatesEnabled(on);
    fixed_->setUpdatesEnabled(on);
    if (on && mergesDirty_) rebuildMerges();
}

void Grid::setSelectionMode(int mode) {
    selectionMode_ = qBound(0, mode, static_cast<int>(SelectionByColumn));
    view_->setSelectionBehavior(mode == SelectionByRow      ? QAbstractItemView::SelectRows
                                : mode == SelectionByColumn ? QAbstractItemView::SelectColumns
                                                            : QAbstractItemView::SelectItems);
    if (selectionMode_ == SelectionByRow) {
        col_ = model_->fixedCols < cols() ? model_->fixedCols : col_;
        colSel_ = cols() - 1;
    }
    applySelection();
}

void Grid::setHighLight(int mode) {
    highLight_ = mode;
    view_->viewport()->update();
}

void Grid::setFocusRect(int style) {
    focusRect_ = style;
    view_->viewport()->update();
}

void Grid::setGridLines(int style) {
    gridLines_ = style;
    view_->setShowGrid(style != GridNone);
    fixed_->setShowGrid(style != GridNone);
}

void Grid::setScrollBars(int mode) {
    scrollBars_ = mode;
    const bool horizontal = mode == ScrollHorizontal || mode == ScrollBoth;
    const bool vertical = mode == ScrollVertical || mode == ScrollBoth;
    view_->setHorizontalScrollBarPolicy(horizontal ? Qt::ScrollBarAsNeeded
                                                   : Qt::ScrollBarAlwaysOff);
    view_->setVerticalScrollBarPolicy(vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

int Grid::borderStyle() const { return view_->frameShape() == QFrame::NoFrame ? 0 : 1; }

void Grid::setBorderStyle(int style) {
    view_->setFrameShape(style == 0 ? QFrame::NoFrame : QFrame::StyledPanel);
    layoutFixedView();
}

QRect Grid::cellRect(int row, int col) const {
    if (!validCell(row, col)) return {};
    const bool fixedRow = row < model_->fixedRows;
    QTableView* v = fixedRow ? static_cast<QTableView*>(fixed_) : static_cast<QTableView*>(view_);
    const QRect rect = v->visualRect(model_->index(row, col));
    if (rect.isEmpty()) return {};
    return QRect(v->viewport()->mapTo(this, rect.topLeft()), rect.size());
}

int Grid::columnEdgeAt(int x) const {
    for (int c = 0; c < cols(); ++c) {
        const int edge = fixed_->columnViewportPosition(c) + fixed_->columnWidth(c);
        if (qAbs(x - edge) <= kResizeGrip && !fixed_->isColumnHidden(c)) return c;
    }
    return -1;
}

// Dragging a column's right edge in the fixed rows resizes it.
bool Grid::handleFixedMouse(QEvent* event) {
    if (allowUserResizing_ == ResizeNone) return false;
    auto* mouse = static_cast<QMouseEvent*>(event);
    const int x = mouse->position().toPoint().x();
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            if (mouse->button() != Qt::LeftButton) return false;
            resizingCol_ = columnEdgeAt(x);
            if (resizingCol_ < 0) return false;
            resizeStartX_ = x;
            resizeStartWidth_ = fixed_->columnWidth(resizingCol_);
            return true;
        }
        case QEvent::MouseMove: {
            if (resizingCol_ < 0) {
                if (columnEdgeAt(x) >= 0)
                    fixed_->viewport()->setCursor(Qt::SplitHCursor);
                else
                    fixed_->viewport()->unsetCursor();
                return false;
            }
            const int pixels = qMax(0, resizeStartWidth_ + x - resizeStartX_);
            model_->cols[resizingCol_].widthTwips = -1;
            view_->setColumnWidth(resizingCol_, pixels);
            fixed_->setColumnWidth(resizingCol_, pixels);
            return true;
        }
        case QEvent::MouseButtonRelease: {
            if (resizingCol_ < 0) return false;
            const int col = resizingCol_;
            resizingCol_ = -1;
            emit columnResized(col);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace platform::ui
