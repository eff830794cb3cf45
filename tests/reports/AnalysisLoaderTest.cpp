/*
 * Checks the sums and filters of clsDisplayAnalysis against lines written straight into the
 * database. The fixture enters masters for items, groups, a unit and classifications, and each
 * test adds its own voucher lines to Trans2 before it calls a loader. Loaders answer with an
 * optional list: no value means the request was refused or failed, while an empty list means that
 * nothing matched. Stored quantities and amounts are signed, negative for goods going out, and the
 * tests pin down how each loader turns or keeps those signs. Size and sole are set on a loader
 * object and stay in force for its later calls, whereas party, path and brand are passed with each
 * call.
 */
#include "reports/BooksFixture.h"
#include "support/MessageScript.h"

#include "clsDisplayAnalysis.h"

namespace {

constexpr qint32 kAlUnit = 7801;     // unit "Pcs"
constexpr qint32 kAlFootwear = 7811; // item group
constexpr qint32 kAlSandals = 7812;  // item group under Footwear
constexpr qint32 kAlShoe = 7821;     // item of Footwear
constexpr qint32 kAlSandal = 7822;   // item of Sandals
constexpr qint32 kAlBata = 7831;     // brand
// Each size also keeps its number in CM1. Sorting by it gives 6, 8, 10, where the names sorted as
// text would put 10 first.
constexpr qint32 kAlSize6 = 7841, kAlSize8 = 7842, kAlSize10 = 7843;
constexpr qint32 kAlRed = 7851;      // shade
// The sole "Rubber", carried by the Shoe and not by the Sandal.
constexpr qint32 kAlSole = 7861;

// The period used by nearly every load; lines dated on either end belong to it.
const QDate kAlFrom(2007, 4, 1);
const QDate kAlTo(2008, 3, 31);

using AlRows = clsDisplayAnalysis::Rows;

// The books company with two items (Shoe in Footwear, Sandal in its sub-group Sandals), a unit,
// a brand on the Shoe, sizes and a shade, and voucher lines written as posting writes them:
// signed quantities and amounts, the party in CM1, the unit in CM2.
class AnalysisLoader : public BooksTest
{
protected:
    // The second argument of addMaster is the master type: 5 item group, 6 item, 8 unit, 51 size,
    // 52 shade, 53 sole and 101 brand. Footwear is entered before the group and the items that
    // name it as their parent.
    void SetUp() override
    {
        BooksTest::SetUp();
        addMaster(kAlUnit, 8, "Pcs", 0);
        addMaster(kAlFootwear, 5, "Footwear", 0);
        addMaster(kAlSandals, 5, "Sandals", kAlFootwear);
        addMaster(kAlShoe, 6, "Shoe", kAlFootwear);
        addMaster(kAlSandal, 6, "Sandal", kAlSandals);
        addMaster(kAlBata, 101, "Bata", 0);
        addMaster(kAlRed, 52, "Red", 0);
        addMaster(kAlSole, 53, "Rubber", 0);
        addMaster(kAlSize6, 51, "6", 0);
        addMaster(kAlSize8, 51, "8", 0);
        addMaster(kAlSize10, 51, "10", 0);
        db().execute("UPDATE Master SET CM1 = 6 WHERE Code = ?", {kAlSize6});
        db().execute("UPDATE Master SET CM1 = 8 WHERE Code = ?", {kAlSize8});
        db().execute("UPDATE Master SET CM1 = 10 WHERE Code = ?", {kAlSize10});
        // On an item, CM1 is the unit, CM7 the brand and CM5 the sole. The Sandal gets none of
        // them on purpose: tests use it as the item that a classification filter must leave out
        // and whose unit name is empty.
        db().execute("UPDATE Master SET CM1 = ?, CM7 = ?, CM5 = ? WHERE Code = ?", {kAlUnit, kAlBata, kAlSole, kAlShoe});
    }
    // One voucher line; a line of voucher type 9/2/3/10 with inventory code -2 is an approval
    // adjustment (RecType 5).
    void alLine(int type, const QDate& date, qint32 item, double qty, double amount, qint32 party = kParty,
                int inventoryCode = 0, qint32 size = 0, qint32 shade = 0)
    {
        const int recType = inventoryCode == -2 ? 5 : 2;
        // Raised before the insert, so after a call m_code is the voucher code of the line just
        // written. Tests that change or extend that voucher rely on this.
        ++m_code;
        // On a voucher line CM7 is the size and CM6 the shade, whereas on an item master the same
        // column names hold the brand and the department. Every line is written with kAlUnit, also
        // for the Sandal, so a unit name in a result can be told to come from the item and not
        // from the line.
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, "
                     "Value3, CM1, CM2, I1, CM7, CM6) VALUES (?, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {recType, m_code, type, date, QString::number(m_code), item, qty, amount, party, kAlUnit,
                      inventoryCode, size, shade});
    }
    AlRows items(const QString& kind, const QString& flag = QString(), qint32 party = 0, const QString& path = {})
    {
        // The loader takes party and path first and the kind last, the reverse of this helper. A
        // new loader is used for each call, so no size or sole is left over from an earlier one.
        const auto rows = clsDisplayAnalysis().LoadAnalysisItem(party, path, kAlFrom, kAlTo, flag, kind);
        EXPECT_TRUE(rows.has_value());
        // A refused load is reported by the check above and then replaced by an empty list, so the
        // test goes on without reading an optional that has no value.
        return rows.value_or(AlRows{});
    }
    // The first line written by alLine gets voucher code 101.
    int m_code = 100;
};

