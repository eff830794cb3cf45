#pragma once
#include "BenchBooks.h"
#include "BenchPlans.h"
#include "clsConstants.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <optional>

// The trial balance's bench company: 2,000 accounts in 20 groups, a million ledger lines
// through the year 2007-08, an opening balance for every third account and the monthly
// balance rows rewritten from the ledger.
namespace TrialBench {

constexpr int kAccounts = 2000;
constexpr int kLines = 1000000;

struct TrialBooks
{
    Books books;

    // groups: the groups under Sundry Debtors the accounts are shared among; shape: a change
    // of the masters made before the balance rows are rewritten.
    explicit TrialBooks(int groups = 20, const std::function<void(dbConnection&)>& shape = {})
        : books{kAccounts, groups, 0, 0}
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
            if (shape)
                shape(db);
            group.commit();
        }
        ready = clsBalanceBooks().RewriteBooks();
        db.executeNative("PRAGMA wal_checkpoint(TRUNCATE)");
    }
    bool ready = false;
};

inline TrialBooks& trialBooks()
{
    static TrialBooks* made = new TrialBooks;
    return *made;
}

// Times a loader over the books once the plan of every statement it runs over Trans2 was
// printed; a load whose statement scans Trans2 itself is not timed.
template <typename Rows>
void MeasureLoad(benchmark::State& state, TrialBooks& b, const char* name,
                 const std::function<std::optional<Rows>()>& load)
{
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

} // namespace TrialBench
