/*
 * Checks two sides of account balances: closing figures worked out from a year's opening plus
 * dated ledger rows, and postings that add a voucher's amounts to month columns of Trans21. SetUp
 * seeds one small set of masters, openings and ledger rows, and the expected figures are sums over
 * it. The closing tests only read, while the posting tests change the OPBAL rows and read them
 * back by column. The last test ties a posting to the transaction around it.
 */
#include "MastersFixture.h"

#include "db/dbGroupTransaction.h"

namespace {

class BalanceTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        // 5001 lies under 5100, itself under kSundryDebtors, while 5002 lies directly under
        // kSundryDebtors. A group total must therefore reach down more than one level.
        addMaster(5100, 1, "Local Debtors", kSundryDebtors);
        addMaster(5001, 2, "Ram Lal", 5100);
        addMaster(5002, 2, "Shyam Lal", kSundryDebtors);
        opening(5001, 2, "2007", -500);
        opening(5002, 2, "2007", 100);
        opening(5002, 2, "2006", 999); // another year's opening never counts
        ledger(1, 5001, QDate(2007, 4, 1), -200);
        ledger(2, 5001, QDate(2007, 9, 30), 50);
        // Dated one day after the row of 30 September, so an ending date taken one day too far
        // shows up as -1000.
        ledger(3, 5001, QDate(2007, 10, 1), -1000);
        ledger(4, 5001, QDate(2007, 9, 30), -7, 2);   // a stock row
        ledger(5, 5001, QDate(2007, 9, 30), -11, 101); // a cancelled voucher's row
        ledger(6, 5002, QDate(2007, 6, 1), 25);
    }
};

