#include "reports/BooksFixture.h"
#include "support/MessageScript.h"

#include "clsConfigFeatureInventory.h"
#include "clsDisplayProductAnalysis.h"
#include "clsMaster.h"

#include <cmath>
#include <tuple>
#include <vector>

namespace {

constexpr qint32 kPaLadies = 7701; // departments
constexpr qint32 kPaGents = 7702;
constexpr qint32 kPaBata = 7711; // brands
constexpr qint32 kPaPuma = 7712;
constexpr qint32 kPaSandal = 7721; // items
constexpr qint32 kPaShoe = 7722;
constexpr qint32 kPaSlipper = 7723;

using PaRows = clsDisplayProductAnalysis::Rows;
using PaCodes = clsDisplayProductAnalysis::Codes;

// The books company (year from 1 April 2007): departments Ladies and Gents, brands Bata and
// Puma, the items Sandal (Ladies, Bata), Shoe (Ladies, Puma) and Slipper (no department,
// Puma). Openings and stock lines carry signed quantities and amounts as posting writes them.
class ProductAnalysis : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        addMaster(kPaLadies, 104, "Ladies", 0);
        addMaster(kPaGents, 104, "Gents", 0);
        addMaster(kPaBata, 101, "Bata", 0);
        addMaster(kPaPuma, 101, "Puma", 0);
        paItem(kPaSandal, "Sandal", kPaLadies, kPaBata);
        paItem(kPaShoe, "Shoe", kPaLadies, kPaPuma);
        paItem(kPaSlipper, "Slipper", 0, kPaPuma);
    }
    void paItem(qint32 code, const QString& name, qint32 dept, qint32 brand)
    {
        addMaster(code, 6, name, 0);
        db().execute("UPDATE Master SET CM6 = ?, CM7 = ? WHERE Code = ?", {dept, brand, code});
    }
    void paOpening(qint32 item, double qty, double amount, double mrp = 0)
    {
        db().execute("INSERT INTO Trans22 (MasterCode, S1, D1, D6, D7) VALUES (?, ?, ?, ?, ?)",
                     {item, clsMaster::CurrentYear(), qty, amount, mrp});
    }
    // A stock line: quantity and amount positive inward, negative outward.
    // A bill made against an approval keeps its lines as approval adjustments (RecType 5).
    void paLine(int type, const QDate& date, qint32 item, double qty, double amount, double mrp = 0, int recType = 2)
    {
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Value1, Value3, D8) "
                     "VALUES (?, 1, ?, ?, 1, ?, ?, ?, ?)",
                     {recType, type, date, item, qty, amount, mrp});
    }
    clsDisplayProductAnalysis::Valuation value(qint32 item, const QDate& from = QDate(2007, 4, 1))
    {
        PaCodes codes;
        codes.code[4] = item;
        const auto v = clsDisplayProductAnalysis().GetClosingBalance(codes, from, QDate(2008, 3, 31));
        EXPECT_TRUE(v.has_value());
        return v.value_or(clsDisplayProductAnalysis::Valuation{});
    }
    PaRows load(int level, PaCodes codes = {}, const QDate& from = QDate(2007, 4, 1))
    {
        const auto rows = clsDisplayProductAnalysis().LoadProductAnalysisItem(
            level, codes.code[0], codes.code[1], codes.code[2], codes.code[3], codes.code[4], from,
            QDate(2008, 3, 31));
        EXPECT_TRUE(rows.has_value());
        return rows.value_or(PaRows{});
    }
};

TEST_F(ProductAnalysis, ARowStartsEmptyAndKeepsWhatIsSet)
{
    clsDisplayProductAnalysis row;
    EXPECT_EQ(row.MasterCode(), 0);
    EXPECT_TRUE(row.MasterName().isEmpty());
    EXPECT_TRUE(row.MasterCodeString().isEmpty());
    for (double v : {row.OpeningQty(), row.OpeningAmt(), row.PurchaseQty(), row.PurchaseAmt(), row.SalesQty(),
                     row.SalesAmt(), row.ClosingQty(), row.ClosingAmt(), row.ConsumptionAmt()})
        EXPECT_EQ(v, 0);
    row.setClosingAmt(-12.5);
    EXPECT_EQ(row.ClosingAmt(), -12.5);
}

