#include "MastersFixture.h"

#include "clsConfigFeatureInventory.h"
#include "clsStock.h"
#include "clsStockValuation.h"

#include <algorithm>
#include <cmath>
#include <sqlite3.h>
#include <string>
#include <vector>

namespace {

const QDate kFrom(2007, 4, 1);
const QDate kTo(2008, 3, 31);

class StockTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        addMaster(5101, 6, "Shirt", 0);
        db().execute("UPDATE Master SET D2 = 900, D3 = 25, D4 = 18, D5 = 30, D7 = 20 WHERE Code = 5101");
        addMaster(5102, 6, "Trouser", 0);
        db().execute("UPDATE Master SET D2 = 100, D4 = 40 WHERE Code = 5102");
        // Shirt: purchases of 10 at 10 and 10 at 13 (with 2 free in D6), a sale of 8 at 20.
        stock(1, 5101, QDate(2007, 4, 10), 2, 10, 10, 100, 10, 28);
        stock(2, 5101, QDate(2007, 5, 10), 2, 10, 13, 130, 12, 32);
        stock(3, 5101, QDate(2007, 6, 10), 9, -8, 20, 160, 8, 35);
        // Trouser: a purchase of 3 at 40, all sold.
        stock(4, 5102, QDate(2007, 4, 10), 2, 3, 40, 120, 3, 50);
        stock(5, 5102, QDate(2007, 4, 11), 9, -3, 45, 135, 3, 50);
    }
    void stock(qint32 vch, qint32 item, const QDate& date, int vchType, double qty, double rate, double amount,
               double d6, double mrp)
    {
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchNo, MasterCode1, VchDate, VchType, Value1, D2, D5, D6, D8) "
                     "VALUES (2, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {vch, QString::number(vch), item, date, vchType, qty, rate, amount, d6, mrp});
    }
    void useMethod(int method, bool own = false)
    {
        company->ConfigInventory()->setStockValMethod(method);
        company->ConfigInventory()->setSepStkValMethod(own);
    }
    clsStock stockValues;
};

TEST_F(StockTest, NetMovementValuedByTheCompanysMethod)
{
    // Shirt's net quantity is 12; Trouser's is 0 and is not valued.
    struct Case
    {
        int method;
        double value;
    } cases[] = {
        {clsStock::Fifo, 10 * 13 + 2 * 10},     // newest inward layers first; the sale is no layer
        {clsStock::Lifo, 10 * 10 + 2 * 13},
        {clsStock::LastPurchase, 12 * 13},
        {clsStock::LastQtyIn, 12 * 13},
        {clsStock::LastSale, 12 * 20},
        {clsStock::SelfEvaluation, 12 * 20},
        {clsStock::WeightedAverage, 12 * 11.5}, // 230 over the 20 bought, free pieces aside
        {clsStock::ItemPurchasePrice, 12 * 18},
        {clsStock::ItemSalePrice, 12 * 25},
        {clsStock::ItemMrp, 12 * 30},
        {12, 0},
    };
    for (const Case& c : cases) {
        useMethod(c.method);
        EXPECT_DOUBLE_EQ(stockValues.GetClosingStockValue(kFrom, kTo), c.value) << "method " << c.method;
    }
}

TEST_F(StockTest, InvoiceMrpWeighsOpeningAndMovements)
{
    opening(5101, 6, "2007", 4);
    useMethod(clsStock::InvoiceMrp);
    // Opening 4 at the item's 30, then +10 at 28, +10 at 32, -8 at 35: 440 over 16 pieces.
    EXPECT_DOUBLE_EQ(stockValues.GetClosingStockValue(kFrom, kTo), 12 * 27.5);
}

