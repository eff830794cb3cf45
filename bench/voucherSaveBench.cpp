// A journal of two lines saved as the voucher window saves it (its number looked up, then the
// save) on a company of a million ledger lines: 500,000 journals of two lines, all of the one
// type, so the number check inside the save has a year of that type's vouchers to look in.
// Each save is timed apart: the first and the median of the rest, with the commit's flush to
// disk (synchronous 1, as every company runs) and without it (0). Modifying re-saves the
// voucher just saved: the stamp compare, the old lines taken out and the new ones written.
// Before the timed saves, every statement of a few saves is timed by the database and the
// costliest are printed with their time per save.
#include "BenchCalls.h"
#include "BenchJournal.h"
#include "BenchPlans.h"
#include "BenchVouchers.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kVouchers = 500000;
constexpr int kSaves = 41;

// Saves one journal: a new one under the next number, or the one saved last again.
bool SaveOnce(Journal& journal, int& saved, bool modify)
{
    const QString number = modify ? journal.header.VchNumber() : QStringLiteral("W-%1").arg(++saved);
    journal.header.setVchNumber(number);
    const long holder = journal.header.ValidVoucherNumber(16, 0, number);
    if (holder != 0 && !(modify && holder == journal.header.Code()))
        return false;
    journal.header.setOperationMode(modify ? 2 : 1);
    return journal.header.Save();
}

void Save(benchmark::State& state, bool modify)
{
    Books& books = BenchVoucherBooks(kVouchers);
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    dbConnection& db = *books.hub.CompanyConnection();
    db.executeNative(QStringLiteral("PRAGMA synchronous = %1").arg(state.range(0) ? "FULL" : "OFF"));
    Journal journal(2);
    static int saved = 0;
    bool failed = false;
    if (modify && !SaveOnce(journal, saved, false))
        failed = true;
    {
        BenchStatementTimes times(db.handle());
        for (int i = 0; i < 10 && !failed; ++i)
            failed = !SaveOnce(journal, saved, modify);
        times.print(modify ? "modify a journal of two lines" : "save a journal of two lines", 10);
    }
    // Saved one after another: each save's own work. (The log's check-point waits for idle
    // time, which these saves leave none of; their log stays below the backstop.)
    BenchFirstAndMedian(state, kSaves, nullptr, [&] { failed = failed || !SaveOnce(journal, saved, modify); });
    db.executeNative(QStringLiteral("PRAGMA synchronous = FULL"));
    if (failed)
        state.SkipWithError("a save failed");
}

void SaveAJournalOfTwoLines(benchmark::State& state)
{
    Save(state, false);
}
BENCHMARK(SaveAJournalOfTwoLines)->ArgName("sync")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

void ModifyAJournalOfTwoLines(benchmark::State& state)
{
    Save(state, true);
}
BENCHMARK(ModifyAJournalOfTwoLines)->ArgName("sync")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