// Seven lines of one item are written once and then read under each kind, so a voucher counted
// under the wrong kind or in the wrong direction changes a sum.
TEST_F(AnalysisLoader, EachKindSumsItsOwnVouchersInBothDirections)
{
    // Expected sums of one kind. Out is the kind's main direction and In what comes back, so for
    // "Purc." the goods bought stand under Out.
    struct Case
    {
        const char* kind;
        double qtyOut, qtyIn, amtOut, amtIn;
    };
    const QDate day(2007, 6, 5);
    alLine(9, day, kAlShoe, -5, -500);           // sale
    alLine(3, day, kAlShoe, 2, 200);             // sales return
    alLine(2, day, kAlShoe, 10, 900);            // purchase
    alLine(10, day, kAlShoe, -3, -270);          // purchase return
    alLine(11, day, kAlShoe, -4, -400);          // approval issue
    alLine(9, day, kAlShoe, -4, -400, kParty, -2); // sale settled against an approval issue
    alLine(2, day, kAlShoe, -2, -180, kParty, -2); // purchase line adjusted against an approval
    // Sale: 5 sold and 4 settled make 9 out, with 2 returned. Purc.: 10 bought, against 3 returned
    // and 2 adjusted, for 270 + 180 = 450. Issue: 4 issued, against 4 + 2 coming back, for 400 +
    // 180 = 580.
    const Case cases[] = {
        // The adjusted sale counts as a sale; the adjusted purchase line as a return to the supplier.
        {"Sale", 9, 2, 900, 200},
        {"Purc.", 10, 5, 900, 450},
        // Issue: the approval issue goes out; both adjustment lines come back in.
        {"Issue", 4, 6, 400, 580},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const AlRows rows = items(QString::fromLatin1(c.kind));
        // All seven lines are of the Shoe, so they must fold into a single row.
        ASSERT_EQ(rows.size(), 1);
        EXPECT_EQ(rows[0].Code(), kAlShoe);
        EXPECT_EQ(rows[0].MasterName(), "Shoe");
        EXPECT_EQ(rows[0].UnitName(), "Pcs");
        EXPECT_DOUBLE_EQ(rows[0].QuantityOut(), c.qtyOut);
        EXPECT_DOUBLE_EQ(rows[0].QuantityIn(), c.qtyIn);
        EXPECT_DOUBLE_EQ(rows[0].AmountOut(), c.amtOut);
        EXPECT_DOUBLE_EQ(rows[0].AmountIn(), c.amtIn);
    }
}

// The quantities 1, 2, 4 and 8 give a different sum for every choice of lines. A result of 3
// therefore proves that exactly the two lines on the first and last day were counted.
TEST_F(AnalysisLoader, ThePeriodKeepsBothEndsAndAnEmptyPeriodIsNoFailure)
{
    // Read before any line exists: the helper's check demands a value, and the list in it must be
    // empty.
    EXPECT_TRUE(items("Sale").isEmpty());
    alLine(9, kAlFrom, kAlShoe, -1, -100);
    alLine(9, kAlTo, kAlShoe, -2, -200);
    alLine(9, kAlTo.addDays(1), kAlShoe, -4, -400);
    alLine(9, kAlFrom.addDays(-1), kAlShoe, -8, -800);
    const AlRows rows = items("Sale");
    ASSERT_EQ(rows.size(), 1);
    EXPECT_DOUBLE_EQ(rows[0].QuantityOut(), 3);
}

