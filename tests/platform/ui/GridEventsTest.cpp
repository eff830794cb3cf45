/*
 * Checks the events a VSFlexGrid raises for moves, keys, mouse, focus, scrolling and resizing, and
 * how a handler can refuse some of them through a reference argument. Most tests take a Window,
 * which shows a filled grid beside a line edit and gives the grid the focus; they connect their
 * handlers afterwards, so the setup leaves no trace in the counts. Grid rows count the heading and
 * model rows do not, so grid row 3 is model row 2. The last two tests build their own wide grid to
 * look at held columns, which a second table view inside the grid draws.
 */
#include "ui/VSFlexGrid.h"
#include "ui/modTwips.h"
#include "ui/VSFlexGridModel.h"
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Writes each cell's own position as its text, with rows counted from 1 below the heading: row 2,
// column 0 holds "r2c0". The grid ends with one row more than asked for, the heading.
void fill(VSFlexGrid& g, int cols, int rows)
{
    g.setFixedCols(0);
    g.setCols(cols);
    g.setRows(1);
    for (int r = 1; r <= rows; ++r) {
        QStringList cells;
        for (int c = 0; c < cols; ++c)
            cells << QString("r%1c%2").arg(r).arg(c);
        g.AddItem(cells.join('|'));
    }
}

// A shown window holding the grid and a second control to move the focus to.
struct Window
{
    QWidget w;
    // Both controls are children of w, which deletes them.
    VSFlexGrid* grid;
    QLineEdit* other;
    explicit Window(int rows = 5, int cols = 3)
    {
        auto* lay = new QVBoxLayout(&w);
        grid = new VSFlexGrid(&w);
        grid->setObjectName("vsfDisplay");
        other = new QLineEdit(&w);
        lay->addWidget(grid);
        lay->addWidget(other);
        fill(*grid, cols, rows);
        w.resize(400, 300);
        w.show();
        w.activateWindow();
        // An ASSERT cannot stand in a constructor, as it returns from the function, so a window
        // that fails to become active is reported and the test goes on.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        grid->setFocus();
    }
    // Takes a grid row and gives a point in viewport coordinates, ready for mouse events sent to
    // the viewport. The cell must be in view.
    QPoint cellCentre(int row, int col) const
    {
        return grid->visualRect(grid->gridModel()->index(row - grid->FixedRows(), col)).center();
    }
};

} // namespace

TEST(GridEvents, SettingRowAndColRaisesTheCellChangeEvents)
{
    // The grid is never shown: the events come from the setters alone.
    VSFlexGrid g;
    fill(g, 3, 4);
    g.setRow(1);
    g.setCol(0);
    QStringList log;
    QObject::connect(&g, &VSFlexGrid::BeforeRowColChange, [&](int orow, int ocol, int nrow, int ncol, bool&) {
        log << QString("before %1,%2>%3,%4").arg(orow).arg(ocol).arg(nrow).arg(ncol);
    });
    QObject::connect(&g, &VSFlexGrid::RowColChange, [&] { log << "change"; });
    QObject::connect(&g, &VSFlexGrid::AfterRowColChange, [&](int orow, int ocol, int nrow, int ncol) {
        log << QString("after %1,%2>%3,%4").arg(orow).arg(ocol).arg(nrow).arg(ncol);
    });
    // Each setter moves one way only, so going from (1,0) to (3,2) makes two moves with (3,0)
    // between them, and each raises its three events.
    g.setRow(3);
    g.setCol(2);
    g.setCol(2); // no move, no events
    EXPECT_EQ(log, QStringList({"before 1,0>3,0", "change", "after 1,0>3,0", "before 3,0>3,2", "change",
                                "after 3,0>3,2"}));
    EXPECT_EQ(g.currentIndex(), g.gridModel()->index(2, 2));
}

TEST(GridEvents, BeforeRowColChangeCancelsAMove)
{
    Window win;
    VSFlexGrid& g = *win.grid;
    g.setRow(2);
    bool block = true;
    // Reads block by reference, so the test can lift the ban later without connecting again.
    QObject::connect(&g, &VSFlexGrid::BeforeRowColChange, [&](int, int, int, int, bool& cancel) { cancel = block; });
    g.setRow(3);
    EXPECT_EQ(g.Row(), 2);
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 2);
    // The view's own current index must stay as well: Row 2 is model row 1.
    EXPECT_EQ(g.currentIndex().row(), 1);
    block = false;
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 3);
}

