#include "MastersFixture.h"
#include "NewCompanyCodes.h"

#include "MessageScript.h"
#include "PausePoints.h"
#include "clsBalanceBooks.h"
#include "clsConfigFeatureInventory.h"
#include "clsMasterItemOpStock.h"
#include "clsOpStockLines.h"
#include "db/JetFormat.h"
#include "clsStock.h"
#include "clsStockValuation.h"
#include "db/dbRecordset.h"

namespace {


class BooksTest : public MastersTest
{
protected:
    void SetUp() override
    {
        MastersTest::SetUp();
        addMaster(5001, 2, "Ram Lal", kSundryDebtors);
        addMaster(5002, 2, "Credit Only", kSundryDebtors);
        addMaster(5003, 2, "Closing Stock", kStockInHand);
        addMaster(5101, 6, "Shirt", 0);
        addMaster(5102, 6, "Trouser", 0);
        addMaster(5201, 11, "Godown", 0);
        opening(5001, 2, "2007", -500, 7);
        db().execute("UPDATE Trans21 SET D5 = 123 WHERE MasterCode = 5001"); // a stale month
        opening(5003, 2, "2007", 1000);
        db().execute("UPDATE Trans21 SET D13 = 1500 WHERE MasterCode = 5003");
        opening(5101, 6, "2007", 10, 900);
        ledger(1, 5001, QDate(2007, 4, 10), -200);
        ledger(2, 5001, QDate(2008, 1, 5), 50);
        ledger(3, 5001, QDate(2008, 4, 1), -9);     // next year
        ledger(4, 5001, QDate(2007, 4, 10), -13, 101); // cancelled
        ledger(5, 5002, QDate(2007, 6, 1), 40);
        ledger(6, 5101, QDate(2007, 5, 1), 4, 2);
        ledger(7, 5101, QDate(2007, 5, 2), -1, 5); // approval adjustment: not a stock-ledger row
        // Rows that postings made: one of this year with an opening typed in since, one of
        // another year.
        master.UpdateMonthlyBalance(5002, QDate(2007, 6, 1), 40);
        db().execute("UPDATE Trans21 SET D1 = 60, D14 = D14 + 60 WHERE MasterCode = 5002 AND S1 = '2007'");
        master.UpdateMonthlyBalance(5002, QDate(2008, 4, 2), 5);
    }

    // Every balance row, as text, in key order.
    QStringList rows() const
    {
        QStringList out;
        auto rs = db().query("SELECT * FROM Trans21 ORDER BY MasterCode, S1, S2");
        for (; !rs->isEOF(); rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->FieldCount(); ++i)
                cells << rs->Value(i).toString();
            out << cells.join('|');
        }
        return out;
    }
    double value(qint32 code, const char* year, const char* kind, const char* column) const
    {
        return balance(code, year, kind, column).toDouble();
    }
};

TEST_F(BooksTest, RewriteRebuildsTheWorkingYearFromTheLedger)
{
    clsBalanceBooks books;
    ASSERT_TRUE(books.RewriteBooks());
    struct Case
    {
        qint32 code;
        const char* year;
        const char* kind;
        const char* column;
        double value;
    } cases[] = {
        {5001, "2007", "OPBAL", "D1", -500},  {5001, "2007", "OPBAL", "D2", -200},
        {5001, "2007", "OPBAL", "D5", 0},     {5001, "2007", "OPBAL", "D11", 50},
        {5001, "2007", "OPBAL", "D14", -650}, {5001, "2007", "OPBAL", "D15", 7},
        {5001, "2007", "DRBAL", "D2", -200},  {5001, "2007", "DRBAL", "D14", -200},
        {5001, "2007", "CRBAL", "D11", 50},   {5001, "2007", "CRBAL", "D1", 0},
        {5002, "2007", "OPBAL", "D1", 60},    {5002, "2007", "OPBAL", "D4", 40},
        {5002, "2007", "OPBAL", "D14", 100},  {5002, "2007", "OPBAL", "MasterType", 2},
        {5002, "2007", "DRBAL", "D14", 0},    {5002, "2007", "CRBAL", "D4", 40},
        {5002, "2008", "OPBAL", "D2", 5},     // another year's posting stays
        {5003, "2007", "OPBAL", "D13", 1500}, // stock-in-hand months untouched
        {5101, "2007", "OPBAL", "D1", 10},    {5101, "2007", "OPBAL", "D3", 4},
        {5101, "2007", "OPBAL", "D14", 14},   {5101, "2007", "OPBAL", "D15", 900},
        {5102, "2007", "OPBAL", "D14", 0},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(value(c.code, c.year, c.kind, c.column), c.value)
            << c.code << " " << c.year << " " << c.kind << " " << c.column;
    // Credits only: an all-zero debit row.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans21 WHERE MasterCode = 5002 AND S2 = 'DRBAL' AND "
                    "D1 = 0 AND D2 = 0 AND D4 = 0 AND D13 = 0 AND D14 = 0"),
              1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans21 WHERE MasterCode = 5003 AND S2 <> 'OPBAL'"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans21 WHERE S2 LIKE '\\_%' ESCAPE '\\'"), 0);
    // Blank address rows for accounts and material centres, never twice.
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterAddressInfo WHERE MasterCode IN (5001, 5201)"), 2);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterAddressInfo WHERE MasterCode = 5101"), 0);

    const QStringList once = rows();
    const qint64 addresses = count("SELECT COUNT(*) FROM MasterAddressInfo");
    ASSERT_TRUE(books.RewriteBooks());
    EXPECT_EQ(rows(), once);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MasterAddressInfo"), addresses);
}

