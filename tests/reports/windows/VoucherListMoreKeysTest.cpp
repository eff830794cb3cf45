/*
 * Checks further keys of the voucher list: Enter, Space, Ctrl+S, Ctrl+Q and F5, together with the
 * scroll labels and the quantity format of stock transfers. Each test writes its vouchers to the
 * tables first, since the list reads them when it opens, and then works on the window inside the
 * lambda given to vmkOpen. What a nested window was told is copied out by a ModalDriver step and
 * compared after the key press returns. A failed ASSERT inside the lambda leaves only the lambda,
 * so OpenVoucherList still closes the window.
 */
#include "../BooksFixture.h"

#include "MessageScript.h"
#include "VoucherListOpen.h"
#include "ModalDriver.h"
#include "NewCompanyCodes.h"
#include "clsConfigFeatureInventory.h"
#include "clsWindowOpener.h"
#include "frmDisplayVoucher.h"
#include "frmTransSerialNumber.h"
#include "frmUtilVchType.h"
#include "modReportWindows.h"
#include "ui/VSFlexGrid.h"

#include <QApplication>
#include <QLabel>
#include <QTest>

namespace {

// The keys of the voucher list not tried elsewhere: Enter in a serial-number list, Ctrl+Q in
// the payment-due list, F5, and the " more . . ." labels while scrolling.
class VchListMoreKeys : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        modReportWindows::Register();
        frmTransSerialNumber::Register();
        // The pick list that F5 opens is registered here by hand, with the opening window as its
        // owner.
        clsWindowOpener::Register(QStringLiteral("frmUtilVchType"), [](QWidget* owner) { return new frmUtilVchType(owner); });
    }
    void TearDown() override
    {
        clsWindowOpener::Unregister(QStringLiteral("frmUtilVchType"));
        clsWindowOpener::Unregister(QStringLiteral("frmTransSerialNumber"));
        BooksTest::TearDown();
    }
    // Stores a balanced sales voucher: an amount of 200 gives -200 for the party and 200 for
    // sales. D102 of the voucher's row is set to the same amount by a separate update.
    void vmkSale(qint32 code, const QDate& date, const QString& number, double amount)
    {
        voucher(code, 9, date, number, {{kParty, -amount}, {kSales, amount}});
        db().execute("UPDATE Trans1 SET D102 = ? WHERE VchCode = ?", {amount, code});
    }
    void vmkOpen(int type, const QVariantMap& extra, const std::function<void(frmDisplayVoucher&)>& check)
    {
        OpenVoucherList(type, extra, check);
    }
};

TEST_F(VchListMoreKeys, EnterInASerialNumberListOpensTheInvoicesSerialNumbersWithoutAReload)
{
    vmkSale(1201, day(5), "S-1", 1500);
    vmkSale(1202, day(6), "S-2", 200);
    vmkOpen(9, {{QStringLiteral("Options"), QStringLiteral("SERIAL_NUMBER")}}, [&](frmDisplayVoucher& w) {
        QVariantMap seen;
        ModalDriver driver({[&](QWidget* serials) {
            // The values are copied before the window closes, because the widget may not be read
            // afterwards.
            for (const char* name : {"VchCode", "VchDate", "VchNumber", "AccountName", "Amount"})
                seen[QString::fromLatin1(name)] = serials->property(name);
            serials->close();
        }});
        // Row 0 is the header, so row 2 is the second voucher, 1202.
        w.Grid()->setRow(2);
        // A voucher added meanwhile shows only once the list loads again.
        vmkSale(1203, day(7), "S-3", 10);
        QTest::keyClick(w.Grid(), Qt::Key_Return);
        EXPECT_EQ(seen.value("VchCode").toInt(), 1202);
        EXPECT_EQ(seen.value("VchDate").toString(), "06-06-2007");
        EXPECT_EQ(seen.value("VchNumber").toString(), "S-2");
        EXPECT_EQ(seen.value("AccountName").toString(), "Ram Lal");
        EXPECT_EQ(seen.value("Amount").toDouble(), 200);
        // Header, two vouchers and total make 4 rows. Had Enter reloaded the list, voucher 1203
        // would make it 5.
        EXPECT_EQ(w.Grid()->Rows(), 4);
        // The total row opens nothing.
        w.Grid()->setRow(3);
        // The driver's single step is already used up, so no second window is expected here.
        QTest::keyClick(w.Grid(), Qt::Key_Return);
    });
}

TEST_F(VchListMoreKeys, EnterAndAlt2UnderMultiSelectionSayHowToLeaveIt)
{
    vmkSale(1201, day(5), "S-1", 1500);
    vmkOpen(9, {}, [&](frmDisplayVoucher& w) {
        QTest::keyClick(w.Grid(), Qt::Key_S, Qt::ControlModifier);
        // Two answers for two messages, one for Enter and one for Alt+2.
        MessageScript told({0, 0});
        QTest::keyClick(w.Grid(), Qt::Key_Return);
        QTest::keyClick(w.Grid(), Qt::Key_2, Qt::AltModifier);
        EXPECT_EQ(told.texts(), (QStringList{"Press Ctrl+S for Disable Multi Selection",
                                             "Press Ctrl+S for Disable Multi Selection"}));
        // Multi-selection is left again before OpenVoucherList sends the closing Esc.
        QTest::keyClick(w.Grid(), Qt::Key_S, Qt::ControlModifier);
    });
}

