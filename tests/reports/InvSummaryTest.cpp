#include "BooksFixture.h"

#include "MessageScript.h"
#include "clsConfigFeatureInventory.h"
#include "clsDisplayInvSummary.h"
#include "clsStockValuation.h"

namespace {

constexpr qint32 kIvsUnit = 7601;
constexpr qint32 kIvsGroup = 7611;   // an item group with a sub-group and items of its own
constexpr qint32 kIvsSubGroup = 7612;
constexpr qint32 kIvsShirt = 7621;   // in the group
constexpr qint32 kIvsCap = 7622;     // in the group
constexpr qint32 kIvsSock = 7623;    // in the sub-group
constexpr qint32 kIvsNoUnit = 7624;  // in the group, its unit names no master
const QDate kIvsYearFrom(2007, 4, 1);
const QDate kIvsYearTo(2008, 3, 31);

// A company with a unit, an item group with a sub-group, items in both, and stock lines as
// the invoice posting writes them (Value1 the signed stock quantity, D2 the rate), each
// voucher with its header.
class InvSummaryTest : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        addMaster(kIvsUnit, 8, "Pcs", 0);
        addMaster(kIvsGroup, 5, "Garments", 0);
        addMaster(kIvsSubGroup, 5, "Hosiery", kIvsGroup);
        ivsItem(kIvsShirt, "Shirt", kIvsGroup);
        ivsItem(kIvsCap, "Cap", kIvsGroup);
        ivsItem(kIvsSock, "Sock", kIvsSubGroup);
        ivsItem(kIvsNoUnit, "Belt", kIvsGroup, 9999);
    }
    void ivsItem(qint32 code, const QString& name, qint32 group, qint32 unit = kIvsUnit)
    {
        addMaster(code, 6, name, group);
        db().execute("UPDATE Master SET CM1 = ? WHERE Code = ?", {unit, code});
    }
    void ivsOpening(qint32 code, double qty, double value = 0)
    {
        db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D15) VALUES (?, 6, '2007', 'OPBAL', ?, ?)",
                     {code, qty, value});
    }
    // A voucher of one stock line.
    void ivsLine(int type, const QDate& date, qint32 item, double qty, double rate = 10)
    {
        const qint32 code = qint32(db().scalar("SELECT Count(*) FROM Trans1").toInt() + 1);
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (?, ?, ?, ?, ?)",
                     {code, type, date, QString::number(code), code});
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, Value1, "
                     "D1, D2, D5) VALUES (2, ?, ?, ?, ?, 1, ?, ?, ?, ?, ?)",
                     {code, type, date, QString::number(code), item, qty, std::abs(qty), rate, std::abs(qty) * rate});
    }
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
    ivsOpening(kIvsShirt, 5);
    ivsLine(2, kIvsYearFrom, kIvsShirt, 5);          // on the year's first day: in the opening
    ivsLine(2, QDate(2007, 6, 1), kIvsShirt, 4);     // on the start date: in the period
    ivsLine(9, QDate(2007, 6, 30), kIvsShirt, -3);   // on the end date: in the period
    ivsLine(9, QDate(2007, 7, 1), kIvsShirt, -100);  // after the period
    ivsOpening(kIvsCap, 2);                          // an opening and no movement
    ivsLine(2, QDate(2007, 5, 1), kIvsSock, 6);      // earlier movements netting to 0
    ivsLine(9, QDate(2007, 5, 2), kIvsSock, -6);
    ivsLine(2, QDate(2007, 6, 5), kIvsNoUnit, 2);    // lines of the period netting to 0
    ivsLine(9, QDate(2007, 6, 6), kIvsNoUnit, -2);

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
    ivsOpening(kIvsSock, 5);
    ivsLine(9, QDate(2007, 6, 10), kIvsSock, -5);    // the sub-group at +5 and -5: listed at 0
    ivsOpening(kIvsShirt, 5);
    ivsLine(2, QDate(2007, 5, 1), kIvsShirt, 5);
    ivsLine(9, QDate(2007, 9, 1), kIvsShirt, -1);    // after the ending date
    ivsLine(2, QDate(2007, 6, 1), kIvsCap, 3);       // nets to 0 with no opening: not listed
    ivsLine(9, QDate(2007, 6, 2), kIvsCap, -3);
    ivsOpening(kIvsNoUnit, 7);                       // no unit: not listed

    const auto rows = clsDisplayInvSummary().LoadGroupSummary(kIvsGroup, kIvsYearFrom, QDate(2007, 8, 31), false);
    ASSERT_TRUE(rows);
    EXPECT_EQ(ivsGroupRows(*rows),
              (QStringList{QStringLiteral("5:Hosiery::0:%1").arg(kIvsSubGroup), QStringLiteral("6:Shirt:Pcs:10:%1").arg(kIvsShirt)}));
    EXPECT_EQ(rows->back().QuantityIn(), 0);
    EXPECT_EQ(rows->back().Price(), 0);

    // A start after the year's first day: the earlier movements count in the closing too.
    const auto later = clsDisplayInvSummary().LoadGroupSummary(kIvsGroup, QDate(2007, 5, 2), QDate(2007, 8, 31), false);
    ASSERT_TRUE(later);
    EXPECT_EQ(ivsGroupRows(*later), ivsGroupRows(*rows));

    MessageScript script;
    EXPECT_FALSE(clsDisplayInvSummary().LoadGroupSummary(424242, kIvsYearFrom, kIvsYearTo, false));
    const auto empty = clsDisplayInvSummary().LoadGroupSummary(kIvsSubGroup, kIvsYearFrom, QDate(2007, 4, 30), false);
    ASSERT_TRUE(empty);
    EXPECT_EQ(ivsGroupRows(*empty), QStringList{QStringLiteral("6:Sock:Pcs:5:%1").arg(kIvsSock)});
    EXPECT_TRUE(script.shown().empty());
}

