#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLocale>
#include <QSignalSpy>
#include <QTableView>

#include "UiTestSupport.h"
#include "platform/ui/Grid.h"

using namespace platform::ui;

namespace {

// A grid laid out as the paging forms use it: one header row, no fixed column.
void pagingGrid(Grid& grid, int dataRows) {
    grid.setFixedCols(0);
    grid.setCols(3);
    grid.setRows(1);
    for (int c = 0; c < 3; ++c) grid.setTextMatrix(0, c, QStringLiteral("H%1").arg(c));
    for (int r = 1; r <= dataRows; ++r) grid.addItem(QStringLiteral("a%1\tb%1\tc%1").arg(r));
}

}  // namespace

TEST(Grid, StartsLikeTheOriginal) {
    Grid grid;
    EXPECT_EQ(grid.rows(), 2);
    EXPECT_EQ(grid.cols(), 2);
    EXPECT_EQ(grid.fixedRows(), 1);
    EXPECT_EQ(grid.fixedCols(), 1);
    EXPECT_EQ(grid.row(), 1);
    EXPECT_EQ(grid.col(), 1);
}

TEST(Grid, RowsAndColsGrowAndShrinkKeepingTheCellsThatStay) {
    Grid grid;
    grid.setCols(4);
    grid.setRows(5);
    grid.setTextMatrix(4, 3, "last");
    grid.setTextMatrix(1, 1, "kept");
    EXPECT_TRUE(grid.setRows(3));
    EXPECT_TRUE(grid.setCols(2));
    EXPECT_EQ(grid.textMatrix(1, 1), "kept");
    EXPECT_TRUE(grid.setRows(5));
    EXPECT_TRUE(grid.setCols(4));
    EXPECT_EQ(grid.textMatrix(4, 3), "");  // rows that went came back empty
    EXPECT_FALSE(grid.setRows(0));         // below the fixed row
    EXPECT_FALSE(grid.setTextMatrix(5, 0, "x"));
    EXPECT_EQ(grid.textMatrix(-1, 0), "");
    EXPECT_TRUE(grid.setFixedRows(0));
    EXPECT_TRUE(grid.setFixedCols(0));
    EXPECT_TRUE(grid.setRows(0));
    EXPECT_EQ(grid.rows(), 0);
}

TEST(Grid, AddItemSplitsTabsAndRemoveItemKeepsTheHeader) {
    Grid grid;
    pagingGrid(grid, 3);
    ASSERT_EQ(grid.rows(), 4);
    EXPECT_EQ(grid.textMatrix(2, 1), "b2");
    grid.addItem("x\ty", 1);  // above the first data row; missing cells stay empty
    EXPECT_EQ(grid.textMatrix(1, 0), "x");
    EXPECT_EQ(grid.textMatrix(1, 2), "");
    EXPECT_EQ(grid.textMatrix(2, 0), "a1");
    grid.addItem("1\t2\t3\t4");  // extra cells are dropped
    EXPECT_EQ(grid.textMatrix(5, 2), "3");
    EXPECT_FALSE(grid.addItem("too far", 7));

    EXPECT_FALSE(grid.removeItem(0));  // the header stays
    EXPECT_TRUE(grid.removeItem(1));
    EXPECT_EQ(grid.textMatrix(1, 0), "a1");
    EXPECT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.textMatrix(0, 0), "H0");

    grid.clear();
    EXPECT_EQ(grid.rows(), 5);
    EXPECT_EQ(grid.textMatrix(0, 0), "");
}

TEST(Grid, TheCurrentRowFollowsItsRowWhenRowsComeAndGo) {
    Grid grid;
    pagingGrid(grid, 4);
    grid.setRow(3);
    grid.setCol(1);
    EXPECT_EQ(grid.text(), "b3");
    grid.addItem("new", 1);
    EXPECT_EQ(grid.row(), 4);
    EXPECT_EQ(grid.text(), "b3");
    grid.removeItem(1);
    EXPECT_EQ(grid.text(), "b3");
    grid.setText("changed");
    EXPECT_EQ(grid.textMatrix(3, 1), "changed");
    grid.setRows(2);
    EXPECT_EQ(grid.row(), 1);
}

