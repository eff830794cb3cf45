#include "InvSummaryFixture.h"

#include "MessageScript.h"
#include "clsConfigFeatureInventory.h"
#include "clsDisplayInvSummary.h"
#include "clsStockValuation.h"

namespace {

const QDate kIvsYearFrom(2007, 4, 1);
const QDate kIvsYearTo(2008, 3, 31);

class InvSummaryTest : public InvSummaryCompany
{
protected:
    // Rows as "name:opening:in:out".
    static QStringList ivsConsolidated(const clsDisplayInvSummary::Rows& rows)
    {
        QStringList out;
        for (const clsDisplayInvSummary& r : rows)
            out << QStringLiteral("%1:%2:%3:%4").arg(r.Name1()).arg(r.Balance()).arg(r.QuantityIn()).arg(r.QuantityOut());
        return out;
    }
    // Rows as "code:name:unit:balance:code of the master".
    static QStringList ivsGroupRows(const clsDisplayInvSummary::Rows& rows)
    {
        QStringList out;
        for (const clsDisplayInvSummary& r : rows)
            out << QStringLiteral("%1:%2:%3:%4:%5")
                       .arg(r.Code())
                       .arg(r.Name1(), r.UnitName())
                       .arg(r.Balance())
                       .arg(qint64(r.QuantityOut()));
        return out;
    }
};

TEST_F(InvSummaryTest, ConsolidatedOpeningCountsTheYearOpeningAndTheEarlierMovements)
{
    opening(Shirt, 5);
    stockLine(2, kIvsYearFrom, Shirt, 5);          // on the year's first day: in the opening
    stockLine(2, QDate(2007, 6, 1), Shirt, 4);     // on the start date: in the period
    stockLine(9, QDate(2007, 6, 30), Shirt, -3);   // on the end date: in the period
    stockLine(9, QDate(2007, 7, 1), Shirt, -100);  // after the period
    opening(Cap, 2);                          // an opening and no movement
    stockLine(2, QDate(2007, 5, 1), Sock, 6);      // earlier movements netting to 0
    stockLine(9, QDate(2007, 5, 2), Sock, -6);
    stockLine(2, QDate(2007, 6, 5), Belt, 2);    // lines of the period netting to 0
    stockLine(9, QDate(2007, 6, 6), Belt, -2);

    const auto rows = clsDisplayInvSummary().LoadConsolidatedSummary(QDate(2007, 6, 1), QDate(2007, 6, 30));
    ASSERT_TRUE(rows);
    EXPECT_EQ(ivsConsolidated(*rows), (QStringList{"Belt:0:2:2", "Cap:2:0:0", "Shirt:10:4:3"}));

    // From the year's first day the opening is the year's opening alone.
    const auto year = clsDisplayInvSummary().LoadConsolidatedSummary(kIvsYearFrom, kIvsYearTo);
    ASSERT_TRUE(year);
    EXPECT_EQ(ivsConsolidated(*year), (QStringList{"Belt:0:2:2", "Cap:2:0:0", "Shirt:5:9:103", "Sock:0:6:6"}));
}

TEST_F(InvSummaryTest, GroupSummaryListsSubGroupsThenItemsWithTheirClosing)
{
    opening(Sock, 5);
    stockLine(9, QDate(2007, 6, 10), Sock, -5);    // the sub-group at +5 and -5: listed at 0
    opening(Shirt, 5);
    stockLine(2, QDate(2007, 5, 1), Shirt, 5);
    stockLine(9, QDate(2007, 9, 1), Shirt, -1);    // after the ending date
    stockLine(2, QDate(2007, 6, 1), Cap, 3);       // nets to 0 with no opening: not listed
    stockLine(9, QDate(2007, 6, 2), Cap, -3);
    opening(Belt, 7);                       // its unit names no master: listed without one

    const auto rows = clsDisplayInvSummary().LoadGroupSummary(Group, kIvsYearFrom, QDate(2007, 8, 31), false);
    ASSERT_TRUE(rows);
    EXPECT_EQ(ivsGroupRows(*rows),
              (QStringList{QStringLiteral("5:Hosiery::0:%1").arg(SubGroup), QStringLiteral("6:Belt::7:%1").arg(Belt),
                           QStringLiteral("6:Shirt:Pcs:10:%1").arg(Shirt)}));
    EXPECT_EQ(rows->back().QuantityIn(), 0);
    EXPECT_EQ(rows->back().Price(), 0);

    // A start after the year's first day: the earlier movements count in the closing too.
    const auto later = clsDisplayInvSummary().LoadGroupSummary(Group, QDate(2007, 5, 2), QDate(2007, 8, 31), false);
    ASSERT_TRUE(later);
    EXPECT_EQ(ivsGroupRows(*later), ivsGroupRows(*rows));

    MessageScript script;
    EXPECT_FALSE(clsDisplayInvSummary().LoadGroupSummary(424242, kIvsYearFrom, kIvsYearTo, false));
    const auto empty = clsDisplayInvSummary().LoadGroupSummary(SubGroup, kIvsYearFrom, QDate(2007, 4, 30), false);
    ASSERT_TRUE(empty);
    EXPECT_EQ(ivsGroupRows(*empty), QStringList{QStringLiteral("6:Sock:Pcs:5:%1").arg(Sock)});
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(InvSummaryTest, GroupSummaryValuesItemsByTheCompanysMethod)
{
    // The shirt: an opening of 10 at 5, 10 bought at 6, 5 sold. The cap: an opening of 6 worth 55
    // carried as lines (written in this order) number 2, 1 at 10; number 1, 2 at 15; number 1, 3
    // at 5 (oldest first: 2 at 15, 3 at 5, 1 at 10), then 4 bought at 8 and 4 sold. The belt: no
    // opening, 3 bought at 7 and 2 at 9 on one day, the second voucher numbered first (the older
    // layer), then 2 sold.
    opening(Shirt, 10, 50);
    stockLine(2, QDate(2007, 6, 1), Shirt, 10, 6);
    stockLine(9, QDate(2007, 6, 2), Shirt, -5, 9);
    opening(Cap, 6, 55);
    for (const auto& [number, qty, amount] : {std::tuple{2, 1, 10}, {1, 2, 30}, {1, 3, 15}})
        db().execute("INSERT INTO Trans22 (MasterCode, CM3, D1, D6, S1) VALUES (?, ?, ?, ?, '2007')",
                     {Cap, number, qty, amount});
    stockLine(2, QDate(2007, 6, 3), Cap, 4, 8);
    stockLine(9, QDate(2007, 6, 5), Cap, -4, 12);
    stockLine(2, QDate(2007, 6, 4), Belt, 3, 7);
    stockLine(2, QDate(2007, 6, 4), Belt, 2, 9);
    stockLine(9, QDate(2007, 6, 5), Belt, -2, 12);
    db().execute("UPDATE Trans1 SET AutoVchNo = 100 - VchCode WHERE VchCode IN (SELECT VchCode FROM Trans2 "
                 "WHERE MasterCode1 = ?)",
                 {Belt});
    const struct
    {
        int method;
        // The group's items by name: Belt, Cap, Shirt.
        double values[3];
    } cases[] = {
        {clsStockValuation::Fifo, {21, 47, 85}}, // 3 x 7; 4 x 8, 1 x 10, 1 x 5; 10 x 6, 5 x 5
        {clsStockValuation::Lifo, {25, 55, 80}}, // 2 x 9, 1 x 7; 2 x 15, 3 x 5, 1 x 10; 10 x 5, 5 x 6
    };
    for (const auto& c : cases) {
        company->ConfigInventory()->setStockValMethod(c.method);
        company->ConfigInventory()->setSepStkValMethod(false);
        const auto rows = clsDisplayInvSummary().LoadGroupSummary(Group, kIvsYearFrom, kIvsYearTo, true);
        ASSERT_TRUE(rows);
        ASSERT_EQ(ivsGroupRows(*rows), (QStringList{QStringLiteral("6:Belt::3:%1").arg(Belt),
                                                    QStringLiteral("6:Cap:Pcs:6:%1").arg(Cap),
                                                    QStringLiteral("6:Shirt:Pcs:15:%1").arg(Shirt)}));
        for (std::size_t i = 0; i < 3; ++i) {
            const clsDisplayInvSummary& row = (*rows)[i];
            // The one valuation engine values the same quantity the same way, item by item.
            clsStockValuation::Options options = clsStockValuation::CompanyOptions(kIvsYearFrom, kIvsYearTo);
            EXPECT_DOUBLE_EQ(clsStockValuation(db(), options).GetStockValue(qint32(row.QuantityOut()), row.Balance()),
                             row.QuantityIn())
                << row.Name1().toStdString() << " method " << c.method;
            EXPECT_DOUBLE_EQ(row.QuantityIn(), c.values[i]) << row.Name1().toStdString() << " method " << c.method;
            EXPECT_DOUBLE_EQ(row.Price(), c.values[i] / row.Balance()) << row.Name1().toStdString();
        }
    }
}

TEST_F(InvSummaryTest, DailySaleNetsReturnsAndShowsNoSign)
{
    stockLine(9, QDate(2007, 5, 1), Shirt, -10);
    stockLine(3, QDate(2007, 5, 1), Shirt, 3);
    stockLine(3, QDate(2007, 5, 2), Shirt, 3);
    stockLine(9, QDate(2007, 5, 3), Shirt, -4);
    stockLine(3, QDate(2007, 5, 3), Shirt, 4);
    stockLine(2, QDate(2007, 5, 4), Shirt, 8);     // a purchase
    stockLine(10, QDate(2007, 5, 4), Cap, -1);     // a purchase return of another item
    stockLine(6, QDate(2007, 5, 5), Shirt, 2);     // production
    const auto text = [](const std::optional<clsDisplayInvSummary::Rows>& rows) {
        QStringList out;
        for (const clsDisplayInvSummary& r : *rows)
            out << QStringLiteral("%1=%2").arg(r.VchDate().day()).arg(r.Balance());
        return out;
    };
    clsDisplayInvSummary loader;
    const struct
    {
        qint32 item;
        const char* flag;
        QStringList days;
    } cases[] = {
        {0, "Sale", {"1=7", "2=3", "3=0"}},
        {0, "Purc", {"4=7"}},
        {Cap, "Purc", {"4=1"}},
        {Shirt, "Other", {"1=7", "2=3", "3=0", "4=8", "5=2"}},
    };
    for (const auto& c : cases) {
        const auto rows = loader.LoadDailySaleData(c.item, kIvsYearFrom, kIvsYearTo, QString::fromLatin1(c.flag));
        ASSERT_TRUE(rows) << c.flag;
        EXPECT_EQ(text(rows), c.days) << c.flag << " " << c.item;
    }
}

TEST_F(InvSummaryTest, DailyAndMonthlySummariesSplitInwardAndOutward)
{
    stockLine(2, QDate(2007, 5, 1), Shirt, 10);
    stockLine(9, QDate(2007, 5, 1), Shirt, -4);
    stockLine(9, QDate(2007, 5, 31), Shirt, -1);   // the ending date counts
    stockLine(2, QDate(2007, 6, 1), Shirt, 7);     // the day after does not
    stockLine(2, QDate(2007, 5, 1), Cap, 2);
    stockLine(2, QDate(2008, 1, 9), Shirt, 1);
    stockLine(2, QDate(2008, 4, 1), Shirt, 50);    // next year
    clsDisplayInvSummary loader;
    const auto days = loader.LoadDailySummary(Shirt, QDate(2007, 5, 1), QDate(2007, 5, 31));
    ASSERT_TRUE(days);
    QStringList shown;
    for (const clsDisplayInvSummary& r : *days)
        shown << QStringLiteral("%1:%2:%3").arg(r.VchDate().day()).arg(r.QuantityIn()).arg(r.QuantityOut());
    EXPECT_EQ(shown, (QStringList{"1:10:4", "31:0:1"}));
    // Every item: one row per item and day.
    const auto all = loader.LoadDailySummary(0, QDate(2007, 5, 1), QDate(2007, 5, 1));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 2u);

    const auto months = loader.LoadMonthlySummary(Shirt);
    ASSERT_TRUE(months);
    QStringList byMonth;
    for (const clsDisplayInvSummary& r : *months)
        byMonth << QStringLiteral("%1:%2:%3").arg(r.Name1()).arg(r.QuantityIn()).arg(r.QuantityOut());
    byMonth.sort();
    EXPECT_EQ(byMonth, (QStringList{"1:1:0", "5:10:5", "6:7:0"}));
    const auto none = loader.LoadMonthlySummary(0);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

TEST_F(InvSummaryTest, ProductionSummariesListProducedAndConsumedApart)
{
    stockLine(6, QDate(2007, 6, 1), Shirt, 10);     // produced
    stockLine(6, QDate(2007, 6, 1), Cap, -4);       // consumed
    stockLine(6, QDate(2007, 6, 2), Cap, 3);        // the cap produced too
    stockLine(6, QDate(2007, 6, 3), Shirt, 5);
    stockLine(7, QDate(2007, 6, 3), Shirt, 100);    // a stock journal never counts
    stockLine(7, QDate(2007, 6, 3), Cap, -100);
    stockLine(6, QDate(2007, 6, 3), Belt, 1);     // its unit names no master: listed without one
    stockLine(6, QDate(2007, 7, 1), Shirt, 1000);   // after the period
    const auto rows = [](const QString& type) {
        const auto loaded = clsDisplayInvSummary().LoadProductionSummary(type, QDate(2007, 6, 1), QDate(2007, 6, 30));
        QStringList out;
        if (loaded)
            for (const clsDisplayInvSummary& r : *loaded)
                out << QStringLiteral("%1:%2:%3:%4").arg(r.Code()).arg(r.Name1(), r.UnitName()).arg(r.QuantityIn());
        return out;
    };
    EXPECT_EQ(rows("PROD"), (QStringList{QStringLiteral("%1:Belt::1").arg(Belt), QStringLiteral("%1:Cap:Pcs:3").arg(Cap),
                                         QStringLiteral("%1:Shirt:Pcs:15").arg(Shirt)}));
    EXPECT_EQ(rows("CONS"), QStringList{QStringLiteral("%1:Cap:Pcs:4").arg(Cap)});
    MessageScript script;
    EXPECT_FALSE(clsDisplayInvSummary().LoadProductionSummary("prod", QDate(2007, 6, 1), QDate(2007, 6, 30)));
    ASSERT_FALSE(script.shown().empty());
    EXPECT_TRUE(script.texts().join(' ').contains("LoadProductionSummary")) << script.texts().join(" | ").toStdString();
}

} // namespace
