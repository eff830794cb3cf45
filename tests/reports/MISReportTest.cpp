/*
 * Checks the stock level lists, the master and voucher statistics and the order status of one
 * party against rows put straight into the books. A test writes masters, voucher headers (Trans1),
 * stock or order lines (Trans2) and opening balances with SQL or the fixture's helpers, then runs
 * a report on a newly made report object. The rows that come back are flattened into strings, so
 * one comparison covers names, units, figures and their order. Settings are changed on the
 * company's configuration before the load that should follow them. The order status tests build on
 * the same fixture and add lines that carry a party.
 */
#include "InvSummaryFixture.h"

#include "clsConfigFeatureAccount.h"
#include "clsConfigFeatureInventory.h"
#include "clsDisplayMISReport.h"
#include "clsDisplayOrderReport.h"

namespace {

using MisLevel = clsDisplayMISReport::Level;

// The MIS data on the inventory summary company (year from 1 April 2007, items Shirt, Cap and
// Sock in Garments and its sub-group Hosiery, Belt whose unit names no master), quantities at
// three decimals.
class MisData : public InvSummaryCompany
{
protected:
    void SetUp() override
    {
        InvSummaryCompany::SetUp();
        company->ConfigInventory()->setQtyDecimalPlace(3);
    }
    // D8 holds the minimum, D9 the reorder level and D10 the maximum. All three are overwritten,
    // so a level passed as 0 is cleared.
    void levels(qint32 item, double minimum, double reorder, double maximum)
    {
        db().execute("UPDATE Master SET D8 = ?, D9 = ?, D10 = ? WHERE Code = ?",
                     {minimum, reorder, maximum, item});
    }
    // "name|unit|level|stock" of each item listed as on 30 June.
    QStringList listed(MisLevel level, bool includeZero = false,
                       const clsDisplayMISReport::ItemFilter& filter = {}, const QDate& asOn = day(30))
    {
        // The period starts on 1 April, the first day of the books' year, so the year's opening
        // and its movements both come into the stock.
        const auto rows =
            clsDisplayMISReport().LoadCriticalLavel(level, day(1, 4), asOn, includeZero, filter);
        // A failed load is recorded here and the helper carries on with an empty list, so the
        // caller's comparison still runs without reading an empty optional.
        EXPECT_TRUE(rows.has_value());
        QStringList out;
        for (const clsDisplayMISReport::Row& row : rows.value_or(clsDisplayMISReport::Rows()))
            out << QStringLiteral("%1|%2|%3|%4")
                       .arg(row.Name1, row.UnitName)
                       .arg(row.ReqQty)
                       .arg(row.StockQty);
        return out;
    }
    // A failed load gives an empty list, in which no name is found. Tests that check for absent
    // names therefore assert the load first.
    static QStringList names(const std::optional<clsDisplayMISReport::Rows>& rows)
    {
        QStringList out;
        for (const clsDisplayMISReport::Row& row : rows.value_or(clsDisplayMISReport::Rows()))
            out << row.Name1;
        return out;
    }
    // Writes a voucher header with no lines, which is enough for the statistics to count it. The
    // code doubles as the voucher number, so it must differ from call to call.
    void header(qint32 code, int type, const QDate& date)
    {
        db().execute(
            "INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo) VALUES (?, ?, ?, ?, ?)",
            {code, type, date, QString::number(code), code});
    }
};

struct MisLevelCase
{
    const char* what;
    MisLevel level;
    double minimum, maximum;
    double stock;
    // Asks for items whose level is 0 as well. Such an item must still break that level: stock 5
    // is above a maximum of 0, but not below a minimum of 0.
    bool includeZero;
    bool listed;
};

TEST_F(MisData, AnItemIsListedOnlyWhenItsStockBreaksItsLevel)
{
    const MisLevelCase cases[] = {
        {"min 10, stock 0", MisLevel::Minimum, 10, 0, 0, false, true},
        {"min 10, stock 10", MisLevel::Minimum, 10, 0, 10, false, false},
        {"max 10, stock 10", MisLevel::Maximum, 0, 10, 10, false, false},
        {"max 10, stock 10.001", MisLevel::Maximum, 0, 10, 10.001, false, true},
        {"max 10, stock 10.0004 (equal at 3 decimals)", MisLevel::Maximum, 0, 10, 10.0004, false, false},
        {"no level, stock 5, max", MisLevel::Maximum, 0, 0, 5, false, false},
        {"no level, stock 5, max, zero levels too", MisLevel::Maximum, 0, 0, 5, true, true},
        {"no level, stock 5, min, zero levels too", MisLevel::Minimum, 0, 0, 5, true, false},
        {"no level, stock -1, min, zero levels too", MisLevel::Minimum, 0, 0, -1, true, true},
    };
    for (const MisLevelCase& c : cases) {
        // The cases share one set of books, so the openings and levels of the case before are
        // cleared first.
        db().execute("DELETE FROM Trans21");
        db().execute("UPDATE Master SET D8 = 0, D9 = 0, D10 = 0 WHERE MasterType = 6");
        levels(Shirt, c.minimum, 0, c.maximum);
        // Half of the stock from the opening, half from a purchase: both count.
        opening(Shirt, c.stock / 2);
        // Without this the purchase of the case before would count again: the third case would
        // find 5 + 5 + 5 = 15, above its maximum of 10.
        db().execute("DELETE FROM Trans2");
        stockLine(2, day(10), Shirt, c.stock / 2);
        const QStringList rows = listed(c.level, c.includeZero);
        // Only Shirt's rows are counted, since asking for zero levels may list other items too.
        EXPECT_EQ(rows.filter("Shirt|").size(), c.listed ? 1 : 0)
            << c.what << ": " << rows.join(';').toStdString();
    }
}

TEST_F(MisData, TheStockCountsTheYearsOpeningAndTheLinesUpToTheAsOnDate)
{
    // A minimum of 100 is far above any stock here, so all three items are listed and their stock
    // can be read from the result.
    levels(Shirt, 100, 0, 0);
    levels(Cap, 100, 0, 0);
    levels(Sock, 100, 0, 0);
    opening(Shirt, 5);
    // An opening of another year, 2006, which must not be added to this year's 5.
    db().execute(
        "INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (?, 6, '2006', 'OPBAL', 40)",
        {Shirt});
    stockLine(9, day(30), Shirt, -2);
    stockLine(2, day(1, 7), Shirt, 50);
    // An opening stock voucher dated the day after counts (its stock stands from the evening
    // before); one dated two days after does not.
    stockLine(31, day(1, 7), Cap, 7);
    stockLine(31, day(2, 7), Sock, 9);
    // A line billed against an approval (the approval moved its goods), lines of a cancelled
    // voucher and order lines move no stock.
    db().execute(
        "INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Value1) VALUES "
        "(5, 90, 9, ?, 1, ?, -1), (102, 91, 2, ?, 1, ?, 30), (15, 92, 12, ?, 1, ?, 30)",
        {day(20), Shirt, day(20), Shirt, day(20), Shirt});
    // Shirt is 5 opening less 2 sold on 30 June, giving 3; the 50 of 1 July come too late. Items
    // are listed by name, not in the order their levels were set.
    EXPECT_EQ(listed(MisLevel::Minimum), (QStringList{"Cap|Pcs|100|7", "Shirt|Pcs|100|3", "Sock|Pcs|100|0"}));
}

TEST_F(MisData, AnItemWhoseUnitIsGoneKeepsItsLevelAndTheFiltersNarrowTheList)
{
    levels(Belt, 0, 0, 3);
    stockLine(2, day(10), Belt, 4);
    levels(Sock, 0, 0, 1);
    stockLine(2, day(10), Sock, 2);
    // Belt stays in the list with an empty unit, so a unit that finds no master must not drop the
    // item's row.
    EXPECT_EQ(listed(MisLevel::Maximum), (QStringList{"Belt||3|4", "Sock|Pcs|1|2"}));

    const QString hosiery =
        db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {SubGroup}).toString();
    clsDisplayMISReport::ItemFilter filter;
    filter.GroupPath = hosiery;
    EXPECT_EQ(listed(MisLevel::Maximum, false, filter), QStringList{"Sock|Pcs|1|2"});
    // A group path is a prefix, never a pattern.
    filter.GroupPath = QStringLiteral("%");
    // Read as a pattern, this would match both items; as a prefix it matches no path.
    EXPECT_TRUE(listed(MisLevel::Maximum, false, filter).isEmpty());
    db().execute("UPDATE Master SET CM7 = 55 WHERE Code = ?", {Belt});
    // The group path has to go before the brand is tried, or it would keep the list empty.
    filter = {};
    filter.Brand = 55;
    EXPECT_EQ(listed(MisLevel::Maximum, false, filter), QStringList{"Belt||3|4"});
}

