// The carrier window's lines at their edges: a description of blanks is a line of the voucher,
// a stored line without a price or quantity shows empty cells, and a digit typed on a line
// without a description is refused and used up.
#include "CarrierFixture.h"
#include "support/WindowKeys.h"

#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"

#include <QApplication>

namespace {

namespace carlrI = modCarrierColumns::Item;

class CarrierLineRulesTest : public CarrierWindowTest
{
};

// A line whose description is only blanks, with both free texts, is stored as the voucher's
// third line; the line after the last one ends the voucher.
TEST_F(CarrierLineRulesTest, ABlankDescriptionIsStoredAsALine)
{
    MessageScript messages({0});
    carInNewWindow([&](frmTransCarrier& window) {
        carKeyVoucher(window);
        carKeyLines(window.ItemGrid(), {{"   ", "RK/9", "Bags", "1", "5", "0.00", "5.00"}}, 3);
        window.DoAmountCalculation();
        carPressSave(window);
        // A refused save leaves the window asking before it closes.
        if (messages.texts() != QStringList{"Invoice Successfully Saved"})
            messages.answer({0});
    });
    EXPECT_EQ(messages.texts(), QStringList{"Invoice Successfully Saved"});
    const long code = long(db().scalar("SELECT MAX(VchCode) FROM Trans1 WHERE VchType = 34").toLongLong());
    const QStringList stored = carRows(code);
    ASSERT_EQ(stored.size(), 4);
    EXPECT_EQ(stored[2], "6:3:   :RK/9:Bags:1:1:5:5:0");
    EXPECT_TRUE(stored[3].startsWith("10:"));
}

// A stored line without a price or a quantity shows both cells empty, with the company's price
// form or without it; the priced line shows its price in that form.
TEST_F(CarrierLineRulesTest, AStoredLineWithoutPriceShowsEmptyCells)
{
    const struct
    {
        bool threeDigits;
        const char* price;
    } cases[] = {{false, "50.00"}, {true, "50.000"}};
    for (const auto& c : cases) {
        company->ConfigVoucherEntry()->setPrice3Digit(false);
        MessageScript messages({0});
        carInNewWindow([&](frmTransCarrier& window) {
            carKeyVoucher(window);
            carKeyLines(window.ItemGrid(), {{"Packing", "-", "Free", "", "", "0.00", "0.00"}}, 2);
            window.DoAmountCalculation();
            carPressSave(window);
        });
        ASSERT_EQ(messages.texts(), QStringList{"Invoice Successfully Saved"}) << c.threeDigits;
        const long code = long(db().scalar("SELECT MAX(VchCode) FROM Trans1 WHERE VchType = 34").toLongLong());
        company->ConfigVoucherEntry()->setPrice3Digit(c.threeDigits);
        QStringList priced, unpriced;
        MessageScript quit({0});
        carInWindow({{QStringLiteral("FormType"), 34}, {QStringLiteral("InvoiceCode"), int(code)}},
                    [&](frmTransCarrier& window) {
                        VSFlexGrid& g = window.ItemGrid();
                        priced << g.TextMatrix(1, carlrI::Price);
                        unpriced << g.TextMatrix(2, carlrI::ItemName) << g.TextMatrix(2, carlrI::Qty)
                                 << g.TextMatrix(2, carlrI::Price);
                    });
        EXPECT_EQ(priced, QStringList{c.price}) << c.threeDigits;
        EXPECT_EQ(unpriced, (QStringList{"Packing", "", ""})) << c.threeDigits;
    }
}

// A digit typed into the quantity or the price of a line without a description is refused with
// its message and used up: the cursor stays on that line's description, not on another line
// whose description begins with the digit.
TEST_F(CarrierLineRulesTest, ARefusedDigitIsUsedUp)
{
    for (int column : {int(carlrI::Qty), int(carlrI::Price)}) {
        MessageScript messages({0, 0});
        int row = 0, at = 0;
        carInNewWindow([&](frmTransCarrier& window) {
            VSFlexGrid& g = window.ItemGrid();
            carKeyLines(g, {{"5 Ply Cartons", "-", "Boxes", "2", "50", "0.00", "100.00"}});
            g.setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            g.Select(2, column);
            WindowKeys::TypeAtFocus(QStringLiteral("5"));
            QApplication::processEvents();
            row = g.Row();
            at = g.Col();
        });
        EXPECT_EQ(messages.texts().value(0), "Please Enter Item Name") << column;
        EXPECT_EQ(row, 2) << column;
        EXPECT_EQ(at, carlrI::ItemName) << column;
    }
}

} // namespace