TEST_F(BooksTest, AVoucherPostedAndTakenBackChangesTheMonthsOfItsLinesAlone)
{
    addMaster(5005, 2, "Shyam Traders", kSundryDebtors);
    ledger(20, 5001, QDate(2007, 4, 12), -30); // its year's row stands
    ledger(20, 5005, QDate(2007, 7, 3), 11);   // no row yet: the line makes it
    ledger(20, 5005, QDate(2007, 7, 9), 4);    // and the next line adds to the row just made
    ledger(20, 5005, QDate(2008, 1, 2), 6);    // another month of that row
    ledger(20, 5002, QDate(2008, 4, 3), 2.5);  // the next year's row
    ledger(20, 5001, QDate(2007, 4, 12), 99, 2); // no ledger line: not posted
    const QStringList before = rows();
    const double ramD2 = value(5001, "2007", "OPBAL", "D2"), ramD14 = value(5001, "2007", "OPBAL", "D14");
    const double nextD2 = value(5002, "2008", "OPBAL", "D2"), nextD14 = value(5002, "2008", "OPBAL", "D14");
    const auto changed = [](const QStringList& from, const QStringList& to) {
        QStringList out;
        for (const QString& row : to)
            if (!from.contains(row))
                out << row;
        return out;
    };

    ASSERT_TRUE(master.UpdateMonthlyBalance1(20, true));
    const QStringList posted = rows();
    EXPECT_EQ(posted.size(), before.size() + 1);
    EXPECT_EQ(changed(before, posted).size(), 3) << changed(before, posted).join('\n').toStdString();
    EXPECT_EQ(changed(posted, before).size(), 2);
    EXPECT_DOUBLE_EQ(value(5001, "2007", "OPBAL", "D2"), ramD2 - 30);
    EXPECT_DOUBLE_EQ(value(5001, "2007", "OPBAL", "D14"), ramD14 - 30);
    EXPECT_DOUBLE_EQ(value(5002, "2008", "OPBAL", "D2"), nextD2 + 2.5);
    EXPECT_DOUBLE_EQ(value(5002, "2008", "OPBAL", "D14"), nextD14 + 2.5);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans21 WHERE MasterCode = 5005"), 1);
    EXPECT_DOUBLE_EQ(value(5005, "2007", "OPBAL", "MasterType"), 0);
    EXPECT_DOUBLE_EQ(value(5005, "2007", "OPBAL", "D5"), 15);
    EXPECT_DOUBLE_EQ(value(5005, "2007", "OPBAL", "D11"), 6);
    EXPECT_DOUBLE_EQ(value(5005, "2007", "OPBAL", "D14"), 21);
    EXPECT_DOUBLE_EQ(value(5005, "2007", "OPBAL", "D1"), 0);

    // Taken back: every row as it was, the row the posting made left with its months at nought.
    ASSERT_TRUE(master.UpdateMonthlyBalance1(20, false));
    const QStringList back = rows();
    EXPECT_EQ(changed(back, before), QStringList());
    ASSERT_EQ(changed(before, back).size(), 1);
    for (const char* column : {"D5", "D11", "D14"})
        EXPECT_DOUBLE_EQ(value(5005, "2007", "OPBAL", column), 0) << column;
}

