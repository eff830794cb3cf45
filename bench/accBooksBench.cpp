// The account books over the bench company (2,000 accounts, a million ledger lines): the
// ledger of an account with 100,000 entries, a month's day book, a year's sales register of
// 50,000 invoices and a ledger gathered over three such companies. Before a book is timed,
// the plan of every statement its load runs is printed (EXPLAIN QUERY PLAN); a statement
// that reads Trans2 without one of its indexes fails its benchmark.
#include "BenchAccBooks.h"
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

void Measure(benchmark::State& state, const char* name, const std::function<std::size_t()>& load)
{
    AccBooks& b = accBooks();
    if (!b.books.ready) {
        state.SkipWithError("company creation failed");
        return;
    }
    sqlite3* db = b.books.hub.CompanyConnection()->handle();
    if (!BenchPrintPlans(db, name, "Trans2", [&] { load(); })) {
        state.SkipWithError("a statement reads Trans2 without its indexes");
        return;
    }
    std::size_t rows = 0;
    for (auto _ : state)
        rows = load();
    state.counters["rows"] = double(rows);
}

std::size_t Size(const std::optional<clsDisplayAccBooks::Rows>& rows)
{
    return rows ? rows->size() : 0;
}

void BM_LedgerOf100000Entries(benchmark::State& state)
{
    Measure(state, "ledger", [] {
        accBooks().books.hub.SelectedCompanies().clear();
        clsDisplayAccBooks books;
        return Size(books.LoadLedger(kCashAccount, QString(), QDate(2007, 4, 1), QDate(2008, 3, 31), false, 0));
    });
}
BENCHMARK(BM_LedgerOf100000Entries)->Unit(benchmark::kMillisecond);

void BM_DayBookOfAMonth(benchmark::State& state)
{
    Measure(state, "day book", [] {
        clsDisplayAccBooks books;
        return Size(books.LoadDayBook(QDate(2007, 6, 1), QDate(2007, 6, 30)));
    });
}
BENCHMARK(BM_DayBookOfAMonth)->Unit(benchmark::kMillisecond);

void BM_SalesRegisterOfAYear(benchmark::State& state)
{
    Measure(state, "sales register", [] {
        clsDisplayAccBooks books;
        return Size(books.LoadInvoiceRegister(9, "-ALL-", "-ALL-", QDate(2007, 4, 1), QDate(2008, 3, 31), QString(), 0,
                                              QString(), QString(), QString()));
    });
}
BENCHMARK(BM_SalesRegisterOfAYear)->Unit(benchmark::kMillisecond);

void BM_LedgerOverThreeCompanies(benchmark::State& state)
{
    Measure(state, "ledger over three companies", [] {
        accBooks().books.hub.SelectedCompanies() = accBooks().files;
        clsDisplayAccBooks books;
        const auto rows = books.LoadLedger(kCashAccount, QString(), QDate(2007, 4, 1), QDate(2008, 3, 31), false, 0);
        accBooks().books.hub.SelectedCompanies().clear();
        return Size(rows);
    });
}
BENCHMARK(BM_LedgerOverThreeCompanies)->Unit(benchmark::kMillisecond);

} // namespace
