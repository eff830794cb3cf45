#pragma once
#include "IPrintRows.h"
#include "VSFlexGrid.h"
#include "VSFlexGridConstants.h"

// A report grid as its print layouts read it: the cells as shown, its hidden rows, and under
// list-box selection (the multi-row selection of Ctrl+S) the rows the user selected.
class clsGridPrintRows : public IPrintRows
{
public:
    explicit clsGridPrintRows(const VSFlexGrid& grid) : m_grid(grid) {}
    int Rows() const override { return m_grid.Rows(); }
    // A cell of a column the screen shows otherwise than stored (an amount column's figures
    // grouped) as the screen shows it; every other cell, and a heading, as written (the layout
    // prints a typed text's control characters as it decides, a heading whole though a narrow
    // screen breaks it). A column the grid does not have reads as an empty cell.
    QString TextMatrix(int row, int col) const override
    {
        if (row < 0 || row >= m_grid.Rows() || col < 0 || col >= m_grid.Cols())
            return QString();
        return row >= m_grid.FixedRows() && m_grid.ColHasShownText(col) ? m_grid.ScreenText(row, col)
                                                                          : m_grid.TextMatrix(row, col);
    }
    bool RowHidden(int row) const override { return m_grid.RowHidden(row); }
    bool MultiSelect() const override { return m_grid.SelectionMode() == flexSelectionListBox; }
    bool IsSelected(int row) const override { return m_grid.IsSelected(row); }

private:
    const VSFlexGrid& m_grid;
};