TEST_F(StockTest, NegativeAndOverlargeQuantities)
{
    EXPECT_DOUBLE_EQ(stockValues.ItemValue(5101, kFrom, kTo, clsStock::Fifo, -5), -5 * 13);
    // More than every inward layer: the rest adds nothing.
    EXPECT_DOUBLE_EQ(stockValues.ItemValue(5101, kFrom, kTo, clsStock::Lifo, 25), 100 + 130);
    EXPECT_DOUBLE_EQ(stockValues.ItemValue(5101, QDate(2007, 6, 1), kTo, clsStock::WeightedAverage, 1), 0);
    EXPECT_DOUBLE_EQ(stockValues.GetClosingStockValue(QDate(2006, 4, 1), QDate(2007, 3, 31)), 0);
}

TEST_F(StockTest, ItemsOwnMethodWithTheCompanysAsDefault)
{
    db().execute("UPDATE Master SET CM2 = 0 WHERE Code = 5101");
    useMethod(clsStock::LastPurchase, true);
    EXPECT_DOUBLE_EQ(stockValues.GetClosingStockValue(kFrom, kTo), 12 * 13);
    db().execute("UPDATE Master SET CM2 = ? WHERE Code = 5101", {int(clsStock::ItemMrp)});
    EXPECT_DOUBLE_EQ(stockValues.GetClosingStockValue(kFrom, kTo), 12 * 30);
}

// One valuation over items of different methods: each item is valued from its own inward
// rows by its own method, the company's where it has none.
TEST_F(StockTest, EachItemValuedFromItsOwnRowsByItsOwnMethod)
{
    addMaster(5103, 6, "Cap", 0);
    // Cap: purchases of 5 at 7 and 5 at 9, a sale of 6: 4 in hand.
    stock(6, 5103, QDate(2007, 4, 12), 2, 5, 7, 35, 5, 9);
    stock(7, 5103, QDate(2007, 4, 13), 2, 5, 9, 45, 5, 9);
    stock(8, 5103, QDate(2007, 4, 14), 9, -6, 12, 72, 6, 9);
    struct Case
    {
        int company;
        int shirt;
        int cap;
        double value;
    } cases[] = {
        {clsStock::Fifo, clsStock::Fifo, clsStock::Lifo, (10 * 13 + 2 * 10) + 4 * 7},
        {clsStock::Fifo, clsStock::Lifo, clsStock::Fifo, (10 * 10 + 2 * 13) + 4 * 9},
        {clsStock::Lifo, 0, 0, (10 * 10 + 2 * 13) + 4 * 7},
        {clsStock::Lifo, clsStock::LastPurchase, 0, 12 * 13 + 4 * 7},
        {clsStock::ItemMrp, 0, clsStock::Fifo, 12 * 30 + 4 * 9},
    };
    for (const Case& c : cases) {
        db().execute("UPDATE Master SET CM2 = ? WHERE Code = 5101", {c.shirt});
        db().execute("UPDATE Master SET CM2 = ? WHERE Code = 5103", {c.cap});
        useMethod(c.company, true);
        EXPECT_DOUBLE_EQ(stockValues.GetClosingStockValue(kFrom, kTo), c.value)
            << "company " << c.company << ", shirt " << c.shirt << ", cap " << c.cap;
    }
    // Two inward lines of one voucher (the larger written first), then a sale leaving 2 of
    // Cap: the lines of one voucher are layers in the order of their quantities, so FIFO keeps
    // 2 of the 3 at 11; the valuation of all items and the item's own agree.
    stock(9, 5103, QDate(2007, 4, 15), 2, 3, 11, 33, 3, 9);
    stock(9, 5103, QDate(2007, 4, 15), 2, 1, 5, 5, 1, 9);
    stock(10, 5103, QDate(2007, 4, 16), 9, -6, 12, 72, 6, 9);
    useMethod(clsStock::ItemMrp, true);
    EXPECT_DOUBLE_EQ(stockValues.GetClosingStockValue(kFrom, kTo), 12 * 30 + 2 * 11);
    EXPECT_DOUBLE_EQ(stockValues.ItemValue(5103, kFrom, kTo, clsStock::Fifo, 2), 2 * 11);
    db().execute("DELETE FROM Trans2 WHERE VchCode IN (9, 10)");
    // Items of their own methods valued by the company's when it does not ask for that.
    useMethod(clsStock::Fifo, false);
    EXPECT_DOUBLE_EQ(stockValues.GetClosingStockValue(kFrom, kTo), (10 * 13 + 2 * 10) + 4 * 9);
}

