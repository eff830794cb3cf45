#pragma once

// The columns of the query window's three grid layouts, as the filling, the keys and the
// print layouts read them.
namespace queryColumns {

// The invoice layout's columns.
namespace qcol {
constexpr int Date = 0, Type = 1, Number = 2, Party = 3, Item = 4, Label7 = 5, Label6 = 6, Qty = 7, Unit = 8,
              MRP = 9, Price = 10, Disc = 11, AddDisc = 12, Tax = 13, Amount = 14, Centre = 15, Code = 16,
              BillQty = 17, BillAmount = 18, VchType = 19, Count = 20;
} // namespace qcol

// The voucher layout's columns.
namespace qvcol {
constexpr int Date = 0, Number = 1, Account = 2, Debit = 3, Credit = 4, Narration = 5, Code = 6, Count = 7;
} // namespace qvcol

// The stock layout's columns.
namespace qscol {
constexpr int Item = 0, Label7 = 1, Label6 = 2, Label5 = 3, Qty = 4, ItemCode = 5, ItemBarCode = 6, ShadeBarCode = 7,
              SizeBarCode = 8, MRP = 9, Price = 10, Value = 11, Count = 12;
} // namespace qscol

} // namespace queryColumns