TEST_F(ProductAnalysis, AnItemIsValuedAtItsAverageRate)
{
    struct Case
    {
        const char* name;
        double openQty, openAmt, buyQty, buyAmt, sellQty, sellAmt;
        double value, consumption;
    };
    const Case cases[] = {
        {"opening, purchases and sales", 10, 100, 10, 120, 5, 70, 165, 55},
        {"whole stock sold", 10, 100, 0, 0, 10, 150, 0, 100},
        {"sold with nothing available", 0, 0, 0, 0, 3, 45, -45, 0},
        {"no sales: no averaging", 3, 10, 3, 20.005, 0, 0, 30.005, 0},
    };
    qint32 item = 9100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ++item;
        paItem(item, QString::fromLatin1(c.name), kPaGents, 0);
        if (c.openQty != 0)
            paOpening(item, c.openQty, c.openAmt);
        if (c.buyQty != 0)
            paLine(2, QDate(2007, 5, 1), item, c.buyQty, c.buyAmt);
        paLine(9, QDate(2007, 6, 1), item, -c.sellQty, -c.sellAmt);
        const auto v = value(item);
        EXPECT_NEAR(v.value, c.value, 1e-9);
        EXPECT_NEAR(v.consumption, c.consumption, 1e-9);
    }
}

TEST_F(ProductAnalysis, InvoiceMrpValuesAtTheRetailPrice)
{
    company->ConfigInventory()->setStockValMethod(11);
    paOpening(kPaSandal, 10, 50, 12);
    EXPECT_NEAR(value(kPaSandal).value, 120, 1e-9);
}

TEST_F(ProductAnalysis, EqualOpeningsBothCount)
{
    // The year's opening and an opening-stock voucher before the start, alike in every column.
    paOpening(kPaSandal, 10, 100);
    paLine(31, QDate(2007, 4, 10), kPaSandal, 10, 100);
    EXPECT_NEAR(value(kPaSandal, QDate(2007, 5, 1)).value, 200, 1e-9);
    const PaRows rows = load(1, {}, QDate(2007, 5, 1));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].OpeningQty(), 20);
    EXPECT_NEAR(rows[0].OpeningAmt(), 200, 1e-9);
}

// From a later start, opening-stock vouchers before it and on the start date itself are part
// of the opening, averaged with what was sold before the start: 10 worth 100 on the master, 5
// worth 80 on 10 April and 3 worth 33 on the start date make 18 worth 213.00; 4 sold on 1 May
// leave 14 at 11.83 (165.62); 2 sold after cost 23.66, and 12 are left worth 141.96.
TEST_F(ProductAnalysis, OpeningVouchersUpToTheStartAreTheOpening)
{
    paOpening(kPaSandal, 10, 100);
    paLine(31, QDate(2007, 4, 10), kPaSandal, 5, 80);
    paLine(9, QDate(2007, 5, 1), kPaSandal, -4, -60);
    paLine(31, QDate(2007, 6, 1), kPaSandal, 3, 33);
    paLine(9, QDate(2007, 7, 1), kPaSandal, -2, -30);
    PaCodes sandal;
    sandal.code[4] = kPaSandal;
    for (int level : {5, 1}) {
        SCOPED_TRACE(level);
        const PaRows rows = load(level, sandal, QDate(2007, 6, 1));
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].OpeningQty(), 14);
        EXPECT_NEAR(rows[0].OpeningAmt(), 165.62, 1e-9);
        EXPECT_EQ(rows[0].PurchaseQty(), 0);
        EXPECT_EQ(rows[0].SalesQty(), 2);
        EXPECT_NEAR(rows[0].ClosingAmt(), 141.96, 1e-9);
        EXPECT_NEAR(rows[0].ConsumptionAmt(), 23.66, 1e-9);
    }
}