// The stock the year opens with is the items' opening rows of the year (Shirt 250.00, Trouser
// 120.00) and the opening-stock, excess and shortage vouchers of its first day (300.00 + 40.00 -
// 15.00): 695.00. The masters' D2 (900 and 100), an opening row of another year (999) and an
// opening-stock voucher of a later day (77) are no part of it. The final accounts read the same.
TEST_F(StockTest, OpeningValueIsTheYearsOpeningRowsAndTheFirstDaysOpeningStockVouchers)
{
    const QString year = company->CurrentYear();
    db().execute("DELETE FROM Trans21 WHERE MasterCode IN (5101, 5102)");
    const auto opening = [&](qint32 item, const QString& label, double qty, double value) {
        db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D14, D15) VALUES (?, 6, ?, 'OPBAL', ?, ?, ?)",
                     {item, label, qty, qty, value});
    };
    opening(5101, year, 10, 250);
    opening(5102, year, 3, 120);
    opening(5101, QString::number(year.toInt() - 1), 5, 999);
    const auto adjustment = [&](qint32 vch, int type, const QDate& date, double qty, double amount) {
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchNo, MasterCode1, VchDate, VchType, Value1, Value3, D2) "
                     "VALUES (2, ?, ?, 5101, ?, ?, ?, ?, 10)",
                     {vch, QString::number(vch), date, type, qty, amount});
    };
    adjustment(11, 31, kFrom, 30, 300);
    adjustment(12, 32, kFrom, 4, 40);
    adjustment(13, 33, kFrom, -1.5, -15);
    adjustment(14, 31, kFrom.addDays(1), 7, 77);
    EXPECT_DOUBLE_EQ(stockValues.GetOpeningStockValue(), 695);
    EXPECT_DOUBLE_EQ(stockValues.GetOpeningStockValue(), stockValues.GetItemsOpeningValue());
}

// An opening carried from the year before seldom divides into paisa: 7 worth 1,000.00. Left
// untouched it is worth 1,000.00 (not 7 at 142.86 = 1,000.02), and 4 of it are worth their
// share, 571.43 (not 4 at 142.86 = 571.44), by either walk of the layers.
TEST_F(StockTest, AnOpeningRowIsWorthItsValueAndItsShareOfIt)
{
    addMaster(5103, 6, "Cap", 0);
    db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D14, D15) VALUES (5103, 6, ?, 'OPBAL', 7, 7, 1000)",
                 {company->CurrentYear()});
    const struct
    {
        int method;
        double sold, value;
    } cases[] = {{clsStock::Fifo, 0, 1000}, {clsStock::Lifo, 0, 1000}, {clsStock::Fifo, 3, 571.43}, {clsStock::Lifo, 3, 571.43}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.method << " sold " << c.sold);
        db().execute("DELETE FROM Trans2 WHERE MasterCode1 = 5103");
        if (c.sold != 0)
            stock(20, 5103, QDate(2007, 6, 1), 9, -c.sold, 200, c.sold * 200, c.sold, 0);
        useMethod(c.method);
        double value = -1;
        for (const clsStock::ItemStock& s : stockValues.GetItemsClosingStock(kTo))
            if (s.item == 5103)
                value = s.heldValue;
        EXPECT_DOUBLE_EQ(value, c.value);
    }
}

