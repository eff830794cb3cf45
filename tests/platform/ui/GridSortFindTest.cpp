/*
 * Checks how a grid sorts its rows, finds a row and keeps its selection. Tests fill a grid from
 * strings with bars between the cells, act on it by code or by mouse and key events, then read a
 * column or the selection back. Row 0 is the heading, so the first data row is 1 in grid calls but
 * 0 in the model and the selection model. Sort and find rules are tables of cases run through one
 * parameterized test each; the plain tests cover what a table cannot show, such as row data,
 * signals and the cursor.
 */
#include "dvError.h"
#include "GridTestSupport.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"
#include <QHeaderView>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// One sort of a three-column grid. Rows are given as bar-separated cells, and cells left out stay
// empty; col1 and col2 are the first and last key columns.
struct SortCase
{
    const char* name;
    QStringList rows;
    int order, col1, col2;
    QStringList expected; // column 0 afterwards
};

} // namespace

class GridSort : public ::testing::TestWithParam<SortCase>
{
};

TEST_P(GridSort, OrdersRows)
{
    const SortCase& sc = GetParam();
    VSFlexGrid g;
    fill(g, 3, sc.rows);
    g.Sort(sc.order, sc.col1, sc.col2);
    // The case's name goes into the failure message because the generated test names carry only an
    // index.
    EXPECT_EQ(column(g, 0), sc.expected) << sc.name;
}

// A generic sort picks its comparison from the texts: "1,000" counts as 1000 and comes after "10",
// and dates are read day first. A numeric sort takes "x" as 0, which puts it between -1 and 5. The
// string sort goes by character code, so both capitals come before both small letters.
INSTANTIATE_TEST_SUITE_P(
    Cases, GridSort,
    ::testing::Values(
        SortCase{"generic numbers compare as numbers", {"10", "2", "1,000", "-3", "2.5"}, flexSortGenericAscending, 0, 0,
                 {"-3", "2", "2.5", "10", "1,000"}},
        SortCase{"generic descending", {"10", "2", "1,000"}, flexSortGenericDescending, 0, 0, {"1,000", "10", "2"}},
        SortCase{"generic text ignores case", {"beta", "Alpha", "alpha2", "Gamma"}, flexSortGenericAscending, 0, 0,
                 {"Alpha", "alpha2", "beta", "Gamma"}},
        SortCase{"generic dates by date", {"02/01/2024", "01/02/2024", "15/12/2023"}, flexSortGenericAscending, 0, 0,
                 {"15/12/2023", "02/01/2024", "01/02/2024"}},
        SortCase{"empty cells first ascending", {"b", "", "a"}, flexSortGenericAscending, 0, 0, {"", "a", "b"}},
        SortCase{"case-sensitive text", {"b", "B", "a", "A"}, flexSortStringAscending, 0, 0, {"A", "B", "a", "b"}},
        SortCase{"case-sensitive text descending", {"b", "B", "a", "A"}, flexSortStringDescending, 0, 0,
                 {"b", "a", "B", "A"}},
        SortCase{"numeric treats text as zero", {"5", "x", "-1"}, flexSortNumericAscending, 0, 0, {"-1", "x", "5"}},
        SortCase{"by two columns, left first", {"b|2|r1", "a|9|r2", "b|1|r3", "a|3|r4"}, flexSortGenericAscending, 0,
                 1, {"a", "a", "b", "b"}},
        SortCase{"by the second column only", {"x|3", "y|1", "z|2"}, flexSortGenericAscending, 1, 1,
                 {"y", "z", "x"}},
        SortCase{"equal keys keep their order", {"k|1", "k|2", "a|3", "k|4"}, flexSortGenericAscending, 0, 0,
                 {"a", "k", "k", "k"}}),
    [](const ::testing::TestParamInfo<SortCase>& i) { return "case" + std::to_string(i.index); });

TEST(GridSortMore, TwoColumnSortUsesSecondColumnForTies)
{
    VSFlexGrid g;
    fill(g, 3, {"b|2|r1", "a|9|r2", "b|1|r3", "a|3|r4"});
    g.Sort(flexSortGenericAscending, 0, 1);
    // Column 2 holds a tag for each row, which shows the order within equal names: a with 3 then 9
    // gives r4, r2, and b with 1 then 2 gives r3, r1.
    EXPECT_EQ(column(g, 2), QStringList({"r4", "r2", "r3", "r1"}));
}

