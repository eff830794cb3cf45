// The trial balance over the bench company (2,000 accounts in 20 groups, a million ledger
// lines through the year, the monthly balance rows rewritten from them): by account for a
// period of whole months (read from the monthly balance rows) and for any other period (read
// from the ledger), by top-level group, and the group summary. Before a load is timed, the
// plan of every statement it runs over Trans2 is printed; one that scans Trans2 itself fails.
#include "BenchBooks.h"
#include "BenchPlans.h"
#include "clsConstants.h"
#include "clsTrialBalanceLoader.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kAccounts = 2000;
constexpr int kLines = 1000000;

struct TrialBooks
{
    Books books{kAccounts, 20, 0, 0};

    TrialBooks()
    {
        if (!books.ready)
            return;
        dbConnection& db = *books.hub.CompanyConnection();
        books.hub.Constants().RefreshConstants();
        {
            dbGroupTransaction group(db);
            db.executeNative(QStringLiteral(
                                 "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                                 "INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, SrNumber, MasterCode1, Value1) "
                                 "SELECT 1, i / 2 + 1, 16, date('2007-04-01', '+' || (i / 2 * 365 / %2) || ' days') "
                                 "|| ' 00:00:00', i % 2 + 1, %3 + (i * 7919) % %4, (1 - (i % 2) * 2) * (10 + i % 90) "
                                 "FROM n")
                                 .arg(kLines - 1)
                                 .arg(kLines / 2)
                                 .arg(kFirstAccount)
                                 .arg(kAccounts));
            // An opening balance for every third account.
            db.executeNative(QStringLiteral("INSERT INTO Trans21 (MasterCode, MasterType, S1, S2, D1) "
                                            "SELECT Code, 2, '2007', 'OPBAL', (Code % 7 - 3) * 100.5 FROM Master "
                                            "WHERE MasterType = 2 AND Code >= %1 AND Code % 3 = 0")
                                 .arg(kFirstAccount));
            group.commit();
        }
        ready = clsBalanceBooks().RewriteBooks();
        db.executeNative("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    bool ready = false;
};

TrialBooks& trialBooks()
{
    static TrialBooks* made = new TrialBooks;
    return *made;
}

void Measure(benchmark::State& state, const char* name,
             const std::function<std::optional<clsDisplayTrialBalance::Rows>()>& load)
{
    TrialBooks& b = trialBooks();
    if (!b.ready) {
        state.SkipWithError("the bench company could not be made");
        return;
    }
    sqlite3* db = b.books.hub.CompanyConnection()->handle();
    if (!BenchPrintPlans(db, name, "Trans2", [&] { load(); })) {
        state.SkipWithError("a statement reads Trans2 without its indexes");
        return;
    }
    std::size_t rows = 0;
    for (auto _ : state) {
        const auto loaded = load();
        rows = loaded ? loaded->size() : 0;
    }
    state.counters["rows"] = double(rows);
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