TEST_F(BooksTest, RewriteEmptiesAStockInHandRowThatAPostingMade)
{
    addMaster(5004, 2, "Godown Stock", kStockInHand);
    master.UpdateMonthlyBalance(5004, QDate(2007, 5, 10), 77);
    ASSERT_EQ(count("SELECT COUNT(*) FROM Trans21 WHERE MasterCode = 5004 AND MasterType = 0 AND D3 = 77 AND D14 = 77"),
              1);
    ASSERT_TRUE(clsBalanceBooks().RewriteBooks());
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans21 WHERE MasterCode = 5004"), 1);
    for (const char* column : {"D1", "D3", "D14", "D15"})
        EXPECT_DOUBLE_EQ(value(5004, "2007", "OPBAL", column), 0) << column;
    EXPECT_DOUBLE_EQ(value(5004, "2007", "OPBAL", "MasterType"), 2);
    // The stock account's own row keeps its months.
    EXPECT_DOUBLE_EQ(value(5003, "2007", "OPBAL", "D13"), 1500);
}

TEST_F(BooksTest, AFailedRewriteKeepsTheOldRows)
{
    const QStringList before = rows();
    refuseWrites("MasterAddressInfo", "INSERT");
    clsBalanceBooks books;
    EXPECT_FALSE(books.RewriteBooks());
    EXPECT_EQ(rows(), before);
}

TEST_F(BooksTest, RewriteThroughTheHubHook)
{
    InstallMasters(hub());
    hub().RewriteBooks();
    EXPECT_DOUBLE_EQ(value(5001, "2007", "OPBAL", "D14"), -650);
}

TEST_F(BooksTest, NewYearCarriesClosingBalancesAndTheProfit)
{
    clsBalanceBooks::setProfitProvider([](const QDate& end) {
        EXPECT_EQ(end, QDate(2008, 3, 31));
        return 4321.0;
    });
    clsBalanceBooks books;
    ASSERT_TRUE(books.RewriteBooks());
    master.UpdateMonthlyBalance(5001, QDate(2008, 4, 1), -9);
    MessageScript answers({1}); // no stock transfer
    ASSERT_TRUE(books.CreateNewYearBooks(2008, true, true));
    clsBalanceBooks::setProfitProvider(nullptr);
    EXPECT_EQ(answers.texts(), QStringList{"Stock Transfer to Next Year ???"});
    EXPECT_DOUBLE_EQ(value(5001, "2008", "OPBAL", "D1"), -650);
    EXPECT_DOUBLE_EQ(value(5001, "2008", "OPBAL", "D2"), -9); // a posting of the new year stays
    EXPECT_DOUBLE_EQ(value(5001, "2008", "OPBAL", "D14"), -659);
    EXPECT_DOUBLE_EQ(value(5002, "2008", "OPBAL", "D1"), 100);
    EXPECT_DOUBLE_EQ(value(kProfitAndLoss, "2008", "OPBAL", "D1"), 4321);
    EXPECT_DOUBLE_EQ(value(kProfitAndLoss, "2008", "OPBAL", "D14"), 4321);
    // Stock-in-hand months of the new year are its opening.
    EXPECT_DOUBLE_EQ(value(5003, "2008", "OPBAL", "D7"), value(5003, "2008", "OPBAL", "D1"));
    // Items without the transfer: an empty row.
    EXPECT_DOUBLE_EQ(value(5101, "2008", "OPBAL", "D1"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Trans21 WHERE S1 = '2008' AND S2 = 'OPBAL' AND MasterCode IN "
                    "(SELECT Code FROM Master WHERE MasterType IN (2, 6))"),
              count("SELECT COUNT(*) FROM Master WHERE MasterType IN (2, 6)"));

    const QStringList once = rows();
    MessageScript again({1});
    clsBalanceBooks::setProfitProvider([](const QDate&) { return 4321.0; });
    ASSERT_TRUE(books.CreateNewYearBooks(2008, true, true));
    clsBalanceBooks::setProfitProvider(nullptr);
    EXPECT_EQ(rows(), once);
}