TEST(GridSortMore, SortsOnlyTheBlockOfRows)
{
    VSFlexGrid g;
    fill(g, 1, {"d", "c", "b", "a"});
    // The last two arguments are the first and last row to sort. Only "c" and "b" in rows 2 and 3
    // change places, while "d" and "a" stay where they are.
    g.Sort(flexSortGenericAscending, 0, 0, 2, 3);
    EXPECT_EQ(column(g, 0), QStringList({"d", "b", "c", "a"}));
    // The Sort property: rows Row..RowSel by columns Col..ColSel.
    g.Select(1, 0, 3, 0);
    g.setSort(flexSortGenericAscending);
    EXPECT_EQ(column(g, 0), QStringList({"b", "c", "d", "a"}));
    // Row = RowSel: every scrollable row.
    g.Select(1, 0);
    g.setSort(flexSortGenericDescending);
    EXPECT_EQ(column(g, 0), QStringList({"d", "c", "b", "a"}));
}

TEST(GridSortMore, UseColSortTakesEachColumnsOrder)
{
    VSFlexGrid g;
    fill(g, 2, {"a|1", "b|2", "a|3", "b|4"});
    g.setColSort(0, flexSortGenericAscending);
    g.setColSort(1, flexSortGenericDescending);
    EXPECT_EQ(g.ColSort(1), int(flexSortGenericDescending));
    // Column 0 ascending puts the a rows first, then column 1 descending orders each group: 3, 1
    // for a and 4, 2 for b.
    g.Sort(flexSortUseColSort, 0, 1);
    EXPECT_EQ(column(g, 1), QStringList({"3", "1", "4", "2"}));
    // A number that is no sort order raises an error.
    EXPECT_THROW(g.Sort(42, 0), dvError);
}

TEST(GridSortMore, FormattingAndRowDataMoveWithTheirRows)
{
    VSFlexGrid g;
    fill(g, 1, {"b", "a"});
    // Row data and bold are set on "b" in row 1 and must be found in row 2 after the sort. The
    // last check makes sure the bold has not stayed behind on row 1.
    g.setRowData(1, 7);
    g.setCell(flexcpFontBold, 1, 0, 1, 0, true);
    g.Sort(flexSortGenericAscending, 0);
    EXPECT_EQ(g.TextMatrix(2, 0), "b");
    EXPECT_EQ(g.RowData(2).toInt(), 7);
    EXPECT_TRUE(g.Cell(flexcpFontBold, 2, 0).toBool());
    EXPECT_FALSE(g.Cell(flexcpFontBold, 1, 0).toBool());
}

TEST(GridSortMore, HeadingClickSortsAndShowsTheDirection)
{
    VSFlexGrid g;
    fill(g, 2, {"b|1", "c|3", "a|2"});
    g.setExplorerBar(flexExSortShow);
    g.resize(300, 200);
    g.show();
    QList<int> before, after;
    // The order comes by reference, so a handler can change it before the rows move. Each signal
    // adds a column and an order to its list, and equal lists mean that AfterSort reported what
    // BeforeSort announced.
    QObject::connect(&g, &VSFlexGrid::BeforeSort, [&](int col, int& order) { before << col << order; });
    QObject::connect(&g, &VSFlexGrid::AfterSort, [&](int col, int& order) { after << col << order; });
    QHeaderView* h = g.horizontalHeader();
    const QPoint onCol0(h->sectionPosition(0) + 5, h->height() / 2);
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, onCol0);
    EXPECT_EQ(column(g, 0), QStringList({"a", "b", "c"}));
    EXPECT_EQ(h->sortIndicatorSection(), 0);
    EXPECT_EQ(h->sortIndicatorOrder(), Qt::AscendingOrder);
    // A second click on the same heading turns the order round.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, onCol0);
    EXPECT_EQ(column(g, 0), QStringList({"c", "b", "a"}));
    EXPECT_EQ(h->sortIndicatorOrder(), Qt::DescendingOrder);
    EXPECT_EQ(before, QList<int>({0, flexSortGenericAscending, 0, flexSortGenericDescending}));
    EXPECT_EQ(after, before);

    // A handler that sets the order to none cancels the sort.
    QObject::connect(&g, &VSFlexGrid::BeforeSort, [](int, int& order) { order = flexSortNone; });
    // Both BeforeSort handlers run, and the order the later one leaves is the one used. Column 1
    // holds 3, 1, 2 at this point, so a sort that went ahead would give b, a, c.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionPosition(1) + 5, h->height() / 2));
    EXPECT_EQ(column(g, 0), QStringList({"c", "b", "a"}));
}

// A start of -1 searches from the first data row, and an expected -1 means no row matches. The two
// flags stand side by side and are filled by position, so swapping them in a case still compiles.
struct FindCase
{
    const char* item;
    int start, col;
    bool caseSensitive, fullMatch;
    int expected;
};

class GridFind : public ::testing::TestWithParam<FindCase>
{
};

TEST_P(GridFind, FindsTheRow)
{
    const FindCase& fc = GetParam();
    VSFlexGrid g;
    fill(g, 2, {"Cash|A01", "Bank|a02", "Cashier|A03", "cash|A04"});
    EXPECT_EQ(g.FindRow(fc.item, fc.start, fc.col, fc.caseSensitive, fc.fullMatch), fc.expected);
}