TEST_F(MisData, MasterStatisticsKeepTheRowsTheSettingsAsk)
{
    auto inventory = company->ConfigInventory();
    auto account = company->ConfigAccount();
    inventory->setMaintainMultiGodown(false);
    account->setMaintainSalesPurchType(false);
    auto rows = clsDisplayMISReport().LoadMasterStatistics();
    ASSERT_TRUE(rows);
    const QStringList off = names(rows);
    for (const char* absent :
         {"Material Center", "Material Center Group", "ST Form", "Sale Type", "Purchase Type"})
        EXPECT_FALSE(off.contains(absent)) << absent;
    EXPECT_EQ(off.mid(0, 5),
              (QStringList{"Accounts", "Account Group", "Std. Narration", "Items", "Item Group"}));
    EXPECT_EQ(rows->size(), 15u);
    // The count is compared with the table and also with the fixture's four items, so two matching
    // zeros could not pass.
    EXPECT_EQ(rows->at(3).Total, db().scalar("SELECT Count(*) FROM Master WHERE MasterType = 6").toInt());
    EXPECT_EQ(rows->at(3).Total, 4);
    EXPECT_EQ(rows->at(2).ListCode, -1);

    inventory->setMaintainMultiGodown(true);
    account->setMaintainSalesPurchType(true);
    rows = clsDisplayMISReport().LoadMasterStatistics();
    ASSERT_TRUE(rows);
    // The five rows absent before are back, 15 + 5 = 20, and Material Center stands right after
    // the first five.
    EXPECT_EQ(rows->size(), 20u);
    EXPECT_EQ(rows->at(5).Name1, "Material Center");
    EXPECT_EQ(rows->at(5).Total, db().scalar("SELECT Count(*) FROM Master WHERE MasterType = 11").toInt());
}

