/*
 * Finds the table row whose range of voucher types holds the given type, and answers with that
 * row's kind or window name.
 */
#include "modEntryWindows.h"

namespace modEntryWindows {

namespace {

struct TypeWindow
{
    int first;
    int last;
    Kind kind;
    const char* window;
};

// Approvals, stock transfers and the stock vouchers are entered in the invoice window too.
const TypeWindow Windows[] = {
    {2, 5, Invoices, "frmTransInvAdd"},
    {6, 6, Production, "frmTransProduction"},
    {9, 13, Invoices, "frmTransInvAdd"},
    {14, 19, Accounting, "frmTransVoucherAdd"},
    {21, 22, Forms, "frmTransFormsAdd"},
    {27, 30, Accounting, "frmTransVoucherAdd"},
    {31, 33, StockVouchers, "frmTransInvAdd"},
    {34, 34, Carrier, "frmTransCarrier"},
};

const TypeWindow* RowOf(int voucherType)
{
    // Both ends count, and the ranges do not overlap, so the order of the rows does not matter.
    for (const TypeWindow& row : Windows)
        if (voucherType >= row.first && voucherType <= row.last)
            return &row;
    return nullptr;
}

} // namespace

Kinds KindOf(int voucherType)
{
    const TypeWindow* row = RowOf(voucherType);
    return row ? Kinds(row->kind) : Kinds(0);
}

QString EntryWindowOf(int voucherType, Kinds kinds)
{
    const TypeWindow* row = RowOf(voucherType);
    // The kinds are bits: type 31 asked for with Invoices | Accounting gives an empty name, though
    // invoices share its window.
    if (!row || !(row->kind & kinds))
        return QString();
    return QString::fromLatin1(row->window);
}

} // namespace modEntryWindows
