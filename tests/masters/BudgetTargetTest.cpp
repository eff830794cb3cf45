/*
 * Exercises saving, loading and deleting the yearly figures that clsMasterBudgetTarget keeps in
 * Trans21, where a row is found by master code, year and kind, such as BUDGET, TARGET or OPBAL.
 * The tests fill a record inside a RecordWindow, whose counters tell which events were raised.
 * They then read single columns with balance(), so that a month stored in the wrong column shows
 * even if the record would load it back from there.
 */
#include "MastersFixture.h"

#include "clsMasterBudgetTarget.h"
#include "support/MessageScript.h"

namespace {

constexpr qint32 kAdvertisement = 51;
constexpr qint32 kStock = 85;

class BudgetTargetTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsMasterBudgetTarget>;

    // A budget or target of an account: month m holds m * 10, the year 1,200.
    static void fill(clsMasterBudgetTarget& r, qint32 code, const char* kind)
    {
        r.setCode(code);
        r.setMaster(2);
        r.setMasterType(kind);
        r.setAnnual(1200);
        for (int m = 1; m <= 12; ++m)
            r.setMonth(m, m * 10);
    }
    qint64 rowsOf(qint32 code) const
    {
        return count(QString("SELECT Count(*) FROM Trans21 WHERE MasterCode = %1").arg(code));
    }
};

TEST_F(BudgetTargetTest, MonthsAreStoredFromAprilToMarch)
{
    Window w;
    fill(w.record, kAdvertisement, "BUDGET");
    ASSERT_TRUE(w.record.Save());
    EXPECT_EQ(w.saved, 1);
    const auto d = [&](int n) {
        return balance(kAdvertisement, "2007", "BUDGET", QString("D%1").arg(n)).toDouble();
    };
    EXPECT_EQ(d(1), 1200);
    // April to December in D2 to D10, January to March in D11 to D13.
    for (int n = 2; n <= 10; ++n)
        EXPECT_EQ(d(n), (n + 2) * 10) << "D" << n;
    // The month is n - 10 here, so D11 is January with 10 and D13 is March with 30. In the loop
    // above it is n + 2, so D2 is April with 40 and D10 is December with 120.
    for (int n = 11; n <= 13; ++n)
        EXPECT_EQ(d(n), (n - 10) * 10) << "D" << n;
    EXPECT_EQ(d(14), 0);
    EXPECT_EQ(balance(kAdvertisement, "2007", "BUDGET", "MasterType").toInt(), 2);

    Window loaded;
    loaded.record.setCode(kAdvertisement);
    loaded.record.setMasterType("BUDGET");
    loaded.record.Load1();
    EXPECT_EQ(loaded.shown, 1);
    EXPECT_EQ(loaded.record.Annual(), 1200);
    EXPECT_EQ(loaded.record.Month4(), 40);
    EXPECT_EQ(loaded.record.Month12(), 120);
    EXPECT_EQ(loaded.record.Month1(), 10);
    EXPECT_EQ(loaded.record.Month3(), 30);

    // The same record now loads a kind that has no row. No event is raised, so shown stays at 1,
    // and the annual figure falls to 0 instead of keeping the 1200 of the budget.
    loaded.record.setMasterType("TARGET");
    loaded.record.Load1();
    EXPECT_EQ(loaded.shown, 1);
    EXPECT_EQ(loaded.record.Annual(), 0);
}

TEST_F(BudgetTargetTest, ASecondSaveWithoutADeleteFails)
{
    Window w;
    fill(w.record, kAdvertisement, "BUDGET");
    ASSERT_TRUE(w.record.Save());
    w.record.setAnnual(5);
    MessageScript script;
    EXPECT_FALSE(w.record.Save());
    EXPECT_EQ(w.saved, 1);
    // Save does not overwrite a stored row: the 5 is refused and 1200 stays. A caller that changes
    // figures has to call Delete first, and the record keeps its values through that, so the next
    // Save writes the 5.
    EXPECT_EQ(balance(kAdvertisement, "2007", "BUDGET", "D1").toDouble(), 1200);
    ASSERT_TRUE(w.record.Delete());
    ASSERT_TRUE(w.record.Save());
    EXPECT_EQ(balance(kAdvertisement, "2007", "BUDGET", "D1").toDouble(), 5);
}

TEST_F(BudgetTargetTest, DeleteRemovesBothKindsOfTheYearAndNothingElse)
{
    opening(kAdvertisement, 2, "2006", 0);
    for (const char* kind : {"BUDGET", "TARGET"}) {
        Window w;
        fill(w.record, kAdvertisement, kind);
        ASSERT_TRUE(w.record.Save());
    }
    // Two opening rows, for 2006 and 2007, plus the BUDGET and the TARGET row of 2007.
    ASSERT_EQ(rowsOf(kAdvertisement), 4);
    Window w;
    w.record.setCode(kAdvertisement);
    w.record.setMasterType("BUDGET");
    // The record is set to BUDGET, yet the TARGET row of the year goes too. Whoever rewrites one
    // kind this way has to save the other again.
    ASSERT_TRUE(w.record.Delete());
    EXPECT_EQ(w.deleted, 1);
    EXPECT_EQ(rowsOf(kAdvertisement), 2);
    EXPECT_TRUE(balance(kAdvertisement, "2007", "OPBAL", "MasterCode").isValid());
    EXPECT_TRUE(balance(kAdvertisement, "2006", "OPBAL", "MasterCode").isValid());
}

TEST_F(BudgetTargetTest, TheClosingStockReplacesTheWholeOpeningRow)
{
    // D5 and D15 get values that the new row must not keep, while D1 has to come back by way of
    // the loaded record.
    db().execute("UPDATE Trans21 SET D1 = -5000, D5 = 77, D15 = 3 WHERE MasterCode = 85 AND S2 = 'OPBAL'");
    Window w;
    w.record.setCode(kStock);
    w.record.setMasterType("OPBAL");
    w.record.Load1();
    ASSERT_EQ(w.shown, 1);
    ASSERT_EQ(w.record.Annual(), -5000);
    ASSERT_TRUE(w.record.DeleteStockValue());
    EXPECT_EQ(rowsOf(kStock), 0);
    // Unlike Delete, DeleteStockValue raises no deleted event. The record still holds the annual
    // figure of -5000, which the Save below writes back.
    EXPECT_EQ(w.deleted, 0);
    for (int m = 1; m <= 12; ++m)
        w.record.setMonth(m, -100.0 * m);
    w.record.setMaster(2);
    w.record.setTotalMonths(w.record.Month3());
    ASSERT_TRUE(w.record.Save());
    EXPECT_EQ(balance(kStock, "2007", "OPBAL", "D1").toDouble(), -5000);
    // D5 is July (5 + 2 = 7), so -700 takes the place of 77. D15 drops from 3 to 0 because the
    // whole row is written anew.
    EXPECT_EQ(balance(kStock, "2007", "OPBAL", "D5").toDouble(), -700);
    EXPECT_EQ(balance(kStock, "2007", "OPBAL", "D13").toDouble(), -300);
    EXPECT_EQ(balance(kStock, "2007", "OPBAL", "D14").toDouble(), -300);
    EXPECT_EQ(balance(kStock, "2007", "OPBAL", "D15").toDouble(), 0);
}

} // namespace
