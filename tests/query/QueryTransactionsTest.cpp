// The query engine sits below the controls; its tests run in this binary, which links it.
#include "support/CompanyFixture.h"
#include "support/NewCompanyCodes.h"

#include "clsDisplayQuery.h"
#include "db/dbConnection.h"

#include <QDate>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Codes of the party, items, shade and size that the vouchers below refer to; SetUp gives each its
// Master row.
constexpr qint32 kTqParty = 9101;
constexpr qint32 kTqShirt = 9111;
constexpr qint32 kTqTie = 9112;
constexpr qint32 kTqShade = 9121;
constexpr qint32 kTqSize = 9131;
const QDate kTqFrom(2007, 4, 1);
const QDate kTqTo(2008, 3, 31);

// One row of a voucher as tqVoucher stores it. The amount is without tax: the query lists amount
// plus tax, so 1100 with 55 shows as 1155.
struct TqLine
{
    qint32 item;
    // Filled by position, and the compiler can't notice a swap among five doubles: {2, 550, 1100,
    // 55, 5} is 2 at 550, amount 1100, tax 55, at 5 percent.
    double quantity, price, amount, tax, taxPercent;
    const char* narration = "";
    // 2 is a live item line. The tests pass 102 for a cancelled sale and 15 for an order line.
    int recType = 2;
    // 0 takes the next running number of the voucher; another value is stored as it is.
    int srNumber = 0;
};

// SetUp makes the masters, tqVoucher writes one header and its lines, and tqRun() lists a voucher
// type over the year under the criteria held in the query member. A test that wants no limits on
// tax and discount has to call tqOpenRanges() before it runs the query.
class QueryTransactionsTest : public CompanyTest
{
protected:
    void SetUp() override
    {
        CompanyTest::SetUp();
        // The items' code strings begin differently, 005 and 006, so that a group criterion can
        // pick one of them.
        tqMaster(kTqParty, 2, "Ram Lal", "001009");
        tqMaster(kTqShirt, 6, "Shirt", "005001");
        tqMaster(kTqTie, 6, "Tie", "006001");
        tqMaster(kTqShade, 52, "Blue", "");
        tqMaster(kTqSize, 51, "40", "");
    }
    void tqMaster(qint32 code, int type, const char* name, const char* codeString)
    {
        db().execute("INSERT INTO Master (Code, MasterType, Name, CodeString) VALUES (?, ?, ?, ?)",
                     {code, type, QString::fromLatin1(name), QString::fromLatin1(codeString)});
    }
    // A voucher of a type with its items total and lines.
    void tqVoucher(qint32 code, int type, const char* number, const QDate& date, double itemsTotal,
                   std::initializer_list<TqLine> lines, const QVariant& narration = QVariant())
    {
        // The items total is whatever the caller gives and is not added up from the lines; it goes
        // into both D101 and D102. The party and the godown are the same for every voucher.
        db().execute("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, MasterCode2, D101, "
                     "D102, Narration1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                     {code, type, date, QString::fromLatin1(number), QString::fromLatin1(number).toInt(), kTqParty,
                      kMainGodown, itemsTotal, itemsTotal, narration});
        // Moves on only for lines without a number of their own, so an explicit number leaves no
        // gap in the running ones.
        int sr = 0;
        for (const TqLine& l : lines)
            db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, MasterCode1, CM2, CM6, CM7, "
                         "SrNumber, D1, D2, D5, D4, D3, ShortNarr, I1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                         "?, ?, ?, 1)",
                         {l.recType, code, type, date, QString::fromLatin1(number), l.item, kPcs, kTqShade, kTqSize,
                          l.srNumber != 0 ? l.srNumber : ++sr, l.quantity, l.price, l.amount, l.tax, l.taxPercent,
                          QString::fromLatin1(l.narration)});
    }
    // "number item amount" of each row.
    QStringList tqRun(int type = 9)
    {
        QStringList out;
        // Type 0 asks for every voucher type at once; the default 9 is the sales.
        const auto rows = query.GetState(type, kTqFrom, kTqTo);
        if (!rows)
            return {QStringLiteral("no list")};
        for (const clsDisplayQuery& r : *rows)
            out << QStringLiteral("%1 %2 %3").arg(r.VchNumber(), r.ItemName()).arg(r.Amount());
        return out;
    }
    // No range given, as the criteria screen leaves them.
    void tqOpenRanges()
    {
        // -1 means no limit, whereas 0 is a real one: a tax percent of 0 keeps only the untaxed
        // lines. As a new query object starts with a tax percent of 0, leaving this call out would
        // drop the taxed Shirt lines.
        for (auto set : {&clsDisplayQuery::setTaxPercent, &clsDisplayQuery::setDiscountFrom,
                         &clsDisplayQuery::setDiscountTo, &clsDisplayQuery::setAddDiscFrom, &clsDisplayQuery::setAddDiscTo,
                         &clsDisplayQuery::setDiscAmtFrom, &clsDisplayQuery::setDiscAmtTo,
                         &clsDisplayQuery::setAddDiscAmtFrom, &clsDisplayQuery::setAddDiscAmtTo})
            (query.*set)(-1);
    }

    clsDisplayQuery query;
};

