/*
 * Checks the opening stock of one item, kept as lines of shade and size in Trans22 for each year.
 * The lines live in clsOpStockLines, which must be attached to clsMasterItemOpStock before a load
 * or save: Load1 fills them from the open year 2007, and Save replaces that year's rows with them.
 * The tests also cover the opening quantity in Trans21 and the search for an item's last traded
 * M.R.P. Prepared rows go in by SQL past the record, so each direction is checked alone. The last
 * test uses the lines without record or database.
 */
#include "MastersFixture.h"
#include "clsConfigFeatureInventory.h"
#include "clsMasterItemOpStock.h"
#include "clsOpStockLines.h"

#include <gtest/gtest.h>

namespace {

// The item's code also stands as the plain number 2001 in the SQL of count() below, so the two
// must change together.
constexpr qint32 kItem = 2001;
constexpr qint32 kRed = 2101;
constexpr qint32 kBlue = 2102;
constexpr qint32 kSize7 = 2201;
constexpr qint32 kSize8 = 2202;

OpStockLine Line(const QString& shade, long shadeCode, const QString& size, long sizeCode, double quantity,
                 double mrp)
{
    // The fields not given here keep the defaults of OpStockLine. Name and code are passed
    // separately and nothing here checks that they belong together.
    OpStockLine line;
    line.shadeName = shade;
    line.shadeCode = shadeCode;
    line.sizeName = size;
    line.sizeCode = sizeCode;
    line.quantity = quantity;
    line.mrp = mrp;
    return line;
}

// Gives every test the same item, two shades and two sizes, with the record already attached to
// its lines and set to the item. A test only has to add stored rows or fill lines.
class ItemOpStockTest : public MastersTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first because the statements below need its company and database.
        MastersTest::SetUp();
        addMaster(kItem, 6, "Sandal", 0);
        // The item's own M.R.P. of 450 is what the price search falls back on when it finds no
        // traded line.
        db().execute("UPDATE Master SET D5 = 450 WHERE Code = ?", {kItem});
        // A shade is a master of type 52 and a size one of type 51. A stored line whose shade has
        // no such row is left out by a load.
        addMaster(kRed, 52, "Red", 0);
        addMaster(kBlue, 52, "Blue", 0);
        addMaster(kSize7, 51, "7", 0);
        addMaster(kSize8, 51, "8", 0);
        lines.Attach(record);
        record.Events().Saved = [this] { ++saved; };
        record.setCode(kItem);
    }
    void stored(int line, qint32 shade, qint32 size, double quantity, const QString& year = "2007")
    {
        // Shade goes to CM1, size to CM2, the line number to CM3, quantity to D1, and each line
        // gets an M.R.P. of 399 in D7. Equal prices matter, since lines are merged on loading only
        // when the M.R.P. agrees too.
        db().execute(
            "INSERT INTO Trans22 (MasterCode, CM1, CM2, CM3, D1, D7, S1) VALUES (?, ?, ?, ?, ?, 399, ?)",
            {kItem, shade, size, line, quantity, year});
    }
    qint64 count(const QString& condition = "S1 = '2007'") const
    {
        // Takes just a condition and hides the count() that the other fixtures call with a whole
        // statement.
        return db()
            .scalar("SELECT COUNT(*) FROM Trans22 WHERE MasterCode = 2001 AND " + condition)
            .toLongLong();
    }
    void sale(qint32 vch, int vchType, qint32 size, double mrp, const QDate& date, int recType = 2)
    {
        // Party 900 is fixed in CM1. Of the voucher types used here 9 is a sale and 2 a purchase.
        // Record type 2 is a live line, 102 that of a cancelled voucher.
        db().execute(
            "INSERT INTO Trans2 (RecType, VchCode, VchType, MasterCode1, CM1, CM7, D8, VchDate, SrNumber) "
            "VALUES (?, ?, ?, ?, 900, ?, ?, ?, 1)",
            {recType, vch, vchType, kItem, size, mrp, date});
    }

    clsMasterItemOpStock record;
    clsOpStockLines lines;
    int saved = 0;
};

