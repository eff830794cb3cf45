#include "CarrierFixture.h"

#include "clsConfigFeatureInventory.h"
#include "clsConfigFeatureVoucherEntry.h"
#include "frmTransInvQuantity.h"
#include "support/WindowKeys.h"

#include <QApplication>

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

// With actual quantities kept apart, a deleted line takes its quantity detail with it: the
// line moved up keeps its own actual quantity.
TEST_F(CarrierWindowTest, ADeletedLineTakesItsActualQuantityWithIt)
{
    company->ConfigInventory()->setDiffActualBillQty(true);
    const long code = carStoreVoucher();
    MessageScript messages({0, 0});
    carInWindow({{QStringLiteral("FormType"), 34}, {QStringLiteral("InvoiceCode"), int(code)}},
                [&](frmTransCarrier& window) {
                    ASSERT_NE(window.QuantityDetail().Dialog(), nullptr);
                    VSFlexGrid& store = window.QuantityDetail().Dialog()->Store();
                    store.setTextMatrix(2, frmTransInvQuantity::ActualQuantity, QStringLiteral("0.5"));
                    VSFlexGrid& g = window.ItemGrid();
                    g.setFocus();
                    g.Select(1, carGrid::Item::Qty);
                    QTest::keyClick(&g, Qt::Key_Delete);
                    EXPECT_EQ(g.TextMatrix(1, carGrid::Item::ItemName), "Loading");
                    EXPECT_TRUE(window.SaveCommand());
                });
    EXPECT_EQ(messages.texts().value(0), "     Delete Row Detail ???");
    const auto rs = db().query("SELECT ShortNarr, Value1 FROM Trans2 WHERE VchCode = ? AND RecType = 6", {qint64(code)});
    ASSERT_FALSE(rs->isEOF());
    EXPECT_EQ(rs->Value(0).toString(), "Loading");
    EXPECT_DOUBLE_EQ(rs->Value(1).toDouble(), 0.5);
    rs->MoveNext();
    EXPECT_TRUE(rs->isEOF());
    EXPECT_DOUBLE_EQ(db().scalar("SELECT D104 FROM Trans1 WHERE VchCode = ?", {qint64(code)}).toDouble(), 0.5);
}

// A quantity or a price typed into a line works out the line's amount at the decimals the
// settings keep for item amounts.
TEST_F(CarrierWindowTest, AQuantityOrAPriceTypedWorksOutTheLineAmountAtTheSettingsDecimals)
{
    struct Case
    {
        int decimals;
        const char* amount;
    };
    const Case cases[] = {{0, "38.00"}, {2, "37.50"}};
    for (const Case& c : cases) {
        company->ConfigVoucherEntry()->setRoundOffItemAmt(c.decimals);
        QString amount;
        MessageScript messages({0});
        carInNewWindow([&](frmTransCarrier& window) {
            VSFlexGrid& g = window.ItemGrid();
            carKeyLines(g, {{"Cartons", "RK/7", "Boxes", "", "", "0", ""}});
            for (const auto& [column, keys] : {std::pair{carGrid::Item::Qty, "3"}, {carGrid::Item::Price, "12.5"}}) {
                g.setFocus(Qt::OtherFocusReason);
                QApplication::processEvents();
                g.Select(1, column);
                WindowKeys::TypeAtFocus(QString::fromLatin1(keys));
                WindowKeys::PressAtFocus(Qt::Key_Return);
            }
            amount = g.TextMatrix(1, carGrid::Item::Amount);
        });
        EXPECT_EQ(amount, c.amount) << c.decimals;
    }
}
