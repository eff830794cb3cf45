/*
 * Checks the totals of an invoice window by filling its item and sundry grids, running the
 * calculation and comparing the labels, the cells and the numeric figures. The tests open the
 * window for a voucher form type, write rows through the fixture's helpers, and then call either
 * the whole amount pass, a single sundry pass, or the step that fills an invoice header. Grid,
 * labels and calculation share state, so the order of writes and passes is part of what is tested,
 * and several tests change rows between passes to show which figures are still old. Expected
 * values are literal strings wherever grouping, sign and decimals matter, and doubles where the
 * bare number does.
 */
#include "InvoiceWindowFixture.h"

#include "clsTransInvoiceMaster.h"
#include "ui/VSFlexGridModel.h"

#include <QSet>

namespace {

namespace I = col::Item;
namespace S = col::Sundry;
namespace L = col::Label;

// ---- column totals ---------------------------------------------------------------------

TEST_F(InvoiceWindowTest, TotalsShowIndianGroupingAndSigns)
{
    // The inventory code carries the sign: 1250 with code -1 must total -1,250.00, and 0.5 must
    // keep its leading zero as -0.50. The first case covers Indian grouping, three digits and then
    // pairs.
    struct Case
    {
        const char* amount;
        const char* inventoryCode;
        const char* shown;
    } cases[] = {{"1234567.5", "1", "12,34,567.50"}, {"0.5", "1", "0.50"}, {"0.5", "-1", "-0.50"},
                 {"1250", "-1", "-1,250.00"}};
    for (const Case& c : cases) {
        Open(9);
        Line(1, {{I::Amount, c.amount}, {I::InventoryCode, c.inventoryCode}, {I::TaxType, "1"}});
        ASSERT_TRUE(window->DoAmountCalculation());
        EXPECT_EQ(label(L::ItemTotal), c.shown) << c.amount;
        EXPECT_EQ(label(L::BillTotal), c.shown) << c.amount;
        EXPECT_EQ(window->BillAmountLabel()->text(), c.shown) << c.amount;
        // With tax type 1 on the only line, the taxable amount has to follow the item total
        // including its sign, so a negative line gives a negative taxable amount.
        EXPECT_DOUBLE_EQ(calc().TaxableAmount(), calc().Figures().ItemTotal) << c.amount;
    }
}

TEST_F(InvoiceWindowTest, PriceValueFollowsTheCalculationBasis)
{
    // Basis 1 values the line on the additional quantity, 4 x 25 = 100, and basis 0 on the main
    // quantity, 10 x 25 = 250. The quantities differ so that a mixed-up basis shows at once, while
    // both quantity totals stay the same either way.
    for (const auto& [basis, shown] : {std::pair{"1", "100.00"}, std::pair{"0", "250.00"}}) {
        Open(9);
        Line(1, {{I::Qty, "10"}, {I::AddQty, "4"}, {I::Price, "25"}, {I::CalculationOn, basis}});
        ASSERT_TRUE(window->DoAmountCalculation());
        EXPECT_EQ(label(L::PriceTotal), shown) << basis;
        EXPECT_EQ(label(L::QtyTotal), "10.00") << basis;
        EXPECT_EQ(label(L::AddQtyTotal), "4.00") << basis;
    }
}

// The walk ends at the first line without an item; only tax type 1 is taxable; cells are
// rewritten in their display forms; an empty rate factor values the line at 0.
TEST_F(InvoiceWindowTest, AmountPassWalksTheLinesUpToTheFirstEmptyName)
{
    // Set before Open, the three-digit option makes the price 12.5 come back as 12.500; the
    // amounts keep two decimals.
    entry().setPrice3Digit(true);
    Open(9);
    Line(1, {{I::Qty, "1"}, {I::Price, "12.5"}, {I::MRP, "20"}, {I::Amount, "99.999"}, {I::TaxType, "1"},
             {I::TaxAmount, "5"}});
    // This line counts 20 in the item total and 2 in the quantity. Its empty rate factor keeps 2 x
    // 10 out of the price total and 2 x 15 out of the MRP total, and tax type 2 keeps it out of
    // both taxable figures.
    Line(2, {{I::Qty, "2"}, {I::Price, "10"}, {I::MRP, "15"}, {I::Amount, "20"}, {I::TaxType, "2"},
             {I::RateFactor, ""}});
    // Row 3 is left empty, so the walk stops there and row 4 is never reached: its 700 is neither
    // added nor rewritten as 700.00.
    Line(4, {{I::Qty, "7"}, {I::Amount, "700"}});
    ASSERT_TRUE(window->DoAmountCalculation());
    EXPECT_EQ(Cell(1, I::Price), "12.500");
    EXPECT_EQ(Cell(1, I::Amount), "100.00");
    EXPECT_EQ(Cell(1, I::DiscPercent), "0.00");
    EXPECT_EQ(Cell(4, I::Amount), "700");
    EXPECT_EQ(label(L::ItemTotal), "120.00");
    EXPECT_EQ(label(L::QtyTotal), "3.00");
    EXPECT_EQ(label(L::MRPTotal), "20.00");
    EXPECT_EQ(label(L::PriceTotal), "12.50");
    EXPECT_EQ(label(L::TaxTotal), "5.00");
    // The exact 100 shows that the amount is added after rounding to its display form; the typed
    // 99.999 would fail here.
    EXPECT_DOUBLE_EQ(calc().TaxableAmount(), 100);
    EXPECT_DOUBLE_EQ(calc().TaxableMRP(), 20);

    // No lines at all: zero totals in their own decimals, the bill still totalled.
    inventory().setQtyDecimalPlace(0);
    Open(9);
    ASSERT_TRUE(window->DoAmountCalculation());
    EXPECT_EQ(label(L::QtyTotal), "0");
    EXPECT_EQ(label(L::ItemTotal), "0.00");
    EXPECT_EQ(label(L::BillTotal), "0.00");
}

// ---- bill sundries -----------------------------------------------------------------------

// One sundry row over an item total, as the sundry master puts its settings in the row.
struct SundryCase
{
    const char* name;
    const char* itemAmount;
    const char* mrp;
    const char* qty;
    // Written over a row that already has a name and type, so an entry lists just the cells that
    // make its case; a cell given here replaces the earlier one.
    Cells settings;
    const char* amount;
    const char* rateUnit;
};

TEST_F(InvoiceWindowTest, SundryKindsAndRoundings)
{
    // Round-off rows yield the difference to the whole number, not the rounded total: 1234.50
    // gives 0.50 and 1234.40 gives -0.40. Percentage rows round their own result: 10% of 123.45 is
    // 12.345, which becomes 12.30 to the tenth, while 123.4 becomes 120 and 125 becomes 130 to the
    // ten. Tax contained in the MRP is 1120 x 12 / 112 = 120. The quantity kind ignores the
    // percentage share: 10 x 2.50 stays 25.00 although the share is 50.
    const SundryCase cases[] = {
        {"round-off of the item total", "1234.50", "0", "1", {{S::On, "R"}, {S::Type, "A"}}, "0.50", ""},
        {"round-off down", "1234.40", "0", "1", {{S::On, "R"}, {S::Type, "A"}}, "-0.40", ""},
        {"tenth", "123.45", "0", "1",
         {{S::On, "P"}, {S::PercentOn, "B"}, {S::Percent, "10"}, {S::PercentCalculate, "100"},
          {S::RoundOffIn, "Tenth"}},
         "12.30", "%"},
        {"ten down", "1234", "0", "1",
         {{S::On, "P"}, {S::PercentOn, "B"}, {S::Percent, "10"}, {S::PercentCalculate, "100"}, {S::RoundOffIn, "Ten"}},
         "120.00", "%"},
        {"ten up", "1250", "0", "1",
         {{S::On, "P"}, {S::PercentOn, "B"}, {S::Percent, "10"}, {S::PercentCalculate, "100"}, {S::RoundOffIn, "Ten"}},
         "130.00", "%"},
        {"ten from 99.60", "996", "0", "1",
         {{S::On, "P"}, {S::PercentOn, "B"}, {S::Percent, "10"}, {S::PercentCalculate, "100"}, {S::RoundOffIn, "Ten"}},
         "100.00", "%"},
        {"net item amount, half share", "1000", "0", "1",
         {{S::On, "P"}, {S::PercentOn, "B"}, {S::Percent, "10"}, {S::PercentCalculate, "50"}, {S::RoundOffIn, "None"}},
         "50.00", "%"},
        {"tax in the item MRP", "1000", "1120", "1",
         {{S::On, "P"}, {S::PercentOn, "M"}, {S::Percent, "12"}, {S::PercentCalculate, "100"}},
         "120.00", "%"},
        {"per main quantity", "1000", "0", "10", {{S::On, "Q"}, {S::Percent, "2.50"}, {S::PercentCalculate, "50"}}, "25.00",
         "Per Qty"},
        {"per size quantity", "1000", "0", "1", {{S::On, "S"}, {S::Percent, "3"}}, "12.00", "/Size Qty"},
        {"absolute", "1000", "0", "1", {{S::On, "A"}, {S::Amount, "12.5"}}, "12.50", ""},
    };
    for (const SundryCase& c : cases) {
        Open(9);
        // Size is 4 throughout, which makes the size-quantity case 4 x 3 = 12.00 with a quantity
        // of 1.
        Line(1, {{I::Qty, c.qty}, {I::Size, "4"}, {I::Amount, c.itemAmount}, {I::MRP, c.mrp}, {I::TaxType, "1"}});
        Sundry(1, {{S::Name, "Row"}, {S::Type, "A"}});
        Sundry(1, c.settings);
        ASSERT_TRUE(window->DoAmountCalculation()) << c.name;
        EXPECT_EQ(SundryCell(1, S::Amount), c.amount) << c.name;
        EXPECT_EQ(SundryCell(1, S::RateUnit), c.rateUnit) << c.name;
    }
}

// Bases on other rows: the last matching row counts; a row below is current only after the
// second of the two passes.
TEST_F(InvoiceWindowTest, SundryOnOtherRowsTakesTheLastMatchAfterTwoPasses)
{
    Open(9);
    // The calculation asks this callback whether an account belongs to a group. Accounts 10 and 11
    // are both in group 99, so rows 2 and 3 both match the base of row 1, and the later one, 60,
    // must win over 40 or their sum.
    calc().setMasterInGroup([](qint32 group, qint32 account) { return group == 99 && (account == 10 || account == 11); });
    Line(1, {{I::Qty, "1"}, {I::Amount, "1000"}});
    Sundry(1, {{S::Name, "On Group"}, {S::Type, "A"}, {S::On, "P"}, {S::PercentOn, "G"}, {S::PercentOnCode, "99"},
               {S::Percent, "100"}, {S::PercentCalculate, "100"}});
    Sundry(2, {{S::Name, "Freight"}, {S::Type, "A"}, {S::On, "A"}, {S::Amount, "40"}, {S::SalesAccCode, "10"}});
    Sundry(3, {{S::Name, "Packing"}, {S::Type, "A"}, {S::On, "A"}, {S::Amount, "60"}, {S::SalesAccCode, "11"}});
    Sundry(4, {{S::Name, "On Packing"}, {S::Type, "A"}, {S::On, "P"}, {S::PercentOn, "S"},
               {S::PercentOnName, "Packing"}, {S::Percent, "10"}, {S::PercentCalculate, "100"}});
    Sundry(5, {{S::Name, "On Account"}, {S::Type, "S"}, {S::On, "P"}, {S::PercentOn, "A"}, {S::PercentOnCode, "10"},
               {S::Percent, "50"}, {S::PercentCalculate, "100"}});
    ASSERT_TRUE(window->DoAmountCalculation());
    EXPECT_EQ(SundryCell(1, S::Amount), "60.00");
    EXPECT_EQ(SundryCell(4, S::Amount), "6.00");
    EXPECT_EQ(SundryCell(5, S::Amount), "20.00");
    // 1000 + 60 + 40 + 60 + 6 - 20; the last row is of type S and is therefore subtracted.
    EXPECT_EQ(label(L::BillTotal), "1,146.00");

    // A percentage of a row below that changes is seen from the second pass on.
    Sundry(3, {{S::Amount, "80"}});
    Sundry(1, {{S::PercentOn, "S"}, {S::PercentOnName, "On Packing"}});
    // Called directly, this runs one pass from top to bottom. Row 1 is worked before row 4 and
    // still reads its old 6.00; row 4 then moves to 8.00 because row 3 above it already holds 80.
    // The next call carries the 8.00 up to row 1.
    ASSERT_TRUE(calc().DoSundryCalculation());
    EXPECT_EQ(SundryCell(1, S::Amount), "6.00");
    EXPECT_EQ(SundryCell(4, S::Amount), "8.00");
    ASSERT_TRUE(calc().DoSundryCalculation());
    EXPECT_EQ(SundryCell(1, S::Amount), "8.00");
}

TEST_F(InvoiceWindowTest, EmptySundryNameEndsTheList)
{
    Open(9);
    Line(1, {{I::Amount, "1000"}});
    Sundry(1, {{S::Name, "Freight"}, {S::Type, "A"}, {S::On, "A"}, {S::Amount, "50"}});
    Sundry(2, {{S::Name, "Discount"}, {S::Type, "S"}, {S::On, "A"}, {S::Amount, "30"}});
    // Row 3 has no name, so this row lies beyond the end of the list. Its cell must stay 500 as
    // typed, and the bill is 1000 + 50 - 30.
    Sundry(4, {{S::Name, "Lost"}, {S::Type, "A"}, {S::On, "A"}, {S::Amount, "500"}});
    ASSERT_TRUE(window->DoAmountCalculation());
    EXPECT_EQ(label(L::BillTotal), "1,020.00");
    EXPECT_EQ(label(L::SundryTotal), "20.00");
    EXPECT_EQ(SundryCell(4, S::Amount), "500");

    // Clearing the first name ends the list at once, even though row 2 still holds the discount.
    Sundry(1, {{S::Name, ""}});
    ASSERT_TRUE(window->DoAmountCalculation());
    EXPECT_EQ(label(L::BillTotal), "1,000.00");
    Sundry(1, {{S::Name, "Discount"}, {S::Type, "S"}, {S::On, "A"}, {S::Amount, "30"}});
    Sundry(2, {{S::Name, ""}});
    ASSERT_TRUE(window->DoAmountCalculation());
    EXPECT_EQ(label(L::SundryTotal), "-30.00");
}

// ---- the amounts the header posts -----------------------------------------------------------

TEST_F(InvoiceWindowTest, InvoiceAmountsAddUpToTheBill)
{
    // The line gives 1180 - 180 = 1000 before tax. The discount has account 0, so it is taken into
    // the amount, 1000 - 30 = 970, and not into the sundry figure. When the freight does not post,
    // its 50 also comes off the amount, leaving 920. In all cases the bill is amount + tax +
    // sundry.
    struct Case
    {
        int formType;
        const char* freightPosts;
        double amount, tax, sundry, bill;
    } cases[] = {
        {9, "True", 970, 180, 50, 1200},
        {9, "False", 920, 180, 50, 1150},
        {2, "True", 970, 180, 50, 1200},
        {11, "False", 920, 180, 50, 1150},
    };
    for (const Case& c : cases) {
        Open(c.formType);
        Line(1, {{I::Amount, "1180"}, {I::TaxAmount, "180"}});
        // The side of the voucher type decides which account and flag columns count.
        const bool purchase = c.formType == 2;
        const int account = purchase ? S::PurchAccCode : S::SalesAccCode;
        const int posts = purchase ? S::PostInPurc : S::PostInSale;
        const int otherAccount = purchase ? S::SalesAccCode : S::PurchAccCode;
        const int otherPosts = purchase ? S::PostInSale : S::PostInPurc;
        Sundry(1, {{S::Name, "Freight"}, {S::Type, "A"}, {S::On, "A"}, {S::Amount, "50"}});
        Sundry(2, {{S::Name, "Discount"}, {S::Type, "S"}, {S::On, "A"}, {S::Amount, "30"}});
        sundries().setTextMatrix(1, account, QStringLiteral("6005"));
        sundries().setTextMatrix(1, posts, QString::fromLatin1(c.freightPosts));
        sundries().setTextMatrix(2, account, QStringLiteral("0"));
        sundries().setTextMatrix(2, posts, QStringLiteral("True"));
        // The other side's columns get contrary values, so reading the wrong side would change the
        // posted figures and fail the case.
        sundries().setTextMatrix(1, otherAccount, QStringLiteral("0"));
        sundries().setTextMatrix(1, otherPosts, QStringLiteral("False"));
        sundries().setTextMatrix(2, otherAccount, QStringLiteral("77"));

        clsTransInvoiceMaster header;
        ASSERT_TRUE(window->SetInvoiceAmounts(header));
        EXPECT_DOUBLE_EQ(header.Amount(), c.amount) << c.formType << c.freightPosts;
        EXPECT_DOUBLE_EQ(header.ItemTaxAmt(), c.tax) << c.formType << c.freightPosts;
        EXPECT_DOUBLE_EQ(header.SundryAmount(), c.sundry) << c.formType << c.freightPosts;
        EXPECT_DOUBLE_EQ(header.BillAmount(), c.bill) << c.formType << c.freightPosts;
        // The label stays at 1180 + 50 - 30 whatever the posting flag says; only the header's bill
        // drops to 1150.
        EXPECT_EQ(label(L::BillTotal), "1,200.00");
    }
}

// The amounts come from totals worked afresh, never from a pass that ran before a change.
TEST_F(InvoiceWindowTest, InvoiceAmountsRecomputeTheTotalsFirst)
{
    Open(9);
    Line(1, {{I::Amount, "100"}});
    ASSERT_TRUE(window->DoAmountCalculation());
    // Added after the pass, so the labels still show 100 until SetInvoiceAmounts works the totals
    // again.
    Line(2, {{I::Amount, "50"}, {I::TaxAmount, "5"}});
    clsTransInvoiceMaster header;
    ASSERT_TRUE(window->SetInvoiceAmounts(header));
    EXPECT_DOUBLE_EQ(header.BillAmount(), 150);
    EXPECT_DOUBLE_EQ(header.Amount(), 145);
    EXPECT_EQ(label(L::BillTotal), "150.00");

    // A pass that fails gives the header nothing rather than the last good figures.
    Sundry(1, {{S::Name, "Huge"}, {S::Type, "A"}, {S::On, "P"}, {S::PercentOn, "B"}, {S::Percent, "1E308"},
               {S::PercentCalculate, "100"}});
    MessageScript messages;
    // A marker no calculation here would give; finding it unchanged proves that the failed call
    // did not write the bill amount.
    header.setBillAmount(-1);
    EXPECT_FALSE(window->SetInvoiceAmounts(header));
    EXPECT_DOUBLE_EQ(header.BillAmount(), -1);
    ASSERT_FALSE(messages.shown().empty());
    EXPECT_TRUE(messages.texts().join(' ').contains("DoSundryCalculation")) << messages.texts().join('|').toStdString();
}

} // namespace

