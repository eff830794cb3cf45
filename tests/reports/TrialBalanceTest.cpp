/*
 * Checks the three loaders of clsTrialBalanceLoader against a books database: one row per account,
 * one per top-level group, and the summary of groups with their accounts. Tests write openings
 * into Trans21 and post vouchers, then load a period and compare debits and credits. In the tables
 * a negative amount is a debit; in the loaded rows both sides are positive. Movement comes from
 * month columns or from the ledger lines, and the later tests hold the two ways against each
 * other.
 */
#include "BooksFixture.h"

#include "MessageScript.h"
#include "clsMaster.h"
#include "clsTrialBalanceLoader.h"

namespace {

using Rows = clsDisplayTrialBalance::Rows;

constexpr qint32 kSubGroup = 7001;   // a group under Sundry Debtors
constexpr qint32 kDeepParty = 6101;  // an account in that sub-group
constexpr qint32 kNewTopGroup = 7002; // a top-level group of our own, without accounts

class TrialBalance : public BooksTest
{
protected:
    // The opening balance of the working year (negative a debit).
    void opening(qint32 account, double amount, const QString& year = QStringLiteral("2007"),
                 const QString& kind = QStringLiteral("OPBAL"))
    {
        // Deleting first lets a second call for the same account, year and kind replace the
        // amount, not add another row to it.
        db().execute("DELETE FROM Trans21 WHERE MasterCode = ? AND S1 = ? AND S2 = ?", {account, year, kind});
        db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) VALUES (?, 2, ?, ?, ?)",
                     {account, year, kind, amount});
    }
    // A voucher posted as saving posts it: its lines and the monthly balance rows.
    void posted(qint32 code, const QDate& date, const std::vector<Line>& lines)
    {
        // The voucher's lines must exist before the monthly balances are brought up to date from
        // its code. A failed ASSERT leaves this helper alone, and the calling test goes on.
        voucher(code, 16, date, QString::number(code), lines);
        ASSERT_TRUE(MasterObject().UpdateMonthlyBalance1(code, true));
    }
    QDate yearFrom() const { return company->FinYearFrom(); }
    QDate yearTo() const { return company->FinYearTo(); }

    // Rows as "Name:Debit:Credit", with the kind and path when asked.
    static QStringList text(const Rows& rows, bool kinds = false)
    {
        // Amounts go through arg() as plain numbers, so 300 appears as "300" and not "300.00".
        QStringList out;
        for (const clsDisplayTrialBalance& r : rows)
            out << (kinds ? QStringLiteral("%1|%2:%3:%4").arg(r.MasterAs, r.Name1).arg(r.Debit).arg(r.Credit)
                          : QStringLiteral("%1:%2:%3").arg(r.Name1).arg(r.Debit).arg(r.Credit));
        return out;
    }
    // Gives null when no row has the code, so callers check before use. The pointer leads into the
    // list and is good for as long as that list lives unchanged.
    static const clsDisplayTrialBalance* find(const Rows& rows, qint32 code)
    {
        for (const clsDisplayTrialBalance& r : rows)
            if (r.Code == code)
                return &r;
        return nullptr;
    }
    // Drops the rows with zero on both sides, so that a test can name the few rows it caused and
    // not the accounts or groups of a new company.
    static QStringList withBalance(const Rows& rows, bool kinds = false)
    {
        Rows kept;
        for (const clsDisplayTrialBalance& r : rows)
            if (r.Debit != 0 || r.Credit != 0)
                kept.push_back(r);
        return text(kept, kinds);
    }
};