TEST_F(ItemOpStockTest, ASaveNumbersTheLinesAndValuesThemAtTheRate)
{
    // The value is quantity times rate, to two places: 12 * 45.5 = 546, and 3 * 0.333 = 0.999,
    // stored as 1.00.
    const struct
    {
        double quantity;
        double rate;
        double value;
    } cases[] = {{12, 45.5, 546}, {3, 0.333, 1.00}};
    for (const auto& c : cases) {
        lines.Clear();
        lines.setLine(1, Line("Red", kRed, "7", kSize7, c.quantity, 499));
        lines.setLine(2, Line("Blue", kBlue, "8", kSize8, 1, 0));
        lines.setLine(3, Line("Red", kRed, "8", kSize8, 2, 10));
        record.setValue(c.rate);
        ASSERT_TRUE(record.Save());
        EXPECT_EQ(db().scalar("SELECT D6 FROM Trans22 WHERE CM3 = 1").toDouble(), c.value);
    }
    EXPECT_EQ(saved, 2);
    // Three rows after two saves, not six: each save replaces the lines of the one before.
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(db().scalar("SELECT GROUP_CONCAT(CM3) FROM (SELECT CM3 FROM Trans22 ORDER BY CM3)").toString(),
              "1,2,3");
    EXPECT_EQ(db().scalar("SELECT D7 FROM Trans22 WHERE CM3 = 3").toDouble(), 10);
}

TEST_F(ItemOpStockTest, ASaveWithoutLinesEmptiesTheYear)
{
    // Both years get the same line, so only the year can decide which one is removed.
    stored(1, kRed, kSize7, 5);
    stored(1, kRed, kSize7, 5, "2006");
    ASSERT_TRUE(record.Save());
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(count("S1 = '2006'"), 1);
}

TEST_F(ItemOpStockTest, StoredLinesLoadCompactedInLineOrder)
{
    // The rows are written out of order, so the order after loading must come from the line
    // numbers and not from the order of insertion.
    stored(4, kBlue, kSize8, 3);
    stored(1, kRed, kSize7, 5);
    stored(2, kRed, kSize8, 6);
    stored(3, 9999, kSize8, 1); // its shade is gone: not read
    stored(1, kBlue, kSize7, 99, "2006");
    // Load1 answers false although three lines are read, so its result must not be taken to mean
    // that nothing was loaded.
    EXPECT_FALSE(record.Load1());
    ASSERT_EQ(lines.Count(), 3);
    EXPECT_EQ(lines.Line(1).shadeName, "Red");
    EXPECT_EQ(lines.Line(2).sizeName, "8");
    EXPECT_EQ(lines.Line(3).shadeName, "Blue");
    EXPECT_EQ(lines.Line(3).quantity, 3);
    EXPECT_EQ(lines.Line(3).mrp, 399);
    EXPECT_EQ(lines.TotalQuantity(), 14);

    // Saved back, no line is lost behind the old gap, and the line whose shade is gone, which
    // no line shows, stays as it was (it was dropped).
    record.setValue(1);
    ASSERT_TRUE(record.Save());
    EXPECT_EQ(count(), 4);
    // Two rows now carry line number 3, the renumbered Blue one and the untouched one of shade
    // 9999, so the query has to exclude the latter.
    EXPECT_EQ(db().scalar("SELECT CM1 FROM Trans22 WHERE S1 = '2007' AND CM3 = 3 AND CM1 <> 9999").toInt(), kBlue);
    EXPECT_EQ(db().scalar("SELECT D1 FROM Trans22 WHERE S1 = '2007' AND CM1 = 9999").toDouble(), 1);
}

