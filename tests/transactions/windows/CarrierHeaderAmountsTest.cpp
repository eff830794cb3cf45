#include "CarrierFixture.h"

#include <gtest/gtest.h>

// The header's amounts of a carrier invoice: an item total of 10,000.00 holding 500.00 of tax
// and a freight of 300.00, posted to the sales account or an account of its own, in the sale or
// not. The sundry amount is the bill's part outside the amount and the tax, so that the three
// always add up to the bill (the tax is never counted in it a second time).
TEST_F(CarrierWindowTest, TheHeaderAmountsSplitTheBillWithoutCountingTheTaxTwice)
{
    struct Case
    {
        const char* salesAccount;
        const char* postedInSale;
        double amount, sundryAmount, billAmount;
    };
    const Case cases[] = {
        {"0", "True", 9800, 0, 10300},
        {"0", "False", 9500, 0, 10000},
        {"6005", "True", 9500, 300, 10300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.salesAccount) + " " + c.postedInSale);
        double amount = 0, tax = 0, sundry = 0, bill = 0;
        MessageScript messages({0});
        carInNewWindow([&](frmTransCarrier& window) {
            carChooseParty(window, QStringLiteral("Ram Lal"));
            carKeyLines(window.ItemGrid(), {{"Cartons", "RK/7", "Boxes", "1", "9500", "500.00", "10000.00"}});
            VSFlexGrid& s = window.SundryGrid();
            carKeyFreight(s, 1, "300");
            s.setTextMatrix(1, carCol::Sundry::SalesAccCode, QString::fromLatin1(c.salesAccount));
            s.setTextMatrix(1, carCol::Sundry::PostInSale, QString::fromLatin1(c.postedInSale));
            window.DoAmountCalculation();
            carPressSave(window);
            const clsTransCarrierMaster& header = window.objTransCarrierMaster();
            amount = header.Amount();
            tax = header.ItemTaxAmt();
            sundry = header.SundryAmount();
            bill = header.BillAmount();
        });
        ASSERT_EQ(messages.texts(), QStringList{"Invoice Successfully Saved"});
        EXPECT_DOUBLE_EQ(amount, c.amount);
        EXPECT_DOUBLE_EQ(tax, 500);
        EXPECT_DOUBLE_EQ(sundry, c.sundryAmount);
        EXPECT_DOUBLE_EQ(bill, c.billAmount);
        const long code = long(db().scalar("SELECT MAX(VchCode) FROM Trans1 WHERE VchType = 34").toLongLong());
        EXPECT_DOUBLE_EQ(db().scalar("SELECT D101 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toDouble(), c.amount);
        EXPECT_DOUBLE_EQ(db().scalar("SELECT D102 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toDouble(), c.billAmount);
    }
}