// The party opens at 500 credit and has a line of 800 debit: 500 - 800 = -300, shown as 300 debit.
// Rent adds up to -40 - 60, and cash collects the other halves: 800 + 60 + 25 = 885 credit. Bank
// ends at zero and the supplier has no entries, yet both keep a row.
TEST_F(TrialBalance, AccountRowsAddTheOpeningToTheLinesOfThePeriod)
{
    opening(kParty, 500);
    posted(1, day(10), {{kParty, -800}, {kCash, 800}});
    opening(kRent, -40);
    posted(2, day(11), {{kRent, -60}, {kCash, 60}});
    opening(kBank, 25);
    posted(3, day(12), {{kBank, -25}, {kCash, 25}}); // cancels its opening exactly

    clsTrialBalanceLoader loader;
    const auto rows = loader.LoadClosingTrialAccount(yearFrom(), day(20));
    ASSERT_TRUE(rows);
    struct Case { qint32 code; double debit; double credit; };
    for (const Case c : {Case{kParty, 300, 0}, Case{kRent, 100, 0}, Case{kBank, 0, 0}, Case{kCash, 0, 885},
                         Case{kSupplier, 0, 0}}) {
        const clsDisplayTrialBalance* row = find(*rows, c.code);
        ASSERT_NE(row, nullptr) << c.code;
        EXPECT_EQ(row->Debit, c.debit) << row->Name1.toStdString();
        EXPECT_EQ(row->Credit, c.credit) << row->Name1.toStdString();
        EXPECT_EQ(row->MasterAs, "Acc");
        EXPECT_EQ(row->CodeString, db().scalar("SELECT CodeString FROM Master WHERE Code = ?", {c.code}).toString());
    }
    // One row for every account, in name order.
    EXPECT_EQ(qint64(rows->size()), count("SELECT COUNT(*) FROM Master WHERE MasterType = 2"));
    // Strictly smaller neighbours prove the order and also that no name comes twice, case aside.
    for (size_t i = 1; i < rows->size(); ++i)
        EXPECT_LT((*rows)[i - 1].Name1.compare((*rows)[i].Name1, Qt::CaseInsensitive), 0);
    QStringList names;
    for (const auto& r : *rows)
        names << r.Name1;
    EXPECT_LT(names.indexOf("Cash"), names.indexOf("Sales"));
}

// The lines double from 1 to 32, so a wrong sum tells which line slipped in or fell out. From the
// 10th to the 20th rent is 5 + 2 + 4 = 11; with the day before it would be 12.
TEST_F(TrialBalance, ThePeriodCountsItsFirstAndLastDayAndNothingElseOfTheLedger)
{
    opening(kRent, -5);
    opening(kRent, -1000, QStringLiteral("2006"));               // another year
    opening(kRent, -2000, QStringLiteral("2007"), QStringLiteral("DRBAL")); // another kind
    posted(1, day(9), {{kRent, -1}, {kCash, 1}});   // the day before
    posted(2, day(10), {{kRent, -2}, {kCash, 2}});  // the first day
    posted(3, day(20), {{kRent, -4}, {kCash, 4}});  // the last day
    posted(4, day(21), {{kRent, -8}, {kCash, 8}});  // the day after
    // A stock line and the line of a cancelled voucher never count.
    db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, MasterCode1, Value1) VALUES "
                 "(2, 5, 9, ?, ?, -16)", {day(15), kRent});
    db().execute("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, MasterCode1, Value1) VALUES "
                 "(101, 6, 16, ?, ?, -32)", {day(15), kRent});

    struct Case { QDate from; QDate to; double debit; };
    clsTrialBalanceLoader loader;
    // The opening counts here even when the period starts after the first day of the year.
    for (const Case c : {Case{day(10), day(20), 5 + 2 + 4}, Case{day(1, 4), day(20), 5 + 1 + 2 + 4},
                         // the opening as on the year's first day: no line counts
                         Case{day(1, 4), day(31, 3), 5}}) {
        const auto rows = loader.LoadClosingTrialAccount(c.from, c.to);
        ASSERT_TRUE(rows);
        const clsDisplayTrialBalance* rent = find(*rows, kRent);
        ASSERT_NE(rent, nullptr);
        EXPECT_EQ(rent->Debit, c.debit) << c.from.toString().toStdString() << " " << c.to.toString().toStdString();
        EXPECT_EQ(rent->Credit, 0);
    }
}

