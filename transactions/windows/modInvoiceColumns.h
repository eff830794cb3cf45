#pragma once

// The fixed meaning of every column, header field, cell editor and total label of the invoice
// window. Every routine of the window names them from here, never by a bare number.
namespace modInvoiceColumns {

// Item grid vsfItemDetail: row 0 the titles, rows 1 to 300 the lines.
namespace Item {
constexpr int Serial = 0;
constexpr int BarCode = 1;
constexpr int Group = 2;
constexpr int ItemName = 3;
constexpr int TaxType = 4;          // 1 taxable, 2 tax paid, 3 tax free, 0 or empty none
constexpr int Size = 5;             // captioned with inventory label 7
constexpr int Shade = 6;            // captioned with inventory label 6
constexpr int AddQty = 7;
constexpr int GrossQty = 8;
constexpr int LessQty = 9;
constexpr int Qty = 10;
constexpr int FreeQty = 11;
constexpr int Unit = 12;
constexpr int MRP = 13;
constexpr int Price = 14;
constexpr int DiscPercent = 15;
constexpr int Disc = 16;
constexpr int AddDiscPercent = 17;
constexpr int AddDisc = 18;
constexpr int TaxPercent = 19;
constexpr int TaxAmount = 20;
constexpr int Amount = 21;          // the line amount, tax included
constexpr int ItemType = 22;
constexpr int ClosingStock = 23;
constexpr int LoadedQty = 24;       // the quantity as loaded from the stored voucher
constexpr int ItemCode = 25;
constexpr int UnitCode = 26;
constexpr int SalesAccCode = 27;
constexpr int PurchAccCode = 28;
constexpr int GroupCode = 29;
constexpr int ShadeCode = 30;
constexpr int SizeCode = 31;
constexpr int InventoryCode = 32;   // 1 normal, -1 counts negatively, -2 approval adjustment
constexpr int SalesManCode = 33;
constexpr int Narration = 34;
constexpr int ChallanNo = 35;
constexpr int ChallanDate = 36;
constexpr int ItemUnitCode = 37;
constexpr int ItemUnitName = 38;
constexpr int ItemSerial = 39;
constexpr int OpField1 = 40;        // OpField n is column 39 + n
constexpr int OpField10 = 49;
constexpr int CalculationOn = 50;   // 0: the basis quantity is Qty, otherwise AddQty
constexpr int RateFactor = 51;      // multiplier of price (and MRP) times quantity

constexpr int Cols = 52;
constexpr int Rows = 301;
constexpr int LastLine = Rows - 1;

// Inventory codes of column 32.
constexpr int NormalLine = 1;
constexpr int NegativeLine = -1;
constexpr int ApprovalAdjustment = -2;
} // namespace Item

// Sundry grid vsfSundryDetail: row 0 the titles, rows 1 to 20 the bill sundries.
namespace Sundry {
constexpr int Serial = 0;
constexpr int Name = 1;
constexpr int Percent = 2;          // the rate
constexpr int RateUnit = 3;         // "%", "Per Qty", "/<label 7> Qty"
constexpr int Amount = 4;
constexpr int Type = 5;             // "A" added, "S" subtracted
constexpr int On = 6;               // "A", "P", "Q", "S", "R"
constexpr int PercentOn = 7;        // "B", "T", "S", "A", "G", "M", "D"
constexpr int PercentOnName = 8;
constexpr int RoundOffIn = 9;       // "None", "Tenth", "Rupees", "Ten"
constexpr int Code = 10;
constexpr int PercentOnCode = 11;
constexpr int AccountCode = 12;
constexpr int OnTaxableItem = 13;   // "True" / "False"
constexpr int SalesAccCode = 14;
constexpr int PurchAccCode = 15;
constexpr int PercentCalculate = 16;
constexpr int PostInSale = 17;
constexpr int PostInPurc = 18;
constexpr int CanChangeAtInvoicing = 19;

constexpr int Cols = 20;
constexpr int Rows = 21;
} // namespace Sundry

// Shade and size list vsfShadeDetail.
namespace Shade {
constexpr int Name = 0;
constexpr int Qty = 1;
constexpr int Particulars = 2;      // the shade or size code
constexpr int Mfg = 3;
constexpr int Exp = 4;
constexpr int MRP = 5;
constexpr int Cols = 6;
} // namespace Shade

// Salesman grid vsfEmployee (the rows of the salesman list).
namespace Employee {
constexpr int Name = 0;
constexpr int Code = 1;
constexpr int MasterName = 2;
constexpr int CM1 = 3;
constexpr int Cols = 4;
} // namespace Employee

// List grid vsfDisplay (the last vouchers).
namespace Display {
constexpr int VchDate = 0;
constexpr int BillNo = 1;
constexpr int Particulars = 2;
constexpr int Amount = 3;
constexpr int VchCode = 4;
constexpr int Cols = 5;
} // namespace Display

// Header pick fields (txtSmartCombo with vsfSmartCombo) and text fields (txtSmartText).
namespace Header {
constexpr int Series = 0;
constexpr int Date = 1;
constexpr int VchNo = 2;
constexpr int SaleType = 3;
constexpr int Party = 4;
constexpr int MatCentre = 5;
constexpr int Narration = 6;
constexpr int AccountOf = 16;
constexpr int SalesMan = 17;
constexpr int StockDate = 22;
constexpr int PayMode = 25;
constexpr int Customer = 71;
} // namespace Header

// Cell editors: txtSmartCombo1 (with vsfSmartCombo1) and the numeric txtSmartText1.
namespace Editor {
constexpr int Item = 11;
constexpr int Unit = 12;
constexpr int Sundry = 13;
constexpr int Shade = 14;
constexpr int Size = 15;
constexpr int Group = 51;
constexpr int ItemNumber = 0;       // quantity, price and amount cells of the item grid
constexpr int SundryNumber = 3;     // rate and amount cells of the sundry grid
} // namespace Editor

// Labels (lblLabel) that show figures.
namespace Label {
constexpr int QtyTotal = 7;
constexpr int ItemTotal = 8;
constexpr int BillTotal = 9;
constexpr int SundryTotal = 10;
constexpr int Balance = 11;
constexpr int CurrentStock = 12;
constexpr int DateWeekDay = 14;
constexpr int MRPTotal = 15;
constexpr int DiscTotal = 18;
constexpr int TaxTotal = 19;
constexpr int PriceTotal = 20;
constexpr int AddDiscTotal = 21;
constexpr int StockDateWeekDay = 23;
constexpr int SizeTotal = 24;
constexpr int AddQtyTotal = 26;
constexpr int GrossTotal = 27;
constexpr int LessTotal = 28;
constexpr int Heading = 101;
} // namespace Label

// The total label under each totalled item grid column.
struct TotalLabel
{
    int column;
    int label;
};
constexpr TotalLabel TotalLabels[] = {
    {Item::Size, Label::SizeTotal},     {Item::AddQty, Label::AddQtyTotal}, {Item::GrossQty, Label::GrossTotal},
    {Item::LessQty, Label::LessTotal},  {Item::Qty, Label::QtyTotal},       {Item::MRP, Label::MRPTotal},
    {Item::Price, Label::PriceTotal},   {Item::Disc, Label::DiscTotal},     {Item::AddDisc, Label::AddDiscTotal},
    {Item::TaxAmount, Label::TaxTotal}, {Item::Amount, Label::ItemTotal},
};

} // namespace modInvoiceColumns