// The flag "AIG" asks for one row per item group instead of one per item.
TEST_F(AnalysisLoader, ItemGroupRowsStandForTheGroupThatHoldsTheItems)
{
    alLine(9, QDate(2007, 6, 5), kAlShoe, -1, -100);
    alLine(9, QDate(2007, 6, 5), kAlSandal, -2, -150);
    AlRows rows = items("Sale", "AIG");
    ASSERT_EQ(rows.size(), 2);
    // Sorted by code so that the indexes below do not depend on the loader's order; Footwear's
    // code is the lower one.
    std::sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.Code() < b.Code(); });
    EXPECT_EQ(rows[0].Code(), kAlFootwear);
    EXPECT_EQ(rows[0].MasterName(), "Footwear");
    EXPECT_DOUBLE_EQ(rows[0].QuantityOut(), 1);
    // The sandal counts under its own sub-group, not under Footwear.
    EXPECT_EQ(rows[1].Code(), kAlSandals);
    EXPECT_EQ(rows[1].MasterName(), "Sandals");
    EXPECT_DOUBLE_EQ(rows[1].AmountOut(), 150);
    // A group may hold items of different units, so its rows show the general word "Units" and not
    // "Pcs".
    for (const auto& row : rows)
        EXPECT_EQ(row.UnitName(), "Units");
    // The path stored with the group is both what the row must carry and what a later load accepts
    // as its filter, so a group row can lead on to the items beneath it.
    const QString footwearPath = db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {kAlFootwear}).toString();
    const QString sandalsPath = db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {kAlSandals}).toString();
    EXPECT_EQ(rows[0].CodeString(), footwearPath);
    EXPECT_EQ(rows[1].CodeString(), sandalsPath);
    // The items under a group path: Footwear's sub-group included, Sandals alone without the shoe.
    EXPECT_EQ(items("Sale", {}, 0, footwearPath).size(), 2);
    const AlRows sandals = items("Sale", {}, 0, sandalsPath);
    ASSERT_EQ(sandals.size(), 1);
    EXPECT_EQ(sandals[0].MasterName(), "Sandal");
}

