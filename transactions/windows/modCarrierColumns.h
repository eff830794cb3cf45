#pragma once

// The fixed meaning of the columns of the carrier invoice window's item grid. Header fields,
// cell editors, labels and the sundry grid are the invoice window's (modInvoiceColumns).
namespace modCarrierColumns {

// Item grid vsfItemDetail: row 0 the titles, rows 1 to 300 the lines (line n in row n).
namespace Item {
constexpr int Serial = 0;
constexpr int BarCode = 1;
constexpr int Group = 2;
constexpr int ItemName = 3;         // the line's description (stored as its short narration)
constexpr int TaxType = 4;          // 1 taxable
constexpr int ShortNarr1 = 5;       // captioned with inventory label 7, a free text
constexpr int ShortNarr2 = 6;       // captioned with inventory label 6, a free text
constexpr int AddQty = 7;
constexpr int Qty = 8;
constexpr int Unit = 9;
constexpr int MRP = 10;
constexpr int Price = 11;
constexpr int DiscPercent = 12;
constexpr int Disc = 13;
constexpr int AddDiscPercent = 14;
constexpr int AddDisc = 15;
constexpr int TaxPercent = 16;
constexpr int TaxAmount = 17;
constexpr int Amount = 18;          // the line amount, tax included
constexpr int ItemType = 19;
constexpr int CurrentStock = 20;
constexpr int ActualQuantity = 21;
constexpr int ItemCode = 22;
constexpr int UnitCode = 23;
constexpr int SalesAccCode = 24;
constexpr int PurchAccCode = 25;
constexpr int GroupCode = 26;
constexpr int ShadeCode = 27;
constexpr int SizeCode = 28;
constexpr int InventoryCode = 29;   // -1 counts negatively (blue), -2 marked red
constexpr int SalesManCode = 30;
constexpr int Narration = 31;
constexpr int ItemUnitCode = 32;
constexpr int ItemUnitName = 33;
constexpr int ItemSerial = 34;

constexpr int Cols = 35;
constexpr int Rows = 301;
} // namespace Item

} // namespace modCarrierColumns
