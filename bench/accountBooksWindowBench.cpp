// The account books window over the bench company: the ledger of the cash account (100,000
// entries) loaded and filled with its running balance, totals and labels; the same ledger
// reloaded after a change and back at its row; sorted with F12; the day book of a month.
#include "BenchAccBooks.h"
#include "frmDisplayAccountBooks.h"
#include "ui/VSFlexGrid.h"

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

bool Ready(benchmark::State& state)
{
    if (accBooks().books.ready)
        return true;
    state.SkipWithError("company creation failed");
    return false;
}

void BM_LedgerWindowOf100000Entries(benchmark::State& state)
{
    if (!Ready(state))
        return;
    accBooks().books.hub.SelectedCompanies().clear();
    int rows = 0;
    for (auto _ : state) {
        auto w = Book(2, QDate(2007, 4, 1), QDate(2008, 3, 31));
        w->show();  // lays out the ledger and loads it
        rows = w->Grid()->Rows();
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_LedgerWindowOf100000Entries)->Unit(benchmark::kMillisecond);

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
    for (auto _ : state) {
        state.PauseTiming();
        db.executeNative("UPDATE Trans2 SET Value1 = Value1 + ? WHERE VchCode = 2", {++change % 2 ? 1 : -1});
        state.ResumeTiming();
        w->ReLoadDisplayData();
    }
    state.counters["rows"] = w->Grid()->Rows();
    state.counters["row"] = w->Grid()->Row();
}
BENCHMARK(BM_LedgerWindowReload)->Unit(benchmark::kMillisecond);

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
    if (!Ready(state))
        return;
    int rows = 0;
    for (auto _ : state) {
        auto w = Book(1, QDate(2007, 6, 1), QDate(2007, 6, 30));
        w->show();
        rows = w->Grid()->Rows();
        state.PauseTiming();
        w.reset();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_DayBookWindowOfAMonth)->Unit(benchmark::kMillisecond);

} // namespace