TEST_F(BooksTest, NewYearWithoutCarryOnlyAddsMissingRows)
{
    MessageScript none;
    clsBalanceBooks books;
    ASSERT_TRUE(books.CreateNewYearBooks(2008, false, true));
    EXPECT_TRUE(none.shown().empty());
    EXPECT_DOUBLE_EQ(value(5002, "2008", "OPBAL", "D2"), 5);
    EXPECT_DOUBLE_EQ(value(5001, "2008", "OPBAL", "D1"), 0);
    EXPECT_FALSE(books.CreateNewYearBooks(2010, false, true)); // not the year after the working year
}

TEST_F(BooksTest, StockTransferCarriesQuantitiesAndShadeSizeLines)
{
    auto line = [&](qint32 item, qint32 shade, qint32 size, qint32 centre, double qty, double amount, double mrp) {
        db().execute("INSERT INTO Trans22 (MasterCode, CM1, CM2, CM4, D1, D6, D7, S1) VALUES (?, ?, ?, ?, ?, ?, ?, '2007')",
                     {item, shade, size, centre, qty, amount, mrp});
    };
    line(5101, 1, 1, 5201, 6, 600, 100);
    line(5101, 2, 1, 5201, 4, 300, 100);
    line(5102, 1, 1, 5201, 2, 50, 30);
    db().execute("UPDATE Trans2 SET MasterCode2 = 5201, CM6 = 1, CM7 = 1, D8 = 100, D2 = 120 WHERE VchCode IN (6, 7)");
    company->ConfigInventory()->setStockValMethod(clsStockValuation::Fifo);
    MessageScript answers({0});
    clsBalanceBooks::setProfitProvider([](const QDate&) { return 0.0; });
    ASSERT_TRUE(clsBalanceBooks().CreateNewYearBooks(2008, true, false));
    clsBalanceBooks::setProfitProvider(nullptr);
    EXPECT_DOUBLE_EQ(value(5101, "2008", "OPBAL", "D1"), 14);
    EXPECT_DOUBLE_EQ(value(5101, "2008", "OPBAL", "D14"), 14);
    // By FIFO the 14 are the 4 bought at 120 and the opening's 10 at 90.
    EXPECT_DOUBLE_EQ(value(5101, "2008", "OPBAL", "D15"), 4 * 120 + 10 * 90);
    auto rs = db().query("SELECT MasterCode, CM1, CM3, D1, D6 FROM Trans22 WHERE S1 = '2008' ORDER BY MasterCode, CM3");
    QStringList got;
    for (; !rs->isEOF(); rs->MoveNext())
        got << QString("%1 shade %2 line %3: %4 / %5")
                   .arg(rs->Value(0).toInt())
                   .arg(rs->Value(1).toInt())
                   .arg(rs->Value(2).toInt())
                   .arg(rs->Value(3).toDouble())
                   .arg(rs->Value(4).toDouble());
    // Shade 1 adds the year's +4 to its 6; the line billed against an approval moves nothing,
    // so the lines hold the item's 14, and FIFO's layers, oldest first (the opening's 6 at 100
    // and 4 at 75, the purchase's 4 at 120), each on its own shade, so that the new year walks
    // them as the old year would have. The trouser's line has no item opening behind it, so no
    // value.
    EXPECT_EQ(got, (QStringList{"5101 shade 1 line 1: 6 / 600", "5101 shade 2 line 2: 4 / 300",
                                "5101 shade 1 line 3: 4 / 480", "5102 shade 1 line 1: 2 / 0"}));
}