// The year end carries a shade's stock valued by FIFO as one line for each cost layer: the
// window shows the shade once, with the layers' quantities together.
TEST_F(ItemOpStockTest, LinesOfOneShadeSizeAndMrpLoadAsOne)
{
    stored(1, kRed, kSize7, 5);
    stored(2, kBlue, kSize8, 2);
    stored(3, kRed, kSize7, 4);
    EXPECT_FALSE(record.Load1());
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Line(1).shadeName, "Red");
    EXPECT_EQ(lines.Line(1).quantity, 9);
    EXPECT_EQ(lines.Line(2).shadeName, "Blue");
    EXPECT_EQ(lines.TotalQuantity(), 11);
}

TEST_F(ItemOpStockTest, AFailedInsertOrDeleteKeepsTheStoredLines)
{
    stored(1, kRed, kSize7, 5);
    stored(2, kBlue, kSize8, 6);
    lines.setLine(1, Line("Blue", kBlue, "7", kSize7, 1, 0));
    lines.setLine(2, Line("Red", kRed, "8", kSize8, 2, 0));
    lines.setLine(3, Line("Red", kRed, "7", kSize7, 3, 0));
    // The insert is refused only at the third line, when the old rows are already deleted and two
    // new ones written, so the whole save must be undone. The second case refuses the delete
    // itself.
    const std::pair<const char*, const char*> refusals[] = {{"INSERT", "NEW.CM3 = 3"}, {"DELETE", ""}};
    for (const auto& [trigger, when] : refusals) {
        refuseWrites("Trans22", trigger, when);
        EXPECT_FALSE(record.Save()) << trigger;
        allowWrites("Trans22", trigger);
        EXPECT_EQ(saved, 0);
        EXPECT_EQ(count(), 2) << trigger;
        // The old lines sum to 5 + 6 = 11 and the new ones would give 1 + 2 + 3 = 6, so the sum
        // tells which set is stored.
        EXPECT_EQ(db().scalar("SELECT SUM(D1) FROM Trans22").toDouble(), 11) << trigger;
    }
}

TEST_F(ItemOpStockTest, DeleteRemovesOnlyTheOpenYearsLines)
{
    stored(1, kRed, kSize7, 5);
    stored(1, kRed, kSize7, 5, "2006");
    int deleted = 0;
    record.Events().Deleted = [&] { ++deleted; };
    EXPECT_TRUE(record.Delete());
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(count("S1 = '2006'"), 1);
    EXPECT_TRUE(record.Delete()); // nothing left is no failure
    // The event is raised also by the second delete, which found no rows.
    EXPECT_EQ(deleted, 2);
}

TEST_F(ItemOpStockTest, TheOpeningQuantityMovesTheRunningTotalByItsChange)
{
    // The first call finds no opening row and creates one, with the quantity both as opening (D1)
    // and as running total (D14).
    ASSERT_TRUE(record.UpdateOpeningBalance(40));
    EXPECT_EQ(balance(kItem, "2007", "OPBAL", "D1").toDouble(), 40);
    EXPECT_EQ(balance(kItem, "2007", "OPBAL", "D14").toDouble(), 40);
    EXPECT_EQ(balance(kItem, "2007", "OPBAL", "MasterType").toInt(), 6);
    // The total moves by 25 - 40 = -15, from 40 to 25. Adding the new quantity instead would give
    // 65.
    ASSERT_TRUE(record.UpdateOpeningBalance(25));
    EXPECT_EQ(balance(kItem, "2007", "OPBAL", "D1").toDouble(), 25);
    EXPECT_EQ(balance(kItem, "2007", "OPBAL", "D14").toDouble(), 25);

    // A running total carrying the year's movements moves by the change only (-15).
    db().execute("UPDATE Trans21 SET D14 = 100 WHERE MasterCode = ?", {kItem});
    ASSERT_TRUE(record.UpdateOpeningBalance(10));
    EXPECT_EQ(balance(kItem, "2007", "OPBAL", "D14").toDouble(), 85);
}

