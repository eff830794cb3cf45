// The query engine sits below the controls; its tests run in this binary, which links it.
#include "support/CompanyFixture.h"
#include "support/NewCompanyCodes.h"

#include "clsCompany.h"
#include "clsConfigFeatureInventory.h"
#include "clsDataManager.h"
#include "clsDisplayQuery.h"
#include "db/dbConnection.h"

#include <QDate>
#include <gtest/gtest.h>

namespace {

// Masters shared by all the items here: each stock row names the shade and size, while the sole
// hangs on the item itself.
constexpr qint32 kCsShade = 9221;
constexpr qint32 kCsSize = 9231;
constexpr qint32 kCsSole = 9241;
// The stock is asked for as at this day; all the movements below are dated earlier, so they all
// count.
const QDate kCsEnd(2007, 12, 31);

// The company is not passed to the query: SetUp places it in hub(), and a test changes its
// valuation method between two runs of the same query to get other prices from the same rows. The
// helpers write items, movements and opening balances by SQL, and csRun() lists the balance at
// kCsEnd.
class QueryCurrentStockTest : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        company = std::make_shared<clsCompany>();
        hub().setCompanyObject(company);
        company->Load1();
        csMaster(kCsShade, 52, "Blue");
        csMaster(kCsSize, 51, "40");
        csMaster(kCsSole, 53, "Leather");
    }
    void TearDown() override
    {
        // The hub gives up the company before the base tears down, so a later test does not meet
        // this one's object. The member pointer still holds it until the fixture is destroyed.
        hub().setCompanyObject(nullptr);
        CompanyTest::TearDown();
    }
    void csMaster(qint32 code, int type, const char* name, qint32 barCode = 0)
    {
        // Only items (type 6) get a unit and a sole; for shades, sizes and soles both columns are
        // 0. I5 comes back from the list as InventoryCode().
        db().execute("INSERT INTO Master (Code, MasterType, Name, CM1, CM5, I5) VALUES (?, ?, ?, ?, ?, ?)",
                     {code, type, QString::fromLatin1(name), type == 6 ? kPcs : 0, type == 6 ? kCsSole : 0, barCode});
    }
    // A stock row: signed quantity at a rate, of a voucher type (2 purchase, 9 sale).
    void csMove(qint32 item, const QDate& date, double qty, double rate, int type, int code)
    {
        // Value1 keeps the sign while D1 and D5 are absolute: -4 at 20 is stored as Value1 -4, D1
        // 4, D2 20, D5 80. The line number is fixed at 1, so each call makes a voucher of its own
        // and needs a code not yet used in the test.
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, MasterCode1, MasterCode2, CM6, CM7, "
                     "SrNumber, Value1, D1, D2, D5) VALUES (2, ?, ?, ?, ?, ?, ?, ?, ?, 1, ?, ?, ?, ?)",
                     {code, type, date, QString::number(code), item, kMainGodown, kCsShade, kCsSize, qty, std::abs(qty),
                      rate, std::abs(qty) * rate});
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (?, ?, ?, ?, ?)",
                     {code, type, date, QString::number(code), code});
    }
    void csOpening(qint32 item, double qty)
    {
        // S1 ties the opening to the company's current year, so the company must have been loaded
        // first. No rate is stored here.
        db().execute("INSERT INTO Trans22 (MasterCode, CM1, CM2, CM4, D1, S1) VALUES (?, ?, ?, ?, ?, ?)",
                     {item, kCsShade, kCsSize, kMainGodown, qty, company->CurrentYear()});
    }
    // "item quantity price amount" of each row.
    QStringList csRun()
    {
        const auto rows = query.GetState3(kCsEnd);
        if (!rows)
            return {QStringLiteral("no list")};
        QStringList out;
        for (const clsDisplayQuery& r : *rows)
            out << QStringLiteral("%1 %2 %3 %4").arg(r.ItemName()).arg(r.Quantity()).arg(r.Price()).arg(r.Amount());
        return out;
    }

    std::shared_ptr<clsCompany> company;
    clsDisplayQuery query;
};