// A list that keeps its key in a hidden column, its current cell there (as the company
// window's backup list): every key moves its row from the first press, the row scrolled into
// sight, and the column stays the hidden one.
TEST(GridEvents, TheKeysMoveTheRowFromACellOfAHiddenColumn)
{
    Window win(40, 3);
    VSFlexGrid& g = *win.grid;
    g.setSelectionMode(1);
    g.setColHidden(1, true);
    g.setRow(1);
    g.setCol(1);
    struct Step
    {
        Qt::Key key;
        int row;
    };
    // The rows follow from a start at row 1. A page depends on the height of the view, so -1 asks
    // only for a move of more than one row.
    const Step steps[] = {{Qt::Key_Down, 2}, {Qt::Key_Down, 3}, {Qt::Key_Up, 2},    {Qt::Key_PageDown, -1},
                          {Qt::Key_End, 40}, {Qt::Key_Home, 1}, {Qt::Key_Down, 2}};
    for (const Step& step : steps) {
        const int before = g.Row();
        QTest::keyClick(&g, step.key);
        SCOPED_TRACE(QTest::toString(step.key));
        if (step.row < 0)
            EXPECT_GT(g.Row(), before + 1);
        else
            EXPECT_EQ(g.Row(), step.row);
        EXPECT_EQ(g.Col(), 1);
        EXPECT_EQ(g.currentIndex().row(), g.Row() - g.FixedRows());
        // The row chosen is the row shown chosen, and in sight.
        for (int c : {0, 2})
            EXPECT_TRUE(g.selectionModel()->isSelected(g.gridModel()->index(g.Row() - g.FixedRows(), c))) << c;
        // Whole rows of three cells are selected, the hidden cell included, so the count divides
        // by 3. The check above rules out an empty selection.
        EXPECT_EQ(g.selectionModel()->selectedIndexes().size() % 3, 0);
        // Measured on column 0, since a cell of the hidden column has no rectangle to look for.
        const QRect cell = g.visualRect(g.gridModel()->index(g.Row() - g.FixedRows(), 0));
        EXPECT_TRUE(g.viewport()->rect().intersects(cell));
    }
}