TEST_F(ProductAnalysis, OpeningVouchersOfTheYearsFirstDayCountInQuantityAndValue)
{
    paLine(31, QDate(2007, 4, 1), kPaSandal, 4, 40);
    for (const QDate& from : {QDate(2007, 4, 1), QDate(2007, 7, 1)}) {
        SCOPED_TRACE(from.toString().toStdString());
        const PaRows rows = load(1, {}, from);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].OpeningQty(), 4);
        EXPECT_NEAR(rows[0].OpeningAmt(), 40, 1e-9);
        EXPECT_NEAR(rows[0].ClosingAmt(), 40, 1e-9);
    }
}

TEST_F(ProductAnalysis, AnItemFromALaterStartOpensAtTheRunningAverage)
{
    paOpening(kPaSandal, 10, 100);
    paLine(2, QDate(2007, 5, 1), kPaSandal, 10, 120);
    paLine(9, QDate(2007, 6, 1), kPaSandal, -5, -70);
    PaCodes codes;
    const PaRows items = load(5, codes, QDate(2007, 7, 1));
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].OpeningQty(), 15);
    EXPECT_NEAR(items[0].OpeningAmt(), 165, 1e-9);
    // The department's opening is the valuation of the same stock.
    const PaRows depts = load(1, codes, QDate(2007, 7, 1));
    ASSERT_EQ(depts.size(), 1u);
    EXPECT_EQ(depts[0].OpeningQty(), 15);
    EXPECT_NEAR(depts[0].OpeningAmt(), 165, 1e-9);
    EXPECT_NEAR(depts[0].ClosingAmt(), 165, 1e-9);
}

