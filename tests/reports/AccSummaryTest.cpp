#include "BooksFixture.h"
#include "support/NewCompanyCodes.h"

#include "clsDisplayAccSummary.h"
#include "clsMaster.h"

namespace {

constexpr qint32 kAccSumAgents = 7001;
constexpr qint32 kAccSumAgentDr = 6101;
constexpr qint32 kAccSumAgentCr = 6102;
constexpr qint32 kAccSumRawStock = 7101;
constexpr qint32 kAccSumDeepStock = 7102;
constexpr qint32 kAccSumRawA = 6201;
constexpr qint32 kAccSumStockAccount = 85;

// The summary loaders on a company of the year from 1 April 2007: Ram Lal (under Sundry
// Debtors) sold to on 5 June (1,000, 200 returned the same day) and paying 300 on 2 July;
// rent of 250 paid in June.
class AccSumLoaders : public BooksTest
{
protected:
    void SetUp() override
    {
        BooksTest::SetUp();
        partyAndRentVouchers();
    }
    void opening(qint32 account, double amount, const std::vector<double>& months = {})
    {
        openingRow(db(), account, amount, months);
    }
    QString path(qint32 code)
    {
        return db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {code}).toString();
    }
    static QStringList lines(const clsDisplayAccSummary::Rows& rows)
    {
        QStringList out;
        for (const clsDisplayAccSummary& r : rows)
            out << QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                       .arg(r.Name1(), r.VchDate().toString(QStringLiteral("dd-MM")))
                       .arg(r.Code())
                       .arg(r.MasterCode())
                       .arg(r.VchType())
                       .arg(r.Debit())
                       .arg(r.Credit())
                       .arg(r.Amount());
        return out;
    }
    const QDate yearFrom{2007, 4, 1};
    const QDate yearTo{2008, 3, 31};
    clsDisplayAccSummary loader;
};

// Daily and monthly rows of an account, of a group and of every account (an empty path).
TEST_F(AccSumLoaders, DailyAndMonthlyRowsOfAnAccountAGroupAndEveryAccount)
{
    const auto daily = loader.LoadDailySummary(path(kParty), yearFrom, yearTo);
    ASSERT_TRUE(daily);
    EXPECT_EQ(lines(*daily), (QStringList{"|05-06|0|0|0|1000|200|0", "|02-07|0|0|0|0|300|0"}));
    const auto group = loader.LoadDailySummary(path(kDebtorsGroup), yearFrom, yearTo);
    ASSERT_TRUE(group);
    EXPECT_EQ(lines(*group), lines(*daily));
    const auto all = loader.LoadDailySummary(QString(), yearFrom, day(30));
    ASSERT_TRUE(all);
    EXPECT_EQ(lines(*all), (QStringList{"|05-06|0|0|0|1200|1200|0", "|20-06|0|0|0|250|250|0"}));
    const auto monthly = loader.LoadMonthlySummary(path(kParty), yearFrom, yearTo);
    ASSERT_TRUE(monthly);
    EXPECT_EQ(lines(*monthly), (QStringList{"2007-06||0|0|0|1000|200|0", "2007-07||0|0|0|0|300|0"}));
    const auto none = loader.LoadMonthlySummary(path(kParty), day(1, 8), yearTo);
    ASSERT_TRUE(none);
    EXPECT_TRUE(none->empty());
}

// One transaction-summary row an account and voucher type, each with the account's opening
// at the starting date (the year's opening and the postings before the date).
TEST_F(AccSumLoaders, TransactionRowsCarryTheOpeningAtTheStartingDate)
{
    opening(kParty, -500);
    const auto rows = loader.LoadTransactionSummary(path(kParty), day(1), yearTo);
    ASSERT_TRUE(rows);
    EXPECT_EQ(lines(*rows), (QStringList{"Ram Lal||6001|0|3|0|200|-500", "Ram Lal||6001|0|9|1000|0|-500",
                                         "Ram Lal||6001|0|14|0|300|-500"}));
    const auto later = loader.LoadTransactionSummary(path(kParty), day(1, 7), yearTo);
    ASSERT_TRUE(later);
    EXPECT_EQ(lines(*later), (QStringList{"Ram Lal||6001|0|14|0|300|-1300"}));
}

// The consolidated summary lists every account with an opening or postings; an opening
// equal to the postings before the period counts twice, as two amounts.
TEST_F(AccSumLoaders, ConsolidatedRowsKeepEqualOpeningRecordsApart)
{
    opening(kParty, -300);
    opening(kSupplier, 700);
    opening(kRent, -250);
    const auto rows = loader.LoadConsolidatedSummary(QString(), day(1, 7), yearTo);
    ASSERT_TRUE(rows);
    EXPECT_EQ(lines(*rows), (QStringList{"Cash||56|0|0|300|0|250", "Ram Lal||6001|0|0|0|300|-1100",
                                         "Rent||6002|0|0|0|0|-500", "Sales||82|0|0|0|0|800",
                                         "Shyam Traders||6005|0|0|0|0|700"}));
    const auto party = loader.LoadConsolidatedSummary(path(kDebtorsGroup), yearFrom, yearTo);
    ASSERT_TRUE(party);
    EXPECT_EQ(lines(*party), (QStringList{"Ram Lal||6001|0|0|1000|500|-300"}));
}

