/*
 * Runs the item price and level record clsMasterItemInfo against the test company's database and
 * checks both what it stores and what it tells its window. Rows are prepared with plain SQL in
 * Master, where an item is a row of MasterType 6. The record then saves, loads, deletes or
 * reprices them, and the result is read back by SQL or through a second record. A RecordWindow
 * wraps the record and counts the saved, shown and deleted events, so a failed step must leave
 * both the rows and these counts alone. The bulk price and list tests need no window and call the
 * record directly.
 */
#include "MastersFixture.h"
#include "NewCompanyCodes.h"

#include "clsMasterItemInfo.h"
#include "clsString.h"
#include "support/MessageScript.h"

#include <array>

namespace {


// Holds the shared helpers: item() prepares a row, column() reads one stored value past the
// record, and names() and roundIt() bring results into a form that can be compared.
class ItemInfoTest : public MastersTest
{
protected:
    using Window = RecordWindow<clsMasterItemInfo>;

    // An item row with prices: M.R.P. (D5), sale price (D3), minimum sale price (D6), sale and
    // purchase tax (D1, D2), discount (D11) and levels (D8 to D10).
    struct Prices
    {
        // Every price starts at 0, so a test names just the fields its formula reads and the rest
        // are stored as 0.
        double mrp = 0;
        double sale = 0;
        double minimum = 0;
        double tax = 0;
        double taxPurch = 0;
        double discount = 0;
        double levels = 0;
    };
    void item(qint32 code, const QString& name, const Prices& p, qint32 group = kGenral)
    {
        // The master row must exist first, because the prices go in by an UPDATE that would match
        // nothing otherwise. D4, the purchase price, is set to 0 so that a bulk method which fills
        // it starts from a known value. The values are bound by position, so their order must
        // follow the column list, and the single levels value is bound three times.
        addMaster(code, 6, name, group);
        db().execute("UPDATE Master SET D5 = ?, D3 = ?, D6 = ?, D1 = ?, D2 = ?, D11 = ?, D8 = ?, D9 = ?, D10 = ?, "
                     "D4 = 0 WHERE Code = ?",
                     {p.mrp, p.sale, p.minimum, p.tax, p.taxPurch, p.discount, p.levels, p.levels, p.levels, code});
    }
    double column(const char* name, qint32 code) const
    {
        // A column name cannot be bound as a parameter, so it is pasted into the statement; pass
        // literals only. A missing row or a NULL also reads as 0 here, so an expected 0 does not
        // prove that the row exists.
        return db().scalar(QString("SELECT %1 FROM Master WHERE Code = ?").arg(name), {code}).toDouble();
    }
    static QStringList names(const std::vector<std::shared_ptr<clsMasterItemInfo>>& list)
    {
        // The list's own order is kept, so comparing with an expected list checks the sorting as
        // well as the selection.
        QStringList result;
        for (const auto& info : list)
            result << info->Name1();
        return result;
    }
    // RoundIt's two decimals, the rule the bulk formulas follow.
    double roundIt(double value) const { return hub().String1().RoundIt(value, "#0.00", 2).toDouble(); }
};

TEST_F(ItemInfoTest, TheTwentyOneColumnsRoundTripAndTheAccountNamesAreLookedUp)
{
    addMaster(5001, 6, "Derby Shoe", kGenral);
    // Two columns the record does not own get known values, as witnesses that the save leaves them
    // alone.
    db().execute("UPDATE Master SET CreatedBy = 'Ramesh', I5 = 77 WHERE Code = 5001");
    Window w;
    w.record.setCode(5001);
    w.record.setSalesPrice(450.5);
    w.record.setPurchPrice(300);
    w.record.setMRP(499);
    w.record.setMinSalesPrice(420);
    w.record.setSelfValuePrice(310);
    w.record.setStkValMethodCode(7);
    w.record.setSalesAccCode(82);
    w.record.setPurchAccCode(78);
    w.record.setItemTaxTypeCode(2);
    w.record.setMinimumQty(5);
    w.record.setReOrderQty(10);
    w.record.setMaximumQty(50);
    w.record.setMinimumDays(3);
    w.record.setReOrderDays(7);
    w.record.setMaximumDays(30);
    w.record.setDiscount(2.5);
    w.record.setInvoiceDefaultQty(1);
    w.record.setTax(12.5);
    w.record.setTaxPurch(4);
    w.record.setDiscountPurch(1.5);
    w.record.setGProfit(20);
    ASSERT_TRUE(w.record.Save());
    EXPECT_EQ(w.saved, 1);
    // D1 is the sale tax and D14 the gross profit. Reading them by SQL catches a save and a load
    // that agree with each other but use the wrong column.
    EXPECT_EQ(column("D1", 5001), 12.5);
    EXPECT_EQ(column("D14", 5001), 20);
    // Nothing outside the 21 columns is written.
    EXPECT_EQ(db().scalar("SELECT Name FROM Master WHERE Code = 5001").toString(), "Derby Shoe");
    EXPECT_EQ(db().scalar("SELECT CreatedBy FROM Master WHERE Code = 5001").toString(), "Ramesh");
    EXPECT_FALSE(db().scalar("SELECT ModificationTime FROM Master WHERE Code = 5001").isValid());
    EXPECT_EQ(column("I5", 5001), 77);

    // A fresh window does the loading, so each value must come from the row and cannot be left
    // over from the setters above.
    Window loaded;
    loaded.record.setCode(5001);
    loaded.record.Load1();
    ASSERT_EQ(loaded.shown, 1);
    const clsMasterItemInfo& i = loaded.record;
    EXPECT_EQ(i.SalesPrice(), 450.5);
    EXPECT_EQ(i.PurchPrice(), 300);
    EXPECT_EQ(i.MRP(), 499);
    EXPECT_EQ(i.MinSalesPrice(), 420);
    EXPECT_EQ(i.SelfValuePrice(), 310);
    EXPECT_EQ(i.StkValMethodCode(), 7);
    EXPECT_EQ(i.SalesAccCode(), 82);
    // The test sets account codes 82 and 78 only; the names come from the account masters at load
    // time.
    EXPECT_EQ(i.SalesAccName(), "Sales");
    EXPECT_EQ(i.PurchAccCode(), 78);
    EXPECT_EQ(i.PurchAccName(), "Purchase");
    EXPECT_EQ(i.ItemTaxTypeCode(), 2);
    EXPECT_EQ(i.MinimumQty(), 5);
    EXPECT_EQ(i.ReOrderQty(), 10);
    EXPECT_EQ(i.MaximumQty(), 50);
    EXPECT_EQ(i.MinimumDays(), 3);
    EXPECT_EQ(i.ReOrderDays(), 7);
    EXPECT_EQ(i.MaximumDays(), 30);
    EXPECT_EQ(i.Discount(), 2.5);
    EXPECT_EQ(i.InvoiceDefaultQty(), 1);
    EXPECT_EQ(i.Tax(), 12.5);
    EXPECT_EQ(i.TaxPurch(), 4);
    EXPECT_EQ(i.DiscountPurch(), 1.5);
    EXPECT_EQ(i.GProfit(), 20);

    // An item without accounts, then a code that is no item's: nothing of the last item stays.
    db().execute("UPDATE Master SET CM3 = 0, CM4 = 0 WHERE Code = 5001");
    // The same record is loaded again on purpose: a load that filled only what it found would keep
    // "Sales" and "Purchase" from before.
    loaded.record.Load1();
    EXPECT_TRUE(loaded.record.SalesAccName().isEmpty());
    EXPECT_TRUE(loaded.record.PurchAccName().isEmpty());
    loaded.record.setCode(kSundryDebtors);
    loaded.record.Load1();
    // The count is 2 and not 3: the load without accounts was shown, the one with an account's
    // code was not. The fields are emptied all the same, so the M.R.P. of 499 is gone.
    EXPECT_EQ(loaded.shown, 2);
    EXPECT_EQ(loaded.record.MRP(), 0);
}

TEST_F(ItemInfoTest, ASaveWithoutTheItemsRowFailsAndIsNotTold)
{
    // Taken before the attempts, so that a save which inserts a row instead of failing is noticed.
    const qint64 masters = count("SELECT Count(*) FROM Master");
    // Code 9999 has no row at all, and kSundryDebtors has one that is no item. Mode 1, which the
    // item record uses for a new master, does not make this record insert one either.
    const struct
    {
        qint32 code;
        int mode;
    } cases[] = {{9999, 2}, {9999, 1}, {kSundryDebtors, 2}};
    for (const auto& c : cases) {
        Window w;
        w.record.setCode(c.code);
        w.record.setOperationMode(c.mode);
        w.record.setMRP(100);
        EXPECT_FALSE(w.record.Save()) << c.code;
        EXPECT_EQ(w.saved, 0) << c.code;
        EXPECT_EQ(count("SELECT Count(*) FROM Master"), masters);
    }
    // The account's row exists, so an update that forgot to ask for items would have put the 100
    // here.
    EXPECT_EQ(column("D5", kSundryDebtors), 0);

    // A listener's Cancel writes nothing.
    addMaster(5001, 6, "Derby Shoe", kGenral);
    Window cancelled;
    cancelled.record.setCode(5001);
    cancelled.record.setMRP(100);
    // The listener answers through the reference. Save must look at it before writing, since the
    // row of 5001 exists and the save would succeed otherwise.
    cancelled.record.Events().ValidateControl = [](bool& cancel) { cancel = true; };
    EXPECT_FALSE(cancelled.record.Save());
    EXPECT_EQ(cancelled.saved, 0);
    EXPECT_EQ(column("D5", 5001), 0);
}

TEST_F(ItemInfoTest, ItsDeleteIsTheItemsDelete)
{
    addMaster(5001, 6, "Derby Shoe", kGenral);
    // One stock line that names the item in MasterCode1 is enough to keep it.
    db().execute("INSERT INTO Trans2 (RecType, VchCode, MasterCode1, Value1) VALUES (2, 1, 5001, 1)");
    Window w;
    w.record.setCode(5001);
    MessageScript script;
    EXPECT_FALSE(w.record.Delete());
    EXPECT_EQ(w.deleted, 0);
    EXPECT_EQ(script.texts(), QStringList{"Item Master Can't Deleted\r\nMaster Have Some Transaction"});

    db().execute("DELETE FROM Trans2");
    // An opening balance is no transaction: with the stock line gone it does not hold the item
    // back, and its Trans21 row goes together with the master.
    opening(5001, 6, "2007", 4, 40);
    ASSERT_TRUE(w.record.Delete());
    EXPECT_EQ(w.deleted, 1);
    EXPECT_EQ(count("SELECT Count(*) FROM Master WHERE Code = 5001"), 0);
    EXPECT_EQ(count("SELECT Count(*) FROM Trans21 WHERE MasterCode = 5001"), 0);
}

TEST_F(ItemInfoTest, BulkPricesFollowTheirFormulasOverEveryItem)
{
    // The methods that calculate round to two places: 118 * 100 / (100 + 18) = 100.00, and 200 *
    // (100 - 10) / 100 = 180.00. Those that copy one price to another do not, so 118.456 stays
    // whole under methods 2 and 6 but becomes 118.46 under method 1. A tax of -100 would make the
    // divisor 100 - 100 = 0, so that item keeps its sale price of 77.
    const struct
    {
        const char* what;
        long method;
        Prices prices;
        const char* target;
        double expected;
    } cases[] = {
        {"tax taken out of the M.R.P.", 1, {.mrp = 118, .tax = 18}, "D3", 100.00},
        {"no tax: the M.R.P. to two places", 1, {.mrp = 118.456}, "D3", 118.46},
        {"a tax of -100 leaves the price", 1, {.mrp = 118, .sale = 77, .tax = -100}, "D3", 77},
        {"sale price from the M.R.P.", 2, {.mrp = 118.456}, "D3", 118.456},
        {"M.R.P. from the sale price", 3, {.sale = 95.5}, "D5", 95.5},
        {"M.R.P. from the minimum price", 4, {.minimum = 90.25}, "D5", 90.25},
        {"purchase price: M.R.P. less the purchase tax", 5, {.mrp = 200, .taxPurch = 10}, "D4", 180.00},
        {"purchase price from the M.R.P.", 6, {.mrp = 118.456}, "D4", 118.456},
        {"purchase price from the minimum price", 7, {.minimum = 90.25}, "D4", 90.25},
    };
    for (const auto& c : cases) {
        // Each case uses codes 5001 and 5002 again, so the items of the case before must go first.
        db().execute("DELETE FROM Master WHERE MasterType = 6");
        item(5001, "Derby Shoe", c.prices);
        // The second item shows that the update runs over all items and not just one.
        item(5002, "Sandal", c.prices);
        clsMasterItemInfo info;
        ASSERT_TRUE(info.UpdateItemPrice(c.method)) << c.what;
        EXPECT_EQ(column(c.target, 5001), c.expected) << c.what;
        EXPECT_EQ(column(c.target, 5002), c.expected) << c.what;
    }
}

TEST_F(ItemInfoTest, BulkPricesRoundHalvesAsRoundItDoes)
{
    // M.R.P. and tax giving a half paisa (or nearly) in each formula, positive and negative.
    const struct
    {
        long method;
        double mrp;
        double tax;
    } cases[] = {{1, 1.005, 0}, {1, 10.25, 100}, {1, 22.55, 10}, {1, -10.25, 100}, {5, 10.05, 50},
                 {5, 2.675, 0},  {5, -10.05, 50}, {5, 0.125, 0}};
    for (const auto& c : cases) {
        db().execute("DELETE FROM Master WHERE MasterType = 6");
        // The same tax goes to both tax columns because method 1 reads the sale tax and method 5
        // the purchase tax.
        item(5001, "Derby Shoe", {.mrp = c.mrp, .tax = c.tax, .taxPurch = c.tax});
        ASSERT_TRUE(clsMasterItemInfo().UpdateItemPrice(c.method));
        // The operations stand in a fixed order, since regrouping them can change the last bit of
        // a double and tip a near half the other way.
        const double exact = c.method == 1 ? (c.mrp * 100) / (100 + c.tax) : c.mrp * (100 - c.tax) * 0.01;
        EXPECT_EQ(column(c.method == 1 ? "D3" : "D4", 5001), roundIt(exact)) << c.method << " " << c.mrp;
    }
}

TEST_F(ItemInfoTest, AnUnknownPriceMethodRunsNothing)
{
    item(5001, "Derby Shoe", {.mrp = 118, .sale = 77, .tax = 18});
    clsMasterItemInfo info;
    // The valid methods are 1 to 7, so 0 and 8 lie just outside. A formula run by mistake would
    // show: method 1 would turn the 77 into 100.
    for (const long method : {0L, 8L, -1L}) {
        EXPECT_FALSE(info.UpdateItemPrice(method)) << method;
        EXPECT_EQ(column("D3", 5001), 77);
    }
}

TEST_F(ItemInfoTest, ThePriceListKeepsTheItemsWithinTheBoundsInNameOrder)
{
    addMaster(921, 5, "Footwear", kGenral);
    // Sports lies under Footwear, so its items must also appear when the list is asked for
    // Footwear's path.
    addMaster(922, 5, "Sports", 921);
    item(5001, "Derby Shoe", {.mrp = 500, .sale = 450, .tax = 12.5, .discount = 5}, 921);
    item(5002, "Belt", {.mrp = 200, .sale = -10, .tax = 4});
    item(5003, "Canvas Shoe", {.mrp = 300, .sale = 0}, 922);
    // The small first letter checks that sorting ignores case; by character codes "anklet" would
    // come last.
    item(5004, "anklet", {.mrp = 150, .sale = 140, .tax = 0});
    clsMasterItemInfo info;
    // The bounds come in pairs of lowest and highest, and -1 leaves a side open. An empty path
    // takes every group.
    const auto all = info.GetState("", -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
    EXPECT_EQ(names(all), (QStringList{"anklet", "Belt", "Canvas Shoe", "Derby Shoe"}));
    const clsMasterItemInfo& shoe = *all[3];
    EXPECT_EQ(shoe.Code(), 5001);
    // In this list the sales account fields carry something else: the code holds the item's group
    // and the name holds the item's own path.
    EXPECT_EQ(shoe.SalesAccCode(), 921);
    EXPECT_EQ(shoe.SalesAccName(), pathOf(5001));
    EXPECT_EQ(shoe.SalesPrice(), 450);
    EXPECT_EQ(shoe.MRP(), 500);
    EXPECT_EQ(shoe.Discount(), 5);
    EXPECT_EQ(shoe.Tax(), 12.5);

    // Both ends are included: 150 to 300 keeps the items priced exactly 150 and 300. A bound of 0
    // is a real bound, while -1 is none: with the sale price open below and 0 above, Belt at -10
    // is still listed.
    const struct
    {
        const char* what;
        QString path;
        std::array<double, 10> bounds;
        QStringList expected;
    } cases[] = {
        {"sale from 0 drops negative prices", "", {0, -1, -1, -1, -1, -1, -1, -1, -1, -1},
         {"anklet", "Canvas Shoe", "Derby Shoe"}},
        {"sale up to 0", "", {-1, 0, -1, -1, -1, -1, -1, -1, -1, -1}, {"Belt", "Canvas Shoe"}},
        {"M.R.P. 150 to 300", "", {-1, -1, -1, -1, 150, 300, -1, -1, -1, -1}, {"anklet", "Belt", "Canvas Shoe"}},
        {"discount from 1", "", {-1, -1, -1, -1, -1, -1, 1, -1, -1, -1}, {"Derby Shoe"}},
        {"tax 4 to 12.5", "", {-1, -1, -1, -1, -1, -1, -1, -1, 4, 12.5}, {"Belt", "Derby Shoe"}},
        {"a group and its subgroups", pathOf(921), {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1},
         {"Canvas Shoe", "Derby Shoe"}},
        {"a subgroup", pathOf(922), {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, {"Canvas Shoe"}},
    };
    for (const auto& c : cases) {
        const auto& b = c.bounds;
        EXPECT_EQ(names(info.GetState(c.path, b[0], b[1], b[2], b[3], b[4], b[5], b[6], b[7], b[8], b[9])), c.expected)
            << c.what;
    }
}

TEST_F(ItemInfoTest, TheCriticalLevelListHasEveryItemWhateverItsLevels)
{
    addMaster(921, 5, "Footwear", kGenral);
    item(5001, "Derby Shoe", {.levels = 0}, 921);
    item(5002, "Belt", {.levels = 8});
    clsMasterItemInfo info;
    // Derby Shoe has all its levels at 0 and is listed nevertheless, so the list does not filter
    // by level. The empty path again means all groups.
    const auto all = info.GetCriticalLavel("");
    ASSERT_EQ(names(all), (QStringList{"Belt", "Derby Shoe"}));
    EXPECT_EQ(all[0]->MinimumQty(), 8);
    EXPECT_EQ(all[0]->ReOrderQty(), 8);
    EXPECT_EQ(all[0]->MaximumQty(), 8);
    EXPECT_EQ(all[1]->MaximumQty(), 0);
    EXPECT_EQ(names(info.GetCriticalLavel(pathOf(921))), QStringList{"Derby Shoe"});
}

} // namespace