// The final accounts value only the goods the company owns: goods held on approval from a
// supplier stay in the quantities but are valued only once billed; goods issued on approval to a
// customer are the company's until billed. Each step's value is the owned quantity at the last
// purchase of the company's own: 13, until the bill against the approval buys at 100.
TEST_F(StockTest, ClosingValueCountsTheGoodsTheCompanyOwns)
{
    useMethod(clsStock::LastPurchase);
    const auto line = [&](qint32 vch, int recType, int vchType, qint32 party, const QDate& date, double qty) {
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchNo, MasterCode1, CM1, VchDate, VchType, Value1, D2, "
                     "Value3) VALUES (?, ?, ?, 5101, ?, ?, ?, ?, 100, ?)",
                     {recType, vch, QString::number(vch), party, date, vchType, qty, qty * 100});
    };
    struct Step
    {
        int recType, vchType;
        qint32 party;
        double qty;
        double held, owned, rate;
    } steps[] = {
        {2, 4, 6001, 8, 20, 12, 13},   // 8 received on approval from a supplier
        {5, 2, 6001, 5, 20, 17, 100},  // 5 of them bought against the approval
        {2, 11, 6002, -4, 16, 17, 100}, // 4 issued on approval to a customer
        {5, 9, 6002, -4, 16, 13, 100}, // and sold to it against the approval
    };
    qint32 vch = 50;
    for (const Step& step : steps) {
        line(++vch, step.recType, step.vchType, step.party, QDate(2007, 7, 1).addDays(vch), step.qty);
        const auto stocks = stockValues.GetItemsClosingStock(kTo);
        ASSERT_EQ(stocks.size(), 1u) << vch;
        EXPECT_DOUBLE_EQ(stocks[0].heldQty, step.held) << vch;
        EXPECT_DOUBLE_EQ(stocks[0].ownedQty, step.owned) << vch;
        EXPECT_DOUBLE_EQ(stockValues.GetItemsClosingValue(kTo), step.owned * step.rate) << vch;
    }
}

// What is pending on approval at a date is the net of each party's approval lines and the
// lines billed against them up to the date; a purchase, a cancelled approval line and a later
// one count for nothing. The statement reads those lines alone, from the approval index.
TEST_F(StockTest, PendingOnApprovalIsReadFromTheApprovalLinesAlone)
{
    const auto line = [&](qint32 vch, int recType, int vchType, qint32 party, const QDate& date, double qty) {
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchNo, MasterCode1, CM1, VchDate, VchType, Value1, D2) "
                     "VALUES (?, ?, ?, 5102, ?, ?, ?, ?, 40)",
                     {recType, vch, QString::number(vch), party, date, vchType, qty});
    };
    line(60, 2, 4, 6001, QDate(2007, 7, 1), 8);     // received on approval
    line(61, 5, 2, 6001, QDate(2007, 7, 5), 5);     // 5 of them bought against it
    line(62, 2, 11, 6002, QDate(2007, 7, 6), -4);   // issued on approval
    line(63, 2, 11, 6003, QDate(2007, 7, 7), -2);   // issued to another
    line(64, 5, 9, 6003, QDate(2007, 7, 8), -2);    // and sold to it in full
    line(65, 102, 4, 6001, QDate(2007, 7, 9), 50);  // a cancelled approval line
    line(66, 2, 2, 6001, QDate(2007, 7, 10), 30);   // a purchase
    line(67, 2, 4, 6001, QDate(2008, 4, 2), 9);     // after the date
    std::vector<std::string> statements;
    sqlite3_trace_v2(
        db().handle(), SQLITE_TRACE_STMT,
        [](unsigned, void* seen, void* stmt, void*) {
            const std::string sql = sqlite3_sql(static_cast<sqlite3_stmt*>(stmt));
            if (sql.find("Trans2") != std::string::npos)
                static_cast<std::vector<std::string>*>(seen)->push_back(sql);
            return 0;
        },
        &statements);
    const auto pending = clsStock::PendingOnApproval(db(), kTo);
    sqlite3_trace_v2(db().handle(), 0, nullptr, nullptr);
    ASSERT_EQ(pending.size(), 1u);
    ASSERT_EQ(pending.count(5102), 1u);
    EXPECT_DOUBLE_EQ(pending.at(5102).receivedQty, 3);
    EXPECT_DOUBLE_EQ(pending.at(5102).issuedQty, 4);
    ASSERT_EQ(statements.size(), 1u);
    const std::string explain = "EXPLAIN QUERY PLAN " + statements.front();
    sqlite3_stmt* plan = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db().handle(), explain.c_str(), -1, &plan, nullptr), SQLITE_OK) << explain;
    QStringList lines;
    while (sqlite3_step(plan) == SQLITE_ROW)
        lines << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(plan, 3)));
    sqlite3_finalize(plan);
    EXPECT_TRUE(lines.join('\n').contains("USING COVERING INDEX Trans2__APPROVAL_01")) << lines.join('\n').toStdString();
}

} // namespace

