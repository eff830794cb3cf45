#pragma once
#include <QString>

// Which entry window enters and shows a voucher of each type. Every window that opens a
// voucher by its type (the voucher chooser, the voucher list, the books) asks this one table;
// a window that opens only some kinds of voucher names the kinds it opens.
namespace modEntryWindows {

// The kinds of voucher, by what a voucher of the kind is.
enum Kind : unsigned {
    Invoices = 1u << 0,       // sales, purchases, their returns and orders, approvals, stock transfer
    StockVouchers = 1u << 1,  // opening, excess and shortage stock
    Production = 1u << 2,
    Accounting = 1u << 3,     // payments, receipts, contra, journal, notes, the sales and purchase vouchers
    Forms = 1u << 4,          // sales-tax forms received and issued
    Carrier = 1u << 5,        // carrier invoices
    AllKinds = (1u << 6) - 1,
};
using Kinds = unsigned;

// The kind of a voucher type; 0 for a type no window enters (7, 8, 20, 23 to 26, any other).
Kinds KindOf(int voucherType);

// The entry window of a voucher type whose kind is among the kinds; empty for any other type.
QString EntryWindowOf(int voucherType, Kinds kinds = AllKinds);

} // namespace modEntryWindows
