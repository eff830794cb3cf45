#pragma once

// The fixed meaning of the columns and labels of the production window's two item grids (the
// goods produced and the raw material used share one layout). Header fields, cell editors and
// the sundry grid are the invoice window's (modInvoiceColumns).
namespace modProductionColumns {

namespace Item {
constexpr int Serial = 0;
constexpr int BarCode = 1;
constexpr int Group = 2;
constexpr int ItemName = 3;
constexpr int TaxType = 4;          // 1 taxable
constexpr int Size = 5;             // captioned with inventory label 7
constexpr int Shade = 6;            // captioned with inventory label 6
constexpr int AddQty = 7;
constexpr int Qty = 8;
constexpr int Unit = 9;
constexpr int MRP = 10;
constexpr int Price = 11;
constexpr int Amount = 12;
constexpr int ItemType = 13;
constexpr int ClosingStock = 14;
constexpr int LoadedQty = 15;
constexpr int ItemCode = 16;
constexpr int UnitCode = 17;
constexpr int SalesAccCode = 18;
constexpr int PurchAccCode = 19;
constexpr int GroupCode = 20;
constexpr int ShadeCode = 21;
constexpr int SizeCode = 22;
constexpr int InventoryCode = 23;   // -1 and -2 are marked
constexpr int SalesManCode = 24;
constexpr int Narration = 25;
constexpr int ItemUnitCode = 26;
constexpr int ItemUnitName = 27;
constexpr int ItemSerial = 28;

constexpr int Cols = 29;
constexpr int Rows = 301;
} // namespace Item

// The sundry grid (its columns are the invoice window's): row 0 the titles, rows 1 to 5 the
// bill sundries.
namespace Sundry {
constexpr int Rows = 6;
} // namespace Sundry

// Total labels (lblLabel) under the two grids.
namespace Label {
// Under the goods produced.
constexpr int ProducedQty = 18;
constexpr int ProducedMRP = 19;
constexpr int ProducedPrice = 21;
constexpr int ProducedAmount = 22;
// Under the raw material (its amount is the bill's item total).
constexpr int RawQty = 7;
constexpr int RawAmount = 8;
constexpr int RawMRP = 15;
constexpr int RawPrice = 20;
constexpr int RawSize = 25;
// Grid captions.
constexpr int ProducedCaption = 23;
constexpr int RawCaption = 24;
} // namespace Label

} // namespace modProductionColumns