TEST_F(QueryTransactionsTest, ItemLinesOfTheTypeWithTheirVoucherAndParty)
{
    tqVoucher(1, 9, "1", QDate(2007, 5, 1), 1200, {{kTqShirt, 2, 550, 1100, 55, 5}, {kTqTie, 1, 100, 100, 0, 0}});
    tqVoucher(2, 9, "2", QDate(2007, 5, 2), 300, {{kTqShirt, 1, 300, 300, 15, 5}});
    // Not listed: a purchase, a cancelled sale, a sale's ledger row.
    tqVoucher(3, 2, "3", QDate(2007, 5, 3), 50, {{kTqTie, 1, 50, 50, 0, 0}});
    // Live in its header and cancelled only by the 102 of its line, so it is the line's record
    // type that keeps it out.
    tqVoucher(4, 9, "4", QDate(2007, 5, 4), 70, {{kTqTie, 1, 70, 70, 0, 0, "", 102}});
    tqOpenRanges();

    const auto rows = query.GetState(9, kTqFrom, kTqTo);
    ASSERT_TRUE(rows.has_value());
    // Two lines of voucher 1 and one of voucher 2.
    ASSERT_EQ(rows->size(), 3);
    const clsDisplayQuery& first = rows->at(0);
    EXPECT_EQ(first.Code(), 1);
    EXPECT_EQ(first.VchType(), 9);
    EXPECT_EQ(first.VchDate(), QDate(2007, 5, 1));
    EXPECT_EQ(first.AccountName(), "Ram Lal");
    EXPECT_EQ(first.UnitName(), "Pcs.");
    EXPECT_EQ(first.ShadeName(), "Blue");
    EXPECT_EQ(first.SizeName(), "40");
    // The line's 1100 plus its tax of 55; the bill total further down is the 1200 of the header
    // and includes neither line's tax.
    EXPECT_DOUBLE_EQ(first.Amount(), 1155);
    EXPECT_DOUBLE_EQ(first.TaxAmount(), 55);
    EXPECT_DOUBLE_EQ(first.Quantity(), 2);
    EXPECT_DOUBLE_EQ(first.TotalBillAmount(), 1200);
    EXPECT_EQ(first.InventoryCode(), 1);
    // A result row's criteria keep their first values.
    EXPECT_EQ(first.TaxPercent(), 0);

    // Every type at once.
    EXPECT_EQ(tqRun(0).size(), 4);
}