// The year end carries each item's closing value with its quantity, centre by centre and shade
// by shade, so that the new year's final accounts open with the stock the old year closed
// with; run again, it replaces what it carried.
TEST_F(BooksTest, NewYearOpensWithTheClosingStockValue)
{
    addMaster(5202, 11, "Shop", 0);
    db().execute("DELETE FROM Trans2 WHERE MasterCode1 IN (5101, 5102)");
    db().execute("UPDATE Trans21 SET D15 = 500, D14 = 10 WHERE MasterCode = 5101"); // 10 at 50
    auto line = [&](qint32 item, qint32 shade, qint32 centre, double qty, double amount) {
        db().execute("INSERT INTO Trans22 (MasterCode, CM1, CM2, CM4, D1, D6, D7, S1) VALUES (?, ?, 1, ?, ?, ?, 0, '2007')",
                     {item, shade, centre, qty, amount});
    };
    line(5101, 1, 5201, 6, 300);
    line(5101, 2, 5202, 4, 200);
    auto stock = [&](qint32 vch, int type, const QDate& date, qint32 item, qint32 shade, qint32 centre, double qty,
                     double rate) {
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, MasterCode2, CM6, "
                     "CM7, Value1, D2, D5, Value3) VALUES (2, ?, ?, ?, 1, ?, ?, ?, 1, ?, ?, ?, ?)",
                     {vch, type, date, item, centre, shade, qty, rate, qty * rate, qty * rate});
    };
    stock(30, 2, QDate(2007, 6, 1), 5101, 1, 5201, 5, 60);  // bought 5 at 60 into the godown
    stock(31, 9, QDate(2007, 7, 1), 5101, 2, 5202, -3, 80); // sold 3 from the shop
    stock(32, 2, QDate(2007, 8, 1), 5102, 1, 5201, 8, 25);  // the trouser: 8 at 25
    company->ConfigInventory()->setStockValMethod(clsStockValuation::Fifo);
    const double closing = clsStock().GetItemsClosingValue(QDate(2008, 3, 31));
    // Shirt: 12 by FIFO, 5 at 60 and 7 of the opening at 50; trouser 8 at 25.
    ASSERT_DOUBLE_EQ(closing, 5 * 60 + 7 * 50 + 8 * 25);
    clsBalanceBooks::setProfitProvider([](const QDate&) { return 0.0; });
    QStringList once;
    for (int run = 0; run < 2; ++run) {
        MessageScript answers({0});
        ASSERT_TRUE(clsBalanceBooks().CreateNewYearBooks(2008, true, false));
        EXPECT_DOUBLE_EQ(value(5101, "2008", "OPBAL", "D1"), 12);
        EXPECT_DOUBLE_EQ(value(5101, "2008", "OPBAL", "D15"), 650);
        EXPECT_DOUBLE_EQ(value(5102, "2008", "OPBAL", "D1"), 8);
        EXPECT_DOUBLE_EQ(value(5102, "2008", "OPBAL", "D15"), 200);
        QStringList got;
        auto rs = db().query("SELECT MasterCode, CM1, CM4, D1, D6 FROM Trans22 WHERE S1 = '2008' ORDER BY MasterCode, CM3");
        for (; !rs->isEOF(); rs->MoveNext())
            got << QString("%1 shade %2 at %3: %4 / %5")
                       .arg(rs->Value(0).toInt())
                       .arg(rs->Value(1).toInt())
                       .arg(rs->Value(2).toInt())
                       .arg(rs->Value(3).toDouble())
                       .arg(rs->Value(4).toDouble());
        // The shirt's 650 as the layers FIFO keeps, oldest first, each where its goods lie as
        // far as they are there: the godown's 11 are 6 of the opening at 50 (the 3 left of its
        // own and 3 of the shop's, sold from the shop) and the 5 bought at 60; the shop's 1 is
        // the opening's at 50.
        EXPECT_EQ(got, (QStringList{"5101 shade 1 at 5201: 6 / 300", "5101 shade 2 at 5202: 1 / 50",
                                    "5101 shade 1 at 5201: 5 / 300", "5102 shade 1 at 5201: 8 / 200"}));
        if (run == 0)
            once = rows();
        else
            EXPECT_EQ(rows(), once); // carried again: replaced, never doubled
    }
    clsBalanceBooks::setProfitProvider(nullptr);
    // The new year's final accounts open with the old year's closing stock.
    db().execute("INSERT INTO FinYear (Code, YearCode, FinYearFrom, FinYearTo) VALUES (2, 2008, ?, ?)",
                 {QDate(2008, 4, 1), QDate(2009, 3, 31)});
    company->ChangeFinYearTo(2008);
    ASSERT_EQ(company->CurrentYear(), "2008");
    EXPECT_DOUBLE_EQ(clsStock().GetItemsOpeningValue(), closing);
}