TEST_F(MisData, VoucherStatisticsCountBothEndsOfThePeriodAndFollowTheSettings)
{
    auto inventory = company->ConfigInventory();
    auto account = company->ConfigAccount();
    inventory->setMaintainMultiGodown(false);
    inventory->setEnableReturnGoods(false);
    account->setMaintainSalesPurchVoucher(true);
    header(1, 9, day(1));
    header(2, 9, day(30));
    header(3, 9, day(1, 7));
    // Vouchers 3 and 4 lie one day outside the period on either side, so Sales counts 2 of the 4.
    header(4, 9, day(31, 5));
    const auto rows = clsDisplayMISReport().LoadVoucherStatistics(day(1), day(30));
    ASSERT_TRUE(rows);
    const QStringList shown = names(rows);
    EXPECT_TRUE(shown.contains("Sales Voucher"));
    EXPECT_TRUE(shown.contains("Purchase Voucher"));
    for (const char* absent :
         {"Sales Return Voucher", "Purchase Return Voucher", "Sales Return", "Stock Transfer"})
        EXPECT_FALSE(shown.contains(absent)) << absent;
    const auto sales =
        std::find_if(rows->begin(), rows->end(), [](const auto& r) { return r.Name1 == "Sales"; });
    // Stops the test when no row is named Sales, as the next lines read through the iterator.
    ASSERT_NE(sales, rows->end());
    EXPECT_EQ(sales->Total, 2);
    EXPECT_EQ(sales->ListCode, 9);
}

TEST_F(MisData, MonthlyStatisticsCountEachMonthOfThePeriod)
{
    header(1, 9, day(1));
    header(2, 9, day(30));
    header(3, 9, day(3, 2, 2008));
    header(4, 2, day(4));
    // One day past the period; if counted, it would appear as "4=1".
    header(5, 9, day(1, 4, 2008));
    const auto rows = clsDisplayMISReport().LoadMonthlyVoucherStatistics(9, day(1, 4), day(31, 3, 2008));
    ASSERT_TRUE(rows);
    QStringList counts;
    for (const auto& row : *rows)
        counts << row.Name1 + "=" + QString::number(row.Total);
    counts.sort();
    // Rows are named by month number. Voucher 4 is of another type, and months without vouchers
    // give no row.
    EXPECT_EQ(counts, (QStringList{"2=1", "6=2"}));
}

