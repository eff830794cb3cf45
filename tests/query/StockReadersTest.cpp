// Every reader of stock lines over the dealer's day (tests/support/DealerDayFixture.h) with
// goods on approval: 20-04-2007 Approval Receipt AR-1 from Mumbai Mills at the Factory, Cloth 5
// at 10; 21-04-2007 Approval Issue AI-1 to Delhi Traders at the Factory, Shirt 4 at 400;
// 22-04-2007 Sale S-2 to Delhi Traders billing 3 of those Shirts (Alt+A), stored as approval
// adjustments. The approvals move goods (the stock in hand, the party's supplies) but buy and
// sell nothing; the bill sells and moves nothing.
#include "support/DealerDayFixture.h"

#include "clsDisplayAnalysis.h"
#include "clsDisplayOrderReport.h"
#include "clsDisplayProductAnalysis.h"
#include "clsDisplayQuery.h"
#include "clsDisplaySalesManSummary.h"

#include <QStringList>

namespace {

using namespace dealerDay;

class StockReaders : public DealerDayTest
{
protected:
    void SetUp() override
    {
        DealerDayTest::SetUp();
        storeVoucher(4, Day(20), "AR-1", Mumbai, Factory, {{Cloth, 5, 10, Blue, SizeFree, 1}});
        storeVoucher(11, Day(21), "AI-1", Delhi, Factory, {{Shirt, 4, 400, Red, Size40, 1}});
        storeVoucher(9, Day(22), "S-2", Delhi, Factory, {{Shirt, 3, 400, Red, Size40, 1, -2}});
    }
    static QDate YearEnd() { return QDate(2008, 3, 31); }
};

// The product analysis counts what the company buys and sells: Shirt opens with OS-1's 10 at
// 300 and sells 12 + 3 for 6,000.00 (the bill against the approval sells, the approval issue
// does not; the 20 made are no purchase): -5 left at 300, the 15 sold cost 4,500.00. Cloth opens
// with 100 at 50 and 50 are bought at 60 (the 60 used are no sale): 150 for 8,000.00; the 5 on
// approval are not the company's.
TEST_F(StockReaders, TheProductAnalysisCountsTheGoodsTheCompanyOwns)
{
    const auto rows = clsDisplayProductAnalysis().LoadProductAnalysisItem(5, 0, 0, 0, 0, 0, Day(1), YearEnd());
    ASSERT_TRUE(rows.has_value());
    QStringList out;
    for (const clsDisplayProductAnalysis& r : *rows)
        out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9")
                   .arg(r.MasterName())
                   .arg(r.OpeningQty())
                   .arg(r.OpeningAmt())
                   .arg(r.PurchaseQty())
                   .arg(r.PurchaseAmt())
                   .arg(r.SalesQty())
                   .arg(r.SalesAmt())
                   .arg(r.ClosingAmt())
                   .arg(r.ConsumptionAmt());
    EXPECT_EQ(out, (QStringList{"Cloth|100|5000|50|3000|0|0|8000|0", "Shirt|10|3000|0|0|15|6000|-1500|4500"}));
}

// The sale and purchase analyses: the sales are S-1 and the bill S-2, the purchases P-1 alone;
// the issue-receipt analysis shows the approvals with the bill settling them.
TEST_F(StockReaders, TheAnalysesSellByTheBillsAndListTheApprovalsApart)
{
    const auto lines = [&](const char* kind) {
        QStringList out;
        const auto rows = clsDisplayAnalysis().LoadAnalysisItem(0, {}, Day(1), YearEnd(), {}, QString::fromLatin1(kind));
        EXPECT_TRUE(rows.has_value());
        for (const clsDisplayAnalysis& r : rows.value_or(clsDisplayAnalysis::Rows{}))
            out << QStringLiteral("%1|%2|%3|%4|%5")
                       .arg(r.MasterName())
                       .arg(r.QuantityOut())
                       .arg(r.QuantityIn())
                       .arg(r.AmountOut())
                       .arg(r.AmountIn());
        return out;
    };
    EXPECT_EQ(lines("Sale"), QStringList{"Shirt|15|0|6000|0"});
    EXPECT_EQ(lines("Purc."), QStringList{"Cloth|50|0|3000|0"});
    EXPECT_EQ(lines("Issue"), (QStringList{"Cloth|0|5|0|50", "Shirt|4|3|1600|1200"}));
}

// The salesman summary sells by the bills: 15 Shirts for 6,000.00 without a salesman.
TEST_F(StockReaders, TheSalesmanSummarySellsByTheBills)
{
    const auto rows = clsDisplaySalesManSummary().LoadDaySaleReport(0, 0, 0, 0, Day(1), YearEnd());
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->at(0).Quantity(), 15);
    EXPECT_EQ(rows->at(0).Amount(), 6000);
}

// The order status supplies by the goods moved with the party: Delhi Traders ordered 20 Shirts
// and got 12 by S-1 and 4 on approval; billing 3 of those moves nothing more.
TEST_F(StockReaders, TheOrderStatusSuppliesByTheGoodsMoved)
{
    const auto rows = clsDisplayOrderReport().LoadOrderPartyWise(Delhi, Day(1), YearEnd(), Day(1), YearEnd(), true);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->at(0).AccountName, "Shirt");
    EXPECT_EQ(rows->at(0).Debit, 20);
    EXPECT_EQ(rows->at(0).Credit, 16);
}

// The query lists: every type at once lists what moved stock (not the bill again), a type's
// own list its vouchers' lines (the bill among the sales); the current stock of the Factory
// holds the Cloth on approval and not the Shirts issued on approval.
TEST_F(StockReaders, TheQueryListsMoveTheApprovalsOnce)
{
    const auto lines = [&](qint32 type) {
        clsDisplayQuery query;
        query.setItemCode(Shirt);
        QStringList out;
        const auto rows = query.GetState(type, Day(1), Day(30));
        EXPECT_TRUE(rows.has_value());
        double total = 0;
        for (const clsDisplayQuery& r : rows.value_or(clsDisplayQuery::Rows{})) {
            out << QStringLiteral("%1|%2").arg(r.VchNumber()).arg(r.Quantity());
            total += r.Quantity();
        }
        out << QString::number(total);
        return out;
    };
    const QStringList every = lines(0);
    EXPECT_FALSE(every.contains("S-2|3")) << every.join(' ').toStdString();
    EXPECT_TRUE(every.contains("AI-1|4")) << every.join(' ').toStdString();
    EXPECT_EQ(lines(9), (QStringList{"S-1|12", "S-2|3", "15"}));

    clsDisplayQuery stock;
    stock.setMCenterCode(Factory);
    QStringList out;
    const auto rows = stock.GetState3(Day(30));
    ASSERT_TRUE(rows.has_value());
    for (const clsDisplayQuery& r : *rows)
        out << QStringLiteral("%1|%2").arg(r.ItemName()).arg(r.Quantity());
    EXPECT_EQ(out, (QStringList{"Cloth|95", "Shirt|4"}));
}

} // namespace
