// The account books window over the bench company: the ledger of the cash account (100,000
// entries) loaded and filled with its running balance, totals and labels; the same ledger
// reloaded after a change and back at its row; sorted with F12; the day book of a month. The
// opening and reloading benchmarks time several calls: the first from an empty page cache
// (first_ms), the median of the others (median_ms).
#include "BenchAccBooks.h"
#include "BenchCalls.h"
#include "frmDisplayAccountBooks.h"
#include "ui/VSFlexGrid.h"

#include <sqlite3.h>

#include <QApplication>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

using namespace BenchAccBooks;

std::unique_ptr<frmDisplayAccountBooks> Book(int type, const QDate& from, const QDate& to)
{
    auto w = std::make_unique<frmDisplayAccountBooks>();
    w->setFormType(type);
    w->setAccountCode(kCashAccount);
    w->setAccountName(QStringLiteral("Cash"));
    w->setStartingDate(from);
    w->setEndingDate(to);
    return w;
}

// Opens the book as the options screen does and closes it again; only the opening is timed.
void MeasureOpening(benchmark::State& state, int type, const QDate& from, const QDate& to)
{
    if (!Ready(state))
        return;
    accBooks().books.hub.SelectedCompanies().clear();
    int rows = 0;
    std::unique_ptr<frmDisplayAccountBooks> w;
    BenchFirstAndMedian(
        state, 5, ColdCache,
        [&] {
            w = Book(type, from, to);
            w->show(); // lays out the book and loads it
            rows = w->Grid()->Rows();
        },
        [&] { w.reset(); });
    state.counters["rows"] = rows;
}

void BM_LedgerWindowOf100000Entries(benchmark::State& state)
{
    MeasureOpening(state, 2, QDate(2007, 4, 1), QDate(2008, 3, 31));
}
BENCHMARK(BM_LedgerWindowOf100000Entries)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LedgerWindowReload(benchmark::State& state)
{
    if (!Ready(state))
        return;
    accBooks().books.hub.SelectedCompanies().clear();
    auto w = Book(2, QDate(2007, 4, 1), QDate(2008, 3, 31));
    w->show();
    QApplication::processEvents();
    w->Grid()->Select(50000, 0);
    dbConnection& db = *accBooks().books.hub.CompanyConnection();
    int change = 0;
    // Each reload follows a change of an amount (made untimed).
    BenchFirstAndMedian(
        state, 7, ColdCache, [&] { w->ReLoadDisplayData(); },
        [&] {
            db.executeNative("UPDATE Trans2 SET Value1 = Value1 + ? WHERE VchCode = 2", {++change % 2 ? 1 : -1});
        });
    state.counters["rows"] = w->Grid()->Rows();
    state.counters["row"] = w->Grid()->Row();
}
BENCHMARK(BM_LedgerWindowReload)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_LedgerWindowSortF12(benchmark::State& state)
{
    if (!Ready(state))
        return;
    accBooks().books.hub.SelectedCompanies().clear();
    auto w = Book(2, QDate(2007, 4, 1), QDate(2008, 3, 31));
    w->show();
    QApplication::processEvents();
    w->Grid()->Select(1, 5);  // the debit column: ascending, then descending, in turn
    for (auto _ : state) {
        int key = Qt::Key_F12;
        emit w->Grid()->KeyDown(key, 0);
    }
    state.counters["rows"] = w->Grid()->Rows();
}
BENCHMARK(BM_LedgerWindowSortF12)->Unit(benchmark::kMillisecond);

void BM_DayBookWindowOfAMonth(benchmark::State& state)
{
    MeasureOpening(state, 1, QDate(2007, 6, 1), QDate(2007, 6, 30));
}
BENCHMARK(BM_DayBookWindowOfAMonth)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