TEST(GridEvents, KeyDownAndKeyPressCanSwallowTheKey)
{
    Window win;
    VSFlexGrid& g = *win.grid;
    g.setRow(1);
    QList<int> downs, presses;
    // QTest sends a press of Shift itself before the shifted key, and that one is left out. The
    // key is noted before it is set to 0, so a swallowed key is still in the list.
    QObject::connect(&g, &VSFlexGrid::KeyDown, [&](int& key, int shift) {
        if (key != Qt::Key_Shift)
            downs << key << shift;
        if (key == Qt::Key_Down && shift == vbShiftMask)
            key = 0;
    });
    QObject::connect(&g, &VSFlexGrid::KeyPress, [&](int& ascii) {
        presses << ascii;
        ascii = 0;
    });
    QTest::keyClick(&g, Qt::Key_Down);
    EXPECT_EQ(g.Row(), 2);
    QTest::keyClick(&g, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(g.Row(), 2);
    QTest::keyClick(&g, Qt::Key_A);
    QTest::keyClick(&g, Qt::Key_Return);
    EXPECT_EQ(downs, QList<int>({Qt::Key_Down, 0, Qt::Key_Down, vbShiftMask, Qt::Key_A, 0, Qt::Key_Return, 0}));
    // The arrows carry no character and so raise no KeyPress; A gives 'a' and Return gives 13.
    EXPECT_EQ(presses, QList<int>({'a', 13}));
}

TEST(GridEvents, MouseClickDoubleClickAndMouseDown)
{
    Window win;
    VSFlexGrid& g = *win.grid;
    int clicks = 0, doubles = 0;
    QList<int> down;
    QObject::connect(&g, &VSFlexGrid::Click, [&] { ++clicks; });
    QObject::connect(&g, &VSFlexGrid::DblClick, [&] { ++doubles; });
    // Assigns instead of adding, so the list holds the latest press only.
    QObject::connect(&g, &VSFlexGrid::MouseDown, [&](int b, int s, int x, int y) { down = {b, s, x, y}; });
    const QPoint p = win.cellCentre(3, 1);
    QTest::mouseClick(g.viewport(), Qt::LeftButton, Qt::ControlModifier, p);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(g.Row(), 3);
    EXPECT_EQ(g.Col(), 1);
    EXPECT_EQ(g.MouseRow(), 3);
    EXPECT_EQ(g.MouseCol(), 1);
    // The click is given in viewport pixels, but MouseDown reports twips measured from the grid's
    // own corner, which lies outside the headings.
    const QPoint inGrid = g.viewport()->mapTo(&g, p);
    EXPECT_EQ(down, QList<int>({vbLeftButton, vbCtrlMask, inGrid.x() * modTwips::TwipsPerPixel(), inGrid.y() * modTwips::TwipsPerPixel()}));
    QTest::mouseDClick(g.viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(doubles, 1);

    // BeforeMouseDown may cancel the press, on a cell or on the heading.
    QObject::connect(&g, &VSFlexGrid::BeforeMouseDown, [](int, int, int, int, bool& cancel) { cancel = true; });
    QTest::mousePress(g.viewport(), Qt::LeftButton, {}, win.cellCentre(1, 0));
    // The press on row 1 was cancelled, so the cell chosen by the earlier click stays current.
    EXPECT_EQ(g.Row(), 3);
    QTest::mouseRelease(g.viewport(), Qt::LeftButton, {}, win.cellCentre(1, 0));
}

TEST(GridEvents, HeadingPressReportsRowZero)
{
    Window win;
    VSFlexGrid& g = *win.grid;
    QList<int> down;
    QObject::connect(&g, &VSFlexGrid::MouseDown, [&](int b, int, int, int) { down << b; });
    QHeaderView* h = g.horizontalHeader();
    // Three pixels into the heading of column 2. The section position equals the viewport position
    // only because nothing is scrolled sideways.
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionPosition(2) + 3, 3));
    EXPECT_EQ(down, QList<int>({vbLeftButton}));
    EXPECT_EQ(g.MouseRow(), 0);
    EXPECT_EQ(g.MouseCol(), 2);
}

TEST(GridEvents, GotFocusAndLostFocus)
{
    Window win;
    VSFlexGrid& g = *win.grid;
    int got = 0, lost = 0;
    QObject::connect(&g, &VSFlexGrid::GotFocus, [&] { ++got; });
    QObject::connect(&g, &VSFlexGrid::LostFocus, [&] { ++lost; });
    win.other->setFocus();
    EXPECT_EQ(lost, 1);
    g.setFocus();
    EXPECT_EQ(got, 1);
    // The in-cell editor is part of the grid: no focus events while editing.
    g.setEditable(flexEDKbd);
    g.setRow(1);
    QTest::keyClick(&g, Qt::Key_F2);
    ASSERT_TRUE(g.isEditing());
    // F2 hands the focus to the editor, and that must not count as a loss.
    EXPECT_EQ(lost, 1);
    win.other->setFocus();
    // Now the focus goes from the editor to a control outside the grid, which is a real loss
    // though the grid itself did not hold the focus.
    EXPECT_EQ(lost, 2);
}

TEST(GridEvents, ScrollingTopRowBottomRowAndShowCell)
{
    Window win(200, 3);
    VSFlexGrid& g = *win.grid;
    QList<int> after;
    QObject::connect(&g, &VSFlexGrid::AfterScroll, [&](int oldTop, int, int newTop, int) { after << oldTop << newTop; });
    EXPECT_EQ(g.TopRow(), 1);
    // The number of rows in sight depends on fonts and style, so it is measured here and only
    // compared later.
    const int visible = g.BottomRow() - g.TopRow();
    EXPECT_GT(visible, 2);
    EXPECT_LT(g.BottomRow(), 200);
    g.setTopRow(50);
    EXPECT_EQ(g.TopRow(), 50);
    EXPECT_EQ(g.BottomRow() - g.TopRow(), visible);
    // One jump gives one event, with the old top row and the new one.
    EXPECT_EQ(after, QList<int>({1, 50}));
    // Asks only that row 150 is in sight, not where in the view it stands.
    g.ShowCell(150, 0);
    EXPECT_LE(g.TopRow(), 150);
    EXPECT_GE(g.BottomRow(), 150);
    // With row 20 hidden, row 21 follows row 19 on the screen. TopRow must still give the true row
    // number on both sides of the gap.
    g.setRowHidden(20, true);
    g.setTopRow(19);
    EXPECT_EQ(g.TopRow(), 19);
    g.setTopRow(21);
    EXPECT_EQ(g.TopRow(), 21);

    // BeforeScroll can refuse a scroll.
    QObject::connect(&g, &VSFlexGrid::BeforeScroll, [](int, int, int, int, bool& cancel) { cancel = true; });
    // The refusal must hold for a scroll bar moved directly and also for the scroll that PageDown
    // asks for below.
    g.verticalScrollBar()->setValue(g.verticalScrollBar()->value() + 10);
    EXPECT_EQ(g.TopRow(), 21);
    g.setRow(21);
    QTest::keyClick(&g, Qt::Key_PageDown);
    EXPECT_EQ(g.TopRow(), 21);
}