TEST_F(QueryCurrentStockTest, FifoAndLifoValueTheBalanceFromTheInwardLines)
{
    csMaster(9201, 6, "Boot");
    // In 6 + 8, out 4, so 10 remain. Method 1 prices them from the latest purchases: 8 at 7 and 2
    // at 5 make 66, or 6.6 each. Method 2 prices them from the earliest: 6 at 5 and 4 at 7 make
    // 58, or 5.8 each. The sale's date plays no part in method 2; taking its 4 from the first
    // purchase would leave 66 there too.
    csMove(9201, QDate(2007, 4, 10), 6, 5, 2, 1);
    csMove(9201, QDate(2007, 4, 12), -4, 20, 9, 2); // a sale between the purchases
    csMove(9201, QDate(2007, 4, 15), 8, 7, 2, 3);
    query.setDisplayValue(true);
    company->ConfigInventory()->setStockValMethod(1);
    EXPECT_EQ(csRun(), QStringList{"Boot 10 6.6 66"});
    company->ConfigInventory()->setStockValMethod(2);
    EXPECT_EQ(csRun(), QStringList{"Boot 10 5.8 58"});
    // Unpriced: no price, no value.
    query.setDisplayValue(false);
    EXPECT_EQ(csRun(), QStringList{"Boot 10 0 0"});
}

TEST_F(QueryCurrentStockTest, AnItemsCriterionListsTheItemsThatPassWithTheirWholeFigures)
{
    // The boot (MRP 100) as above; the clog (MRP 300) bought 5 at 4 and sold 1.
    csMaster(9201, 6, "Boot");
    csMaster(9202, 6, "Clog");
    // D5 of the item's Master row is the MRP that the criterion tests.
    db().execute("UPDATE Master SET D5 = 100 WHERE Code = 9201");
    db().execute("UPDATE Master SET D5 = 300 WHERE Code = 9202");
    // The movements of the two items alternate by date, so each balance must be gathered from
    // lines that don't lie together. The clog keeps 5 - 1 = 4 at 4, worth 16.
    csMove(9201, QDate(2007, 4, 10), 6, 5, 2, 1);
    csMove(9202, QDate(2007, 4, 11), 5, 4, 2, 2);
    csMove(9201, QDate(2007, 4, 12), -4, 20, 9, 3);
    csMove(9202, QDate(2007, 4, 13), -1, 9, 9, 4);
    csMove(9201, QDate(2007, 4, 15), 8, 7, 2, 5);
    company->ConfigInventory()->setStockValMethod(1);
    query.setDisplayValue(true);
    query.setMRPOn("for One Item");
    // The limits are strict: "< 100" leaves out the boot, whose MRP is exactly 100. A passing item
    // shows its full balance and value, the same as without the criterion.
    struct Case
    {
        const char* cond;
        double mrp;
        qint32 centre;
        QStringList rows;
    } cases[] = {
        {"<", 200, 0, {"Boot 10 6.6 66"}},
        {">", 200, 0, {"Clog 4 4 16"}},
        {">", 200, kMainGodown, {"Clog 4 4 16"}}, // the centre's value bound before the MRP's
        {"<", 100, 0, {}},
        {"<>", 0, 0, {"Boot 10 6.6 66", "Clog 4 4 16"}},
    };
    for (const Case& c : cases) {
        query.setMRPCond(c.cond);
        query.setMRP(c.mrp);
        // Set in each pass, 0 included, so the godown of the third case does not narrow the later
        // ones.
        query.setMCenterCode(c.centre);
        EXPECT_EQ(csRun(), c.rows) << c.cond << " " << c.mrp;
    }
}

TEST_F(QueryCurrentStockTest, ANegativeBalanceIsPricedAboveZeroAndValuedBelow)
{
    csMaster(9202, 6, "Clog");
    // The balance is 5 - 15 = -10. Only 5 were bought, at 4, worth 20; spread over 10 that is a
    // price of 2, and the value takes the sign of the balance, -20.
    csMove(9202, QDate(2007, 4, 10), 5, 4, 2, 1);
    csMove(9202, QDate(2007, 4, 12), -15, 9, 9, 2);
    // Asking for the price alone fills in the value as well.
    query.setDisplayPrice(true);
    company->ConfigInventory()->setStockValMethod(1);
    EXPECT_EQ(csRun(), QStringList{"Clog -10 2 -20"});
}

