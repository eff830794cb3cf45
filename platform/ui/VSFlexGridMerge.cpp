/*
 * Works out the block of cells that one cell merges with, by comparing texts anew on each call.
 * The range is first widened along the row by across(), then grown up and down over rows whose own
 * run covers the same columns, so the result is a rectangle. Spill mode takes a separate path and
 * stretches a text over blank cells to its right.
 */
#include "ui/VSFlexGridMerge.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridModel.h"
#include <QFontMetrics>

void VSFlexGridMerge::range(const VSFlexGrid& g, int row, int col, int& row1, int& col1, int& row2, int& col2)
{
    const VSFlexGridModel& m = *g.gridModel();
    // Set before any test, so every early return leaves the cell standing alone.
    row1 = row2 = row;
    col1 = col2 = col;
    const int fixed = g.FixedRows();
    const QString& t = m.text(row, col);
    if (g.m_mergeCells == flexMergeNever || t.isEmpty() || m.row(row).hidden || m.column(col).hidden)
        return;
    if (g.m_mergeCells == flexMergeSpill) {
        if (row < fixed)
            return;
        QFont f = g.font();
        if (const VSFlexCellFormat* cf = m.row(row).formatIfAny(col); cf && cf->bold > 0)
            f.setBold(true);
        const int need = QFontMetrics(f).horizontalAdvance(m.screenText(row, col)) + 6;
        int have = g.columnWidth(col);
        // Stops once the text fits: with need 150 and widths 60, 50 and 40, it takes two blank
        // columns. A hidden or filled column ends the spill.
        for (int c = col + 1; c < g.Cols() && have < need; ++c) {
            if (g.isColumnHidden(c))
                break;
            if (!m.text(row, c).isEmpty())
                break;
            col2 = c;
            have += g.columnWidth(c);
        }
        return;
    }
    const bool fixedCell = row < fixed || col < g.m_fixedCols;
    if (g.m_mergeCells == flexMergeFixedOnly && !fixedCell)
        return;
    across(g, row, col, col1, col2);
    // Fixed rows merge down among themselves (a heading over two rows), the others among the others.
    const int top = row < fixed ? 0 : fixed;
    // With 2 fixed rows of 10, row 1 looks within 0 to 1 and row 5 within 2 to 9.
    const int bottom = row < fixed ? fixed - 1 : g.Rows() - 1;
    const int blockLeft = col1, blockRight = col2;
    // Merging down needs the merge flag on every column of the block; otherwise it stays one row
    // high.
    for (int c = blockLeft; c <= blockRight; ++c)
        if (!m.column(c).merge)
            return;
    const bool restrict = g.m_mergeCells == flexMergeRestrictColumns || g.m_mergeCells == flexMergeRestrictAll;
    auto sameGroup = [&](int a, int b) {
        if (m.row(b).hidden || m.row(b).subtotal != m.row(a).subtotal)
            return false;
        if (m.text(a, col) != m.text(b, col))
            return false;
        int left = col, right = col;
        across(g, b, col, left, right);
        // If the block spans columns 1 to 2 but this row's run spans 1 to 3, joining them would
        // not give a rectangle.
        if (left != blockLeft || right != blockRight)
            return false;
        if (restrict)
            for (int c = 0; c < blockLeft; ++c)
                if (m.column(c).merge && m.text(a, c) != m.text(b, c))
                    return false;
        return true;
    };
    while (row1 - 1 >= top && sameGroup(row, row1 - 1))
        --row1;
    while (row2 + 1 <= bottom && sameGroup(row, row2 + 1))
        ++row2;
}

void VSFlexGridMerge::across(const VSFlexGrid& g, int row, int col, int& col1, int& col2)
{
    const VSFlexGridModel& m = *g.gridModel();
    col1 = col2 = col;
    if (!m.row(row).merge)
        return;
    const bool restrict = g.m_mergeCells == flexMergeRestrictRows || g.m_mergeCells == flexMergeRestrictAll;
    // Compares with the starting column; a hidden column ends the run. When restricted, the
    // merging rows above must also agree between the two columns.
    auto joins = [&](int a, int b) {
        if (m.column(b).hidden || m.text(row, a) != m.text(row, b))
            return false;
        if (restrict)
            for (int r = 0; r < row; ++r)
                if (m.row(r).merge && m.text(r, a) != m.text(r, b))
                    return false;
        return true;
    };
    while (col1 - 1 >= 0 && joins(col, col1 - 1))
        --col1;
    while (col2 + 1 < g.Cols() && joins(col, col2 + 1))
        ++col2;
}