TEST(Grid, WidthsAndHeightsInTwips) {
    Grid grid;
    pagingGrid(grid, 2);
    grid.setColWidth(0, 720);
    grid.setColWidth(1, 2500);
    grid.setRowHeight(0, 315);
    EXPECT_DOUBLE_EQ(grid.colWidth(1), 2500);  // 166.67 pixels, read back as set
    EXPECT_EQ(grid.view()->columnWidth(1), 167);
    EXPECT_DOUBLE_EQ(grid.colWidth(0) + grid.colWidth(1), 3220);
    EXPECT_DOUBLE_EQ(grid.rowHeight(0), 315);
    EXPECT_EQ(grid.fixedView()->rowHeight(0), 21);
    grid.setColWidth(2, -1);
    EXPECT_DOUBLE_EQ(grid.colWidth(2), 960);
    grid.setRowHeightMin(315);
    EXPECT_GE(grid.rowHeight(2), 315);
    grid.addItem("more");
    EXPECT_GE(grid.rowHeight(3), 315);
}

TEST(Grid, FixedRowsStayAboveTheScrollingRows) {
    Grid grid;
    grid.resize(300, 200);
    pagingGrid(grid, 50);
    grid.setRowHeight(0, 315);
    ASSERT_TRUE(uitest::showActive(grid));
    EXPECT_TRUE(grid.fixedView()->isVisible());
    EXPECT_EQ(grid.fixedView()->height(), 21);
    EXPECT_TRUE(grid.view()->isRowHidden(0));
    EXPECT_EQ(grid.topRow(), 1);
    grid.setTopRow(20);
    EXPECT_EQ(grid.topRow(), 20);
    // The header row is inside the grid's frame and the first row shown comes right under it.
    EXPECT_EQ(grid.cellRect(0, 0).top(), grid.view()->frameWidth());
    EXPECT_EQ(grid.cellRect(20, 0).top(), grid.cellRect(0, 0).top() + 21);
    EXPECT_EQ(grid.childAt(grid.cellRect(0, 1).center()), grid.fixedView()->viewport());
}

// Without a border the rows start at the grid's corner, one row height apart, so that controls
// laid over a row at (row x height) cover it exactly.
TEST(Grid, WithoutBorderRowsStartAtTheCorner) {
    Grid grid;
    grid.resize(300, 200);
    pagingGrid(grid, 5);
    grid.setRowHeightMin(315);
    EXPECT_EQ(grid.borderStyle(), 1);
    grid.setBorderStyle(0);
    EXPECT_EQ(grid.borderStyle(), 0);
    ASSERT_TRUE(uitest::showActive(grid));
    EXPECT_EQ(grid.cellRect(0, 0).topLeft(), QPoint(0, 0));
    EXPECT_EQ(grid.cellRect(1, 0).top(), 21);
    EXPECT_EQ(grid.cellRect(4, 2).top(), 4 * 21);
    grid.setBorderStyle(1);
    EXPECT_EQ(grid.cellRect(0, 0).top(), grid.view()->frameWidth());
}

TEST(Grid, HeaderCellsOfEqualTextMergeAlongMergeRows) {
    Grid grid;
    grid.setFixedCols(0);
    grid.setCols(5);
    grid.setRows(3);
    grid.setFixedRows(2);
    const QStringList top{"Nome", "Período", "Período", "Valor", "Valor"};
    const QStringList bottom{"Nome", "Início", "Fim", "Valor", "Valor"};
    for (int c = 0; c < 5; ++c) {
        grid.setTextMatrix(0, c, top[c]);
        grid.setTextMatrix(1, c, bottom[c]);
    }
    EXPECT_EQ(grid.mergedRange(0, 1), QRect(1, 0, 1, 1));  // nothing merges by default

    grid.setMergeCells(Grid::MergeRestrictRows);
    grid.setMergeRow(0, true);
    grid.setMergeRow(1, true);
    grid.setMergeCol(0, true);
    EXPECT_EQ(grid.mergedRange(0, 2), QRect(1, 0, 2, 1));  // "Período" over two columns
    EXPECT_EQ(grid.mergedRange(1, 1), QRect(1, 1, 1, 1));
    EXPECT_EQ(grid.mergedRange(1, 4), QRect(3, 1, 2, 1));  // under the merged "Valor"
    EXPECT_EQ(grid.mergedRange(1, 0), QRect(0, 0, 1, 2));  // "Nome" down both header rows
    EXPECT_EQ(grid.fixedView()->columnSpan(0, 1), 2);
    EXPECT_EQ(grid.fixedView()->rowSpan(0, 0), 2);

    grid.setTextMatrix(1, 2, "Início");  // equal text under different groups stays apart
    grid.setTextMatrix(0, 2, "Prazo");
    EXPECT_EQ(grid.mergedRange(1, 1), QRect(1, 1, 1, 1));
    EXPECT_EQ(grid.mergedRange(0, 1), QRect(1, 0, 1, 1));

    grid.setMergeCells(Grid::MergeFree);  // unrestricted, the row merges on its own
    EXPECT_EQ(grid.mergedRange(1, 1), QRect(1, 1, 2, 1));

    grid.setRedraw(false);
    grid.setTextMatrix(0, 2, "Período");
    EXPECT_EQ(grid.fixedView()->columnSpan(0, 1), 1);  // spans wait for redraw
    grid.setRedraw(true);
    EXPECT_EQ(grid.fixedView()->columnSpan(0, 1), 2);
}