namespace {

// Goods on approval are no cost layer of the company's goods. Beside the shirt's purchases (10
// at 10, 10 at 13) and sale (8), 5 are received on approval from a supplier at his 40.00 and 4
// issued on approval to a customer: 13 held, 12 owned, 8 of them in hand. Each method values
// the owned goods over the purchases and the sale alone; the goods held add the 5 at 40.00.
TEST_F(StockTest, ApprovalsAreNoLayerOfTheGoodsOwnedByAnyMethod)
{
    const auto approval = [&](qint32 vch, int vchType, qint32 party, const QDate& date, double qty, double rate,
                              double mrp) {
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchNo, MasterCode1, CM1, VchDate, VchType, Value1, Value3, "
                     "D2, D5, D6, D8) VALUES (2, ?, ?, 5101, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {vch, QString::number(vch), party, date, vchType, qty, qty * rate, rate, qty * rate,
                      std::fabs(qty), mrp});
    };
    approval(60, 4, 6001, QDate(2007, 7, 1), 5, 40, 50);
    approval(61, 11, 6002, QDate(2007, 7, 2), -4, 25, 35);
    const struct
    {
        int method;
        double owned, inHand;
    } cases[] = {
        {clsStock::Fifo, 10 * 13 + 2 * 10, 8 * 13},
        {clsStock::Lifo, 10 * 10 + 2 * 13, 8 * 10},
        {clsStock::WeightedAverage, 12 * 11.5, 8 * 11.5}, // 230 over the 20 bought
        {clsStock::LastQtyIn, 12 * 13, 8 * 13},           // the purchase, not the approval
        {clsStock::LastPurchase, 12 * 13, 8 * 13},
        {clsStock::InvoiceMrp, 320.04, 213.36},           // 320 over 12 at 26.67
        {clsStock::SelfEvaluation, 12 * 20, 8 * 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "method " << c.method);
        useMethod(c.method);
        const auto stocks = stockValues.GetItemsClosingStock(kTo);
        const auto shirt = std::find_if(stocks.begin(), stocks.end(), [](const auto& s) { return s.item == 5101; });
        ASSERT_NE(shirt, stocks.end());
        EXPECT_DOUBLE_EQ(shirt->heldQty, 13);
        EXPECT_DOUBLE_EQ(shirt->ownedQty, 12);
        EXPECT_NEAR(shirt->ownedValue, c.owned, 0.001);
        EXPECT_NEAR(shirt->heldValue, c.inHand + 5 * 40, 0.001);
        EXPECT_NEAR(stockValues.GetItemsClosingValue(kTo), c.owned, 0.001);
        // The stock status values the 13 held as the final accounts do.
        clsStockValuation valuation(db(), clsStockValuation::CompanyOptions(kFrom, kTo));
        EXPECT_NEAR(valuation.GetStockValue(5101, 13), c.inHand + 5 * 40, 0.001);
    }
}

} // namespace