TEST_F(InvSummaryTest, GroupSummaryValuesItemsByTheCompanysMethod)
{
    company->ConfigInventory()->setStockValMethod(clsStockValuation::Fifo);
    company->ConfigInventory()->setSepStkValMethod(false);
    ivsOpening(kIvsShirt, 10, 50);                     // 10 at 5
    ivsLine(2, QDate(2007, 6, 1), kIvsShirt, 10, 6);   // 10 at 6
    ivsLine(9, QDate(2007, 6, 2), kIvsShirt, -5, 9);   // 15 in hand: 10 at 6 and 5 at 5
    const auto rows = clsDisplayInvSummary().LoadGroupSummary(kIvsGroup, kIvsYearFrom, kIvsYearTo, true);
    ASSERT_TRUE(rows);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->front().Balance(), 15);
    EXPECT_DOUBLE_EQ(rows->front().QuantityIn(), 85);
    // The one valuation engine values the same quantity the same way.
    clsStockValuation::Options options = clsStockValuation::CompanyOptions(kIvsYearFrom, kIvsYearTo);
    EXPECT_DOUBLE_EQ(clsStockValuation(db(), options).GetStockValue(kIvsShirt, 15), rows->front().QuantityIn());
    EXPECT_NE(rows->front().Price(), 0);
}

TEST_F(InvSummaryTest, DailySaleNetsReturnsAndShowsNoSign)
{
    ivsLine(9, QDate(2007, 5, 1), kIvsShirt, -10);
    ivsLine(3, QDate(2007, 5, 1), kIvsShirt, 3);
    ivsLine(3, QDate(2007, 5, 2), kIvsShirt, 3);
    ivsLine(9, QDate(2007, 5, 3), kIvsShirt, -4);
    ivsLine(3, QDate(2007, 5, 3), kIvsShirt, 4);
    ivsLine(2, QDate(2007, 5, 4), kIvsShirt, 8);     // a purchase
    ivsLine(10, QDate(2007, 5, 4), kIvsCap, -1);     // a purchase return of another item
    ivsLine(6, QDate(2007, 5, 5), kIvsShirt, 2);     // production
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
        {kIvsCap, "Purc", {"4=1"}},
        {kIvsShirt, "Other", {"1=7", "2=3", "3=0", "4=8", "5=2"}},
    };
    for (const auto& c : cases) {
        const auto rows = loader.LoadDailySaleData(c.item, kIvsYearFrom, kIvsYearTo, QString::fromLatin1(c.flag));
        ASSERT_TRUE(rows) << c.flag;
        EXPECT_EQ(text(rows), c.days) << c.flag << " " << c.item;
    }
}