// ---- order status ------------------------------------------------------------------------------

class OrderData : public MisData
{
protected:
    // A line of the party: record type 15 an item order line, 2 a stock line.
    void partyLine(int recType, const QDate& date, qint32 itemCode, double qty, qint32 party = kParty)
    {
        // The voucher code rises with every line, so lines stay apart although each has serial
        // number 1. A negative quantity is outward.
        db().execute(
            "INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Value1, CM1) "
            "VALUES (?, ?, 9, ?, 1, ?, ?, ?)",
            {recType, ++m_vch, date, itemCode, qty, party});
    }
    // The first two dates bound the orders and the last two the transactions; the periods are
    // independent. Debit shows the quantity ordered and Credit the quantity transacted.
    QStringList loaded(const QDate& from, const QDate& to, const QDate& tFrom, const QDate& tTo,
                       bool zero = false)
    {
        const auto rows = clsDisplayOrderReport().LoadOrderPartyWise(kParty, from, to, tFrom, tTo, zero);
        EXPECT_TRUE(rows.has_value());
        QStringList out;
        for (const clsDisplayOrderReport::Row& row : rows.value_or(clsDisplayOrderReport::Rows()))
            out << QStringLiteral("%1:%2|%3|%4|%5")
                       .arg(row.AccountName)
                       .arg(row.AccountCode)
                       .arg(row.UnitName)
                       .arg(row.Debit)
                       .arg(row.Credit);
        return out;
    }
    int m_vch = 500;
};

// Orders of 6 and 4 on the first and last day make 10, and stock lines of 1 and 3 make 4. Record
// types 115 and 102 are the cancelled forms of 15 and 2, and the supplier's 50 belong to another
// party.
TEST_F(OrderData, BoundaryDatesCountAndCancelledLinesNever)
{
    partyLine(15, day(1), Shirt, -6);
    partyLine(15, day(30), Shirt, -4);
    partyLine(15, day(1, 7), Shirt, -100);
    partyLine(115, day(10), Shirt, -100);
    partyLine(2, day(1, 5), Shirt, -1);
    partyLine(2, day(31, 5), Shirt, -3);
    partyLine(102, day(10, 5), Shirt, -100);
    partyLine(2, day(10, 5), Shirt, -50, kSupplier);
    // The transaction period lies before the order period. An outward order reads in its own
    // direction: ordered 10, transacted 4.
    EXPECT_EQ(loaded(day(1), day(30), day(1, 5), day(31, 5)),
              QStringList{QString("Shirt:%1|Pcs|10|4").arg(Shirt)});
}

TEST_F(OrderData, ItemsWithoutAnOrderOnlyOnRequestAndAGoneUnitKeepsTheItem)
{
    partyLine(15, day(5), Belt, 5);
    partyLine(2, day(6), Cap, -3);
    EXPECT_EQ(loaded(day(1), day(30), day(1), day(30)), QStringList{QString("Belt:%1||5|0").arg(Belt)});
    // Cap has no order, so it appears only when asked for, with 0 ordered and its outward 3 shown
    // as a positive figure.
    EXPECT_EQ(loaded(day(1), day(30), day(1), day(30), true),
              (QStringList{QString("Belt:%1||5|0").arg(Belt), QString("Cap:%1|Pcs|0|3").arg(Cap)}));
}

TEST_F(OrderData, TwoItemsOfOneNameStayApart)
{
    addMaster(7607, 6, "Bolt", Group);
    addMaster(7609, 6, "Bolt", Group);
    partyLine(15, day(5), 7609, -2);
    partyLine(15, day(5), 7607, -8);
    partyLine(2, day(6), 7609, -1);
    partyLine(2, day(6), 7607, -6);
    // Grouped by name alone, the two would merge into one row of 10 ordered and 7 transacted. The
    // lower code comes first, although the lines of 7609 were entered first.
    EXPECT_EQ(loaded(day(1), day(30), day(1), day(30)), (QStringList{"Bolt:7607||8|6", "Bolt:7609||2|1"}));
}

} // namespace
