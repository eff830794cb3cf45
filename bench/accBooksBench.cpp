// The account books over the bench company (2,000 accounts, a million ledger lines): the
// ledger of an account with 100,000 entries and of a party with 25,000, a month's day book, a
// year's sales register of 50,000 invoices, and a ledger gathered over three such companies.
// Before a book is timed, the plan of every statement its load runs is
// printed (EXPLAIN QUERY PLAN); a statement that reads Trans2 without one of its indexes, or
// that sorts all its rows where an index gives the order, fails its benchmark. Each book is
// loaded several times: the first load from an empty page cache (first_ms), the median of the
// others (median_ms).
#include "BenchAccBooks.h"
#include "BenchCalls.h"
#include "BenchPlans.h"
#include "BenchBooks.h"
#include "clsConstants.h"
#include "clsDisplayAccBooks.h"
#include "db/dbRecordset.h"

#include <QFile>
#include <QRegularExpression>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>
#include <set>
#include <sqlite3.h>

namespace {

using namespace BenchAccBooks;

constexpr int kCalls = 7;

void Measure(benchmark::State& state, const char* name, bool ordered, const std::function<std::size_t()>& load,
             const std::function<void()>& cold = ColdCache)
{
    AccBooks& b = accBooks();
    if (!b.books.ready) {
        state.SkipWithError("company creation failed");
        return;
    }
    sqlite3* db = b.books.hub.CompanyConnection()->handle();
    if (!BenchPrintPlans(db, name, "Trans2", [&] { load(); }, ordered)) {
        state.SkipWithError("a statement reads Trans2 without its indexes or sorts all its rows");
        return;
    }
    std::size_t rows = 0;
    BenchFirstAndMedian(state, kCalls, cold, [&] { rows = load(); });
    state.counters["rows"] = double(rows);
}

std::size_t Size(const std::optional<clsDisplayAccBooks::Rows>& rows)
{
    return rows ? rows->size() : 0;
}

std::size_t Ledger(qint32 account)
{
    accBooks().books.hub.SelectedCompanies().clear();
    clsDisplayAccBooks books;
    return Size(books.LoadLedger(account, QString(), QDate(2007, 4, 1), QDate(2008, 3, 31), false, 0));
}

void BM_LedgerOf100000Entries(benchmark::State& state)
{
    Measure(state, "ledger", true, [] { return Ledger(kCashAccount); });
}
BENCHMARK(BM_LedgerOf100000Entries)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LedgerOfAPartyOf25000Lines(benchmark::State& state)
{
    Measure(state, "ledger of a party", true, [] { return Ledger(kHotAccount); });
}
BENCHMARK(BM_LedgerOfAPartyOf25000Lines)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_DayBookOfAMonth(benchmark::State& state)
{
    Measure(state, "day book", true, [] {
        clsDisplayAccBooks books;
        return Size(books.LoadDayBook(QDate(2007, 6, 1), QDate(2007, 6, 30)));
    });
}
BENCHMARK(BM_DayBookOfAMonth)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_SalesRegisterOfAYear(benchmark::State& state)
{
    Measure(state, "sales register", false, [] {
        clsDisplayAccBooks books;
        return Size(books.LoadInvoiceRegister(9, "-ALL-", "-ALL-", QDate(2007, 4, 1), QDate(2008, 3, 31), QString(), 0,
                                              QString(), QString(), QString()));
    });
}
BENCHMARK(BM_SalesRegisterOfAYear)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LedgerOverThreeCompanies(benchmark::State& state)
{
    Measure(state, "ledger over three companies", false, [] {
        accBooks().books.hub.SelectedCompanies() = accBooks().files;
        clsDisplayAccBooks books;
        const auto rows = books.LoadLedger(kCashAccount, QString(), QDate(2007, 4, 1), QDate(2008, 3, 31), false, 0);
        accBooks().books.hub.SelectedCompanies().clear();
        return Size(rows);
    }, [] {
        // The other companies closed too: the first load opens them cold.
        ColdCache();
        clsDisplayAccBooks::forgetCompanyLogins();
    });
}
BENCHMARK(BM_LedgerOverThreeCompanies)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