// The expected sums are those of the Footwear row. The Sandal's line of 80 must stay in its own
// row, and the approval issue and the purchase must not appear under "Sale" at all.
TEST_F(AnalysisLoader, AnItemGroupRowSumsEveryItemOfTheGroupWithinTheLineAndItemFilters)
{
    constexpr qint32 kBoot = 7823; // a second item of Footwear, of no brand
    addMaster(kBoot, 6, "Boot", kAlFootwear);
    const QDate day(2007, 6, 5);
    alLine(9, day, kAlShoe, -5, -500, kParty, 0, kAlSize10);
    alLine(9, day, kAlShoe, -1, -90, kSupplier, 0, kAlSize6);
    alLine(9, day, kBoot, -2, -220, kParty, 0, kAlSize10);
    alLine(3, day, kBoot, 1, 110, kParty, 0, kAlSize10); // a sales return
    alLine(9, day, kAlSandal, -1, -80, kParty, 0, kAlSize10);
    alLine(11, day, kBoot, -3, -300);  // goods on approval: no sale
    alLine(2, day, kAlShoe, 10, 900);  // a purchase
    // The filters of a load, the sums expected for Footwear and the number of group rows that
    // remain.
    struct Case
    {
        const char* what;
        qint32 party, brand, size;
        double footwearOut, footwearAmtOut, footwearAmtIn;
        int groups;
    };
    // Every line: 5 + 1 + 2 = 8 out for 500 + 90 + 220 = 810, and the Boot's return of 110 in.
    // Size 10 drops the Shoe's line of 90, leaving 720. The brand keeps the Shoe alone, 500 + 90 =
    // 590, and loses the Boot's return. Brand and size together leave the single line of 500.
    const Case cases[] = {
        {"every line", 0, 0, 0, 8, 810, 110, 2},
        {"one size", 0, 0, kAlSize10, 7, 720, 110, 2},
        {"one party", kSupplier, 0, 0, 1, 90, 0, 1},
        {"one brand", 0, kAlBata, 0, 6, 590, 0, 1},
        {"one brand and size", 0, kAlBata, kAlSize10, 5, 500, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clsDisplayAnalysis loader;
        // The size is set on the loader, while party and brand go in as arguments; all of them
        // narrow the same load. Zero stands for no filter.
        loader.setSizeCode(c.size);
        auto rows = loader.LoadAnalysisItem(c.party, {}, kAlFrom, kAlTo, "AIG", "Sale", 0, c.brand);
        ASSERT_TRUE(rows.has_value());
        ASSERT_EQ(rows->size(), c.groups);
        std::sort(rows->begin(), rows->end(), [](const auto& a, const auto& b) { return a.Code() < b.Code(); });
        const clsDisplayAnalysis& footwear = rows->front();
        EXPECT_EQ(footwear.Code(), kAlFootwear);
        EXPECT_DOUBLE_EQ(footwear.QuantityOut(), c.footwearOut);
        EXPECT_DOUBLE_EQ(footwear.AmountOut(), c.footwearAmtOut);
        EXPECT_DOUBLE_EQ(footwear.AmountIn(), c.footwearAmtIn);
        // The sole return is one Boot for 110, so the quantity coming in is 1 wherever an amount
        // came in and 0 otherwise.
        EXPECT_DOUBLE_EQ(footwear.QuantityIn(), c.footwearAmtIn > 0 ? 1 : 0);
        // Both cases with two groups keep the Sandal's line, as it is of size 10 too.
        if (c.groups == 2) {
            EXPECT_EQ(rows->back().Code(), kAlSandals);
            EXPECT_DOUBLE_EQ(rows->back().AmountOut(), 80);
        }
    }
}

// Quantities of different items cannot be added up sensibly, so party rows leave them at 0 until a
// single item is asked for. Amounts are summed either way.
TEST_F(AnalysisLoader, PartyRowsGiveQuantitiesOnlyForOneItem)
{
    alLine(9, QDate(2007, 6, 5), kAlShoe, -5, -500);
    alLine(9, QDate(2007, 6, 6), kAlSandal, -2, -150, kSupplier);
    const auto all = clsDisplayAnalysis().LoadAnalysisAccount(0, {}, kAlFrom, kAlTo, {}, "Sale");
    ASSERT_TRUE(all.has_value());
    ASSERT_EQ(all->size(), 2);
    EXPECT_EQ((*all)[0].MasterName(), "Ram Lal");
    EXPECT_EQ((*all)[0].Code(), kParty);
    EXPECT_DOUBLE_EQ((*all)[0].AmountOut(), 500);
    for (const auto& row : *all) {
        EXPECT_EQ(row.QuantityOut(), 0);
        EXPECT_EQ(row.QuantityIn(), 0);
    }
    // With the Shoe's code as the first argument Shyam Traders, who bought the sandal, drops out
    // and Ram Lal's quantity of 5 appears.
    const auto shoe = clsDisplayAnalysis().LoadAnalysisAccount(kAlShoe, {}, kAlFrom, kAlTo, {}, "Sale");
    ASSERT_TRUE(shoe.has_value());
    ASSERT_EQ(shoe->size(), 1);
    EXPECT_DOUBLE_EQ((*shoe)[0].QuantityOut(), 5);
    // The flag "AAG" gives one row per account group; the two parties sit in different groups, so
    // there are two.
    const auto groups = clsDisplayAnalysis().LoadAnalysisAccount(0, {}, kAlFrom, kAlTo, "AAG", "Sale");
    ASSERT_TRUE(groups.has_value());
    EXPECT_EQ(groups->size(), 2);
}

// The first argument 6 asks for the lines of an item. Under "Sale" the stored signs are turned, so
// a sale of -5 shows as 5 and a return of 2 as -2; under "Purc." they are kept, and a purchase
// return shows as -3. Both kinds put their figures in the In fields.
TEST_F(AnalysisLoader, AnItemsLinesShowASalePositiveAndOtherVouchersAsStored)
{
    alLine(9, QDate(2007, 6, 5), kAlShoe, -5, -500);
    alLine(3, QDate(2007, 6, 6), kAlShoe, 2, 200, kSupplier);
    alLine(10, QDate(2007, 6, 7), kAlShoe, -3, -270);
    const auto sales = clsDisplayAnalysis().LoadAnalysisMaster(6, kAlShoe, kAlFrom, kAlTo, "Sale");
    ASSERT_TRUE(sales.has_value());
    ASSERT_EQ(sales->size(), 2);
    EXPECT_EQ((*sales)[0].VchDate(), QDate(2007, 6, 5));
    EXPECT_EQ((*sales)[0].VchType(), 9);
    EXPECT_EQ((*sales)[0].MasterName(), "Ram Lal");
    EXPECT_EQ((*sales)[0].UnitName(), "Pcs");
    EXPECT_DOUBLE_EQ((*sales)[0].QuantityIn(), 5);
    EXPECT_DOUBLE_EQ((*sales)[0].AmountIn(), 500);
    EXPECT_DOUBLE_EQ((*sales)[1].QuantityIn(), -2);
    EXPECT_EQ((*sales)[1].MasterName(), "Shyam Traders");
    const auto returns = clsDisplayAnalysis().LoadAnalysisMaster(6, kAlShoe, kAlFrom, kAlTo, "Purc.");
    ASSERT_TRUE(returns.has_value());
    ASSERT_EQ(returns->size(), 1);
    EXPECT_DOUBLE_EQ((*returns)[0].QuantityIn(), -3);
    // One party's lines only.
    const auto ramLal = clsDisplayAnalysis().LoadAnalysisMaster(6, kAlShoe, kAlFrom, kAlTo, "Sale", kParty);
    ASSERT_TRUE(ramLal.has_value());
    EXPECT_EQ(ramLal->size(), 1);
}

// A line typed in Dozen of the Shoe, kept in Pcs: its quantity (in Pcs) shows with Pcs.
TEST_F(AnalysisLoader, AnItemsLineInAnotherUnitShowsItsQuantityInTheItemsUnit)
{
    addMaster(7802, 8, "Dozen", 0);
    alLine(9, QDate(2007, 6, 5), kAlShoe, -24, -2400);
    // Right after alLine, m_code is the code of the voucher just written, so this changes the unit
    // of that one line.
    db().execute("UPDATE Trans2 SET CM2 = 7802 WHERE VchCode = ?", {m_code});
    const auto sales = clsDisplayAnalysis().LoadAnalysisMaster(6, kAlShoe, kAlFrom, kAlTo, "Sale");
    ASSERT_TRUE(sales.has_value());
    ASSERT_EQ(sales->size(), 1);
    EXPECT_EQ((*sales)[0].UnitName(), "Pcs");
    EXPECT_DOUBLE_EQ((*sales)[0].QuantityIn(), 24);
}

TEST_F(AnalysisLoader, ClassificationFiltersOfAnItemsLinesTestTheItemNotTheParty)
{
    alLine(9, QDate(2007, 6, 5), kAlShoe, -5, -500);
    // The party carries the brand's code where an item keeps its brand: it must not matter.
    db().execute("UPDATE Master SET CM7 = ? WHERE Code = ?", {kAlBata, kParty});
    alLine(9, QDate(2007, 6, 5), kAlSandal, -1, -100);
    // The brand is the last argument here. The Shoe carries it in its master, so its line stays.
    const auto bata = clsDisplayAnalysis().LoadAnalysisMaster(6, kAlShoe, kAlFrom, kAlTo, "Sale", 0, 0, kAlBata);
    ASSERT_TRUE(bata.has_value());
    EXPECT_EQ(bata->size(), 1);
    // The Sandal has no brand, but the party of its line holds the brand's code in CM7. A filter
    // that looked at the party would let this line through.
    const auto sandal = clsDisplayAnalysis().LoadAnalysisMaster(6, kAlSandal, kAlFrom, kAlTo, "Sale", 0, 0, kAlBata);
    ASSERT_TRUE(sandal.has_value());
    EXPECT_TRUE(sandal->isEmpty());
}

// With 2 as the first argument the loader gives one row per voucher of a party. The first voucher
// has two lines, 500 and 150, and must come out as a single 650; the return follows as -100.
TEST_F(AnalysisLoader, APartysVouchersCarryTheirSummedAmounts)
{
    alLine(9, QDate(2007, 6, 5), kAlShoe, -5, -500);
    // After this step m_code - 1 is the code of the sales voucher above, which the insert reuses
    // with serial number 2. The next alLine goes on with a fresh code.
    ++m_code;
    // A second line of the same sales voucher.
    db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, Value3, "
                 "CM1) VALUES (2, ?, 9, ?, ?, 2, ?, -1, -150, ?)",
                 {m_code - 1, QDate(2007, 6, 5), QString::number(m_code - 1), kAlSandal, kParty});
    alLine(3, QDate(2007, 6, 9), kAlShoe, 1, 100);
    const auto rows = clsDisplayAnalysis().LoadAnalysisMaster(2, kParty, kAlFrom, kAlTo, "Sale");
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 2);
    EXPECT_DOUBLE_EQ((*rows)[0].AmountIn(), 650);
    EXPECT_DOUBLE_EQ((*rows)[1].AmountIn(), -100);
    // The row stands for a whole voucher that may hold several items, so it carries neither a name
    // nor a quantity.
    EXPECT_TRUE((*rows)[0].MasterName().isEmpty());
    EXPECT_EQ((*rows)[0].QuantityIn(), 0);
}