// Each account is netted first and then added to its own side of the top-level group. Cash is -200
// + 300 = 100 credit, which joins the agent's 200, so Current Assets shows 300 on both sides and
// not zero.
TEST_F(TrialBalance, GroupRowsAddDebitAndCreditAccountsApartAndFollowTheGroupPaths)
{
    addMaster(kSubGroup, 1, "Agents", kDebtorsGroup);
    addMaster(kDeepParty, 2, "Agent One", kSubGroup);
    addMaster(kNewTopGroup, 1, "AAA Top Group", 0);
    // Under Current Assets: Ram Lal 300 Dr, Agent One (two levels down) 200 Cr, Cash 100 Cr.
    opening(kParty, -300);
    posted(1, day(10), {{kDeepParty, 200}, {kCash, -200}});
    posted(2, day(11), {{kCash, 300}, {kRent, -300}});

    clsTrialBalanceLoader loader;
    const auto rows = loader.LoadClosingTrialGroup(yearFrom(), day(30));
    ASSERT_TRUE(rows);
    QStringList paths;
    for (const auto& r : *rows) {
        // A path has six digits for each level, so a length of six means a top-level group. The
        // fixed width also makes text order the same as code order.
        EXPECT_EQ(r.CodeString.size(), 6) << r.Name1.toStdString();
        EXPECT_TRUE(r.MasterAs.isEmpty());
        paths << r.CodeString;
    }
    QStringList sorted = paths;
    sorted.sort();
    EXPECT_EQ(paths, sorted); // by path, so "AAA Top Group" (a new code) comes last
    EXPECT_EQ(rows->back().Name1, "AAA Top Group");
    EXPECT_EQ(qint64(rows->size()), count("SELECT COUNT(*) FROM Master WHERE MasterType = 1 AND Len(CodeString) = 6"));
    EXPECT_EQ(withBalance(*rows), (QStringList{"Current Assets:300:300", "Revenue Accounts:300:0"}));

    // A period that does not start with the year shows its movement alone.
    const auto period = loader.LoadClosingTrialGroup(day(2, 4), day(30));
    ASSERT_TRUE(period);
    // Ram Lal's opening of 300 debit is gone; the agent's 200 and the cash's 100, both credits,
    // remain.
    EXPECT_EQ(withBalance(*period), (QStringList{"Current Assets:0:300", "Revenue Accounts:300:0"}));
    // The grouped opening as on the year's first day.
    const auto asOn = loader.LoadClosingTrialGroup(yearFrom(), yearFrom().addDays(-1));
    // The period ends the day before it starts, so no voucher falls into it and the openings stand
    // alone.
    ASSERT_TRUE(asOn);
    EXPECT_EQ(withBalance(*asOn), (QStringList{"Current Assets:300:0"}));
}

// A group row carries the net of the accounts directly under it: Sundry Debtors is 300 debit less
// 200 credit, 100 debit. The accounts of Agents belong to that sub-group and do not enter this
// sum.
TEST_F(TrialBalance, GroupSummaryNetsTheDirectAccountsOfEachGroup)
{
    addMaster(kSubGroup, 1, "Agents", kDebtorsGroup);
    addMaster(kDeepParty, 2, "Agent One", kSubGroup);
    addMaster(6102, 2, "Agent Two", kSubGroup);
    // Sundry Debtors: Ram Lal 300 Dr and Zeta 200 Cr; Agents: +100 and -100 net to nothing.
    addMaster(6103, 2, "Zeta", kDebtorsGroup);
    opening(kParty, -300);
    posted(1, day(10), {{6103, 200}, {kRent, -200}});
    posted(2, day(11), {{kDeepParty, 100}, {6102, -100}});
    opening(kBank, 70);
    posted(3, day(12), {{kBank, -70}, {kCash, 70}}); // cancels: no row

    clsTrialBalanceLoader loader;
    const auto rows = loader.GetClosingGroupSummary(day(1, 5), yearTo()); // openings count all the same
    ASSERT_TRUE(rows);
    // Agents nets to zero and gets no group row, but its two accounts are listed all the same.
    // Bank is zero itself, so neither it nor its group appears.
    EXPECT_EQ(text(*rows, true),
              (QStringList{"Grp|Cash-in-hand:0:70", "Acc|Cash:0:70", "Grp|Sundry Debtors:100:0",
                           "Acc|Ram Lal:300:0", "Acc|Zeta:0:200", "Acc|Agent One:0:100", "Acc|Agent Two:100:0",
                           "Grp|Expenses (Indirect/Admn.):200:0", "Acc|Rent:200:0"}));
    const clsDisplayTrialBalance* debtors = find(*rows, kDebtorsGroup);
    ASSERT_NE(debtors, nullptr);
    EXPECT_EQ(debtors->CodeString, "000005000027");
    const clsDisplayTrialBalance* agent = find(*rows, kDeepParty);
    ASSERT_NE(agent, nullptr);
    // The path runs from the top group down to the account's own code: 5, 27, 7001 and 6101, each
    // filled up to six digits.
    EXPECT_EQ(agent->CodeString, "000005000027007001006101");
}

