#pragma once
#include <QString>
#include <vector>

// The figures of an entry voucher's item lines and bill sundries as numbers. The entry
// windows show this model in their grids and labels; the calculation (clsInvoiceCalculator)
// works on it alone.

// One item line.
struct clsInvoiceLine
{
    // The fields the calculation can change, as flags: a view rewrites only those.
    enum Field : unsigned {
        Qty = 1u << 0,
        AddQty = 1u << 1,
        Price = 1u << 2,
        DiscPercent = 1u << 3,
        Disc = 1u << 4,
        AddDiscPercent = 1u << 5,
        AddDisc = 1u << 6,
        TaxAmount = 1u << 7,
        Amount = 1u << 8,
        MRP = 1u << 9,
        TaxPercent = 1u << 10,
        // Any other entered field: the line is recalculated without a discount rule of its own.
        Other = 1u << 11,
        // Not a field: the price was set to the typed amount as the user typed it.
        PriceIsTypedAmount = 1u << 16,
    };

    bool named = false;    // an item is chosen; the first line without one ends the lines
    int sign = 1;          // -1: the line counts negatively in every total
    bool taxable = false;  // tax type 1: counted in the taxable figures
    bool onAddQty = false; // the basis quantity is the additional quantity, not Qty
    double size = 0;
    double addQty = 0;
    double grossQty = 0;
    double lessQty = 0;
    double qty = 0;
    double rateFactor = 0;
    double mrp = 0;
    double price = 0;
    double discPercent = 0;
    double disc = 0;
    double addDiscPercent = 0;
    double addDisc = 0;
    double taxPercent = 0;
    double taxAmount = 0;
    double amount = 0;
    // The fields the last calculation set (Field flags).
    unsigned changed = 0;

    double Quantity() const { return onAddQty ? addQty : qty; }
    Field QuantityField() const { return onAddQty ? AddQty : Qty; }
};

// One bill sundry.
struct clsInvoiceSundry
{
    // What the amount is worked on, as the calculation set it.
    enum class Unit { Untouched, None, PerQty, PerSize, Percent };

    QString name;            // an empty name ends the sundries
    QString type;            // "A" added to the bill, "S" subtracted
    QString on;              // "A" amount, "P" percentage, "Q" per quantity, "S" per size, "R" round-off
    QString percentOn;       // base of a percentage: "B", "T", "S", "A", "G", "M", "D"
    QString percentOnName;   // "S": the name of the sundry that is the base
    QString roundOffIn;      // "Tenth", "Rupees", "Ten"; anything else: none
    double percentOnCode = 0; // "A": the account; "G": the account group
    double rate = 0;
    double amount = 0;
    double percentCalculate = 0; // the share of a percentage that applies, in per cent
    double salesAccCode = 0;
    double purchAccCode = 0;
    bool onTaxableItem = false;  // a percentage of the item total takes the taxable lines only
    bool notPostedInSale = false;
    bool notPostedInPurc = false;
    // Set by the calculation: whether this pass worked the row, and its unit.
    bool calculated = false;
    Unit unit = Unit::Untouched;
};

// The totals of the lines and the bill, as the last pass left them.
struct clsInvoiceFigures
{
    // Column totals of the lines, each line counted with its sign.
    double SizeTotal = 0;
    double AddQtyTotal = 0;
    double GrossTotal = 0;
    double LessTotal = 0;
    double QtyTotal = 0;
    double MRPValueTotal = 0;
    double PriceValueTotal = 0;
    double DiscTotal = 0;
    double AddDiscTotal = 0;
    double TaxTotal = 0;
    double ItemTotal = 0;
    // The MRP column summed without quantities (a base some vouchers' tax-in-MRP sundries use).
    double MRPSum = 0;
    // The item total and the MRP value of the taxable lines only.
    double TaxableAmount = 0;
    double TaxableMRP = 0;
    // The sundries added less those subtracted, and the bill total.
    double SundryTotal = 0;
    double BillTotal = 0;
};

struct clsInvoiceModel
{
    std::vector<clsInvoiceLine> lines;
    std::vector<clsInvoiceSundry> sundries;
    clsInvoiceFigures figures;
};