TEST_F(BooksTest, LedgerProfitReadsRevenueStockAndTheProfitAndLossAccount)
{
    ASSERT_FALSE(pathOf(21).isEmpty());
    addMaster(5301, 2, "Sales A/c", 21);
    ledger(20, 5301, QDate(2007, 8, 1), 700);
    ledger(21, kProfitAndLoss, QDate(2007, 8, 1), 30);
    // Revenue 700, stock 1000 - 1500, Profit & Loss 30.
    EXPECT_DOUBLE_EQ(clsBalanceBooks::LedgerProfit(QDate(2008, 3, 31)), 700 + 1000 - 1500 + 30);
}

} // namespace

namespace {

// The new year values on as if the year had not ended. The shirt opens with 10 at 90; 6 are
// bought at 100 and 4 at 120, 5 sold; 3 are received on approval from a supplier at his 150
// and 2 issued on approval to a customer, both pending at the year end: 16 held, 15 owned. In
// the new year the supplier's 3 are bought and the customer's 2 sold against the approvals, and
// 6 more sold: 10 left, all the company's.
struct YearEndCase
{
    int method;
    double oldClosing; // the old year's closing stock, the new year's opening
    double newClosing;
};

class YearEndLayersTest : public BooksTest, public testing::WithParamInterface<YearEndCase>
{
protected:
    // The year carried and the new year worked; resaved: the new year's opening stock saved
    // again as its window saves it, unchanged, before the new year's vouchers.
    void carriedAndWorked(bool resaved);
};

TEST_P(YearEndLayersTest, TheNewYearValuesOnFromTheLayersTheYearEndCarried)
{
    carriedAndWorked(false);
}

// Saving the carried opening stock again, as its window does, keeps its layers, their centres
// and values: it merged each shade and size into one line at one rate.
TEST_P(YearEndLayersTest, TheCarriedOpeningStockSavedAgainKeepsItsLayers)
{
    // The average carries no layers: its lines are valued at the one rate the window gives.
    if (GetParam().method == clsStockValuation::WeightedAverage)
        GTEST_SKIP() << "no layers";
    carriedAndWorked(true);
}

void YearEndLayersTest::carriedAndWorked(bool resaved)
{
    const YearEndCase& c = GetParam();
    db().execute("DELETE FROM Trans2 WHERE MasterCode1 = 5101");
    const auto stock = [&](qint32 vch, int recType, int type, qint32 party, const QDate& date, qint32 shade,
                           double qty, double rate) {
        db().execute("INSERT INTO Trans2 (RecType, VchCode, VchNo, VchType, VchDate, SrNumber, MasterCode1, MasterCode2, "
                     "CM1, CM6, CM7, Value1, D2, D5, Value3) VALUES (?, ?, ?, ?, ?, 1, 5101, 5201, ?, ?, 1, ?, ?, ?, ?)",
                     {recType, vch, QString::number(vch), type, date, party, shade, qty, rate, qty * rate, qty * rate});
    };
    stock(40, 2, 2, 0, QDate(2007, 5, 1), 1, 6, 100);
    stock(41, 2, 2, 0, QDate(2007, 6, 1), 2, 4, 120);
    stock(42, 2, 9, 0, QDate(2007, 7, 1), 1, -5, 200);
    stock(43, 2, 4, 6001, QDate(2007, 8, 1), 1, 3, 150);  // received on approval
    stock(44, 2, 11, 6002, QDate(2007, 9, 1), 1, -2, 200); // issued on approval
    company->ConfigInventory()->setStockValMethod(c.method);
    EXPECT_DOUBLE_EQ(clsStock().GetItemsClosingValue(QDate(2008, 3, 31)), c.oldClosing);
    clsBalanceBooks::setProfitProvider([](const QDate&) { return 0.0; });
    {
        MessageScript answers({0});
        ASSERT_TRUE(clsBalanceBooks().CreateNewYearBooks(2008, true, false));
    }
    clsBalanceBooks::setProfitProvider(nullptr);
    // The goods held, and beside them what is out on approval: the value the year carries.
    EXPECT_DOUBLE_EQ(value(5101, "2008", "OPBAL", "D1"), 16);
    EXPECT_DOUBLE_EQ(value(5101, "2008", "OPBAL", "D15"), c.oldClosing + 3 * 150);
    db().execute("INSERT INTO FinYear (Code, YearCode, FinYearFrom, FinYearTo) VALUES (2, 2008, ?, ?)",
                 {QDate(2008, 4, 1), QDate(2009, 3, 31)});
    company->ChangeFinYearTo(2008);
    ASSERT_EQ(company->CurrentYear(), "2008");
    EXPECT_DOUBLE_EQ(clsStock().GetItemsOpeningValue(), c.oldClosing);
    if (resaved) {
        const auto carried = [&] {
            QStringList out;
            auto rs = db().query("SELECT CM1, CM2, CM3, CM4, D1, D6, D7 FROM Trans22 WHERE S1 = '2008' "
                                 "ORDER BY CM3, rowid");
            for (; !rs->isEOF(); rs->MoveNext()) {
                QStringList cells;
                for (int i = 0; i < rs->FieldCount(); ++i)
                    cells << QString::number(rs->doubleValue(i));
                out << cells.join('|');
            }
            return out;
        };
        const QStringList before = carried();
        clsMasterItemOpStock record;
        clsOpStockLines lines;
        lines.Attach(record);
        record.setCode(5101);
        record.Load1();
        // The window's rate: the item's opening value over the lines' quantity.
        record.setValue(JetFormat::Round(value(5101, "2008", "OPBAL", "D15") / lines.TotalQuantity(), 2, false));
        ASSERT_TRUE(record.Save());
        ASSERT_TRUE(record.UpdateOpeningBalance(lines.TotalQuantity()));
        EXPECT_EQ(carried(), before);
        EXPECT_DOUBLE_EQ(clsStock().GetItemsOpeningValue(), c.oldClosing);
    }
    stock(50, 5, 2, 6001, QDate(2008, 4, 10), 1, 3, 150);  // bought against the approval
    stock(51, 5, 9, 6002, QDate(2008, 4, 12), 1, -2, 200); // sold against the approval
    stock(52, 2, 9, 0, QDate(2008, 4, 15), 2, -6, 210);
    const auto stocks = clsStock().GetItemsClosingStock(QDate(2009, 3, 31));
    ASSERT_EQ(stocks.size(), 1u);
    EXPECT_DOUBLE_EQ(stocks[0].heldQty, 10);
    EXPECT_DOUBLE_EQ(stocks[0].ownedQty, 10);
    EXPECT_DOUBLE_EQ(stocks[0].ownedValue, c.newClosing);
}

INSTANTIATE_TEST_SUITE_P(
    Methods, YearEndLayersTest,
    testing::Values(
        // FIFO keeps 4 at 120, 6 at 100 and 5 of the opening at 90; at the new year's end the
        // newest 10: 3 at 150, 4 at 120, 3 at 100.
        YearEndCase{clsStockValuation::Fifo, 4 * 120 + 6 * 100 + 5 * 90, 3 * 150 + 4 * 120 + 3 * 100},
        // LIFO keeps the opening's 10 at 90 and 5 at 100; at the new year's end the oldest 10.
        YearEndCase{clsStockValuation::Lifo, 10 * 90 + 5 * 100, 10 * 90},
        // The average of the year (1,980 over 20, 99) is carried as one line, 15 at 99; the
        // new year averages it with the 3 bought at 150: 1,935 over 18, 107.50.
        YearEndCase{clsStockValuation::WeightedAverage, 15 * 99, 10 * 107.5}));

} // namespace

namespace {

// Another copy of the program, a process of its own, takes the company before Rewrite Books
// begins or after its commit: the books are rewritten whole (as rewritten undisturbed) or not
// at all, and it says which.
TEST_F(BooksTest, WhereverAnotherCopyTakesTheCompanyTheRewriteIsWholeOrNothing)
{
    keepCompanyFile();
    const auto job = PausePoints::Job{companyFile(),
                                      [this] {
                                          putBackCompanyFile();
                                          db().setBusyTimeoutMs(100);
                                      },
                                      [this] { return rows(); }, [](const QStringList&) {
                                          return clsBalanceBooks().RewriteBooks();
                                      }};
    EXPECT_EQ(PausePoints::Table(job), (QStringList{"held after commit 0 of 1: whole, done (1 lock messages)",
                                                    "held after commit 1 of 1: whole, done (0 lock messages)"}));
}

} // namespace