// The group loader keeps its rows at zero, while the summary leaves out what has no balance and so
// gives a list without rows.
TEST_F(TrialBalance, ACompanyWithoutBalancesGivesZeroRowsOrNone)
{
    clsTrialBalanceLoader loader;
    const auto groups = loader.LoadClosingTrialGroup(yearFrom(), yearTo());
    ASSERT_TRUE(groups);
    EXPECT_FALSE(groups->empty());
    EXPECT_TRUE(withBalance(*groups).isEmpty());
    const auto summary = loader.GetClosingGroupSummary(yearFrom(), yearTo());
    ASSERT_TRUE(summary);
    EXPECT_TRUE(summary->empty());
}

// No open company is not an error: the result holds a list, and that list is empty. A failing
// statement, in the next test, gives no list at all.
TEST_F(TrialBalance, WithoutACompanyEveryLoaderGivesAnEmptyList)
{
    hub().closeCompanyConnection();
    clsTrialBalanceLoader loader;
    for (const auto& rows : {loader.LoadClosingTrialAccount(day(1, 4), day(30)),
                             loader.LoadClosingTrialGroup(day(1, 4), day(30)),
                             loader.GetClosingGroupSummary(day(1, 4), day(30))}) {
        ASSERT_TRUE(rows);
        EXPECT_TRUE(rows->empty());
    }
}

TEST_F(TrialBalance, AFailingStatementIsReportedAndGivesNoList)
{
    db().execute("DROP TABLE Trans21");
    // The script must stand before the loaders run, as it takes the messages they raise and keeps
    // their texts for the checks below.
    MessageScript script({0, 0, 0, 0, 0, 0});
    clsTrialBalanceLoader loader;
    EXPECT_FALSE(loader.LoadClosingTrialAccount(day(1, 4), day(30)));
    EXPECT_FALSE(loader.LoadClosingTrialGroup(day(1, 4), day(30)));
    EXPECT_FALSE(loader.GetClosingGroupSummary(day(1, 4), day(30)));
    const QString shown = script.texts().join('|');
    // The reported texts must name the loader that failed, so each of the three has to report for
    // itself.
    for (const char* name : {"LoadClosingTrialAccount", "LoadClosingTrialGroup", "GetClosingGroupSummary"})
        EXPECT_TRUE(shown.contains(name)) << name;
    EXPECT_TRUE(shown.contains("clsDisplayTrialBalance"));
}