// Shyam Traders is not under the debtors group and his line of 700 is much larger than the others,
// so a party filter that fails shows at once in the amounts or names.
TEST_F(AnalysisLoader, GroupSelectorsCrossPartiesAndItemGroups)
{
    const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {kDebtorsGroup}).toString();
    const QString sandals = db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {kAlSandals}).toString();
    alLine(9, QDate(2007, 6, 5), kAlShoe, -5, -500);
    alLine(9, QDate(2007, 6, 5), kAlSandal, -1, -100);
    alLine(9, QDate(2007, 6, 5), kAlSandal, -7, -700, kSupplier);
    // The meaning of the two paths depends on the flag: those starting with GA take the party
    // group first, those starting with GI the item group.
    struct Case
    {
        const char* flag;
        QString first, second;
        QStringList names;
        double amount; // of the first row
    };
    // GAAI lists the items sold to a party group and GAGI the same within an item group. GIAA
    // lists the parties that bought from an item group and GIGA the same within a party group. Ram
    // Lal's sandal for 100 is in the first row every time.
    const Case cases[] = {
        {"GAAI", debtors, {}, {"Sandal", "Shoe"}, 100},
        {"GAGI", debtors, sandals, {"Sandal"}, 100},
        {"GIAA", sandals, {}, {"Ram Lal", "Shyam Traders"}, 100},
        {"GIGA", sandals, debtors, {"Ram Lal"}, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        const auto rows =
            clsDisplayAnalysis().LoadAnalysisGroup(c.first, c.second, kAlFrom, kAlTo, QString::fromLatin1(c.flag), "Sale");
        ASSERT_TRUE(rows.has_value());
        QStringList names;
        for (const auto& row : *rows)
            names << row.MasterName();
        // The lists are compared in order, so the rows must also come sorted by name.
        EXPECT_EQ(names, c.names);
        ASSERT_FALSE(rows->isEmpty());
        EXPECT_DOUBLE_EQ(rows->front().AmountOut(), c.amount);
        // Item rows carry the item's unit (the sandal has none); party rows none.
        for (const auto& row : *rows)
            EXPECT_EQ(row.UnitName(), QString(row.MasterName() == "Shoe" ? "Pcs" : ""));
    }
}

