#include "support/TestEnvironment.h"

#include "clsInvoiceCalculator.h"

#include <gtest/gtest.h>

namespace {

using Field = clsInvoiceLine::Field;
using Method = clsInvoiceCalcOptions::LineMethod;

// Two-decimal quantities and prices, amounts to the paisa: the settings most tests use.
clsInvoiceCalcOptions Options(Method method = Method::Price)
{
    clsInvoiceCalcOptions o;
    o.qtyFormat = QStringLiteral("#0.00");
    o.qtyDecimals = 2;
    o.roundOffItemAmt = 2;
    o.method = method;
    return o;
}

clsInvoiceLine Line(double qty, double price, double mrp = 0, double discPercent = 0, double addDiscPercent = 0,
                    double taxPercent = 0)
{
    clsInvoiceLine l;
    l.named = true;
    l.rateFactor = 1;
    l.qty = qty;
    l.price = price;
    l.mrp = mrp;
    l.discPercent = discPercent;
    l.addDiscPercent = addDiscPercent;
    l.taxPercent = taxPercent;
    return l;
}

clsInvoiceSundry Sundry(const char* name, const char* type, const char* on, const char* percentOn, double rate,
                        double amount = 0)
{
    clsInvoiceSundry s;
    s.name = QString::fromLatin1(name);
    s.type = QString::fromLatin1(type);
    s.on = QString::fromLatin1(on);
    s.percentOn = QString::fromLatin1(percentOn);
    s.rate = rate;
    s.amount = amount;
    s.percentCalculate = 100;
    return s;
}

class InvoiceCalculatorTest : public DvTest
{
};

// A quantity entered on a line: the discounts come off the price value (or the MRP value,
// which then gives the price), the tax is added or worked out of a tax-inclusive value.
TEST_F(InvoiceCalculatorTest, LineFromTheEnteredQuantity)
{
    struct Case
    {
        const char* what;
        Method method;
        bool priceIncludesTax;
        clsInvoiceLine line;
        double price, disc, addDisc, tax, amount;
    } cases[] = {
        {"price", Method::Price, false, Line(2, 50, 0, 10, 5, 12.5), 50, 10, 4.5, 10.69, 96.19},
        {"tax-inclusive price", Method::Price, true, Line(2, 50, 0, 10, 5, 12.5), 50, 10, 4.5, 9.5, 85.5},
        {"MRP", Method::MRP, false, Line(3, 0, 59, 10, 0, 5), 50.57, 17.7, 0, 7.59, 159.3},
        {"MRP ignores tax-inclusive", Method::MRP, true, Line(1, 0, 118, 0, 0, 18), 100, 0, 0, 18, 118},
    };
    for (Case c : cases) {
        clsInvoiceCalcOptions o = Options(c.method);
        o.priceIncludesTax = c.priceIncludesTax;
        ASSERT_EQ(clsInvoiceCalculator(o).CalculateLine(c.line, Field::Qty), clsInvoiceCalculator::Outcome::Done);
        EXPECT_DOUBLE_EQ(c.line.price, c.price) << c.what;
        EXPECT_DOUBLE_EQ(c.line.disc, c.disc) << c.what;
        EXPECT_DOUBLE_EQ(c.line.addDisc, c.addDisc) << c.what;
        EXPECT_DOUBLE_EQ(c.line.taxAmount, c.tax) << c.what;
        EXPECT_DOUBLE_EQ(c.line.amount, c.amount) << c.what;
        EXPECT_TRUE(c.line.changed & Field::Amount) << c.what;
        EXPECT_FALSE(c.line.changed & Field::Qty) << c.what;
    }
}

// An amount typed on a line: the price is solved from it and the typed amount stays; an
// empty line takes quantity 1 and the typed amount as its price, or quantity 0 and no price
// when zero quantities are allowed. Without discount and tax columns (a production line)
// the price is the amount over the quantity.
TEST_F(InvoiceCalculatorTest, TypedAmountGivesThePrice)
{
    struct Case
    {
        const char* what;
        bool allowZeroQuantity;
        bool plain;
        clsInvoiceLine line;
        double qty, price;
        unsigned set, notSet;
    } cases[] = {
        {"empty line", false, false, Line(0, 0), 1, 150, Field::Qty | Field::PriceIsTypedAmount, Field::Amount},
        {"empty line, zero quantity", true, false, Line(0, 0), 0, 0, Field::Qty | Field::Price,
         Field::PriceIsTypedAmount | Field::Amount},
        {"with tax", false, false, Line(2, 10, 0, 0, 0, 25), 2, 60, Field::Price | Field::TaxAmount, Field::Amount},
        {"production line", false, true, Line(3, 0), 3, 50, Field::Price, Field::Amount},
        {"quantity defaulted", false, true, Line(0, 7), 1, 150, Field::Qty | Field::Price, Field::Amount},
    };
    for (Case c : cases) {
        clsInvoiceCalcOptions o = Options();
        o.allowZeroQuantity = c.allowZeroQuantity;
        o.discountsShown = o.taxShown = !c.plain;
        c.line.amount = 150;
        ASSERT_EQ(clsInvoiceCalculator(o).CalculateLine(c.line, Field::Amount), clsInvoiceCalculator::Outcome::Done);
        EXPECT_DOUBLE_EQ(c.line.qty, c.qty) << c.what;
        EXPECT_DOUBLE_EQ(c.line.price, c.price) << c.what;
        EXPECT_DOUBLE_EQ(c.line.amount, 150) << c.what;
        EXPECT_EQ(c.line.changed & c.set, c.set) << c.what;
        EXPECT_EQ(c.line.changed & c.notSet, 0u) << c.what;
    }
    // 100 over 3 at two price decimals.
    clsInvoiceLine thirds = Line(3, 0);
    thirds.amount = 100;
    clsInvoiceCalculator(Options()).CalculateLine(thirds, Field::Amount);
    EXPECT_DOUBLE_EQ(thirds.price, 33.33);
}

// A line that cannot be calculated is refused with the reason and left as it was; a voucher
// type without a line method never touches its lines.
TEST_F(InvoiceCalculatorTest, RefusedAndUncalculatedLinesStayAsTheyWere)
{
    struct Case
    {
        Method method;
        clsInvoiceLine line;
        unsigned entered;
        bool refused;
    } cases[] = {
        {Method::Price, Line(1, 10, 0, 0, 0, -100), Field::Qty, true},
        {Method::MRP, Line(1, 10, 20, 0, 0, -150), Field::Qty, true},
        {Method::Price, Line(1, 10, 0, 100, 0, 0), Field::Amount, true},
        {Method::Price, Line(1, 10, 0, 0, 100, 0), Field::Amount, true},
        {Method::None, Line(1, 10, 0, 0, 0, -100), Field::Qty, false},
    };
    for (Case c : cases) {
        c.line.amount = 5;
        QString reason;
        const auto outcome = clsInvoiceCalculator(Options(c.method)).CalculateLine(c.line, c.entered, &reason);
        EXPECT_EQ(outcome == clsInvoiceCalculator::Outcome::Refused, c.refused);
        EXPECT_EQ(reason.isEmpty(), !c.refused);
        EXPECT_DOUBLE_EQ(c.line.amount, 5);
        EXPECT_DOUBLE_EQ(c.line.price, 10);
        EXPECT_EQ(c.line.changed, 0u);
    }
}

// Column totals count each line with its sign (unless the voucher type has no signed
// lines), stop at the first line without an item, and total the amounts as shown.
TEST_F(InvoiceCalculatorTest, TotalsCountSignedShownLines)
{
    clsInvoiceModel model;
    model.lines = {Line(2, 10.005, 30), Line(1, 5, 12), Line(9, 9), Line(1, 1)};
    model.lines[0].amount = 20.014;
    model.lines[0].taxable = true;
    model.lines[1].amount = 5;
    model.lines[1].sign = -1;
    model.lines[2].named = false; // ends the lines
    for (bool signedLines : {true, false}) {
        clsInvoiceModel m = model;
        clsInvoiceCalcOptions o = Options();
        o.signedLines = signedLines;
        clsInvoiceCalculator(o).TotalLines(m);
        const double s = signedLines ? -1 : 1;
        EXPECT_DOUBLE_EQ(m.figures.QtyTotal, 2 + s);
        EXPECT_DOUBLE_EQ(m.figures.ItemTotal, 20.01 + s * 5);
        EXPECT_DOUBLE_EQ(m.figures.MRPValueTotal, 60 + s * 12);
        EXPECT_DOUBLE_EQ(m.figures.MRPSum, 42);
        EXPECT_DOUBLE_EQ(m.figures.TaxableAmount, 20.01);
        EXPECT_DOUBLE_EQ(m.lines[0].price, 10.01);
        EXPECT_DOUBLE_EQ(m.lines[0].amount, 20.01);
    }
}

// Every way of working a sundry over the same lines; a voucher type that does not calculate
// a way or a base (the carrier invoice: no size, round-off, MRP or discount bases) leaves
// the amount the sundry has.
TEST_F(InvoiceCalculatorTest, SundriesByWayAndBase)
{
    clsInvoiceModel base;
    base.lines = {Line(4, 25, 60), Line(2, 50, 0)};
    base.lines[0].amount = 100;
    base.lines[0].taxable = true;
    base.lines[0].size = 3;
    base.lines[0].addDisc = 10;
    base.lines[1].amount = 100.4;
    struct Case
    {
        clsInvoiceSundry sundry;
        double invoice;   // all ways and bases
        double carrier;   // "AQP" ways, "BTSAG" bases
    } cases[] = {
        {Sundry("Freight", "A", "A", "", 0, 12.345), 12.35, 12.35},
        {Sundry("Per qty", "A", "Q", "", 1.5), 9, 9},
        {Sundry("Per size", "A", "S", "", 2, 7), 6, 7},
        {Sundry("Round", "A", "R", "", 0, 7), -0.4, 7},
        {Sundry("Bill 10%", "A", "P", "B", 10), 20.04, 20.04},
        {Sundry("MRP tax", "A", "P", "M", 20, 7), 40, 7},
        {Sundry("Disc 10%", "A", "P", "D", 10, 7), 1, 7},
    };
    for (const Case& c : cases) {
        for (bool carrier : {false, true}) {
            clsInvoiceModel m = base;
            m.sundries = {c.sundry};
            clsInvoiceCalcOptions o = Options();
            if (carrier) {
                o.sundryOnCodes = QStringLiteral("AQP");
                o.percentOnCodes = QStringLiteral("BTSAG");
            }
            clsInvoiceCalculator(o).Calculate(m);
            const double expected = carrier ? c.carrier : c.invoice;
            EXPECT_DOUBLE_EQ(m.sundries[0].amount, expected) << c.sundry.name.toStdString() << " carrier " << carrier;
            EXPECT_DOUBLE_EQ(m.figures.BillTotal, 200.4 + expected) << c.sundry.name.toStdString();
        }
    }
}

// Percentages on the running total and on another sundry by name, account and group, with
// share and round-off; a base further down is current after the second pass.
TEST_F(InvoiceCalculatorTest, SundriesOnOtherSundries)
{
    clsInvoiceModel m;
    m.lines = {Line(1, 1000)};
    m.lines[0].amount = 1000;
    m.sundries = {Sundry("On bill 2%", "A", "P", "S", 10), Sundry("Bill 2%", "A", "P", "B", 2),
                  Sundry("Running 5%", "S", "P", "T", 5), Sundry("On account", "A", "P", "A", 50),
                  Sundry("On group", "A", "P", "G", 50), Sundry("Tens", "A", "P", "B", 1.26)};
    m.sundries[0].percentOnName = QStringLiteral("Bill 2%");
    m.sundries[1].purchAccCode = 77;
    m.sundries[3].percentOnCode = 77;
    m.sundries[4].percentOnCode = 5;
    m.sundries[2].roundOffIn = QStringLiteral("Rupees");
    m.sundries[5].roundOffIn = QStringLiteral("Ten");
    m.sundries[5].percentCalculate = 50;
    clsInvoiceCalculator calculator(Options());
    calculator.setMasterInGroup([](qint32 group, qint32 account) { return group == 5 && account == 77; });
    calculator.TotalLines(m);
    calculator.CalculateSundries(m);
    EXPECT_DOUBLE_EQ(m.sundries[0].amount, 0); // its base is below: not yet worked
    calculator.CalculateSundries(m);
    EXPECT_DOUBLE_EQ(m.sundries[0].amount, 2);
    EXPECT_DOUBLE_EQ(m.sundries[1].amount, 20);
    EXPECT_DOUBLE_EQ(m.sundries[2].amount, 51); // 5 % of 1022 in whole rupees
    EXPECT_DOUBLE_EQ(m.sundries[3].amount, 10);
    EXPECT_DOUBLE_EQ(m.sundries[4].amount, 10);
    EXPECT_DOUBLE_EQ(m.sundries[5].amount, 10); // 6.30 to the ten
    EXPECT_DOUBLE_EQ(m.figures.SundryTotal, 2 + 20 - 51 + 10 + 10 + 10);
    EXPECT_DOUBLE_EQ(m.figures.BillTotal, 1001);
}

// The header's amounts: a sundry without an account of its own goes into the amount, one
// not posted comes off the amount or the bill; the three parts always make the posted bill.
TEST_F(InvoiceCalculatorTest, PostedAmounts)
{
    struct Case
    {
        const char* type;
        double account;
        bool notPosted;
        bool otherTypesSubtract;
        double amount, sundryAmount, bill;
    } cases[] = {
        {"A", 5, false, false, 1000, 100, 1100}, {"A", 0, false, false, 1100, 0, 1100},
        {"A", 5, true, false, 900, 100, 1000},   {"A", 0, true, false, 1000, 0, 1000},
        {"S", 0, false, false, 900, 0, 900},     {"X", 0, false, false, 1000, 0, 1000},
        {"X", 0, false, true, 900, 100, 1000},
    };
    for (const Case& c : cases) {
        clsInvoiceModel m;
        m.lines = {Line(1, 1000)};
        m.lines[0].amount = 1000;
        m.sundries = {Sundry("Freight", c.type, "A", "", 0, 100)};
        m.sundries[0].purchAccCode = c.account;
        m.sundries[0].notPostedInPurc = c.notPosted;
        clsInvoiceCalcOptions o = Options();
        o.postingOnPurchase = true;
        o.otherTypesSubtract = c.otherTypesSubtract;
        clsInvoiceCalculator calculator(o);
        calculator.Calculate(m);
        const clsInvoicePostedAmounts p = calculator.PostedAmounts(m);
        EXPECT_DOUBLE_EQ(p.Amount, c.amount) << c.type << c.account << c.notPosted;
        EXPECT_DOUBLE_EQ(p.BillAmount, c.bill) << c.type << c.account << c.notPosted;
        EXPECT_DOUBLE_EQ(p.Amount + p.ItemTaxAmt + p.SundryAmount, p.BillAmount) << c.type;
    }
    // A voucher type that keeps the header's own item tax.
    clsInvoiceModel m;
    m.lines = {Line(1, 100)};
    m.lines[0].amount = 100;
    m.lines[0].taxAmount = 12;
    clsInvoiceCalcOptions o = Options();
    for (bool sets : {true, false}) {
        o.setsItemTax = sets;
        clsInvoiceCalculator calculator(o);
        calculator.Calculate(m);
        const clsInvoicePostedAmounts p = calculator.PostedAmounts(m, 3);
        EXPECT_DOUBLE_EQ(p.ItemTaxAmt, sets ? 12 : 3);
        EXPECT_DOUBLE_EQ(p.Amount, sets ? 88 : 97);
    }
}

} // namespace
