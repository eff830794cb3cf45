// The final accounts over the bench company (2,000 accounts, a million ledger lines through
// the year, half of them on the revenue accounts, the balance rows rewritten from them and an
// opening balance on every account): the balance sheet at a date, the profit and loss account
// and the year's result the year-end books carry.
#include "BenchBooks.h"
#include "clsConstants.h"
#include "clsDisplayBalanceSheet.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kAccounts = 2000;
constexpr int kVouchers = 500000; // two lines each
constexpr qint32 kStockAccount = 99100;

// Builds the books in an order that matters: the ledger lines are committed, the balance rows are
// rewritten from them, and then the openings are put in by updates, which only reach rows that
// already exist. If the books were not made, the constructor stops early and `ready` stays false
// for the benchmarks to test.
struct FinalBooks
{
    Books books{kAccounts, 20, 0, 0};

    FinalBooks()
    {
        if (!books.ready)
            return;
        dbConnection& db = *books.hub.CompanyConnection();
        books.hub.Constants().RefreshConstants();
        {
            dbGroupTransaction group(db);
            // Counts i from 0 to 499,999, one value for each voucher. Both inserts use it, so the
            // two lines of a voucher share their code and date.
            const QString numbers =
                QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) ")
                    .arg(kVouchers - 1);
            // Integer division spreads the vouchers evenly over 365 days: i = 0 falls on 1 April
            // 2007, i = 250,000 is 182 days on, 30 September, and the last is 364 days on, 30
            // March 2008.
            const QString date = QStringLiteral("date('2007-04-01', '+' || (i * 365 / %1) || ' days') || ' 00:00:00'")
                                     .arg(kVouchers);
            // A party's line and, against it, sales, purchases or cash.
            db.executeNative(numbers + QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, "
                                                      "MasterCode1, Value1) SELECT 1, i + 1, 16, %1, 1, %2 + (i * 7919) % %3, "
                                                      "-(1 + i % 97) FROM n")
                                           .arg(date)
                                           .arg(kFirstAccount)
                                           .arg(kAccounts));
            // The amount is the party's with the sign turned, so each voucher adds up to zero: i =
            // 100 puts -4 on the party and 4 on account 78. The blank in "i % 3" matters, as arg()
            // would take "%3" for a place marker.
            db.executeNative(numbers + QStringLiteral("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, "
                                                      "MasterCode1, Value1) SELECT 1, i + 1, 16, %1, 2, "
                                                      "CASE i % 3 WHEN 0 THEN 82 WHEN 1 THEN 78 ELSE 56 END, "
                                                      "1 + i % 97 FROM n")
                                           .arg(date));
            const QString stock = db.scalar("SELECT CodeString FROM Master WHERE Code = 25").toString();
            db.executeNative("INSERT INTO Master (Code, MasterType, Name, ParentGrp, CodeString, B11) "
                             "VALUES (?, 2, 'Stock', 25, ?, 0)",
                             {kStockAccount, stock + QString::number(kStockAccount).rightJustified(6, '0')});
            group.commit();
        }
        clsBalanceBooks().RewriteBooks();
        // Openings from -25 to 24 by the last digits of the code: a code ending in 10 gets -15,
        // one ending in 25 gets 0.
        db.executeNative("UPDATE Trans21 SET D1 = (MasterCode % 50) - 25 WHERE S2 = 'OPBAL' AND MasterType = 2");
        // Comes after the general update, which could otherwise overwrite the stock account's D1.
        db.executeNative("UPDATE Trans21 SET D1 = -5000, D10 = -6000, D13 = -7000 WHERE MasterCode = ?",
                         {kStockAccount});
    }
};

// Built once, before the first timed loop that needs it; a failed build is not tried again.
FinalBooks& finalBooks()
{
    static FinalBooks books;
    return books;
}

// At a month's end (31 December) and in the middle of a month (15 December).
void BM_BalanceSheetAtADate(benchmark::State& state)
{
    const QDate date = state.range(0) ? QDate(2007, 12, 15) : QDate(2007, 12, 31);
    if (!finalBooks().books.ready) {
        state.SkipWithError("the bench company was not made");
        return;
    }
    std::size_t lines = 0;
    for (auto _ : state) {
        // A new loader each round, so nothing one loader keeps can speed up the next. The opening
        // difference is asked of the same loader, after the sheet.
        clsDisplayBalanceSheet loader;
        const auto sheet = loader.DisplayBalanceSheet_Two(QDate(2007, 4, 1), date);
        benchmark::DoNotOptimize(loader.GetOpeningBalanceDiff(QString()));
        // No sheet at all counts as 0 lines.
        lines = sheet ? sheet->size() : 0;
    }
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_BalanceSheetAtADate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ProfitAndLossAccount(benchmark::State& state)
{
    if (!finalBooks().books.ready) {
        state.SkipWithError("the bench company was not made");
        return;
    }
    int pairs = 0;
    for (auto _ : state) {
        clsDisplayBalanceSheet loader;
        // Set back to zero each round, so the counter shows the pairs of one account and not the
        // total of all rounds. Only the third callback is given, and it counts its calls.
        pairs = 0;
        loader.setEvents({nullptr, nullptr, [&] { ++pairs; }});
        loader.DisplayProfit_Loss(QDate(2007, 4, 1), QDate(2007, 12, 15));
    }
    state.counters["pairs"] = pairs;
}
BENCHMARK(BM_ProfitAndLossAccount)->Unit(benchmark::kMillisecond);

void BM_ProfitAndLossBalance(benchmark::State& state)
{
    if (!finalBooks().books.ready) {
        state.SkipWithError("the bench company was not made");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(clsDisplayBalanceSheet().ProfitAndLossBalance(QDate(2008, 3, 31)));
}
BENCHMARK(BM_ProfitAndLossBalance)->Unit(benchmark::kMillisecond);

} // namespace