// Only purchases and sales trade: stock that came in or went out by any other voucher adds
// nothing to any column, and the closing values what the opening, the purchases and the sales
// leave at their average rate. The Sandal opens with 10 worth 100 on the item master, one such
// voucher of 2007-05-01 moves goods (10 worth 150 in, or 2 worth 20 out, or a transfer of 5 at
// 50 between two centres), 4 are sold for 80 on 2007-06-01: 6 left at 10, 60, the 4 sold cost
// 40. From 2007-05-15 the opening-stock, excess and shortage vouchers before it are opening
// stock; the others still count nothing. They counted as purchases and went into the closing.
TEST_F(ProductAnalysis, OnlyPurchasesAndSalesTrade)
{
    const struct
    {
        const char* what;
        int type;
        double qty, amount;
        double laterQty, laterAmt, laterClosing, laterConsumption;
    } cases[] = {
        {"an opening-stock voucher after the start", 31, 10, 150, 20, 250, 200, 50},
        {"excess stock", 32, 10, 150, 20, 250, 200, 50},
        {"shortage stock", 33, -2, -20, 8, 80, 40, 40},
        {"a stock journal", 8, 10, 150, 10, 100, 60, 40},
        {"a consumption", 23, -2, -20, 10, 100, 60, 40},
        {"production", 6, 10, 150, 10, 100, 60, 40},
        {"a stock transfer", 5, 5, 50, 10, 100, 60, 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db().execute("DELETE FROM Trans2");
        db().execute("DELETE FROM Trans22");
        paOpening(kPaSandal, 10, 100);
        paLine(c.type, QDate(2007, 5, 1), kPaSandal, c.qty, c.amount);
        if (c.type == 5)
            paLine(c.type, QDate(2007, 5, 1), kPaSandal, -c.qty, -c.amount);
        paLine(9, QDate(2007, 6, 1), kPaSandal, -4, -80);
        PaCodes sandal;
        sandal.code[4] = kPaSandal;
        const PaRows rows = load(5, sandal);
        ASSERT_EQ(rows.size(), 1u);
        const clsDisplayProductAnalysis& r = rows[0];
        EXPECT_DOUBLE_EQ(r.PurchaseQty(), 0);
        EXPECT_NEAR(r.PurchaseAmt(), 0, 1e-9);
        EXPECT_DOUBLE_EQ(r.OpeningQty() + r.PurchaseQty() - r.SalesQty(), 6);
        EXPECT_NEAR(r.ClosingAmt(), 60, 1e-9);
        EXPECT_NEAR(r.ConsumptionAmt(), 40, 1e-9);
        const PaRows later = load(5, sandal, QDate(2007, 5, 15));
        ASSERT_EQ(later.size(), 1u);
        EXPECT_DOUBLE_EQ(later[0].OpeningQty(), c.laterQty);
        EXPECT_NEAR(later[0].OpeningAmt(), c.laterAmt, 1e-9);
        EXPECT_DOUBLE_EQ(later[0].PurchaseQty(), 0);
        EXPECT_NEAR(later[0].ClosingAmt(), c.laterClosing, 1e-9);
        EXPECT_NEAR(later[0].ConsumptionAmt(), c.laterConsumption, 1e-9);
    }
}

// Goods on approval are bought and sold by the bills made against the approvals: the Sandal
// opens with 10 worth 100; 5 at 10 received on approval count nothing until a purchase bills
// them (5 for 50); 4 issued on approval stay the company's until a sale bills them (4 for 80).
// The figures agree with the final accounts, which value only the goods the company owns.
TEST_F(ProductAnalysis, GoodsOnApprovalAreBoughtAndSoldByTheirBills)
{
    const struct
    {
        const char* what;
        std::vector<std::tuple<int, int, double, double>> lines; // record type, voucher type, qty, amount
        double purchaseQty, purchaseAmt, salesQty, salesAmt, closingAmt;
    } cases[] = {
        {"an approval receipt", {{2, 4, 5, 50}}, 0, 0, 0, 0, 100},
        {"an approval issue", {{2, 11, -4, -40}}, 0, 0, 0, 0, 100},
        {"an approval receipt billed by a purchase", {{2, 4, 5, 50}, {5, 2, 5, 50}}, 5, 50, 0, 0, 150},
        {"an approval issue billed by a sale", {{2, 11, -4, -40}, {5, 9, -4, -80}}, 0, 0, 4, 80, 60},
        {"an approval receipt returned", {{2, 4, 5, 50}, {2, 11, -5, -50}}, 0, 0, 0, 0, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        db().execute("DELETE FROM Trans2");
        db().execute("DELETE FROM Trans22");
        paOpening(kPaSandal, 10, 100);
        for (const auto& [recType, type, qty, amount] : c.lines)
            paLine(type, QDate(2007, 5, 1), kPaSandal, qty, amount, 0, recType);
        PaCodes sandal;
        sandal.code[4] = kPaSandal;
        for (int level : {5, 1}) {
            SCOPED_TRACE(level);
            const PaRows rows = load(level, sandal);
            ASSERT_EQ(rows.size(), 1u);
            const clsDisplayProductAnalysis& r = rows[0];
            EXPECT_DOUBLE_EQ(r.PurchaseQty(), c.purchaseQty);
            EXPECT_NEAR(r.PurchaseAmt(), c.purchaseAmt, 1e-9);
            EXPECT_DOUBLE_EQ(r.SalesQty(), c.salesQty);
            EXPECT_NEAR(r.SalesAmt(), c.salesAmt, 1e-9);
            EXPECT_NEAR(r.ClosingAmt(), c.closingAmt, 1e-9);
        }
        EXPECT_NEAR(value(kPaSandal).value, c.closingAmt, 1e-9);
    }
}

TEST_F(ProductAnalysis, LevelsListTheMastersTheItemsReach)
{
    paOpening(kPaSandal, 10, 100);
    paLine(2, QDate(2007, 5, 1), kPaSandal, 10, 120);
    paLine(9, QDate(2007, 6, 1), kPaSandal, -5, -70);
    paOpening(kPaShoe, 2, 50);
    paOpening(kPaSlipper, 7, 70);
    // A stock transfer (from one centre to another) reaches Gents' item without moving any
    // figure.
    paItem(9201, "Boot", kPaGents, 0);
    paLine(5, QDate(2007, 5, 2), 9201, 3, 30);
    paLine(5, QDate(2007, 5, 2), 9201, -3, -30);

    const PaRows depts = load(1);
    ASSERT_EQ(depts.size(), 2u); // the Slipper has no department
    EXPECT_EQ(depts[0].MasterName(), "Gents");
    for (double v : {depts[0].OpeningQty(), depts[0].PurchaseQty(), depts[0].SalesQty(), depts[0].ClosingAmt()})
        EXPECT_EQ(v, 0);
    EXPECT_EQ(depts[1].MasterName(), "Ladies");
    EXPECT_EQ(depts[1].OpeningQty(), 12);
    EXPECT_NEAR(depts[1].OpeningAmt(), 150, 1e-9);
    EXPECT_EQ(depts[1].PurchaseQty(), 10);
    EXPECT_EQ(depts[1].SalesQty(), 5);
    EXPECT_NEAR(depts[1].SalesAmt(), 70, 1e-9);
    EXPECT_NEAR(depts[1].ClosingAmt(), 165 + 50, 1e-9);
    EXPECT_NEAR(depts[1].ConsumptionAmt(), 55, 1e-9);
    EXPECT_TRUE(depts[1].MasterCodeString().isEmpty());

    // An item filter at the department level: that item's values only, also in the valuation.
    PaCodes shoe;
    shoe.code[4] = kPaShoe;
    const PaRows one = load(1, shoe);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].OpeningQty(), 2);
    EXPECT_NEAR(one[0].ClosingAmt(), 50, 1e-9);
    EXPECT_NEAR(one[0].ConsumptionAmt(), 0, 1e-9);

    const PaRows brands = load(2);
    ASSERT_EQ(brands.size(), 2u);
    EXPECT_EQ(brands[1].MasterName(), "Puma");
    EXPECT_NEAR(brands[1].ClosingAmt(), 120, 1e-9);
}