// Three loaders group the same lines by different classifications. A line counts when each
// classification its loader groups by is present and names an existing master, and sales are
// netted against returns within a row.
TEST_F(AnalysisLoader, ClassificationRowsAreNetAndLeaveOutLinesWithoutTheirClassifications)
{
    // The shoe carries every classification of the item; the sandal none.
    constexpr qint32 kAlDept = 7871, kAlType = 7872, kAlStyle = 7873, kAlGoneShade = 7879;
    addMaster(kAlDept, 104, "Men", 0);
    addMaster(kAlType, 102, "Formal", 0);
    addMaster(kAlStyle, 103, "Lace", 0);
    // Department, type and style go into CM6, CM8 and CM9 of the item; its brand and sole were set
    // in SetUp.
    db().execute("UPDATE Master SET CM6 = ?, CM8 = ?, CM9 = ? WHERE Code = ?", {kAlDept, kAlType, kAlStyle, kAlShoe});
    alLine(9, QDate(2007, 6, 5), kAlShoe, -5, -500, kParty, 0, kAlSize10, kAlRed);
    alLine(3, QDate(2007, 6, 6), kAlShoe, 2, 200, kParty, 0, kAlSize10, kAlRed);
    alLine(9, QDate(2007, 6, 5), kAlShoe, -1, -90, kParty, 0, kAlSize6, kAlRed);
    alLine(9, QDate(2007, 6, 5), kAlShoe, -1, -95, kParty, 0, kAlSize8, kAlRed);
    // Lines of the shoe without a shade, and with the code of a shade that is gone.
    alLine(9, QDate(2007, 6, 7), kAlShoe, -1, -70, kParty, 0, kAlSize10, 0);
    alLine(9, QDate(2007, 6, 7), kAlShoe, -1, -60, kParty, 0, kAlSize10, kAlGoneShade);
    // A sandal: no department, brand, type, style, sole, size or shade.
    alLine(9, QDate(2007, 6, 5), kAlSandal, -4, -160);
    struct Case
    {
        const char* loader;
        int rows;
        double amount; // over every row
    };
    // The size 10 lines with a shade net to 500 - 200 = 300. The first loader does not look at the
    // shade, so the lines of 70 and 60 count as well and all 615 fall into one row. The other two
    // leave those out and give a row for each of the three sizes.
    const Case cases[] = {
        {"by department, brand, type and style: every line of the shoe", 1, 300 + 90 + 95 + 70 + 60},
        {"by group, shade, size and sole: the shoe's lines with a shade", 3, 300 + 90 + 95},
        {"by all ten: the same lines", 3, 300 + 90 + 95},
    };
    for (int i = 0; i < 3; ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.loader);
        clsDisplayAnalysis loader;
        // The second loader is given its kind in lower case, the other two in capitals.
        const auto rows = i == 0   ? loader.LoadProductAnalysis2("SALES", kAlFrom, kAlTo)
                          : i == 1 ? loader.LoadProductAnalysis3("sales", kAlFrom, kAlTo)
                                   : loader.LoadProductAnalysis1("SALES", kAlFrom, kAlTo);
        ASSERT_TRUE(rows.has_value());
        EXPECT_EQ(int(rows->size()), c.rows);
        double total = 0;
        for (const auto& row : *rows) {
            EXPECT_EQ(row.MasterName(), "Shoe");
            total += row.AmountIn();
        }
        EXPECT_DOUBLE_EQ(total, c.amount);
    }
    const auto byBrand = clsDisplayAnalysis().LoadProductAnalysis2("SALES", kAlFrom, kAlTo);
    // A load without a value counts as no rows here, so the test stops before the optional is
    // read.
    ASSERT_EQ(byBrand.value_or(AlRows{}).size(), 1);
    EXPECT_EQ((*byBrand)[0].Department(), "Men");
    EXPECT_EQ((*byBrand)[0].BrandName(), "Bata");
    EXPECT_EQ((*byBrand)[0].ProdStyle(), "Lace");
    // Over all sizes and shades: 5 - 2 + 1 + 1 + 1 + 1 = 7.
    EXPECT_DOUBLE_EQ((*byBrand)[0].QuantityIn(), 7);
    // Sizes by their number; the return nets the size-10 row.
    const auto bySize = clsDisplayAnalysis().LoadProductAnalysis3("sales", kAlFrom, kAlTo);
    // The sizes are gathered in the order of the rows, because the order itself is checked below.
    QStringList sizes;
    for (const auto& row : bySize.value_or(AlRows{})) {
        sizes << row.Size();
        EXPECT_EQ(row.Shade(), "Red");
        EXPECT_EQ(row.Sole(), "Rubber");
        // Five sold less two returned; the other size 10 lines have no valid shade and do not
        // count.
        if (row.Size() == "10")
            EXPECT_DOUBLE_EQ(row.QuantityIn(), 3);
    }
    EXPECT_EQ(sizes, (QStringList{"6", "8", "10"}));
    // The brand filter keeps the shoe; another brand none.
    EXPECT_EQ(clsDisplayAnalysis().LoadProductAnalysis2("SALES", kAlFrom, kAlTo, 0, kAlBata).value_or(AlRows{}).size(), 1);
    // The code of a shade is passed as the brand: it exists as a master, but no item has it as its
    // brand.
    EXPECT_TRUE(clsDisplayAnalysis().LoadProductAnalysis2("SALES", kAlFrom, kAlTo, 0, kAlRed).value_or(AlRows{}).isEmpty());
    // Purchases keep the stored signs; the sandal's are left out.
    alLine(2, QDate(2007, 6, 5), kAlShoe, 10, 400, kSupplier, 0, kAlSize8, kAlRed);
    alLine(10, QDate(2007, 6, 8), kAlShoe, -4, -160, kSupplier, 0, kAlSize8, kAlRed);
    alLine(2, QDate(2007, 6, 5), kAlSandal, 10, 400);
    // Here 10 bought and 4 sent back give 10 - 4 = 6, and 400 - 160 = 240. A purchase is stored
    // positive, so no sign has to be turned as for sales.
    const auto bought = clsDisplayAnalysis().LoadProductAnalysis1("PURCH", kAlFrom, kAlTo);
    ASSERT_TRUE(bought.has_value());
    ASSERT_EQ(bought->size(), 1);
    EXPECT_DOUBLE_EQ((*bought)[0].QuantityIn(), 6);
    EXPECT_DOUBLE_EQ((*bought)[0].AmountIn(), 240);
}

