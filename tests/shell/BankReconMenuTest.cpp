#include "MainWindowFixture.h"
#include "StoredVouchers.h"

#include "CodeString.h"
#include "VSFlexGrid.h"
#include "frmDate.h"
#include "frmDisplayBankStatment.h"
#include "frmDisplayInDate.h"

namespace {

using BankReconMenuTest = OpenCompanyTest;

// Display, Bank Reconciliation, Reconciliation Statment: the bank and period on the report
// options, Show; Enter on the line of the period's uncleared deposits opens those entries, F11
// clears one on its own date, and back in the statement it is no longer counted.
TEST_F(BankReconMenuTest, AStatementLineLeadsToItsUnclearedEntriesAndCountsTheClearingDone)
{
    // A receipt of 1,000.00 into the bank on the tenth day of the year.
    const QDate on = company->FinYearFrom().addDays(9);
    StoredVouchers::BankReceipt(db(), on);

    QString before, after, childMode, cleared;
    ModalDriver driver(
        {[](QWidget* w) {
             EXPECT_NE(qobject_cast<frmDisplayInDate*>(w), nullptr);
             chooseIn(w, 3, QStringLiteral("State Bank"));
             pressKey(w, Qt::Key_F12);
             pressEscTwice(w);
         },
         [&](QWidget* w) {
             auto* statement = qobject_cast<frmDisplayBankStatment*>(w);
             ASSERT_NE(statement, nullptr);
             VSFlexGrid& g = *statement->Grid();
             ASSERT_GT(g.Rows(), 4);
             EXPECT_TRUE(g.TextMatrix(4, 0).startsWith("Cheques deposited from"));
             before = g.TextMatrix(4, 1);
             g.setFocus();
             g.Select(4, 0);
             QTest::keyClick(&g, Qt::Key_Return);
             after = g.TextMatrix(4, 1);
             w->close();
         },
         [&](QWidget* w) {
             auto* entries = qobject_cast<frmDisplayBankStatment*>(w);
             ASSERT_NE(entries, nullptr);
             childMode = entries->Mode();
             VSFlexGrid& g = *entries->Grid();
             ASSERT_GT(g.Rows(), 1);
             g.setFocus();
             g.Select(1, 0);
             QTest::keyClick(&g, Qt::Key_F11);
             cleared = g.TextMatrix(1, frmDisplayBankStatment::ColClearDate);
             QTest::keyClick(&g, Qt::Key_Escape);
         },
         [](QWidget* w) {
             auto* dates = qobject_cast<frmDate*>(w);
             ASSERT_NE(dates, nullptr);
             QTest::keyClick(dates->txtSmartText(1), Qt::Key_Return);
         }});
    main->MenuClick(QStringLiteral("mnuDisplayBankRec"), 3);
    EXPECT_EQ(before, "1,000.00 Cr");
    EXPECT_EQ(childMode, "BANK_RECON_ALL_UNCLEAR");
    EXPECT_EQ(cleared, on.toString("dd-MM-yyyy"));
    EXPECT_EQ(after, "0.00 Cr");
}

} // namespace
