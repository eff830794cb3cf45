#include "dvError.h"
#include "GridTestSupport.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"
#include <QTest>
#include <gtest/gtest.h>

namespace {

QStringList rowTexts(const VSFlexGrid& g)
{
    QStringList out;
    for (int r = g.FixedRows(); r < g.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g.Cols(); ++c)
            cells << g.TextMatrix(r, c);
        out << cells.join('|');
    }
    return out;
}

const QStringList kSubtotalSales = {"East|Pen|1,000.50|2", "East|Ink|200|3", "West|Pen|50|", "West|Pen|x|1",
                            "North|Cap|0.25|4"};

} // namespace

TEST(GridSubtotal, GrandTotalRowSumsChosenColumnsInAFormat)
{
    VSFlexGrid g;
    fill(g, 4, kSubtotalSales);
    g.Subtotal(flexSTSum, -1, 2, "#,##0.00", QColor(Qt::cyan), QColor(), true);
    g.Subtotal(flexSTSum, -1, 3, "0");
    ASSERT_EQ(g.Rows(), 7); // one grand-total row for both columns
    EXPECT_TRUE(g.IsSubtotal(6));
    EXPECT_FALSE(g.IsSubtotal(5));
    EXPECT_EQ(g.RowOutlineLevel(6), -1);
    EXPECT_EQ(g.TextMatrix(6, 0), "Grand Total");
    EXPECT_EQ(g.TextMatrix(6, 2), "1,250.75");
    EXPECT_EQ(g.TextMatrix(6, 3), "10");
    EXPECT_TRUE(g.Cell(flexcpFontBold, 6, 1).toBool());
    EXPECT_EQ(g.Cell(flexcpBackColor, 6, 3).value<QColor>(), QColor(Qt::cyan));
    // A repeated total replaces its own figure, never adds itself in.
    g.setTextMatrix(1, 2, "1000.5");
    g.Subtotal(flexSTSum, -1, 2, "#,##0.00");
    EXPECT_EQ(g.TextMatrix(6, 2), "1,250.75");
    EXPECT_EQ(g.Rows(), 7);
}

struct FunctionCase
{
    int function;
    const char* expected;
};

class GridSubtotalFunction : public ::testing::TestWithParam<FunctionCase>
{
};

