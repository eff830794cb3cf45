// The trial balance over the bench company (2,000 accounts in 20 groups, a million ledger
// lines through the year, the monthly balance rows rewritten from them): by account for a
// period of whole months (read from the monthly balance rows) and for any other period (read
// from the ledger), by top-level group, and the group summary. Before a load is timed, the
// plan of every statement it runs over Trans2 is printed; one that scans Trans2 itself fails.
#include "BenchPlans.h"
#include "BenchTrialBooks.h"
#include "clsTrialBalanceLoader.h"

#include <benchmark/benchmark.h>

namespace {

using namespace TrialBench;

void Measure(benchmark::State& state, const char* name,
             const std::function<std::optional<clsDisplayTrialBalance::Rows>()>& load)
{
    MeasureLoad<clsDisplayTrialBalance::Rows>(state, trialBooks(), name, load);
}

const QDate kYearFrom(2007, 4, 1);
const QDate kYearTo(2008, 3, 31);

void BM_TrialByAccountWholeMonths(benchmark::State& state)
{
    Measure(state, "by account, whole months", [] {
        return clsTrialBalanceLoader().LoadClosingTrialAccount(kYearFrom, kYearTo);
    });
}
BENCHMARK(BM_TrialByAccountWholeMonths)->Unit(benchmark::kMillisecond);

void BM_TrialByAccountFromTheLedger(benchmark::State& state)
{
    Measure(state, "by account, from the ledger", [] {
        return clsTrialBalanceLoader().LoadClosingTrialAccount(kYearFrom, QDate(2008, 3, 15));
    });
}
BENCHMARK(BM_TrialByAccountFromTheLedger)->Unit(benchmark::kMillisecond);

void BM_TrialByGroupFromTheLedger(benchmark::State& state)
{
    Measure(state, "by group, from the ledger", [] {
        return clsTrialBalanceLoader().LoadClosingTrialGroup(kYearFrom, QDate(2008, 3, 15));
    });
}
BENCHMARK(BM_TrialByGroupFromTheLedger)->Unit(benchmark::kMillisecond);

void BM_GroupSummaryOfTheYear(benchmark::State& state)
{
    Measure(state, "group summary, the year", [] {
        return clsTrialBalanceLoader().GetClosingGroupSummary(kYearFrom, kYearTo);
    });
}
BENCHMARK(BM_GroupSummaryOfTheYear)->Unit(benchmark::kMillisecond);

void BM_GroupSummaryFromTheLedger(benchmark::State& state)
{
    Measure(state, "group summary, from the ledger", [] {
        return clsTrialBalanceLoader().GetClosingGroupSummary(kYearFrom, QDate(2008, 3, 15));
    });
}
BENCHMARK(BM_GroupSummaryFromTheLedger)->Unit(benchmark::kMillisecond);

} // namespace
