// The trial balance window over the bench company (2,000 accounts, a million ledger lines):
// made, opened and filled, then closed, in the year's form by group, by account as on the
// year's end (monthly balance rows) and as on a day inside a month (the ledger).
#include "BenchTrialBooks.h"
#include "VSFlexGrid.h"
#include "frmDisplayTrialBalance.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

using namespace TrialBench;

void OpenAndFill(benchmark::State& state, int formType, const QDate& asOn)
{
    TrialBooks& b = trialBooks();
    if (!b.ready) {
        state.SkipWithError("the bench company could not be made");
        return;
    }
    int rows = 0;
    for (auto _ : state) {
        frmDisplayTrialBalance window;
        window.setFormType(formType);
        window.setProperty("AccountName", QStringLiteral("-ALL-"));
        window.setProperty("EndingDate", asOn);
        window.show();
        QApplication::processEvents();
        rows = window.Grid()->Rows() - 1;
        window.close();
    }
    state.counters["rows"] = double(rows);
}

void BM_WindowYearByGroup(benchmark::State& state)
{
    OpenAndFill(state, 5, QDate(2008, 3, 31));
}
BENCHMARK(BM_WindowYearByGroup)->Unit(benchmark::kMillisecond);

void BM_WindowByAccountAtTheYearsEnd(benchmark::State& state)
{
    OpenAndFill(state, 2, QDate(2008, 3, 31));
}
BENCHMARK(BM_WindowByAccountAtTheYearsEnd)->Unit(benchmark::kMillisecond);

void BM_WindowByAccountInsideAMonth(benchmark::State& state)
{
    OpenAndFill(state, 2, QDate(2008, 3, 15));
}
BENCHMARK(BM_WindowByAccountInsideAMonth)->Unit(benchmark::kMillisecond);

} // namespace
