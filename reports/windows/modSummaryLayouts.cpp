#include "modSummaryLayouts.h"

#include "modAmountColumns.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexGridConstants.h"

namespace modSummaryLayouts {

namespace {

constexpr int kAmountColumns = 22;

} // namespace

std::vector<ReportColumn> TransactionColumns()
{
    static const char* const headings[] = {
        "Account Name",     "Opening Bal.",    "Sales(Debit)",    "Sales(Credit)",   "Purchase(Debit)",
        "Purchase(Credit)", "Payment(Debit)",  "Payment(Credit)", "Receipt(Debit)",  "Receipt(Credit)",
        "Journal(Debit)",   "Journal(Credit)", "Dt Note(Debit)",  "Dt Note(Credit)", "Cr Note(Debit)",
        "Cr Note(Credit)",  "Sl.Ret.(Debit)",  "Sl.Ret.(Credit)", "Pr.Ret.(Debit)",  "Pr.Ret.(Credit)",
        "Contra(Debit)",    "Contra(Credit)",  "Closing Bal."};
    std::vector<ReportColumn> columns;
    columns.push_back({QString::fromLatin1(headings[0]), 3500});
    for (int c = 1; c <= kAmountColumns; ++c)
        columns.push_back({QString::fromLatin1(headings[c]), 2000, flexAlignRightCenter});
    columns.push_back({QString(), 0, -1, true});
    return columns;
}

void SetTransactionGrid(VSFlexGrid& grid)
{
    grid.setFrozenCols(1);
    grid.setSelectionMode(flexSelectionFree);
    for (int c = 1; c <= kAmountColumns; ++c)
        grid.setFixedAlignment(c, flexAlignRightCenter);
    // The cells keep the plain figures the print lays out.
    modAmountColumns::ShowGroupedFrom(grid, 1, kAmountColumns);
}

} // namespace modSummaryLayouts