TEST(GridEvents, AfterUserResizeFollowsADragOfAColumnBorder)
{
    Window win;
    VSFlexGrid& g = *win.grid;
    g.setAllowUserResizing(flexResizeColumns);
    g.setColWidth(0, 1500);
    QList<int> resized;
    QObject::connect(&g, &VSFlexGrid::AfterUserResize, [&](int row, int col) { resized << row << col; });
    QHeaderView* h = g.horizontalHeader();
    QWidget* hv = h->viewport();
    // The last pixel of column 0, where the heading takes a press as a grip on the border.
    const int border = h->sectionPosition(0) + h->sectionSize(0) - 1;
    QTest::mousePress(hv, Qt::LeftButton, {}, QPoint(border, 5));
    // Built by hand so that the left button is reported as held during the move, which makes it a
    // drag; the changed button is none, as a move changes none.
    QMouseEvent move(QEvent::MouseMove, QPointF(border + 40, 5), hv->mapToGlobal(QPointF(border + 40, 5)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(hv, &move);
    QTest::mouseRelease(hv, Qt::LeftButton, {}, QPoint(border + 40, 5));
    EXPECT_GT(g.ColWidth(0), 1500);
    // A column was dragged, so the row is given as -1.
    EXPECT_EQ(resized, QList<int>({-1, 0}));
    g.setColWidth(1, 3000); // by code: no event
    EXPECT_EQ(resized.size(), 2);
}

// A grid wider than its view, its name column held (as a summary holds it): however it is
// scrolled sideways (the bar to its end, the wheel's steps, End on the last column, back again,
// LeftCol), the first column scrolled into view starts where the held one ends, never under it,
// and is painted as whole as the same figure is at the start.
TEST(GridEvents, NoColumnIsDrawnUnderAHeldOne)
{
    QWidget w;
    auto* g = new VSFlexGrid(&w);
    g->setFixedCols(0);
    g->setCols(12);
    g->setRows(1);
    for (int r = 1; r <= 6; ++r)
        g->AddItem(QStringLiteral("name%1").arg(r) + QStringLiteral("|15,00,00,000.00").repeated(11));
    g->setFrozenCols(1);
    g->setColWidth(0, 1500);
    // Figure columns of a width that leaves a part of one column at the view's end.
    for (int c = 1; c < 12; ++c) {
        g->setColWidth(c, 1300);
        g->setColAlignment(c, flexAlignRightCenter);
    }
    // Keeps the current cell away from row 2, whose cells are compared as images.
    g->setRow(6);
    g->resize(507, 160);
    w.resize(507, 160);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // Width of the held column in pixels, and so the x where the scrolled columns must begin.
    const int held = g->columnWidth(0);
    QScrollBar* bar = g->horizontalScrollBar();
    // Without room to scroll, the checks below would prove nothing.
    ASSERT_GT(bar->maximum(), 0);
    // Grabs from the grid and not from its viewport, so whatever lies over the cell, the held
    // column's view included, is in the picture.
    const auto cellImage = [g](int row, int col) {
        const QRect cell = g->visualRect(g->model()->index(row - g->FixedRows(), col));
        return g->grab(QRect(g->viewport()->mapTo(g, cell.topLeft()), cell.size())).toImage();
    };
    // Taken before any scrolling. It can stand for the other figure columns because they share
    // text, width and alignment.
    const QImage whole = cellImage(2, 1);
    // The first scrolled column in view, its left edge (viewport pixels), and whether every cell
    // of the row beside the held column is painted as at the start.
    const auto check = [&](const char* how) {
        SCOPED_TRACE(how);
        QApplication::processEvents();
        int first = -1;
        // Finds the first column whose right edge passes the held one. With held at 100, a column
        // from 60 to 147 is found, and the next check then fails because 60 is not 100: part of it
        // would lie under the held column.
        for (int c = 1; c < 12 && first < 0; ++c)
            if (g->columnViewportPosition(c) + g->columnWidth(c) > held)
                first = c;
        // Leaves only this lambda when it fails; the test goes on with its next scroll.
        ASSERT_GT(first, 0);
        EXPECT_EQ(g->columnViewportPosition(first), held);
        EXPECT_EQ(g->LeftCol(), first);
        EXPECT_TRUE(cellImage(2, first) == whole) << "the cell of column " << first << " is painted cut";
    };
    bar->setValue(bar->maximum());
    check("the bar at its end");
    // The last column stands whole in view at the end.
    EXPECT_LE(g->columnViewportPosition(11) + g->columnWidth(11), g->viewport()->width());
    bar->setValue(0);
    for (int i = 0; i < 3; ++i)
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    check("three steps onwards");
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    check("a step back");
    g->setFocus();
    g->Select(2, 1);
    QTest::keyClick(g, Qt::Key_End);
    check("End");
    // Goes to the far end first, so that showing column 4 needs a scroll back. It then has to stop
    // right beside the held column, not under it.
    g->Select(2, 11);
    g->ShowCell(2, 4);
    check("the fourth column shown");
    EXPECT_EQ(g->columnViewportPosition(4), held);
    g->setLeftCol(6);
    check("LeftCol 6");
    EXPECT_EQ(g->columnViewportPosition(6), held);
}

TEST(GridEvents, FrozenColumnsStayInViewAndTakeClicks)
{
    QWidget w;
    auto* g = new VSFlexGrid(&w);
    g->setFixedCols(0);
    g->setCols(12);
    g->setRows(1);
    for (int r = 1; r <= 30; ++r)
        g->AddItem(QString("name%1|1|2|3|4|5|6|7|8|9|10|11").arg(r));
    g->setFrozenCols(1);
    g->setColWidth(0, 1500);
    g->resize(400, 200);
    w.resize(400, 200);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // The search covers the grid's children and not the grid itself, so it finds the inner view
    // that draws the held columns.
    auto* frozen = g->findChild<QTableView*>();
    ASSERT_NE(frozen, nullptr);
    EXPECT_TRUE(frozen->isVisible());
    // Column widths are set in twips while the widget's width is in pixels.
    EXPECT_EQ(frozen->width(), modTwips::Pixels(1500));
    EXPECT_FALSE(frozen->isColumnHidden(0));
    // The inner view hides the columns that are not held, so just column 0 is drawn in it.
    EXPECT_TRUE(frozen->isColumnHidden(1));

    g->setLeftCol(8);
    EXPECT_GT(g->LeftCol(), 1);
    EXPECT_TRUE(frozen->isVisible()); // column 0 is still shown
    g->setTopRow(10);
    // Both views must show the same row at the top, or the held names would stand beside the wrong
    // figures.
    EXPECT_EQ(frozen->rowAt(0), g->rowAt(0));

    int clicks = 0;
    QList<int> down;
    QObject::connect(g, &VSFlexGrid::Click, [&] { ++clicks; });
    QObject::connect(g, &VSFlexGrid::MouseDown, [&](int b, int, int, int) { down << b; });
    // Model row 11 is grid row 12, which is in view because the top row is now 10.
    const QPoint p = frozen->visualRect(frozen->model()->index(11, 0)).center();
    QTest::mouseClick(frozen->viewport(), Qt::LeftButton, {}, p);
    EXPECT_EQ(g->Row(), 12);
    EXPECT_EQ(g->Col(), 0);
    // A click on the inner view must reach the grid's events once, neither lost nor doubled.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(down, QList<int>({vbLeftButton}));

    g->setRowHidden(12, true);
    // Hiding a row in the grid has to reach the inner view too, or the rows below it would no
    // longer line up.
    EXPECT_TRUE(frozen->isRowHidden(11));
    g->setFrozenCols(0);
    EXPECT_FALSE(frozen->isVisible());
}