namespace {

// Returns the text the grid displays, where TextMatrix returns the stored one. Grid rows count the
// fixed rows and model rows do not, so with one fixed row grid row 1 is model row 0; columns need
// no shift.
QString Shown(VSFlexGrid& g, int row, int column)
{
    return g.gridModel()->index(row - g.FixedRows(), column).data(Qt::DisplayRole).toString();
}

} // namespace

// The amounts of the lines and the sundries show grouped as the totals do, while the cells
// keep the plain figures the calculation reads back and adds up.
TEST_F(InvoiceWindowTest, LineAndSundryAmountsOfALakhAndMoreShowGroupedAndKeepTheirNumbers)
{
    Open(9);
    Line(1, {{I::Qty, "1"}, {I::Price, "2628200"}, {I::MRP, "2628200"}, {I::Amount, "2628200"}, {I::TaxType, "1"}});
    Sundry(1, {{S::Name, "Freight"}, {S::Type, "A"}, {S::On, "A"}, {S::Amount, "150000"}});
    ASSERT_TRUE(window->DoAmountCalculation());
    const struct
    {
        const char* what;
        VSFlexGrid& grid;
        int column;
        const char* stored;
        const char* shown;
    } cases[] = {{"line amount", items(), I::Amount, "2628200.00", "26,28,200.00"},
                 {"line price", items(), I::Price, "2628200.00", "26,28,200.00"},
                 // A cell as typed is grouped at the decimals it has.
                 {"line MRP", items(), I::MRP, "2628200", "26,28,200"},
                 {"sundry amount", sundries(), S::Amount, "150000.00", "1,50,000.00"}};
    for (const auto& c : cases) {
        EXPECT_EQ(c.grid.TextMatrix(1, c.column), c.stored) << c.what;
        EXPECT_EQ(Shown(c.grid, 1, c.column), c.shown) << c.what;
    }
    // Names and quantities are no amounts: as stored.
    EXPECT_EQ(Shown(items(), 1, I::ItemName), "Item 1");
    EXPECT_EQ(label(L::ItemTotal), "26,28,200.00");
    EXPECT_EQ(label(L::BillTotal), "27,78,200.00");
    // The total is 2628200 + 150000. A grouped text read back as a number would break this sum.
    EXPECT_DOUBLE_EQ(calc().Figures().BillTotal, 2778200);
}