TEST(Grid, MergedRowsOfAColumnFollowRowsAddedAndRemoved) {
    Grid grid;
    pagingGrid(grid, 0);
    grid.setMergeCells(Grid::MergeFree);
    grid.setMergeCol(0, true);
    grid.addItem("Banco A\t1");
    grid.addItem("Banco A\t2");
    EXPECT_EQ(grid.mergedRange(2, 0), QRect(0, 1, 1, 2));
    grid.addItem("Banco A\t3");
    EXPECT_EQ(grid.mergedRange(1, 0), QRect(0, 1, 1, 3));
    EXPECT_EQ(grid.view()->rowSpan(1, 0), 3);
    grid.addItem("Banco B\t0", 2);
    EXPECT_EQ(grid.mergedRange(1, 0), QRect(0, 1, 1, 1));
    EXPECT_EQ(grid.mergedRange(4, 0), QRect(0, 3, 1, 2));
    EXPECT_EQ(grid.mergedRange(0, 0), QRect(0, 0, 1, 1));  // the header does not join the rows
    grid.removeItem(2);
    EXPECT_EQ(grid.mergedRange(1, 0), QRect(0, 1, 1, 3));
}

TEST(Grid, AlignmentCodesAndGeneralAlignment) {
    Grid grid;
    pagingGrid(grid, 1);
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    grid.setTextMatrix(1, 0, "1.234,50");
    grid.setTextMatrix(1, 1, "texto");
    const auto align = [&](int r, int c) {
        return grid.view()->model()->index(r, c).data(Qt::TextAlignmentRole).value<Qt::Alignment>();
    };
    EXPECT_EQ(align(1, 0) & Qt::AlignHorizontal_Mask, Qt::AlignRight);  // general: a number
    QLocale::setDefault(saved);
    EXPECT_EQ(align(1, 1) & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    grid.setColAlignment(1, Grid::RightCenter);
    EXPECT_EQ(align(1, 1), Qt::AlignRight | Qt::AlignVCenter);
    grid.setFixedAlignment(1, Grid::LeftCenter);
    EXPECT_EQ(align(0, 1), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_FALSE(grid.setColAlignment(1, 10));
}

TEST(Grid, FixedCellsAreNeverSelected) {
    Grid grid;
    grid.setRows(3);
    grid.setCols(3);
    grid.setRow(1);
    grid.setCol(0);  // allowed by code: the fixed cell's text can be set this way
    grid.setText("side");
    EXPECT_EQ(grid.textMatrix(1, 0), "side");
    const auto* model = grid.view()->model();
    EXPECT_FALSE(model->flags(model->index(0, 1)) & Qt::ItemIsSelectable);
    EXPECT_FALSE(model->flags(model->index(1, 0)) & Qt::ItemIsSelectable);
    EXPECT_TRUE(model->flags(model->index(1, 1)) & Qt::ItemIsSelectable);
    EXPECT_FALSE(grid.view()->selectionModel()->isSelected(model->index(1, 0)));
}

class GridMouse : public testing::Test {
protected:
    void SetUp() override {
        grid.resize(400, 300);
        pagingGrid(grid, 5);
        grid.setSelectionMode(Grid::SelectionByRow);
        ASSERT_TRUE(uitest::showActive(grid));
    }
    void click(int row, int col) {
        const QRect rect = grid.cellRect(row, col);
        QWidget* target = grid.childAt(rect.center());
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&grid, rect.center()));
    }
    void doubleClick(int row, int col) {
        const QRect rect = grid.cellRect(row, col);
        QWidget* target = grid.childAt(rect.center());
        const QPoint at = target->mapFrom(&grid, rect.center());
        QTest::mouseClick(target, Qt::LeftButton, {}, at);
        QTest::mouseDClick(target, Qt::LeftButton, {}, at);
    }
    Grid grid;
};

