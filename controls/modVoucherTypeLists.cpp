/*
 * Fills grids with voucher kinds or valuation method names and turns the chosen method's name back
 * into its number.
 */
#include "modVoucherTypeLists.h"

#include "clsInformation.h"
#include "modCommon.h"
#include "ui/VSFlexGrid.h"

namespace modGloble {

void LoadVoucherName(VSFlexGrid& grid, bool flag)
{
    try {
        // The features are fetched inside the try, so a failure there is reported like one in the
        // filling. The overload below lets its exceptions through.
        LoadVoucherName(grid, flag, CurrentVoucherFeatures());
    } catch (...) {
        ReportError(QStringLiteral("modGloble"), QStringLiteral("LoadVoucherName"));
    }
}

void LoadVoucherName(VSFlexGrid& grid, bool flag, const VoucherFeatures& features)
{
    grid.Clear();
    grid.setFixedRows(0);
    grid.setFixedCols(0);
    grid.setRows(0);
    grid.setCols(2);
    // The bar separates the two cells: a pair ("Sales", 8) is added as "Sales|8".
    for (const auto& row : VoucherNameRows(features))
        grid.AddItem(row.first + QLatin1Char('|') + QString::number(row.second));
    if (flag) {
        // A drop-down list of an entry field: whole rows are chosen, with no cell focus frame.
        grid.setSelectionMode(flexSelectionByRow);
        grid.setFocusRect(flexFocusNone);
    }
}

void LoadValuationMethod(VSFlexGrid& grid)
{
    grid.setRows(0);
    for (const QString& name : ValuationMethodNames())
        grid.AddItem(name);
}

int GetValuationMethodCode(const VSFlexGrid& grid)
{
    // With no current row, such as -1, the text isn't read and the result is 0.
    if (grid.Row() < 0 || grid.Row() >= grid.Rows())
        return 0;
    return ValuationMethodCode(grid.TextMatrix(grid.Row(), 0));
}

} // namespace modGloble