// The periods of whole months of the year 2007-08 and the month columns they read.
TEST(TrialBalanceMonths, WholeMonthsOfTheYearReadTheirMonthColumns)
{
    // The column number is the count of months since the start of the year plus 2: April is D2,
    // May D3, and February, ten months on, D12.
    const QDate from(2007, 4, 1), to(2008, 3, 31);
    struct Case { QDate a; QDate b; QStringList columns; };
    for (const Case& c : {Case{from, to, {"D2", "D3", "D4", "D5", "D6", "D7", "D8", "D9", "D10", "D11", "D12", "D13"}},
                          Case{QDate(2007, 5, 1), QDate(2007, 6, 30), {"D3", "D4"}},
                          Case{QDate(2008, 2, 1), QDate(2008, 2, 29), {"D12"}}}) {
        const auto columns = clsTrialBalanceLoader::MonthColumns(c.a, c.b, from, to);
        ASSERT_TRUE(columns);
        EXPECT_EQ(*columns, c.columns);
    }
    struct Not { QDate a; QDate b; };
    // No columns are given when the period starts or ends inside a month, reaches beyond the year
    // on either side, or ends before it starts. February 2008 has 29 days, so the 28th is not its
    // end.
    for (const Not& c : {Not{QDate(2007, 4, 2), QDate(2007, 6, 30)}, Not{from, QDate(2007, 6, 29)},
                         Not{QDate(2007, 3, 1), QDate(2007, 6, 30)}, Not{from, QDate(2008, 4, 30)},
                         Not{from, QDate(2007, 3, 31)}, Not{QDate(2008, 2, 1), QDate(2008, 2, 28)}})
        EXPECT_FALSE(clsTrialBalanceLoader::MonthColumns(c.a, c.b, from, to));
}

// Both ways of finding the movement must give the same rows. Six accounts get a voucher in each of
// the twelve months, three of them with an opening as well, and the same periods are loaded
// through both loaders.
TEST_F(TrialBalance, TheMonthlyBalanceRowsGiveTheRowsOfTheLedger)
{
    addMaster(kSubGroup, 1, "Agents", kDebtorsGroup);
    addMaster(kDeepParty, 2, "Agent One", kSubGroup);
    opening(kParty, -1250.5);
    opening(kDeepParty, 300);
    opening(kBank, 99.75);
    const qint32 accounts[] = {kParty, kDeepParty, kBank, kRent, kSupplier, kTax};
    qint32 code = 1;
    for (int month = 0; month < 12; ++month)
        for (int k = 0; k < 6; ++k) {
            // The offsets are 0, 7, 14, 21, 0 and 7 days, so the date stays inside its month,
            // February included.
            const QDate date = QDate(2007, 4, 1).addMonths(month).addDays((k * 7) % 28);
            const double amount = 10.25 * (month + 1) + k * 3.5;
            // Odd accounts are credited and even ones debited, with cash taking the opposite
            // amount, so each voucher adds up to zero.
            posted(code, date, {{accounts[k], k % 2 ? amount : -amount}, {kCash, k % 2 ? -amount : amount}});
            ++code;
        }

    clsTrialBalanceLoader monthly;
    clsTrialBalanceLoader ledger(clsTrialBalanceLoader::Movement::Ledger);
    using Load = std::optional<Rows> (clsTrialBalanceLoader::*)(const QDate&, const QDate&);
    // The loaders share one signature, so a pointer to member runs the same comparison over all
    // three. The periods consist of whole months, the kind for which month columns exist.
    for (const Load load : {&clsTrialBalanceLoader::LoadClosingTrialAccount,
                            &clsTrialBalanceLoader::LoadClosingTrialGroup,
                            &clsTrialBalanceLoader::GetClosingGroupSummary})
        for (const auto& [from, to] : {std::pair{day(1, 4), day(31, 3, 2008)}, std::pair{day(1, 5), day(30, 6)},
                                       std::pair{day(1, 4), day(31, 8)}, std::pair{day(1, 2, 2008), day(29, 2, 2008)}}) {
            const auto a = (monthly.*load)(from, to);
            const auto b = (ledger.*load)(from, to);
            ASSERT_TRUE(a && b);
            // Guards against two lists that agree merely because neither has a balance.
            EXPECT_FALSE(withBalance(*a).isEmpty());
            ASSERT_EQ(a->size(), b->size());
            for (size_t i = 0; i < a->size(); ++i) {
                const auto& x = (*a)[i];
                const auto& y = (*b)[i];
                EXPECT_EQ(x.Code, y.Code);
                EXPECT_EQ(x.Name1, y.Name1);
                EXPECT_EQ(x.CodeString, y.CodeString);
                EXPECT_EQ(x.MasterAs, y.MasterAs);
                // The two ways may add the amounts in a different order, so a tiny rounding
                // difference is allowed.
                EXPECT_NEAR(x.Debit, y.Debit, 1e-9) << x.Name1.toStdString();
                EXPECT_NEAR(x.Credit, y.Credit, 1e-9) << x.Name1.toStdString();
            }
        }
}

