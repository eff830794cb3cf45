#pragma once
#include "clsDisplayStockStatus.h"
#include "clsReportRows.h"

#include <QString>
#include <QStringList>
#include <vector>

// What the stock status window shows for the rows of a report kind: each grid line's cell
// texts beside its line of the row model (kind, quantities and values as numbers, item totals
// marked as subtotals), the lines to hide and to print bold, and the totals under the grid.
// Quantities (and stock values) are shown with the company's quantity decimals.
//
// Kinds: 1 and 3 by group, 2 and 4 by name, 10 and 11 by shade and size, 12 and 13 with one
// column per size.
class clsStockStatusSheet
{
public:
    // Grid columns of the group and name kinds.
    enum ListColumn { ListName = 0, ListCompany = 1, ListQty = 2, ListUnit = 3, ListCode = 4, ListValue = 5 };
    // Grid columns of the shade and size kinds.
    enum ShadeColumn { ShadeItem = 0, ShadeAlias = 1, ShadeShade = 2, ShadeSizes = 3, ShadeQty = 4, ShadeCode = 5 };
    // The first size column of the kinds with one column per size.
    static constexpr int FirstSizeColumn = 3;

    struct Options
    {
        int formType = 0;
        // Group and name kinds: with stock values; shade and size kinds: an item total line.
        bool showValue = false;
        // Shade and size kinds: the item's sizes over all its shades after its lines.
        bool itemSizeDetail = false;
        // Rows of several companies: sorted by name, then company.
        bool overCompanies = false;
        int qtyDecimals = 0;
        // A quantity or value cell of nothing (at the decimals) is left empty.
        bool blankZeros = false;
        // Kinds 12 and 13: the size columns, in the loader's order ("Others" and "Total"
        // follow them).
        QStringList sizes;
    };

    struct Line
    {
        clsReportRow row;
        std::vector<QString> cells;
        bool hidden = false;
        bool bold = false;
    };

    static clsStockStatusSheet Fill(const clsDisplayStockStatus::Rows& rows, const Options& options);

    // The number of grid columns of a kind (for kinds 12 and 13 with `sizes` size columns).
    static int Columns(int formType, int sizes = 0);
    static bool IsHorizontal(int formType) { return formType == 12 || formType == 13; }
    static bool IsShadeSize(int formType) { return formType == 10 || formType == 11; }
    static bool IsList(int formType) { return formType >= 1 && formType <= 4; }

    // A quantity as the grid shows it: Indian digit grouping, the quantity decimals, 0 shown
    // unless `blank`.
    static QString Quantity(double value, int decimals, bool blank = false);
    // A quantity rounded to the decimals without grouping (the cells of the size columns).
    static QString Rounded(double value, int decimals);

    std::vector<Line> Lines;
    // Group and name kinds: the quantity and value totals (hidden rows included); shade and
    // size kinds: TotalIn 0 and TotalOut the quantity of all items.
    double TotalIn = 0;
    double TotalOut = 0;

private:
    void FillList(const clsDisplayStockStatus::Rows& rows, const Options& options);
    void FillShadeSize(const clsDisplayStockStatus::Rows& rows, const Options& options);
    void FillHorizontal(const clsDisplayStockStatus::Rows& rows, const Options& options);
};