// A sub-group shows the debit balances and the credit balances of its accounts apart; with
// change-only the openings are left out.
TEST_F(AccSumLoaders, GroupSummaryKeepsDebitAndCreditBalancesApart)
{
    addMaster(kAccSumAgents, 1, "Agents", kDebtorsGroup);
    addMaster(kAccSumAgentDr, 2, "Agent Dr", kAccSumAgents);
    addMaster(kAccSumAgentCr, 2, "Agent Cr", kAccSumAgents);
    opening(kAccSumAgentDr, -500);
    opening(kAccSumAgentCr, 300);
    const auto rows = loader.LoadGroupSummary(kDebtorsGroup, yearFrom, yearTo, false);
    ASSERT_TRUE(rows);
    EXPECT_EQ(lines(*rows), (QStringList{"Agents||1|7001|0|500|300|0", "Ram Lal||2|6001|0|500|0|0"}));
    const auto changes = loader.LoadGroupSummary(kDebtorsGroup, yearFrom, day(30), true);
    ASSERT_TRUE(changes);
    EXPECT_EQ(lines(*changes), (QStringList{"Agents||1|7001|0|0|0|0", "Ram Lal||2|6001|0|800|0|0"}));
    EXPECT_FALSE(loader.LoadGroupSummary(99999, yearFrom, yearTo, false));
    EXPECT_FALSE(loader.LoadStockInHandSummary(99999, yearFrom, yearTo));
}

// The loaders no window calls: month numbers, the accounts with postings of a period and the
// balances of a group's sub-groups and accounts at a date.
TEST_F(AccSumLoaders, MonthNumbersAccountsWithPostingsAndGroupBalances)
{
    const auto months = loader.LoadMonthNumberSummary(path(kParty), yearFrom, yearTo);
    ASSERT_TRUE(months);
    EXPECT_EQ(lines(*months), (QStringList{"6||0|0|0|800|0|0", "7||0|0|0|0|300|0"}));
    const auto posted = loader.LoadConsolidatedSummary1(day(1, 7), yearTo);
    ASSERT_TRUE(posted);
    EXPECT_EQ(lines(*posted), (QStringList{"Cash||56|0|0|300|0|250", "Ram Lal||6001|0|0|0|300|-800"}));
    db().execute("UPDATE Master SET D1 = 50 WHERE Code = ?", {kParty});
    EXPECT_DOUBLE_EQ(loader.GetOpeningBalanceDiff(path(kDebtorsGroup)), 50);
    EXPECT_DOUBLE_EQ(loader.GetGroupBalance(path(kDebtorsGroup), day(30)), -750);
    addMaster(kAccSumAgents, 1, "Agents", kDebtorsGroup);
    const auto balances = loader.LoadGroupSummary1(kDebtorsGroup, day(30), QStringLiteral("Closing"));
    ASSERT_TRUE(balances);
    EXPECT_EQ(lines(*balances), (QStringList{"Agents||1|0|0|7001|0|0", "Ram Lal||2|0|0|6001|0|-800"}));
}

TEST_F(AccSumLoaders, StockMonthColumnsComeFromTheMonthsOfTheTwoDates)
{
    using Columns = std::pair<QString, QString>;
    EXPECT_EQ(clsDisplayAccSummary::StockMonthColumns(QDate(2007, 5, 15), QDate(2008, 1, 20)),
              Columns("D2", "D11"));
    EXPECT_EQ(clsDisplayAccSummary::StockMonthColumns(QDate(2007, 4, 1), QDate(2007, 4, 30)),
              Columns("D1", "D2"));
    EXPECT_EQ(clsDisplayAccSummary::StockMonthColumns(QDate(2008, 3, 1), QDate(2008, 3, 31)),
              Columns("D12", "D13"));
}

// Stock-in-hand sub-group rows are those of the sub-group itself (name and drill code), also
// when its first account sits in a group below it; a summary of the group above stock-in-hand
// shows the stock of its ending date's month, from a fresh loader.
TEST_F(AccSumLoaders, StockRowsAreKeyedOnTheSubGroupAndValuedAtTheEndingMonth)
{
    addMaster(kAccSumRawStock, 1, "Raw Stock", kStockInHand);
    addMaster(kAccSumDeepStock, 1, "Deep Stock", kAccSumRawStock);
    addMaster(kAccSumRawA, 2, "Raw A", kAccSumDeepStock);
    std::vector<double> months(12);
    for (int i = 0; i < 12; ++i)
        months[size_t(i)] = -100.0 * (i + 1);
    opening(kAccSumRawA, -50, months);
    opening(kAccSumStockAccount, -10, {-1, -2, -3, -4, -5, -6, -7, -8, -9, -10, -11, -12});
    const auto stock = loader.LoadStockInHandSummary(kStockInHand, QDate(2007, 5, 15), QDate(2008, 1, 20));
    ASSERT_TRUE(stock);
    EXPECT_EQ(lines(*stock), (QStringList{"Raw Stock||1|0|0|100|1000|7101", "Stock||2|0|0|1|10|85"}));
    clsDisplayAccSummary fresh;
    const auto assets = fresh.LoadGroupSummary(5, yearFrom, QDate(2008, 1, 20), false);
    ASSERT_TRUE(assets);
    const QStringList shown = lines(*assets);
    EXPECT_TRUE(shown.contains("Stock-in-hand||1|25|0|1010|0|0")) << shown.join(" ; ").toStdString();
}

} // namespace