// A department's row is the sum of its items' rows over the same period, figure by figure,
// from a later start too; departments list by name as stored (capitals first), equal names by
// code, and a department code no master holds lists nothing.
TEST_F(ProductAnalysis, DepartmentRowsAreTheSumsOfTheirItems)
{
    constexpr qint32 alpha = 7703, sameLow = 7704, sameHigh = 7705, ghost = 7799;
    addMaster(alpha, 104, "alpha", 0);
    addMaster(sameHigh, 104, "Same", 0);
    addMaster(sameLow, 104, "Same", 0);
    paItem(9401, "Clog", alpha, 0);
    paItem(9402, "Mule", sameHigh, 0);
    paItem(9403, "Pump", sameLow, 0);
    paItem(9404, "Lost", ghost, 0);
    paOpening(kPaSandal, 10, 100);
    paLine(2, QDate(2007, 5, 1), kPaSandal, 10, 120);
    paLine(9, QDate(2007, 6, 1), kPaSandal, -5, -70);
    paLine(9, QDate(2007, 8, 1), kPaSandal, -4, -60);
    paOpening(kPaShoe, 3, 31);
    paLine(2, QDate(2007, 9, 1), kPaShoe, 6, 67);
    paLine(9, QDate(2007, 10, 1), kPaShoe, -7, -90);
    for (qint32 item : {9401, 9402, 9403, 9404})
        paOpening(item, 2, 20);
    const QDate from(2007, 7, 1);
    const PaRows depts = load(1, {}, from);
    QStringList names;
    for (const auto& d : depts)
        names << d.MasterName() + QLatin1Char('/') + QString::number(d.MasterCode());
    EXPECT_EQ(names, (QStringList{"Ladies/7701", "Same/7704", "Same/7705", "alpha/7703"}));
    ASSERT_FALSE(depts.empty());
    PaCodes ladies;
    ladies.code[0] = kPaLadies;
    const PaRows items = load(5, ladies, from);
    ASSERT_EQ(items.size(), 2u);
    using Figure = double (clsDisplayProductAnalysis::*)() const;
    for (Figure figure : {&clsDisplayProductAnalysis::OpeningQty, &clsDisplayProductAnalysis::OpeningAmt,
                          &clsDisplayProductAnalysis::PurchaseQty, &clsDisplayProductAnalysis::PurchaseAmt,
                          &clsDisplayProductAnalysis::SalesQty, &clsDisplayProductAnalysis::SalesAmt,
                          &clsDisplayProductAnalysis::ClosingAmt, &clsDisplayProductAnalysis::ConsumptionAmt})
        EXPECT_NEAR((depts[0].*figure)(), (items[0].*figure)() + (items[1].*figure)(), 1e-9);
    // The Sandal opens at 15 worth 165 (its running average), the Shoe at 3 worth 31.
    EXPECT_NEAR(depts[0].OpeningAmt(), 196, 1e-9);
}