TEST_F(BalanceTest, ClosingBalanceOfOneAccount)
{
    // The start date limits the movement but not the opening: from 2 April the row of -200 drops
    // out and -500 + 50 gives -450. An ending that is no date gives 0, not the opening.
    struct Case
    {
        const char* ending;
        QDate start;
        double balance;
    } cases[] = {
        {"30/09/2007", QDate(), -650},          // opening -500, -200 and +50
        {"30-09-2007", QDate(2007, 4, 1), -650}, // the start date itself counts
        {"29/09/2007", QDate(), -700},          // a day before the +50
        {"01/10/2007", QDate(), -1650},         // the ending date counts
        {"30/09/2007", QDate(2007, 4, 2), -450}, // the whole opening, movement from the start
        {"31/02/2008", QDate(), 0},             // no such date
        {"", QDate(), 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(master.GetClosingBalance2(1, 5001, QString(c.ending), c.start), c.balance) << c.ending;
    // The first argument picks the kind of ledger row: kind 2 takes the stock row, so -500 - 7
    // gives -507.
    EXPECT_DOUBLE_EQ(master.GetClosingBalance2(2, 5001, QDate(2008, 3, 31)), -507);
    EXPECT_DOUBLE_EQ(master.GetClosingBalance2(1, 9999, QDate(2008, 3, 31)), 0);
    EXPECT_DOUBLE_EQ(master.GetClosingBalance1(1, 2, "Ram Lal", "30/09/2007"), -650);
    EXPECT_DOUBLE_EQ(master.GetClosingBalance1(1, 2, "", "30/09/2007"), 0);
}

TEST_F(BalanceTest, ClosingBalanceOfAGroupCountsEveryMasterUnderIt)
{
    const QDate end(2008, 3, 31);
    EXPECT_DOUBLE_EQ(master.GetClosingGroup2(1, 5100, end), -500 - 200 + 50 - 1000);
    // The nested 5001 brings -1650 and 5002 brings 100 + 25, in all -1525; the 2006 opening of 999
    // stays out.
    EXPECT_DOUBLE_EQ(master.GetClosingGroup2(1, kSundryDebtors, end), -1650 + 100 + 25);
    EXPECT_DOUBLE_EQ(master.GetClosingGroup1(1, 1, "Local Debtors", end), -1650);
    // An unknown group, or no group name, holds nothing.
    EXPECT_DOUBLE_EQ(master.GetClosingGroup2(1, 999999, end), 0);
    EXPECT_DOUBLE_EQ(master.GetClosingGroup1(1, 1, "", end), 0);
    // Here the first argument is the voucher: voucher 1 has -200 on an account under the group.
    // Voucher 4 has just a stock row, so it gives 0.
    EXPECT_DOUBLE_EQ(master.GetVoucherAccBalance(1, pathOf(kSundryDebtors)), -200);
    EXPECT_DOUBLE_EQ(master.GetVoucherAccBalance(4, pathOf(kSundryDebtors)), 0);
}

TEST_F(BalanceTest, PostingAddsToTheMonthOfTheFinancialYear)
{
    // The year runs from April to March and is named by its first half. April to December use the
    // month less 2 (December is D10), January to March the month plus 10 (March is D13), so 1
    // January 2008 still belongs to 2007.
    struct Case
    {
        QDate date;
        const char* column;
        const char* year;
    } cases[] = {{QDate(2007, 4, 5), "D2", "2007"},
                 {QDate(2007, 12, 31), "D10", "2007"},
                 {QDate(2008, 1, 1), "D11", "2007"},
                 {QDate(2008, 3, 31), "D13", "2007"},
                 {QDate(2008, 4, 1), "D2", "2008"}};
    for (const Case& c : cases) {
        master.UpdateMonthlyBalance(6001, c.date, 10);
        EXPECT_DOUBLE_EQ(balance(6001, c.year, "OPBAL", c.column).toDouble(), 10) << c.column;
    }
    // D14 keeps the year's total: four postings of 10 fall in 2007, and the fifth goes to the row
    // of 2008.
    EXPECT_DOUBLE_EQ(balance(6001, "2007", "OPBAL", "D14").toDouble(), 40);
    // 6001 was not added as a master, yet its row is made, with type 0.
    EXPECT_EQ(balance(6001, "2007", "OPBAL", "MasterType").toInt(), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans21 WHERE MasterCode = 6001"), 2);

    // A zero amount still makes the missing row.
    master.UpdateMonthlyBalance(6002, QDate(2007, 5, 1), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans21 WHERE MasterCode = 6002 AND S1 = '2007' AND S2 = 'OPBAL'"), 1);
    EXPECT_DOUBLE_EQ(balance(6002, "2007", "OPBAL", "D14").toDouble(), 0);
}

TEST_F(BalanceTest, UnpostingTakesOutLedgerRowsOnly)
{
    // A second row for the same account and year, told apart by S2 alone; its -3 must survive
    // posting and unposting.
    db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D6) VALUES (5001, 2, '2007', 'DRBAL', -3)");
    ASSERT_TRUE(master.UpdateMonthlyBalanceList({1, 2, 4, 5}, true));
    EXPECT_DOUBLE_EQ(balance(5001, "2007", "OPBAL", "D2").toDouble(), -200);
    EXPECT_DOUBLE_EQ(balance(5001, "2007", "OPBAL", "D7").toDouble(), 50); // stock and cancelled rows left out
    // The total starts from the opening: -500 - 200 + 50.
    EXPECT_DOUBLE_EQ(balance(5001, "2007", "OPBAL", "D14").toDouble(), -650);
    ASSERT_TRUE(master.UpdateMonthlyBalance1(1, false));
    ASSERT_TRUE(master.UpdateMonthlyBalance1(2, false));
    EXPECT_DOUBLE_EQ(balance(5001, "2007", "OPBAL", "D2").toDouble(), 0);
    EXPECT_DOUBLE_EQ(balance(5001, "2007", "OPBAL", "D14").toDouble(), -500);
    EXPECT_DOUBLE_EQ(balance(5001, "2007", "DRBAL", "D6").toDouble(), -3);
    EXPECT_TRUE(master.UpdateMonthlyBalance1(777, false)); // no rows: nothing changes
    EXPECT_DOUBLE_EQ(balance(5001, "2007", "OPBAL", "D14").toDouble(), -500);
}

TEST_F(BalanceTest, PostingBelongsToTheCallersSave)
{
    {
        // The posting must not commit on its own, or the rollback at the end of this block could
        // not take it back.
        dbGroupTransaction save(db());
        ASSERT_TRUE(master.UpdateMonthlyBalance1(1, true));
        // Leaving without commit: the save failed, and the posting goes with it.
    }
    EXPECT_DOUBLE_EQ(balance(5001, "2007", "OPBAL", "D14").toDouble(), -500);

    // A posting that cannot be written fails the caller's save.
    refuseWrites("Trans21", "UPDATE");
    ledger(7, 5001, QDate(2007, 5, 1), -1);
    // The row for 2007 already exists, so this posting is an UPDATE, the very write now refused.
    // The voucher call reports it as false, while the single posting below lets the exception
    // through.
    EXPECT_FALSE(master.UpdateMonthlyBalance1(7, true));
    EXPECT_DOUBLE_EQ(balance(5001, "2007", "OPBAL", "D14").toDouble(), -500);
    EXPECT_THROW(master.UpdateMonthlyBalance(5001, QDate(2007, 5, 1), -1), std::exception);
}

} // namespace