TEST_P(GridSubtotalFunction, Aggregates)
{
    VSFlexGrid g;
    fill(g, 4, kSubtotalSales);
    g.Subtotal(GetParam().function, -1, 3, "0.##");
    EXPECT_EQ(g.TextMatrix(g.Rows() - 1, 3), QString(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, GridSubtotalFunction,
                         ::testing::Values(FunctionCase{flexSTSum, "10"}, FunctionCase{flexSTCount, "4"},
                                           FunctionCase{flexSTAverage, "2.5"}, FunctionCase{flexSTMax, "4"},
                                           FunctionCase{flexSTMin, "1"}, FunctionCase{flexSTPercent, "100"}));

TEST(GridSubtotal, GroupSubtotalsBelowEachGroupAndClear)
{
    VSFlexGrid g;
    fill(g, 4, kSubtotalSales);
    g.Subtotal(flexSTSum, 0, 3, "0");
    g.Subtotal(flexSTSum, 0, 2, "0.00");
    g.Subtotal(flexSTSum, -1, 3, "0");
    EXPECT_EQ(rowTexts(g), QStringList({"East|Pen|1,000.50|2", "East|Ink|200|3", "Total East||1200.50|5",
                                        "West|Pen|50|", "West|Pen|x|1", "Total West||50.00|1",
                                        "North|Cap|0.25|4", "Total North||0.25|4", "Grand Total|||10"}));
    EXPECT_EQ(g.RowOutlineLevel(3), 0);
    EXPECT_TRUE(g.IsSubtotal(3));

    // Sorting keeps subtotal rows where they are.
    g.Sort(flexSortGenericDescending, 3);
    EXPECT_EQ(g.TextMatrix(1, 3), "3");
    EXPECT_EQ(g.TextMatrix(3, 0), "Total East");

    // Outline(0) shows only the totals; -1 shows every row again.
    g.Outline(0);
    EXPECT_TRUE(g.RowHidden(1));
    EXPECT_FALSE(g.RowHidden(3));
    EXPECT_FALSE(g.RowHidden(9));
    g.Outline(-1);
    EXPECT_FALSE(g.RowHidden(1));

    g.Subtotal(flexSTClear);
    EXPECT_EQ(g.Rows(), 6);
    for (int r = 1; r < g.Rows(); ++r)
        EXPECT_FALSE(g.IsSubtotal(r));
}

TEST(GridSubtotal, NestedGroupsAndCaptionAbove)
{
    VSFlexGrid g;
    fill(g, 4, kSubtotalSales);
    g.Subtotal(flexSTSum, 0, 3, "0", QColor(), QColor(), false, "Sum of %s");
    g.Subtotal(flexSTSum, 1, 3, "0");
    EXPECT_EQ(rowTexts(g), QStringList({"East|Pen|1,000.50|2", "|Total Pen||2", "East|Ink|200|3", "|Total Ink||3",
                                        "Sum of East|||5", "West|Pen|50|", "West|Pen|x|1", "|Total Pen||1",
                                        "Sum of West|||1", "North|Cap|0.25|4", "|Total Cap||4",
                                        "Sum of North|||4"}));
    g.Subtotal(flexSTClear);
    g.setSubtotalPosition(flexSTAbove);
    g.Subtotal(flexSTSum, 0, 3, "0");
    EXPECT_EQ(g.TextMatrix(1, 0), "Total East");
    EXPECT_EQ(g.TextMatrix(1, 3), "5");
    EXPECT_EQ(g.TextMatrix(2, 0), "East");
    EXPECT_THROW(g.Subtotal(flexSTSum, 9, 3), dvError);
}

namespace {
struct Range
{
    int r1, c1, r2, c2;
    bool operator==(const Range& o) const { return r1 == o.r1 && c1 == o.c1 && r2 == o.r2 && c2 == o.c2; }
};
std::ostream& operator<<(std::ostream& os, const Range& r)
{
    return os << "(" << r.r1 << "," << r.c1 << ")-(" << r.r2 << "," << r.c2 << ")";
}
Range merged(const VSFlexGrid& g, int r, int c)
{
    Range out{};
    g.GetMergedRange(r, c, out.r1, out.c1, out.r2, out.c2);
    return out;
}
} // namespace

TEST(GridMerge, EqualCellsMergeInChosenColumnsOnly)
{
    VSFlexGrid g;
    fill(g, 3, {"A|x|1", "A|x|1", "A|y|1", "B|y|2", "|y|"});
    g.setMergeCol(0, true);
    g.setMergeCol(1, true);
    EXPECT_EQ(merged(g, 2, 0), (Range{2, 0, 2, 0})); // merging is off
    g.setMergeCells(flexMergeFree);
    EXPECT_EQ(merged(g, 2, 0), (Range{1, 0, 3, 0}));
    EXPECT_EQ(merged(g, 4, 0), (Range{4, 0, 4, 0}));
    EXPECT_EQ(merged(g, 5, 0), (Range{5, 0, 5, 0})); // empty cells never merge
    EXPECT_EQ(merged(g, 4, 1), (Range{3, 1, 5, 1}));
    EXPECT_EQ(merged(g, 1, 2), (Range{1, 2, 1, 2})); // column 2 was not chosen
    // Restricted: a cell merges only where the chosen columns to its left merge too.
    g.setMergeCells(flexMergeRestrictColumns);
    EXPECT_EQ(merged(g, 4, 1), (Range{4, 1, 4, 1}));
    EXPECT_EQ(merged(g, 3, 1), (Range{3, 1, 3, 1}));
    EXPECT_EQ(merged(g, 1, 1), (Range{1, 1, 2, 1}));
    // A hidden row breaks a run.
    g.setMergeCells(flexMergeFree);
    g.setRowHidden(2, true);
    EXPECT_EQ(merged(g, 1, 0), (Range{1, 0, 1, 0}));
}

TEST(GridMerge, RowsChosenForMergingJoinAcrossAndAWholeBlockSpansDown)
{
    VSFlexGrid g;
    fill(g, 5, {"X|X|X|y|y", "X|X|X|z|y", "p|X|X|z|z"});
    g.setMergeCells(flexMergeFree);
    EXPECT_FALSE(g.MergeRow(1));
    g.setMergeRow(1, true);
    g.setMergeRow(2, true);
    EXPECT_EQ(merged(g, 1, 1), (Range{1, 0, 1, 2})); // no column chosen: across only
    EXPECT_EQ(merged(g, 1, 4), (Range{1, 3, 1, 4}));
    EXPECT_EQ(merged(g, 3, 1), (Range{3, 1, 3, 1})); // row 3 was not chosen
    g.setMergeRow(3, true);
    for (int c = 0; c < 5; ++c)
        g.setMergeCol(c, true);
    // Two rows and three columns as one cell, seen from any of its cells; row 3 merges
    // other columns across, so the block does not reach it.
    EXPECT_EQ(merged(g, 1, 0), (Range{1, 0, 2, 2}));
    EXPECT_EQ(merged(g, 2, 2), (Range{1, 0, 2, 2}));
    EXPECT_EQ(merged(g, 3, 1), (Range{3, 1, 3, 2}));
    EXPECT_EQ(merged(g, 2, 3), (Range{2, 3, 2, 3}));
    EXPECT_EQ(merged(g, 1, 3), (Range{1, 3, 1, 4}));
    // A hidden column breaks a run across.
    g.setColHidden(1, true);
    EXPECT_EQ(merged(g, 1, 0), (Range{1, 0, 2, 0}));
    g.setColHidden(1, false);
    // Restricted rows: a pair joins only where the rows chosen above join it too.
    const QStringList headings{"H", "H", "H", "a", "b"};
    for (int c = 0; c < 5; ++c)
        g.setTextMatrix(0, c, headings[c]);
    g.setMergeRow(0, true);
    g.setMergeCells(flexMergeRestrictRows);
    EXPECT_EQ(merged(g, 1, 3), (Range{1, 3, 1, 3}));
    EXPECT_EQ(merged(g, 1, 1), (Range{1, 0, 2, 2}));
}

TEST(GridMerge, ABlockMergedOverRowsAndColumnsIsOneSpanOfTheView)
{
    VSFlexGrid g;
    fill(g, 4, {"A|A|A|1", "A|A|A|2", "b|c|d|3"});
    g.setMergeCells(flexMergeFree);
    for (int r = 1; r <= 3; ++r)
        g.setMergeRow(r, true);
    for (int c = 0; c < 3; ++c)
        g.setMergeCol(c, true);
    g.resize(400, 300);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    g.viewport()->repaint();
    EXPECT_EQ(g.rowSpan(0, 0), 2);
    EXPECT_EQ(g.columnSpan(0, 0), 3);
    EXPECT_EQ(g.columnSpan(2, 0), 1);
}

// Two heading rows: a column chosen for merging shows an equal text over both as one cell, a
// row chosen for merging a group's title over its columns; the heading never merges into the
// rows below it, and the heading's cells are drawn as merged.
TEST(GridMerge, TheHeadingRowsMergeAmongThemselves)
{
    VSFlexGrid g;
    g.setFixedCols(0);
    g.setCols(4);
    g.setRows(2);
    g.setFixedRows(2);
    const QStringList headings[] = {{"No", "Sale", "Sale", "Tax"}, {"No", "Amount", "Tax", "Tax"}};
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < 4; ++c)
            g.setTextMatrix(r, c, headings[r][c]);
    g.AddItem("No|1|2|3");
    g.AddItem("No|1|2|3");
    for (int c = 0; c < 4; ++c)
        g.setMergeCol(c, true);
    g.setMergeRow(0, true);
    g.setMergeCells(flexMergeFixedOnly);
    EXPECT_EQ(merged(g, 1, 0), (Range{0, 0, 1, 0}));
    EXPECT_EQ(merged(g, 0, 2), (Range{0, 1, 0, 2}));
    EXPECT_EQ(merged(g, 1, 1), (Range{1, 1, 1, 1}));
    EXPECT_EQ(merged(g, 2, 0), (Range{2, 0, 2, 0})); // a plain row: fixed cells only
    // The tax column's heading is one text over both rows: row 1 is not merged across, so its
    // "Tax" under the sale stays apart from it.
    EXPECT_EQ(merged(g, 0, 3), (Range{0, 3, 1, 3}));
    QStringList drawn;
    for (const VSFlexGrid::HeadingCell& cell : g.HeadingCells())
        drawn << QStringLiteral("%1 %2,%3-%4,%5").arg(cell.text).arg(cell.row1).arg(cell.col1).arg(cell.row2).arg(cell.col2);
    EXPECT_EQ(drawn, (QStringList{"No 0,0-1,0", "Sale 0,1-0,2", "Tax 0,3-1,3", "Amount 1,1-1,1", "Tax 1,2-1,2"}));
    // Merging off: every heading cell on its own.
    g.setMergeCells(flexMergeNever);
    EXPECT_EQ(g.HeadingCells().size(), 8u);
    // Free merging joins the plain rows too, but never into the heading.
    g.setMergeCells(flexMergeFree);
    EXPECT_EQ(merged(g, 2, 0), (Range{2, 0, 3, 0}));
}

TEST(GridMerge, LongTextSpillsIntoEmptyNeighbours)
{
    VSFlexGrid g;
    fill(g, 4, {QString(60, 'M') + "|||x", "ab||", QString(60, 'M') + "|b||"});
    for (int c = 0; c < 4; ++c)
        g.setColWidth(c, 600);
    g.setMergeCells(flexMergeSpill);
    EXPECT_EQ(merged(g, 1, 0), (Range{1, 0, 1, 2})); // stops at the filled cell
    EXPECT_EQ(merged(g, 2, 0), (Range{2, 0, 2, 0})); // fits: no spill
    EXPECT_EQ(merged(g, 3, 0), (Range{3, 0, 3, 0})); // neighbour not empty
}

TEST(GridMerge, TheViewShowsMergedCellsAsSpans)
{
    VSFlexGrid g;
    fill(g, 2, {"A|1", "A|2", "B|3"});
    g.setMergeCol(0, true);
    g.setMergeCells(flexMergeFree);
    g.resize(300, 300);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    g.viewport()->repaint();
    EXPECT_EQ(g.rowSpan(0, 0), 2);
    EXPECT_EQ(g.rowSpan(2, 0), 1);
    g.setTextMatrix(2, 0, "C");
    g.viewport()->repaint();
    EXPECT_EQ(g.rowSpan(0, 0), 1);
}

TEST(GridSubtotal, ManyGroupsAtOnceKeepColumnsAndSums)
{
    VSFlexGrid g;
    g.setFixedCols(0);
    g.setCols(3);
    g.setRows(1);
    g.setRedraw(false);
    for (int i = 0; i < 300; ++i)
        g.AddItem(QString("G%1|%2|x").arg(i / 3, 3, 10, QChar('0')).arg(i));
    g.setRedraw(true);
    g.setColWidth(1, 1800);
    g.setColHidden(2, true);
    g.Subtotal(flexSTSum, 0, 1, "0");
    ASSERT_EQ(g.Rows(), 1 + 300 + 100);
    // Group k holds 3k, 3k+1 and 3k+2.
    for (int k : {0, 1, 50, 99}) {
        const int row = 1 + 4 * k + 3;
        EXPECT_TRUE(g.IsSubtotal(row));
        EXPECT_EQ(g.TextMatrix(row, 0), QString("Total G%1").arg(k, 3, 10, QChar('0')));
        EXPECT_EQ(g.TextMatrix(row, 1), QString::number(9 * k + 3));
    }
    EXPECT_EQ(g.ColWidth(1), 1800);
    EXPECT_TRUE(g.isColumnHidden(2));
    EXPECT_EQ(g.gridModel()->rowCount(), 400);
}

TEST(GridSubtotal, RowsAddedWhileDrawingIsOffReachTheView)
{
    VSFlexGrid g;
    g.setFixedCols(0);
    g.setCols(2);
    g.setRows(1);
    g.setRedraw(false);
    g.AddItem("a|1");
    g.AddItem("b|2");
    g.AddItem("c|3");
    EXPECT_EQ(g.Rows(), 4);
    EXPECT_EQ(g.TextMatrix(3, 0), "c");
    g.setRowHidden(2, true);
    EXPECT_EQ(g.gridModel()->rowCount(), 3);
    EXPECT_TRUE(g.isRowHidden(1));
    g.AddItem("d|4");
    g.setRedraw(true);
    EXPECT_EQ(g.gridModel()->rowCount(), 4);
    EXPECT_TRUE(g.isRowHidden(1));
    EXPECT_FALSE(g.isRowHidden(3));
    g.setRow(4);
    EXPECT_EQ(g.currentIndex().row(), 3);
}

namespace {

// What a user sees of the grid: texts, subtotal marks, hidden rows and heights in the model
// and in the view, cell colours, the current cell, and the rows the view shows.
QStringList gridState(const VSFlexGrid& g)
{
    QStringList out;
    out << QString("rows %1 view %2 current %3,%4 view %5,%6")
               .arg(g.Rows())
               .arg(g.gridModel()->rowCount())
               .arg(g.Row())
               .arg(g.Col())
               .arg(g.currentIndex().row())
               .arg(g.currentIndex().column());
    for (int r = 0; r < g.Rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g.Cols(); ++c)
            cells << g.TextMatrix(r, c) + "/" + g.Cell(flexcpBackColor, r, c).toString();
        const int viewRow = r - g.FixedRows();
        cells << QString("sub %1 hidden %2 height %3").arg(g.IsSubtotal(r)).arg(g.RowHidden(r)).arg(g.RowHeight(r));
        if (viewRow >= 0)
            cells << QString("view hidden %1 height %2").arg(g.isRowHidden(viewRow)).arg(g.rowHeight(viewRow));
        out << cells.join('|');
    }
    return out;
}

} // namespace

TEST(GridSubtotal, AddedAndClearedTwiceLeavesTheGridAsItWas)
{
    VSFlexGrid g;
    fill(g, 4, kSubtotalSales);
    g.Sort(flexSortGenericAscending, 0);
    g.setRowHidden(2, true);
    g.setRowHeight(3, 600);
    g.setCell(flexcpBackColor, 4, 1, 4, 2, QColor(Qt::yellow));
    g.setRow(4);
    g.setCol(2);
    const QStringList before = gridState(g);
    for (int round = 0; round < 2; ++round) {
        g.Subtotal(flexSTSum, 0, 2, "#,##0.00", QColor(Qt::gray), QColor(), true);
        g.Subtotal(flexSTCount, 1, 3);
        g.Subtotal(flexSTSum, -1, 2);
        ASSERT_EQ(g.Rows(), 1 + 5 + 3 + 4 + 1);
        g.Subtotal(flexSTClear);
        EXPECT_EQ(gridState(g), before) << "round " << round;
    }
    // Clearing a grid without subtotal rows changes nothing either.
    g.Subtotal(flexSTClear);
    EXPECT_EQ(gridState(g), before);
}