TEST_F(InvSummaryTest, DailyAndMonthlySummariesSplitInwardAndOutward)
{
    ivsLine(2, QDate(2007, 5, 1), kIvsShirt, 10);
    ivsLine(9, QDate(2007, 5, 1), kIvsShirt, -4);
    ivsLine(9, QDate(2007, 5, 31), kIvsShirt, -1);   // the ending date counts
    ivsLine(2, QDate(2007, 6, 1), kIvsShirt, 7);     // the day after does not
    ivsLine(2, QDate(2007, 5, 1), kIvsCap, 2);
    ivsLine(2, QDate(2008, 1, 9), kIvsShirt, 1);
    ivsLine(2, QDate(2008, 4, 1), kIvsShirt, 50);    // next year
    clsDisplayInvSummary loader;
    const auto days = loader.LoadDailySummary(kIvsShirt, QDate(2007, 5, 1), QDate(2007, 5, 31));
    ASSERT_TRUE(days);
    QStringList shown;
    for (const clsDisplayInvSummary& r : *days)
        shown << QStringLiteral("%1:%2:%3").arg(r.VchDate().day()).arg(r.QuantityIn()).arg(r.QuantityOut());
    EXPECT_EQ(shown, (QStringList{"1:10:4", "31:0:1"}));
    // Every item: one row per item and day.
    const auto all = loader.LoadDailySummary(0, QDate(2007, 5, 1), QDate(2007, 5, 1));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 2u);

    const auto months = loader.LoadMonthlySummary(kIvsShirt);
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
    ivsLine(6, QDate(2007, 6, 1), kIvsShirt, 10);     // produced
    ivsLine(6, QDate(2007, 6, 1), kIvsCap, -4);       // consumed
    ivsLine(6, QDate(2007, 6, 2), kIvsCap, 3);        // the cap produced too
    ivsLine(6, QDate(2007, 6, 3), kIvsShirt, 5);
    ivsLine(7, QDate(2007, 6, 3), kIvsShirt, 100);    // a stock journal never counts
    ivsLine(7, QDate(2007, 6, 3), kIvsCap, -100);
    ivsLine(6, QDate(2007, 6, 3), kIvsNoUnit, 1);     // no unit: not listed
    ivsLine(6, QDate(2007, 7, 1), kIvsShirt, 1000);   // after the period
    const auto rows = [](const QString& type) {
        const auto loaded = clsDisplayInvSummary().LoadProductionSummary(type, QDate(2007, 6, 1), QDate(2007, 6, 30));
        QStringList out;
        if (loaded)
            for (const clsDisplayInvSummary& r : *loaded)
                out << QStringLiteral("%1:%2:%3:%4").arg(r.Code()).arg(r.Name1(), r.UnitName()).arg(r.QuantityIn());
        return out;
    };
    EXPECT_EQ(rows("PROD"), (QStringList{QStringLiteral("%1:Cap:Pcs:3").arg(kIvsCap),
                                         QStringLiteral("%1:Shirt:Pcs:15").arg(kIvsShirt)}));
    EXPECT_EQ(rows("CONS"), QStringList{QStringLiteral("%1:Cap:Pcs:4").arg(kIvsCap)});
    MessageScript script;
    EXPECT_FALSE(clsDisplayInvSummary().LoadProductionSummary("prod", QDate(2007, 6, 1), QDate(2007, 6, 30)));
    ASSERT_FALSE(script.shown().empty());
    EXPECT_TRUE(script.texts().join(' ').contains("LoadProductionSummary")) << script.texts().join(" | ").toStdString();
}

} // namespace