// A line whose party names no master still counts: in the item's lines, in the item rows and
// in the party rows, under an empty name; a party group asked for leaves it out.
TEST_F(AnalysisLoader, ALineOfAPartyWithoutAMasterStillCounts)
{
    // A code that is used on a line but never entered as a master.
    constexpr qint32 kAlGoneParty = 7990;
    alLine(9, QDate(2007, 6, 5), kAlShoe, -1, -100);
    alLine(9, QDate(2007, 6, 6), kAlShoe, -2, -50, kAlGoneParty);
    clsDisplayAnalysis loader;
    const auto lines = loader.LoadAnalysisMaster(6, kAlShoe, kAlFrom, kAlTo, "Sale");
    ASSERT_EQ(lines.value_or(AlRows{}).size(), 2);
    EXPECT_EQ((*lines)[0].MasterName(), "Ram Lal");
    EXPECT_EQ((*lines)[1].MasterName(), "");
    EXPECT_DOUBLE_EQ((*lines)[1].AmountIn(), 50);
    EXPECT_DOUBLE_EQ((*lines)[1].QuantityIn(), 2);

    // Two empty paths mean no filter on either side, so both lines count: 100 + 50 = 150. With the
    // debtors path below, the party has to be found in that group and 100 remains.
    const auto itemRows = loader.LoadAnalysisGroup({}, {}, kAlFrom, kAlTo, "GAAI", "Sale");
    ASSERT_EQ(itemRows.value_or(AlRows{}).size(), 1);
    EXPECT_DOUBLE_EQ((*itemRows)[0].AmountOut(), 150);
    const QString debtors = db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {kDebtorsGroup}).toString();
    const auto debtorsOnly = loader.LoadAnalysisGroup(debtors, {}, kAlFrom, kAlTo, "GAAI", "Sale");
    ASSERT_EQ(debtorsOnly.value_or(AlRows{}).size(), 1);
    EXPECT_DOUBLE_EQ((*debtorsOnly)[0].AmountOut(), 100);

    const auto parties = loader.LoadAnalysisAccount(0, {}, kAlFrom, kAlTo, {}, "Sale");
    QStringList named;
    double total = 0;
    for (const auto& row : parties.value_or(AlRows{})) {
        // The code is kept beside the name, so the row of the missing party can still be told
        // apart although its name is empty.
        named << QStringLiteral("%1:%2").arg(row.Code()).arg(row.MasterName());
        total += row.AmountOut();
    }
    named.sort();
    EXPECT_EQ(named, (QStringList{QStringLiteral("%1:Ram Lal").arg(kParty), QStringLiteral("%1:").arg(kAlGoneParty)}));
    EXPECT_DOUBLE_EQ(total, 150);
}