TEST_F(VchListMoreKeys, CtrlQClearsTheDueDateAndTheInvoiceLeavesThePaymentDueList)
{
    vmkSale(1201, day(5), "S-1", 1500);
    vmkSale(1202, day(6), "S-2", 200);
    // Both invoices get the same due date, so they differ only in what Ctrl+Q does to them.
    db().execute("UPDATE Trans1 SET RefDate = ? WHERE VchCode IN (1201, 1202)", {day(20)});
    vmkOpen(9, {{QStringLiteral("Options"), QStringLiteral("PAYMENT_DUE")}}, [&](frmDisplayVoucher& w) {
        ASSERT_EQ(w.Grid()->Rows(), 4);
        // Column 5 has to be visible in the payment-due list.
        EXPECT_FALSE(w.Grid()->ColHidden(5));
        w.Grid()->setRow(1);
        QTest::keyClick(w.Grid(), Qt::Key_Q, Qt::ControlModifier);
        // The list has reloaded without 1201: header, 1202 and total remain, and column 4 holds
        // the voucher code.
        ASSERT_EQ(w.Grid()->Rows(), 3);
        EXPECT_EQ(w.Grid()->TextMatrix(1, 4), "1202");
    });
    EXPECT_TRUE(db().scalar("SELECT RefDate FROM Trans1 WHERE VchCode = 1201").isNull());
    // In a plain list the key clears nothing.
    vmkOpen(9, {}, [&](frmDisplayVoucher& w) {
        // Row 2 is invoice 1202, which still has its due date. A cleared RefDate after this key
        // would mean that the PAYMENT_DUE option is being ignored.
        w.Grid()->setRow(2);
        QTest::keyClick(w.Grid(), Qt::Key_Q, Qt::ControlModifier);
    });
    EXPECT_FALSE(db().scalar("SELECT RefDate FROM Trans1 WHERE VchCode = 1202").isNull());
}

TEST_F(VchListMoreKeys, F5ListsTheChosenMaterialCentreOnly)
{
    db().execute("INSERT INTO Master (Code, MasterType, Name, ParentGrp, B11) VALUES (8101, 11, 'Shop Floor', ?, 0)",
                 {kGodowns});
    vmkSale(1201, day(5), "S-1", 1500);
    vmkSale(1202, day(6), "S-2", 200);
    // Only 1202 is moved to the new centre, so a filtered list must lose 1201.
    db().execute("UPDATE Trans1 SET MasterCode2 = 8101 WHERE VchCode = 1202");
    company->ConfigInventory()->setMaintainMultiGodown(true);
    vmkOpen(9, {}, [&](frmDisplayVoucher& w) {
        EXPECT_EQ(w.Grid()->Rows(), 4);
        ModalDriver pick({[](QWidget* p) {
            auto* list = p->findChild<VSFlexGrid*>();
            ASSERT_NE(list, nullptr);
            const int row = list->FindRow(QStringLiteral("Shop Floor"), 0, 0);
            // A negative row means the name was not found; stopping here avoids choosing some
            // other row with Enter.
            ASSERT_GE(row, 0);
            list->setRow(row);
            // Enter goes to the focused child if there is one, otherwise to the window itself.
            QTest::keyClick(p->focusWidget() ? p->focusWidget() : p, Qt::Key_Return);
        }});
        QTest::keyClick(w.Grid(), Qt::Key_F5);
        EXPECT_EQ(w.MatCentreCode(), 8101);
        ASSERT_EQ(w.Grid()->Rows(), 3);
        EXPECT_EQ(w.Grid()->TextMatrix(1, 4), "1202");
    });
}

TEST_F(VchListMoreKeys, TheMoreLabelsCountTheRowsAboveAndFromTheBottomRowDown)
{
    // A hundred forms are more than the window can show, which the lower label needs in order to
    // have something to count.
    for (int i = 1; i <= 100; ++i)
        db().execute("INSERT INTO Trans8 (VchCode, VchType, VchDate, FormNo, PartyCode, FormCode, Stamp) "
                     "VALUES (?, 21, ?, ?, ?, ?, 1)",
                     {i, day(5), QString::number(i), kParty, kFormC});
    vmkOpen(21, {}, [&](frmDisplayVoucher& w) {
        VSFlexGrid* grid = w.Grid();
        ASSERT_EQ(grid->Rows(), 101);
        // Pending events are handled first, so that layout and labels are up to date when they are
        // read.
        QApplication::processEvents();
        // The whole list is not in view: only the lower label counts.
        EXPECT_EQ(w.Label(3)->text(), "");
        // Counts from the bottom row to row 100, both included: with a bottom row of 20 that is
        // 101 - 20 = 81.
        EXPECT_EQ(w.Label(4)->text(), QStringLiteral("%1 more . . .").arg(101 - grid->BottomRow()));
        grid->setTopRow(41);
        QApplication::processEvents();
        ASSERT_EQ(grid->TopRow(), 41);
        const int bottom = grid->BottomRow();
        // The end of the list must still be out of view, or the expected text of the lower label
        // would not be put to the test.
        ASSERT_LT(bottom, 100);
        // With row 41 on top, rows 1 to 40 are hidden above; the header is not counted.
        EXPECT_EQ(w.Label(3)->text(), "40 more . . .");
        // The bottom row, perhaps only partly in view, counts among the rows below.
        EXPECT_EQ(w.Label(4)->text(), QStringLiteral("%1 more . . .").arg(100 - bottom + 1));
    });
}

} // namespace