// The stock account's opening row keeps the closing stock of each month in its month columns;
// a period of whole months takes its movement from the ledger, never from those.
TEST_F(TrialBalance, TheMonthlyClosingStockIsNoMovementOfTheStockAccount)
{
    constexpr qint32 kStock = 85;          // "Stock", under Stock-in-hand, of every new company
    constexpr qint32 kCurrentAssets = 5;   // the top-level group above it
    // Clears the account's rows first, so that the row inserted next is the one opening it has.
    db().execute("DELETE FROM Trans21 WHERE MasterCode = ?", {kStock});
    db().execute("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1, D2, D3, D4, D5, D6, D7, D8, D9, D10, D11, "
                 "D12, D13) VALUES (?, 2, '2007', 'OPBAL', -2000, -2600, -3100, -3400, -3300, -3500, -3600, -3700, "
                 "-3800, -3900, -4000, -3800, -3900)",
                 {kStock});
    // Balances the stock's opening of 2000 debit, without which the debit and credit sums below
    // could not agree.
    opening(kSupplier, 2000);
    posted(1, day(15, 6), {{kStock, -300}, {kCash, 300}});
    posted(2, day(20, 6), {{kParty, -700}, {kSales, 700}});

    clsTrialBalanceLoader monthly;
    clsTrialBalanceLoader ledger(clsTrialBalanceLoader::Movement::Ledger);
    for (const auto& [from, to] : {std::pair{day(1, 4), day(31, 3, 2008)}, std::pair{day(1, 5), day(30, 6)},
                                   std::pair{day(1, 4), day(31, 5)}}) {
        SCOPED_TRACE(from.toString("dd/MM").toStdString() + " to " + to.toString("dd/MM/yyyy").toStdString());
        // The vouchers are dated in June, so they count in the periods that reach the end of that
        // month; April to May shows the openings alone.
        const bool june = to >= day(30, 6);
        const auto accounts = monthly.LoadClosingTrialAccount(from, to);
        ASSERT_TRUE(accounts);
        const clsDisplayTrialBalance* stock = find(*accounts, kStock);
        ASSERT_NE(stock, nullptr);
        // The opening of 2000 and the June line of 300 make 2300. Reading the month columns as
        // movement would add the stock figures, such as 2600 for April, on top.
        EXPECT_EQ(stock->Debit, june ? 2300 : 2000);
        EXPECT_EQ(stock->Credit, 0);
        double debit = 0, credit = 0;
        for (const auto& r : *accounts) {
            debit += r.Debit;
            credit += r.Credit;
        }
        // With June included, debits are 2300 + 700 and credits 2000 + 300 + 700, 3000 on both
        // sides; without it, 2000 on both.
        EXPECT_DOUBLE_EQ(debit, credit);

        using Load = std::optional<Rows> (clsTrialBalanceLoader::*)(const QDate&, const QDate&);
        for (const Load load : {&clsTrialBalanceLoader::LoadClosingTrialGroup,
                                &clsTrialBalanceLoader::GetClosingGroupSummary}) {
            const auto a = (monthly.*load)(from, to);
            const auto b = (ledger.*load)(from, to);
            ASSERT_TRUE(a && b);
            EXPECT_EQ(text(*a, true), text(*b, true));
        }
        // The group loader counts openings when the period starts with the year, so the amounts
        // below, which include the stock's 2000, do not fit the period from May.
        if (from == yearFrom()) {
            const auto groups = monthly.LoadClosingTrialGroup(from, to);
            const clsDisplayTrialBalance* assets = find(*groups, kCurrentAssets);
            ASSERT_NE(assets, nullptr);
            // The stock and the party, debits; the cash, a credit.
            EXPECT_EQ(assets->Debit, june ? 2300 + 700 : 2000);
            EXPECT_EQ(assets->Credit, june ? 300 : 0);
        }
    }
}

} // namespace
