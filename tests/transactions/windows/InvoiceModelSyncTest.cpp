#include "InvoiceWindowFixture.h"

#include "ui/VSFlexGrid.h"

#include <functional>

namespace {

namespace I = col::Item;
namespace S = col::Sundry;
namespace L = col::Label;

// The calculation keeps the lines as numbers between passes and takes again only the rows
// written since: every way of changing the grid must reach the totals of the next pass, above
// all those that move the end of the lines.
TEST_F(InvoiceWindowTest, TotalsFollowEveryChangeOfTheGridBetweenPasses)
{
    struct Step
    {
        const char* what;
        std::function<void()> change;
        const char* itemTotal;
    };
    const Step steps[] = {
        {"a line's amount", [&] { SetLine(2, {{I::Amount, "40"}}); }, "240.00"},
        {"a middle line loses its item", [&] { SetLine(2, {{I::ItemName, ""}}); }, "100.00"},
        {"a row past the end changes", [&] { SetLine(3, {{I::Amount, "50"}}); }, "100.00"},
        {"the gap is named again", [&] { SetLine(2, {{I::ItemName, "Item 2"}}); }, "190.00"},
        {"a line's sign", [&] { SetLine(1, {{I::InventoryCode, "-1"}}); }, "-10.00"},
        {"the selected rows cleared",
         [&] {
             items().Select(3, 0, 3, items().Cols() - 1);
             items().Clear(flexClearSelection, flexClearText);
         },
         "-60.00"},
        {"every text cleared", [&] { items().Clear(flexClearScrollable, flexClearText); }, "0.00"},
        {"a first line again", [&] { Line(1, {{I::Amount, "7"}}); }, "7.00"},
    };
    Open(9);
    Line(1, {{I::Amount, "100"}});
    Line(2, {{I::Amount, "100"}});
    Line(3, {{I::Amount, "100"}});
    ASSERT_TRUE(window->DoAmountCalculation());
    ASSERT_EQ(label(L::ItemTotal), "300.00");
    for (const Step& step : steps) {
        step.change();
        ASSERT_TRUE(window->DoAmountCalculation()) << step.what;
        EXPECT_EQ(label(L::ItemTotal), step.itemTotal) << step.what;
        EXPECT_EQ(label(L::BillTotal), step.itemTotal) << step.what;
    }
}

// A sundry typed between passes, and one removed, count in the next bill total.
TEST_F(InvoiceWindowTest, BillTotalFollowsSundriesWrittenBetweenPasses)
{
    Open(9);
    Line(1, {{I::Amount, "100"}});
    ASSERT_TRUE(window->DoAmountCalculation());
    Sundry(1, {{S::Name, "Freight"}, {S::Type, "A"}, {S::On, "A"}, {S::Amount, "25"}});
    ASSERT_TRUE(window->DoAmountCalculation());
    EXPECT_EQ(label(L::BillTotal), "125.00");
    Sundry(1, {{S::Amount, "30"}});
    ASSERT_TRUE(window->DoAmountCalculation());
    EXPECT_EQ(label(L::BillTotal), "130.00");
    Sundry(1, {{S::Name, ""}});
    ASSERT_TRUE(window->DoAmountCalculation());
    EXPECT_EQ(label(L::BillTotal), "100.00");
}

} // namespace