// Kinds and selectors are matched exactly: a small letter, a missing point or an added s is enough
// to be refused. Refused means no value at all, in contrast to a valid request that finds nothing
// and gives an empty list.
TEST_F(AnalysisLoader, AnUnknownKindOrSelectorIsRefusedBeforeAnyStatement)
{
    alLine(9, QDate(2007, 6, 5), kAlShoe, -5, -500);
    MessageScript script;
    clsDisplayAnalysis loader;
    EXPECT_FALSE(loader.LoadAnalysisItem(0, {}, kAlFrom, kAlTo, {}, "sale"));
    EXPECT_FALSE(loader.LoadAnalysisAccount(0, {}, kAlFrom, kAlTo, {}, "Purc"));
    EXPECT_FALSE(loader.LoadAnalysisMaster(6, kAlShoe, kAlFrom, kAlTo, "Sales"));
    EXPECT_FALSE(loader.LoadAnalysisGroup({}, {}, kAlFrom, kAlTo, "GXXI", "Sale"));
    EXPECT_FALSE(loader.LoadProductAnalysis2("ISRCT", kAlFrom, kAlTo));
    // Refused even with no line to read.
    EXPECT_FALSE(loader.LoadAnalysisItem(0, {}, QDate(2001, 1, 1), QDate(2001, 1, 2), {}, "Issued"));
}

TEST_F(AnalysisLoader, SizeShadeAndSoleOfTheLoaderNarrowTheItems)
{
    alLine(9, QDate(2007, 6, 5), kAlShoe, -5, -500, kParty, 0, kAlSize10, kAlRed);
    alLine(9, QDate(2007, 6, 5), kAlShoe, -1, -90, kParty, 0, kAlSize6, 0);
    alLine(9, QDate(2007, 6, 5), kAlSandal, -1, -90, kParty, 0, kAlSize10, 0);
    clsDisplayAnalysis loader;
    // Size 10 alone leaves one line of the Shoe and one of the Sandal, hence two item rows.
    loader.setSizeCode(kAlSize10);
    auto rows = loader.LoadAnalysisItem(0, {}, kAlFrom, kAlTo, {}, "Sale");
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(rows->size(), 2);
    // The size set before remains in force. The sole removes the Sandal, which has none, and the
    // Shoe's quantity is 5 and not 6 because its line of size 6 is still left out.
    loader.setSoleCode(kAlSole);
    rows = loader.LoadAnalysisItem(0, {}, kAlFrom, kAlTo, {}, "Sale");
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1);
    EXPECT_DOUBLE_EQ(rows->front().QuantityOut(), 5);
}

} // namespace