// Ctrl+S shows "Multi Record Selection" while several rows may be selected; Enter and Space
// with any modifier then say how to leave it, and open the voucher's serial numbers once it is off.
TEST_F(VchListMoreKeys, CtrlSShowsItsCaptionAndEnterOrSpaceWithAnyModifierOpens)
{
    vmkSale(1201, day(5), "S-1", 1500);
    vmkOpen(9, {{QStringLiteral("Options"), QStringLiteral("SERIAL_NUMBER")}}, [&](frmDisplayVoucher& w) {
        // Plain Enter is missing from these five pairs because an earlier test covers it.
        const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
            {Qt::Key_Space, Qt::NoModifier},      {Qt::Key_Space, Qt::ShiftModifier},
            {Qt::Key_Space, Qt::ControlModifier}, {Qt::Key_Return, Qt::ShiftModifier},
            {Qt::Key_Return, Qt::ControlModifier}};
        w.Grid()->setRow(1);
        QTest::keyClick(w.Grid(), Qt::Key_S, Qt::ControlModifier);
        auto* caption = w.findChild<QLabel*>(QStringLiteral("lblSelect"));
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->text(), "Multi Record Selection");
        EXPECT_TRUE(caption->isVisible());
        {
            // Round brackets make a vector of five zeros, one answer for each key; braces would
            // make a vector of the two numbers 5 and 0.
            MessageScript told(std::vector<int>(std::size(keys), 0));
            for (const auto& [key, modifiers] : keys)
                QTest::keyClick(w.Grid(), key, modifiers);
            EXPECT_EQ(told.texts(), QStringList(std::size(keys), "Press Ctrl+S for Disable Multi Selection"));
        }
        QTest::keyClick(w.Grid(), Qt::Key_S, Qt::ControlModifier);
        EXPECT_FALSE(caption->isVisible());
        int opened = 0;
        for (const auto& [key, modifiers] : keys) {
            // The row is chosen anew for every key, so that each press starts from voucher 1201.
            w.Grid()->setRow(1);
            ModalDriver driver({[&](QWidget* serials) {
                // A window for another voucher is closed but not counted, which would leave the
                // final count below five.
                if (serials->property("VchCode").toInt() == 1201)
                    ++opened;
                serials->close();
            }});
            QTest::keyClick(w.Grid(), key, modifiers);
        }
        EXPECT_EQ(opened, int(std::size(keys)));
    });
}

// A stock transfer list shows each line's quantity in the quantity format; only the total row
// groups its digits.
TEST_F(VchListMoreKeys, StockTransferLinesShowPlainQuantitiesAndTheTotalIsGrouped)
{
    company->ConfigInventory()->setQtyDecimalPlace(2);
    addMaster(8102, 11, "Centre B", 0);
    addMaster(8201, 8, "Pcs", 0);
    addMaster(8301, 6, "Shirt", 0);
    // The voucher itself carries no amount; the quantities come from the Trans2 lines below.
    voucher(1301, 5, day(5), "T-1", {{kCentre, 0}});
    int sr = 1;
    // 1234.5 and 20000 are both large enough to show a separator if the lines were grouped, and
    // their sum is 21234.5.
    for (double qty : {1234.5, 20000.0})
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, "
                     "MasterCode2, CM1, CM2, Value1) VALUES (2, 1301, 5, ?, 'T-1', ?, 8301, 8102, ?, 8201, ?)",
                     {day(5), sr++, kCentre, qty});
    vmkOpen(5, {}, [&](frmDisplayVoucher& w) {
        // Header, two lines and the total row.
        ASSERT_EQ(w.Grid()->Rows(), 4);
        EXPECT_EQ(w.Grid()->TextMatrix(1, 5), "1234.50");
        EXPECT_EQ(w.Grid()->TextMatrix(2, 5), "20000.00");
        EXPECT_EQ(w.Grid()->TextMatrix(3, 5), "21,234.50");
        EXPECT_EQ(w.Grid()->TextMatrix(1, 2), "Centre A");
        EXPECT_EQ(w.Grid()->TextMatrix(1, 4), "Shirt");
    });
}