TEST_F(GridMouse, ClickMovesTheCurrentRowBeforeClickedIsRaised) {
    int rowSeen = -1;
    QObject::connect(&grid, &Grid::clicked, [&] { rowSeen = grid.row(); });
    QSignalSpy rowCol(&grid, &Grid::rowColChanged);
    click(3, 2);
    EXPECT_EQ(rowSeen, 3);
    EXPECT_EQ(grid.mouseRow(), 3);
    EXPECT_EQ(grid.mouseCol(), 2);
    EXPECT_EQ(grid.col(), 0);  // whole rows: the selection runs over every column
    EXPECT_EQ(grid.colSel(), 2);
    EXPECT_EQ(rowCol.count(), 1);

    rowSeen = -1;
    click(0, 1);  // a header cell: clicked, but the current row stays
    EXPECT_EQ(rowSeen, 3);
    EXPECT_EQ(grid.mouseRow(), 0);
}

TEST_F(GridMouse, DoubleClickIsOneClickAndOneDoubleClick) {
    QSignalSpy clicked(&grid, &Grid::clicked);
    QSignalSpy doubleClicked(&grid, &Grid::doubleClicked);
    doubleClick(2, 1);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(doubleClicked.count(), 1);
    EXPECT_EQ(grid.row(), 2);
}

TEST_F(GridMouse, DraggingAColumnEdgeInTheHeaderResizesIt) {
    grid.setAllowUserResizing(Grid::ResizeColumns);
    grid.setColWidth(0, 1500);
    QSignalSpy resized(&grid, &Grid::columnResized);
    QWidget* header = grid.fixedView()->viewport();
    const int edge = grid.fixedView()->columnWidth(0);
    QTest::mousePress(header, Qt::LeftButton, {}, QPoint(edge, 5));
    QTest::mouseMove(header, QPoint(edge + 30, 5));
    QTest::mouseRelease(header, Qt::LeftButton, {}, QPoint(edge + 30, 5));
    ASSERT_EQ(resized.count(), 1);
    EXPECT_EQ(resized.at(0).at(0).toInt(), 0);
    EXPECT_DOUBLE_EQ(grid.colWidth(0), 1500 + 30 * 15);
    EXPECT_EQ(grid.view()->columnWidth(0), 130);
}

TEST(Grid, KeysRaiseKeyEvents) {
    Grid grid;
    pagingGrid(grid, 3);
    grid.setRow(1);
    grid.setCol(0);
    QList<int> keys;
    QObject::connect(&grid, &Grid::keyDown, [&](int& code, int) { keys << code; });
    QObject::connect(&grid, &Grid::keyPress, [&](int& ascii) { keys << ascii; });
    QTest::keyClick(grid.view(), Qt::Key_Down);
    QTest::keyClick(grid.view(), Qt::Key_Return);
    EXPECT_EQ(keys, (QList<int>{40, 13, 13}));
    EXPECT_EQ(grid.row(), 2);
}

TEST(Grid, ColoursOfCellsAndOfTheGrid) {
    Grid grid;
    pagingGrid(grid, 2);
    grid.setForeColor(Qt::darkGray);
    grid.setCellBackColor(2, 1, Qt::yellow);
    const auto* model = grid.view()->model();
    EXPECT_EQ(model->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkGray));
    EXPECT_EQ(model->index(2, 1).data(Qt::BackgroundRole).value<QColor>(), QColor(Qt::yellow));
    EXPECT_EQ(grid.cellBackColor(2, 1), QColor(Qt::yellow));
    grid.addItem("above", 1);  // the colour moves with its row
    EXPECT_EQ(grid.cellBackColor(3, 1), QColor(Qt::yellow));
    EXPECT_FALSE(grid.cellBackColor(2, 1).isValid());
}