TEST_F(QueryCurrentStockTest, OpeningAndMovementsAddUpByCodeAndTheBalanceTestChoosesTheLines)
{
    // 40000 is beyond the range of a signed 16-bit number, so the bar code has to be read as a
    // wider one.
    csMaster(9203, 6, "Sandal", 40000);
    csMaster(9204, 6, "Sandal"); // another item of the same name
    csOpening(9203, 5);
    csMove(9203, QDate(2007, 5, 1), -5, 10, 9, 1);
    csOpening(9204, 3);
    csMove(9204, QDate(2007, 5, 2), 2, 10, 2, 2);
    // Item 9203 comes to 5 - 5 = 0 and is left out, while 9204 has 3 + 2 = 5. Adding up by name
    // would also give 5, so it is the zero test below that proves the two are kept apart.
    EXPECT_EQ(csRun(), QStringList{"Sandal 5 0 0"});

    query.setQuantityOn("for One Item");
    query.setQuantityCond("=");
    query.setQuantity(0);
    const auto rows = query.GetState3(kCsEnd);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1);
    EXPECT_EQ(rows->at(0).ItemCode(), 9203);
    EXPECT_EQ(rows->at(0).InventoryCode(), 40000);
    // The row reuses general fields in this list: AccountName() holds the size, MCenterName() the
    // shade and AccountGroupString() the sole.
    EXPECT_EQ(rows->at(0).AccountName(), "40");
    EXPECT_EQ(rows->at(0).MCenterName(), "Blue");
    EXPECT_EQ(rows->at(0).AccountGroupString(), "Leather");

    // An item without a sole is listed all the same.
    csMaster(9205, 6, "Slipper");
    // Code 0 matches no sole, so a join that demanded one would lose this item.
    db().execute("UPDATE Master SET CM5 = 0 WHERE Code = 9205");
    csMove(9205, QDate(2007, 5, 3), 1, 10, 2, 3);
    query.setQuantityOn(QString());
    // Item 9203, at 0, is absent again now that no balance test asks for it.
    EXPECT_EQ(csRun(), (QStringList{"Sandal 5 0 0", "Slipper 1 0 0"}));
    query.setQuantityOn("for One Item");

    // An operator outside the six, or another scope word, keeps no line.
    query.setQuantityCond("= 0 OR 1=1");
    EXPECT_TRUE(csRun().isEmpty());
    query.setQuantityCond(">=");
    query.setQuantityOn("All Bill Items");
    EXPECT_TRUE(csRun().isEmpty());
}

TEST_F(QueryCurrentStockTest, TheLastPurchaseIsTheLatestByDateAndNumberValue)
{
    csMaster(9207, 6, "Valve");
    // One day: purchase 10 after purchase 9, though "9" sorts after "10" as text.
    csMove(9207, QDate(2007, 6, 1), 1, 60, 2, 10);
    // Stored after purchase 10, so taking the last row written would give 50, just as sorting the
    // numbers as text would.
    csMove(9207, QDate(2007, 6, 1), 1, 50, 2, 9);
    // The latest line of all, but a sale: its 99 must not become the purchase price.
    csMove(9207, QDate(2007, 6, 2), -1, 99, 9, 11);
    company->ConfigInventory()->setStockValMethod(3);
    query.setDisplayPrice(true);
    EXPECT_EQ(csRun(), QStringList{"Valve 1 60 60"});
}

TEST_F(QueryCurrentStockTest, UnderInvoiceMrpTheStockSplitsByTheLinesMrp)
{
    csMaster(9206, 6, "Pump");
    csOpening(9206, 4);
    // csOpening writes no MRP, so it is added here; an opening keeps it in D7, a stock line in D8.
    db().execute("UPDATE Trans22 SET D7 = 100 WHERE MasterCode = 9206");
    csMove(9206, QDate(2007, 5, 1), 3, 80, 2, 1);
    csMove(9206, QDate(2007, 5, 2), 2, 90, 2, 2);
    db().execute("UPDATE Trans2 SET D8 = 100 WHERE VchCode = 1");
    db().execute("UPDATE Trans2 SET D8 = 120 WHERE VchCode = 2");
    // Under this method the MRP both splits and prices the stock: 4 + 3 at 100 make 700 and 2 at
    // 120 make 240. The purchase rates 80 and 90 are not used.
    company->ConfigInventory()->setStockValMethod(11);
    query.setDisplayValue(true);
    EXPECT_EQ(csRun(), (QStringList{"Pump 7 100 700", "Pump 2 120 240"}));
    // Unpriced, one line for the item.
    query.setDisplayValue(false);
    EXPECT_EQ(csRun(), QStringList{"Pump 9 0 0"});
}

} // namespace