// With start 2, "CASH" passes over row 1 and gives 4 on a full match, as "Cashier" in row 3 is
// longer; "ca" without a full match stops at row 3. An empty item matches the first row when a
// full match is not asked for.
INSTANTIATE_TEST_SUITE_P(Cases, GridFind,
                         ::testing::Values(FindCase{"Cash", -1, 0, true, true, 1},
                                           FindCase{"cash", -1, 0, true, true, 4},
                                           FindCase{"CASH", -1, 0, false, true, 1},
                                           FindCase{"CASH", 2, 0, false, true, 4},
                                           FindCase{"Cashi", -1, 0, true, true, -1},
                                           FindCase{"cashi", -1, 0, false, false, 3},
                                           FindCase{"ca", 2, 0, false, false, 3},
                                           FindCase{"A0", -1, 1, true, false, 1},
                                           FindCase{"A02", -1, 1, true, true, -1},
                                           FindCase{"A02", -1, 1, false, true, 2},
                                           FindCase{"Nothing", -1, 0, false, false, -1},
                                           FindCase{"", -1, 0, false, false, 1}));

TEST(GridFindMore, FindsByRowData)
{
    VSFlexGrid g;
    fill(g, 1, {"a", "b", "c"});
    g.setRowData(2, 42);
    g.setRowData(3, 42);
    // With no column given, a number is looked for in the row data. Two rows hold 42: the first
    // one wins, and the start row itself is searched, so starting at 3 finds row 3.
    EXPECT_EQ(g.FindRow(42), 2);
    EXPECT_EQ(g.FindRow(42, 3), 3);
    EXPECT_EQ(g.FindRow(7), -1);
}

TEST(GridSelection, SelectSetsCursorAndRange)
{
    VSFlexGrid g;
    fill(g, 3, {"a|b|c", "d|e|f", "g|h|i"});
    g.Select(1, 0, 2, 1);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Col(), 0);
    EXPECT_EQ(g.RowSel(), 2);
    EXPECT_EQ(g.ColSel(), 1);
    auto* sm = g.selectionModel();
    // Model row 1 is grid row 2, so this is the far corner of the block; the next check is the
    // cell just right of it.
    EXPECT_TRUE(sm->isSelected(g.gridModel()->index(1, 1)));
    EXPECT_FALSE(sm->isSelected(g.gridModel()->index(1, 2)));
    // Cell without a row and column reads the cursor's cell, which is the corner where the
    // selection began.
    EXPECT_EQ(g.Cell(flexcpText).toString(), "a");
}

TEST(GridSelection, ByRowSelectsWholeRows)
{
    VSFlexGrid g;
    fill(g, 3, {"a|b|c", "d|e|f"});
    g.setSelectionMode(flexSelectionByRow);
    // Moving the cursor is enough to select in this mode: row 2 becomes selected across all its
    // columns and row 1 does not.
    g.setRow(2);
    EXPECT_TRUE(g.selectionModel()->isRowSelected(1, QModelIndex()));
    EXPECT_FALSE(g.selectionModel()->isRowSelected(0, QModelIndex()));
    EXPECT_TRUE(g.IsSelected(2));
}

TEST(GridSelection, ListBoxTogglesRowsWithSpaceAndByCode)
{
    VSFlexGrid g;
    fill(g, 2, {"a|1", "b|2", "c|3", "d|4"});
    g.setSelectionMode(flexSelectionListBox);
    g.resize(300, 300);
    g.show();
    g.setFocus();
    g.setRow(1);
    // Space toggles the cursor's row and Down only moves the cursor, so rows 1 and 3 are selected
    // and row 2, passed on the way, is not.
    QTest::keyClick(&g, Qt::Key_Space);
    QTest::keyClick(&g, Qt::Key_Down);
    QTest::keyClick(&g, Qt::Key_Down);
    QTest::keyClick(&g, Qt::Key_Space);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_TRUE(g.IsSelected(1));
    EXPECT_FALSE(g.IsSelected(2));
    EXPECT_TRUE(g.IsSelected(3));
    EXPECT_EQ(g.SelectedRows(), 2);
    // SelectedRow counts from 0 through the selected rows from the top. Once row 4 is added and
    // row 1 taken out, index 0 is row 3.
    EXPECT_EQ(g.SelectedRow(0), 1);
    EXPECT_EQ(g.SelectedRow(1), 3);
    g.setIsSelected(4, true);
    g.setIsSelected(1, false);
    EXPECT_EQ(g.SelectedRows(), 2);
    EXPECT_EQ(g.SelectedRow(0), 3);
    // Selecting by code has left the cursor on row 3, so this Space turns that row off.
    QTest::keyClick(&g, Qt::Key_Space);
    EXPECT_FALSE(g.IsSelected(3));
}