TEST_F(QueryTransactionsTest, CriteriaTable)
{
    // Voucher 1 mixes a taxed line with a narration and an untaxed one without, so a criterion on
    // lines can split it, while one on the voucher keeps or drops both.
    tqVoucher(1, 9, "1", QDate(2007, 5, 1), 1200, {{kTqShirt, 2, 550, 1100, 55, 5, "gift"}, {kTqTie, 1, 100, 100, 0, 0}},
              QStringLiteral("O'BRIEN 50%"));
    tqVoucher(2, 9, "2", QDate(2007, 5, 2), 300, {{kTqShirt, 1, 300, 300, 15, 5}}, QStringLiteral("O'BRIEN 500"));
    struct Case
    {
        const char* name;
        // Changes the criteria of a query whose ranges are already open, so a case names only what
        // it tests.
        std::function<void(clsDisplayQuery&)> set;
        QStringList rows;
    };
    // Vouchers in order of number and lines in the order they were entered; the amounts include
    // tax, as in 300 + 15 = 315.
    const QStringList all{"1 Shirt 1155", "1 Tie 100", "2 Shirt 315"};
    const Case cases[] = {
        {"nothing", [](clsDisplayQuery&) {}, all},
        {"tax 0 %", [](clsDisplayQuery& q) { q.setTaxPercent(0); }, {"1 Tie 100"}},
        {"every line of a voucher whose items total passes",
         [](clsDisplayQuery& q) {
             // This scope tests the total in the header. 1200 is above 1000, so voucher 1 is
             // listed whole, even the Tie of 100, while voucher 2 with 300 fails.
             q.setAmountOn("for All Items");
             q.setAmountCond(">");
             q.setAmount(1000);
         },
         {"1 Shirt 1155", "1 Tie 100"}},
        {"an operator outside the six adds nothing",
         [](clsDisplayQuery& q) {
             // No line comes near 1e9, so a full list proves that the amount was not tested at
             // all.
             q.setAmountOn("for One Item");
             q.setAmountCond("> 0 OR 1=1");
             q.setAmount(1e9);
         },
         all},
        {"a line amount",
         [](clsDisplayQuery& q) {
             // This scope tests each line by itself: the Tie of 100 drops out although its voucher
             // is far above 300.
             q.setAmountOn("for One Item");
             q.setAmountCond(">=");
             q.setAmount(300);
         },
         {"1 Shirt 1155", "2 Shirt 315"}},
        {"narration as typed",
         [](clsDisplayQuery& q) {
             q.setLongNarrationCond("Containing");
             q.setLongNarration("o'brien 50%");
         },
         {"1 Shirt 1155", "1 Tie 100"}},
        {"line narration, a line without one kept by Not",
         [](clsDisplayQuery& q) {
             // Case is ignored, so "GIFT" excludes the line marked "gift". The test is made line
             // by line: the Tie of the same voucher stays.
             q.setItemNarrationCond("Not Containing");
             q.setItemNarration("GIFT");
         },
         {"1 Tie 100", "2 Shirt 315"}},
        {"item group", [](clsDisplayQuery& q) { q.setItemGroupString("006"); }, {"1 Tie 100"}},
        {"item", [](clsDisplayQuery& q) { q.setItemCode(kTqShirt); }, {"1 Shirt 1155", "2 Shirt 315"}},
        {"numbers", [](clsDisplayQuery& q) { q.setFromNumber(2); }, {"2 Shirt 315"}},
    };
    for (const Case& c : cases) {
        // A new object clears the criteria of the case before. The ranges are opened before the
        // case is applied; the other way round, -1 would overwrite the tax percent of 0 that the
        // second case sets.
        query = clsDisplayQuery();
        tqOpenRanges();
        c.set(query);
        EXPECT_EQ(tqRun(), c.rows) << c.name;
    }
}

TEST_F(QueryTransactionsTest, OrdersListTheirOrderLinesAndTransfersTheirFirstRows)
{
    // An order's line is stored as record type 15, so the list for type 12 has to look for that
    // instead of the usual 2.
    tqVoucher(1, 12, "1", QDate(2007, 6, 1), 500, {{kTqShirt, 1, 500, 500, 0, 0, "", 15}});
    // The transfer is stored as two rows for the same Tie, numbered 1 and 1001. Only the first may
    // be listed, or the one movement would show twice.
    tqVoucher(2, 5, "2", QDate(2007, 6, 2), 0, {{kTqTie, 1, 0, 0, 0, 0}, {kTqTie, 1, 0, 0, 0, 0, "", 2, 1001}});
    tqOpenRanges();
    EXPECT_EQ(tqRun(12), QStringList{"1 Shirt 500"});
    EXPECT_EQ(tqRun(5), QStringList{"2 Tie 0"});
}

} // namespace

// A line typed in Ton of an item kept in Kg lists its quantity, kept in Kg, with the unit Kg.
TEST_F(QueryTransactionsTest, ALineInAnotherUnitListsItsQuantityInTheItemsUnit)
{
    // Units are masters of type 8.
    tqMaster(9141, 8, "Kg", "");
    tqMaster(9142, 8, "Ton", "");
    // The item's own unit is in CM1 of its Master row; the unit a line was typed in is in CM2 of
    // the line.
    db().execute("UPDATE Master SET CM1 = 9141 WHERE Code = ?", {kTqShirt});
    // The quantity is stored already converted: 2000 Kg at 58 make 116000.
    tqVoucher(1, 9, "1", QDate(2007, 5, 1), 116000, {{kTqShirt, 2000, 58, 116000, 0, 0}});
    // tqVoucher stores kPcs as the unit of every line, so the Ton is put in afterwards.
    db().execute("UPDATE Trans2 SET CM2 = 9142 WHERE VchCode = 1");
    tqOpenRanges();
    const auto rows = query.GetState(9, kTqFrom, kTqTo);
    ASSERT_TRUE(rows.has_value());
    ASSERT_EQ(rows->size(), 1);
    // The name must come from the item and not from the line: with the line's unit the same figure
    // would read as 2000 Ton.
    EXPECT_EQ(rows->front().UnitName(), "Kg");
    EXPECT_DOUBLE_EQ(rows->front().Quantity(), 2000);
}