TEST_F(ProductAnalysis, GroupsAndSizesListTheirOwnStock)
{
    constexpr qint32 footwear = 9301, kids = 9302, size9 = 9311, size10 = 9312;
    addMaster(footwear, 5, "Footwear", 0);
    addMaster(kids, 5, "Kids", footwear);
    addMaster(size9, 10, "9", 0);
    addMaster(size10, 10, "10", 0);
    db().execute("UPDATE Master SET CM1 = 9 WHERE Code = ?", {size9});
    db().execute("UPDATE Master SET CM1 = 10 WHERE Code = ?", {size10});
    db().execute("UPDATE Master SET ParentGrp = ? WHERE Code = ?", {footwear, kPaSandal});
    db().execute("UPDATE Master SET ParentGrp = ? WHERE Code = ?", {kids, kPaShoe});
    db().execute("INSERT INTO Trans22 (MasterCode, S1, CM2, D1, D6) VALUES (?, ?, ?, 4, 40)",
                 {kPaSandal, clsMaster::CurrentYear(), size10});
    db().execute("INSERT INTO Trans22 (MasterCode, S1, CM2, D1, D6) VALUES (?, ?, ?, 6, 90)",
                 {kPaSandal, clsMaster::CurrentYear(), size9});
    db().execute("INSERT INTO Trans22 (MasterCode, S1, D1, D6) VALUES (?, ?, 1, 30)",
                 {kPaShoe, clsMaster::CurrentYear()});
    const auto load1 = [](int level, qint32 group, qint32 size) {
        const auto rows = clsDisplayProductAnalysis().LoadProductAnalysisItem1(level, group, 0, size, 0, 0,
                                                                               QDate(2007, 4, 1), QDate(2008, 3, 31));
        EXPECT_TRUE(rows.has_value());
        return rows.value_or(PaRows{});
    };
    const PaRows groups = load1(1, 0, 0);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].MasterName(), "Footwear");
    EXPECT_EQ(groups[0].OpeningQty(), 10);
    EXPECT_EQ(groups[1].MasterName(), "Kids"); // the Shoe under its own sub-group
    EXPECT_EQ(groups[1].MasterCodeString(), db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {kids}));
    EXPECT_NEAR(groups[1].ClosingAmt(), 30, 1e-9);

    const PaRows sizes = load1(3, footwear, 0);
    ASSERT_EQ(sizes.size(), 2u);
    EXPECT_EQ(sizes[0].MasterName(), "9");
    EXPECT_NEAR(sizes[0].ClosingAmt(), 90, 1e-9);
    EXPECT_EQ(sizes[1].MasterName(), "10");
    EXPECT_NEAR(sizes[1].ClosingAmt(), 40, 1e-9);

    const PaRows items = load1(5, 0, size10);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].OpeningQty(), 4);
}

TEST_F(ProductAnalysis, ANullFigureCountsNothing)
{
    paOpening(kPaSandal, 10, 100);
    db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Value1, Value3) "
                 "VALUES (2, 1, 2, ?, 1, ?, 5, NULL)",
                 {QDate(2007, 5, 1), kPaSandal});
    const PaRows rows = load(5);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].PurchaseQty(), 5);
    EXPECT_EQ(rows[0].PurchaseAmt(), 0);
    EXPECT_NEAR(rows[0].ClosingAmt(), 100, 1e-9);
}

TEST_F(ProductAnalysis, AFailedValuationIsReportedNotASum)
{
    MessageScript script;
    db().execute("DROP TABLE Trans22");
    PaCodes codes;
    EXPECT_FALSE(clsDisplayProductAnalysis().GetClosingBalance(codes, QDate(2007, 4, 1), QDate(2008, 3, 31)));
    EXPECT_FALSE(clsDisplayProductAnalysis().LoadProductAnalysisItem(1, 0, 0, 0, 0, 0, QDate(2007, 4, 1),
                                                                     QDate(2008, 3, 31)));
    EXPECT_FALSE(script.shown().empty());
}

} // namespace
