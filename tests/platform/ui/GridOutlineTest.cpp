#include "GridTestSupport.h"
#include "dvError.h"
#include "ui/VSFlexGrid.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QStringList kSales = {"East|Pen|1,000.50|2", "East|Ink|200|3", "West|Pen|50|", "West|Pen|x|1",
                            "North|Cap|0.25|4"};

// Rows 1 to 12 with subtotals below: East Pen, Total Pen, East Ink, Total Ink, Total East,
// West Pen, West Pen, Total Pen, Total West, North Cap, Total Cap, Total North.
void nested(VSFlexGrid& g)
{
    fill(g, 4, kSales);
    g.Subtotal(flexSTSum, 0, 3, "0");
    g.Subtotal(flexSTSum, 1, 3, "0");
}

QList<int> hiddenRows(const VSFlexGrid& g)
{
    QList<int> rows;
    for (int r = g.FixedRows(); r < g.Rows(); ++r)
        if (g.RowHidden(r))
            rows << r;
    return rows;
}

} // namespace

TEST(GridOutline, DepthsFollowTheNodesThatHoldEachRow)
{
    VSFlexGrid g;
    nested(g);
    g.Subtotal(flexSTSum, -1, 3, "0");
    QList<int> depths;
    for (int r = 1; r < g.Rows(); ++r)
        depths << g.OutlineDepth(r);
    // The grand total holds everything; each group total its rows and the item totals.
    EXPECT_EQ(depths, QList<int>({3, 2, 3, 2, 1, 3, 3, 2, 1, 3, 2, 1, 0}));
    EXPECT_EQ(g.IsCollapsed(1), flexOutlineExpanded);

    g.Subtotal(flexSTClear);
    g.setSubtotalPosition(flexSTAbove);
    g.Subtotal(flexSTSum, 0, 3, "0");
    // Total East, East Pen, East Ink, Total West, ...
    EXPECT_EQ(g.OutlineDepth(1), 0);
    EXPECT_EQ(g.OutlineDepth(2), 1);
    EXPECT_EQ(g.OutlineDepth(4), 0);
}

TEST(GridOutline, ANodeCollapsesAndExpandsKeepingACollapsedNodeInsideClosed)
{
    VSFlexGrid g;
    nested(g);
    g.setIsCollapsed(2, flexOutlineCollapsed); // Total Pen of East
    EXPECT_EQ(hiddenRows(g), QList<int>({1}));
    g.setIsCollapsed(5, flexOutlineCollapsed); // Total East
    EXPECT_EQ(hiddenRows(g), QList<int>({1, 2, 3, 4}));
    g.setIsCollapsed(5, flexOutlineExpanded);
    EXPECT_EQ(hiddenRows(g), QList<int>({1}));
    EXPECT_EQ(g.IsCollapsed(2), flexOutlineCollapsed);
    // A row that is no node has no state to set.
    g.setIsCollapsed(3, flexOutlineCollapsed);
    EXPECT_EQ(g.IsCollapsed(3), flexOutlineExpanded);
    EXPECT_THROW(g.setIsCollapsed(2, 5), dvError);
}

TEST(GridOutline, OutlineLevelsCollapseNodesFromTheLevelDownAndWithoutNodesHideNothing)
{
    VSFlexGrid g;
    nested(g);
    g.Outline(1);
    // Only the detail rows go: the item and group totals stay.
    EXPECT_EQ(hiddenRows(g), QList<int>({1, 3, 6, 7, 10}));
    g.Outline(0);
    EXPECT_EQ(hiddenRows(g), QList<int>({1, 2, 3, 4, 6, 7, 8, 10, 11}));
    g.Outline(-1);
    EXPECT_TRUE(hiddenRows(g).isEmpty());

    VSFlexGrid plain;
    fill(plain, 4, kSales);
    plain.setRowHidden(2, true);
    plain.Outline(1);
    EXPECT_EQ(hiddenRows(plain), QList<int>({2}));
}

TEST(GridOutline, RowsACollapsedNodeHidComeBackWhenTheNodesGoAndRowsHiddenByTheWindowStayHidden)
{
    VSFlexGrid g;
    fill(g, 4, kSales);
    g.setRowHidden(4, true); // West Pen x
    g.Subtotal(flexSTSum, 0, 3, "0");
    EXPECT_EQ(hiddenRows(g), QList<int>({5}));
    g.Outline(0);
    EXPECT_EQ(hiddenRows(g), QList<int>({1, 2, 4, 5, 7}));
    g.Outline(-1);
    EXPECT_EQ(hiddenRows(g), QList<int>({5}));
    g.Outline(0);
    g.Subtotal(flexSTClear);
    EXPECT_EQ(hiddenRows(g), QList<int>({4}));
}

TEST(GridOutline, AClickOnANodesButtonTogglesItOnlyWhereTheTreeIsDrawn)
{
    VSFlexGrid g;
    g.resize(400, 400);
    nested(g);
    g.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&g));
    QSignalSpy collapsed(&g, &VSFlexGrid::AfterCollapse);
    const auto button = [&g](int row) {
        const QRect cell = g.visualRect(g.model()->index(row - g.FixedRows(), g.OutlineCol()));
        return QPoint(cell.left() + g.OutlineDepth(row) * 12 + 6, cell.center().y());
    };
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, button(5));
    EXPECT_EQ(collapsed.count(), 0);
    EXPECT_TRUE(hiddenRows(g).isEmpty());

    g.setOutlineBar(flexOutlineBarComplete);
    g.setOutlineCol(0);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, button(5));
    ASSERT_EQ(collapsed.count(), 1);
    EXPECT_EQ(collapsed.at(0).at(0).toInt(), 5);
    EXPECT_EQ(collapsed.at(0).at(1).toInt(), int(flexOutlineCollapsed));
    EXPECT_EQ(hiddenRows(g), QList<int>({1, 2, 3, 4}));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, button(5));
    EXPECT_TRUE(hiddenRows(g).isEmpty());
    g.grab(); // the tree is drawn without failing
}

TEST(GridColumns, AMovedColumnTakesItsTextsWidthAndStateAlong)
{
    VSFlexGrid g;
    fill(g, 4, kSales);
    g.setTextMatrix(0, 2, "Amount");
    g.setColWidth(2, 1500);
    g.setColHidden(3, true);
    g.setColPosition(2, 0);
    EXPECT_EQ(g.TextMatrix(0, 0), "Amount");
    EXPECT_EQ(g.TextMatrix(1, 0), "1,000.50");
    EXPECT_EQ(g.TextMatrix(1, 1), "East");
    EXPECT_EQ(g.ColWidth(0), 1500);
    EXPECT_TRUE(g.ColHidden(3));
    g.setColPosition(0, 3);
    EXPECT_EQ(g.TextMatrix(1, 3), "1,000.50");
    EXPECT_TRUE(g.ColHidden(2));
    EXPECT_THROW(g.setColPosition(0, 4), dvError);
}