TEST_F(ItemOpStockTest, TheMrpBySizeIsTheLastTradedOneOnThatSide)
{
    // The arguments are party, item, size and voucher type. Nothing has been traded yet, so the
    // item's own price is returned.
    EXPECT_EQ(record.LoadItemMRPBySize(0, kItem, kSize7, 9), 450);
    // kRed is a shade, so there is no item price to fall back on either.
    EXPECT_EQ(record.LoadItemMRPBySize(0, kRed, kSize7, 9), 0); // no item
    sale(1, 9, kSize7, 499, QDate(2007, 5, 1));
    sale(2, 9, kSize7, 525, QDate(2007, 4, 20), 102); // earlier, of a cancelled voucher
    sale(3, 9, kSize8, 610, QDate(2007, 6, 1));
    EXPECT_EQ(record.LoadItemMRPBySize(0, kItem, kSize7, 9), 499);
    // With size 0 the latest date over all sizes decides, here the sale of size 8 on 1 June.
    EXPECT_EQ(record.LoadItemMRPBySize(0, kItem, 0, 9), 610);      // any size
    EXPECT_EQ(record.LoadItemMRPBySize(0, kItem, kSize7, 2), 450); // purchases see no sale
    sale(4, 2, kSize7, 480, QDate(2007, 5, 2));
    EXPECT_EQ(record.LoadItemMRPBySize(0, kItem, kSize7, 2), 480);

    // Only the party's own lines when the company shows a party's last price.
    company->ConfigInventory()->setShowPartyLastPrice(true);
    // Party 901 has traded nothing, so the answer is the item's own 450 and not another party's
    // 499. Party 0 means no party and still looks at all lines, with the setting on as well.
    EXPECT_EQ(record.LoadItemMRPBySize(901, kItem, kSize7, 9), 450);
    EXPECT_EQ(record.LoadItemMRPBySize(900, kItem, kSize7, 9), 499);
    EXPECT_EQ(record.LoadItemMRPBySize(0, kItem, kSize7, 9), 499);
}

TEST(OpStockLinesTest, RowsMoveUpAndDownAndTheLinesStopAtTheFirstGap)
{
    clsOpStockLines lines;
    lines.setLine(1, Line("A", 1, "7", 1, 1, 0));
    lines.setLine(2, Line("B", 2, "", 0, 2, 0));
    // Row 3 is left empty. The count and the total stop there, so D's quantity of 8 is not part of
    // the 1 + 2 = 3.
    lines.setLine(4, Line("D", 4, "7", 1, 8, 0));
    EXPECT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.TotalQuantity(), 3);
    EXPECT_EQ(lines.FirstLineWithoutSize(), 2);
    // A copy of A goes in at row 2; B moves to 3, the gap to 4 and D to 5. Rows behind the gap
    // move along, although Count() does not reach them.
    lines.InsertRow(2, lines.Line(1));
    EXPECT_EQ(lines.Line(3).shadeName, "B");
    EXPECT_EQ(lines.Line(5).shadeName, "D");
    // Removing the first A brings the copy up to row 1 and B to row 2.
    lines.RemoveRow(1);
    EXPECT_EQ(lines.Line(1).shadeName, "A");
    EXPECT_EQ(lines.Line(2).shadeName, "B");
    EXPECT_FALSE(lines.Line(clsOpStockLines::RowCount).IsLine());
    // The last row is filled so that the next insert has something to push out.
    lines.setLine(clsOpStockLines::RowCount, Line("Z", 9, "7", 1, 1, 0));
    lines.InsertRow(1, Line("Y", 9, "7", 1, 1, 0));
    EXPECT_FALSE(lines.Line(clsOpStockLines::RowCount).IsLine()); // the last row drops off
    // Rows count from 1, so row 0 is refused.
    EXPECT_FALSE(lines.setLine(0, Line("X", 1, "7", 1, 1, 0)));
}

} // namespace
