#include "InvoiceWindowFixture.h"

#include "db/dvError.h"

#include <QStringList>

namespace {

namespace I = col::Item;

class ItemLineTest : public InvoiceWindowTest
{
protected:
    // Dis%, Disc, AddDisc%, AddDisc, VATAmt, Amount of row 1 (and the price).
    QStringList Figures(int row = 1)
    {
        QStringList out;
        for (int c : {I::Price, I::Disc, I::AddDisc, I::TaxAmount, I::Amount})
            out << Cell(row, c);
        return out;
    }
};

// Price method, recalculated after the quantity was typed: the discounts come off the price
// value, the tax is added on top or worked out of a tax-inclusive value.
TEST_F(ItemLineTest, PriceMethodWorksDiscountsAndTax)
{
    struct Case
    {
        bool priceIncTax;
        QStringList expected; // price, Disc, AddDisc, VATAmt, Amount
    } cases[] = {
        {false, {"50", "10.00", "4.50", "10.69", "96.19"}},
        {true, {"50", "10.00", "4.50", "9.50", "85.50"}},
    };
    for (const Case& c : cases) {
        Open(9);
        invoice().setPriceIncTAXSale(c.priceIncTax);
        Line(1, {{I::Qty, "2"}, {I::Price, "50"}, {I::DiscPercent, "10"}, {I::AddDiscPercent, "5"},
                 {I::TaxPercent, "12.5"}});
        ASSERT_TRUE(window->DoItemCalculate(1, I::Qty));
        EXPECT_EQ(Figures(), c.expected) << "tax-inclusive " << c.priceIncTax;
    }
}

// MRP method: the price is derived from the MRP less the discounts and the tax the MRP
// holds; that price is without tax, so the tax is added once whatever the tax-inclusive
// setting says.
TEST_F(ItemLineTest, MRPMethodDerivesThePriceAndAddsTheTaxOnce)
{
    struct Case
    {
        bool priceIncTax;
        Cells cells;
        QStringList expected; // price, Disc, AddDisc, VATAmt, Amount
    } cases[] = {
        {false, {{I::MRP, "118"}, {I::Qty, "1"}, {I::TaxPercent, "18"}}, {"100.00", "", "", "18.00", "118.00"}},
        {true, {{I::MRP, "118"}, {I::Qty, "1"}, {I::TaxPercent, "18"}}, {"100.00", "", "", "18.00", "118.00"}},
        {false,
         {{I::MRP, "59"}, {I::Qty, "3"}, {I::DiscPercent, "10"}, {I::TaxPercent, "5"}},
         {"50.57", "17.70", "", "7.59", "159.30"}},
    };
    for (const Case& c : cases) {
        entry().setDiscountOnMRPSale(true);
        Open(9);
        invoice().setPriceIncTAXSale(c.priceIncTax);
        Line(1, c.cells);
        ASSERT_TRUE(window->DoItemCalculate(1, I::Qty));
        EXPECT_EQ(Figures(), c.expected) << "tax-inclusive " << c.priceIncTax;
    }
}

// The method follows the voucher type's setting; Excesses Stock is worked like the other
// stock adjustments, and a type outside the table is never calculated.
TEST_F(ItemLineTest, VoucherTypeChoosesTheMethod)
{
    entry().setDiscountOnMRPStock(true);
    struct Case
    {
        int formType;
        QString price;
        QString amount;
    } cases[] = {
        {31, "100.00", "118.00"}, {32, "100.00", "118.00"}, {33, "100.00", "118.00"},
        {9, "80", "94.40"},       {6, "80", ""},
    };
    for (const Case& c : cases) {
        Open(c.formType);
        Line(1, {{I::MRP, "118"}, {I::Qty, "1"}, {I::Price, "80"}, {I::TaxPercent, "18"}});
        ASSERT_TRUE(window->DoItemCalculate(1, I::Qty));
        EXPECT_EQ(Cell(1, I::Price), c.price) << "type " << c.formType;
        EXPECT_EQ(Cell(1, I::Amount), c.amount) << "type " << c.formType;
    }
}

// A typed amount: the price is solved with every term of the line (tax, both discounts,
// rate factor), the discounts and tax are recomputed, and the typed amount stays.
TEST_F(ItemLineTest, AmountEntrySolvesThePrice)
{
    struct Case
    {
        const char* name;
        bool price3Digit;
        Cells cells;
        QStringList expected; // price, Disc, AddDisc, VATAmt, Amount
    } cases[] = {
        {"no discount", false, {{I::Qty, "2"}, {I::TaxPercent, "12"}, {I::Amount, "112"}},
         {"50.00", "", "", "12.00", "112"}},
        {"three price decimals", true, {{I::Qty, "2"}, {I::TaxPercent, "12"}, {I::Amount, "112"}},
         {"50.000", "", "", "12.00", "112"}},
        {"discounts and a rate factor", false,
         {{I::Qty, "1"}, {I::RateFactor, "2"}, {I::DiscPercent, "10"}, {I::AddDiscPercent, "5"},
          {I::TaxPercent, "12.5"}, {I::Amount, "96.19"}},
         {"50.00", "10.00", "4.50", "10.69", "96.19"}},
        {"nothing on the line", false, {{I::Amount, "250"}}, {"250", "0.00", "0.00", "0.00", "250"}},
    };
    for (const Case& c : cases) {
        entry().setPrice3Digit(c.price3Digit);
        Open(9);
        items().setColHidden(I::AddDiscPercent, false);
        Line(1, c.cells);
        ASSERT_TRUE(window->DoItemCalculate(1, I::Amount)) << c.name;
        EXPECT_EQ(Figures(), c.expected) << c.name;
        EXPECT_NE(Cell(1, I::Qty).toDouble(), 0) << c.name;
    }
    // The solved line recalculated from its quantity comes back to the typed amount.
    Open(9);
    items().setColHidden(I::AddDiscPercent, false);
    Line(1, {{I::Qty, "1"}, {I::RateFactor, "2"}, {I::DiscPercent, "10"}, {I::AddDiscPercent, "5"},
             {I::TaxPercent, "12.5"}, {I::Amount, "96.19"}});
    ASSERT_TRUE(window->DoItemCalculate(1, I::Amount));
    ASSERT_TRUE(window->DoItemCalculate(1, I::Qty));
    EXPECT_EQ(Cell(1, I::Amount), "96.19");
}

// A line that cannot be worked is checked before any cell is written: it stays as it was
// and the user is told why.
TEST_F(ItemLineTest, ImpossibleLineIsLeftAsItWasAndTold)
{
    struct Case
    {
        const char* name;
        int formType;
        bool onMRP;
        Cells cells;
        int changed;
    } cases[] = {
        {"tax -100 by price", 9, false, {{I::Qty, "2"}, {I::Price, "50"}, {I::TaxPercent, "-100"}}, I::Qty},
        {"tax -120 by MRP", 9, true, {{I::Qty, "2"}, {I::MRP, "50"}, {I::TaxPercent, "-120"}}, I::Qty},
        {"tax -100 amount typed", 9, false, {{I::Qty, "2"}, {I::TaxPercent, "-100"}, {I::Amount, "90"}}, I::Amount},
        {"amount on Dis% 100", 9, false,
         {{I::Qty, "2"}, {I::Price, "50"}, {I::DiscPercent, "100"}, {I::TaxPercent, "5"}, {I::Amount, "90"}},
         I::Amount},
    };
    for (const Case& c : cases) {
        entry().setDiscountOnMRPSale(c.onMRP);
        Open(c.formType);
        Line(1, c.cells);
        QStringList before;
        for (int k = 1; k < I::Cols; ++k)
            before << Cell(1, k);
        MessageScript messages;
        EXPECT_FALSE(window->DoItemCalculate(1, c.changed)) << c.name;
        QStringList after;
        for (int k = 1; k < I::Cols; ++k)
            after << Cell(1, k);
        EXPECT_EQ(after, before) << c.name;
        ASSERT_EQ(messages.shown().size(), 1u) << c.name;
    }
}

TEST_F(ItemLineTest, DiscountAmountOfZeroClearsItsPercent)
{
    Open(9);
    Line(1, {{I::Qty, "2"}, {I::Price, "50"}, {I::DiscPercent, "10"}, {I::Disc, "0"}, {I::AddDiscPercent, "5"},
             {I::AddDisc, "0"}});
    ASSERT_TRUE(window->DoItemCalculate(1, I::Disc));
    EXPECT_EQ(Cell(1, I::DiscPercent), "0.00");
    EXPECT_EQ(Cell(1, I::AddDisc), "5.00");
    EXPECT_EQ(Cell(1, I::Amount), "95.00");
    SetLine(1, {{I::AddDisc, "0"}});
    ASSERT_TRUE(window->DoItemCalculate(1, I::AddDisc));
    EXPECT_EQ(Cell(1, I::AddDiscPercent), "0.00");
}

TEST_F(ItemLineTest, AmountIsRoundedToTheItemAmountDecimals)
{
    entry().setRoundOffItemAmt(0);
    Open(9);
    Line(1, {{I::Qty, "1"}, {I::Price, "123.45"}});
    ASSERT_TRUE(window->DoItemCalculate(1, I::Price));
    EXPECT_EQ(Cell(1, I::Amount), "123.00");
}

TEST_F(ItemLineTest, EmptyRowCountsHiddenCells)
{
    Open(9);
    EXPECT_TRUE(calc().IsEmptyItemRow(5));
    items().setTextMatrix(5, I::ItemCode, QStringLiteral("7"));
    EXPECT_FALSE(calc().IsEmptyItemRow(5));
    items().setTextMatrix(6, I::ItemName, QStringLiteral(" "));
    EXPECT_FALSE(calc().IsEmptyItemRow(6));
}

TEST(GetFieldByMarker, CutsTheMarkedSpanByCharacters)
{
    EXPECT_EQ(clsInvoiceCalculation::GetFieldByMarker("|", "0123456789", "ab|cd|ef"), "2345");
    // The markers are characters beyond ASCII: one character each, whatever their encoding.
    const QString m204 = QString(clsInvoiceCalculation::Marker204);
    const QString m201 = QString(clsInvoiceCalculation::Marker201);
    EXPECT_EQ(clsInvoiceCalculation::GetFieldByMarker(m204, "8901234567890", "99" + m204.repeated(5) + "xx"),
              "01234");
    EXPECT_EQ(clsInvoiceCalculation::GetFieldByMarker(m201, "ABCDEF", "A" + m201 + "C" + m204 + m201), "BCDE");
    // Text shorter than the span gives what there is; no marker is the caller's failure.
    EXPECT_EQ(clsInvoiceCalculation::GetFieldByMarker("|", "012", "ab|cd|ef"), "2");
    EXPECT_THROW(clsInvoiceCalculation::GetFieldByMarker(m204, "0123", "abcd"), dvError);
}

} // namespace
