// A journal of two lines saved as the voucher window saves it (its number looked up, then the
// save) on a company of a million ledger lines: 500,000 journals of two lines, all of the one
// type, so the number check inside the save has a year of that type's vouchers to look in.
// Each save is timed apart: the first and the median of the rest, with the commit's flush to
// disk (synchronous 1, as every company runs) and without it (0). Modifying re-saves the
// voucher just saved: the stamp compare, the old lines taken out and the new ones written.
// A save is measured against the bare insert of the same rows (BareInsertOfTheSameRows); each
// timed commit also counts the pages it wrote to the log (log_pages).
// Before the timed saves, every statement of a few saves is timed by the database and the
// costliest are printed with their time per save.
#include "BenchCalls.h"
#include "BenchJournal.h"
#include "BenchPlans.h"
#include "BenchVouchers.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include <sqlite3.h>

namespace {

constexpr int kVouchers = 500000;
constexpr int kSaves = 41;

// The company's connection with the commit's flush to disk (sync 1) or without (0), its log
// copied into the file, as the idle time between a user's saves leaves it; null (the benchmark
// skipped) when the company could not be made.
dbConnection* SettledCompany(benchmark::State& state)
{
    Books& books = BenchVoucherBooks(kVouchers);
    if (!books.ready) {
        state.SkipWithError("company creation failed");
        return nullptr;
    }
    dbConnection& db = *books.hub.CompanyConnection();
    db.executeNative(QStringLiteral("PRAGMA synchronous = %1").arg(state.range(0) ? "FULL" : "OFF"));
    db.executeNative(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
    return &db;
}

// Runs call as a timed commit and counts the pages it wrote to the log: what the commit
// encrypts and writes (a log started again holds only the pages of the commit that started it).
std::function<void()> CountingLogPages(const dbConnection& db, double& pages, const std::function<void()>& call)
{
    return [&db, &pages, call] {
        const int before = db.logPages();
        call();
        pages += db.logPages() >= before ? db.logPages() - before : db.logPages();
    };
}

// The rows a save of a journal of two lines writes as a voucher (its header row and its two
// ledger lines, into the same tables with the same indexes), inserted by plain SQL in one
// transaction, its statements prepared once: what the save's own rows cost to commit, against
// which the save is measured. Straight on the database, so nothing of the connection's own
// keeping of the log and its mark is in it.
class BareRows
{
public:
    explicit BareRows(sqlite3* db)
    {
        const char* texts[] = {
            "BEGIN IMMEDIATE",
            "INSERT INTO Trans1 (VchCode, Stamp, CreatedBy, CreationTime, VchType, VchSeriesCode, VchDate, "
            "StockUpdationDate, VchNo, RefDate, RefNo, Narration1, Narration2, D102, AutoVchNo) "
            "VALUES (?, 1, 'Admin', '2007-09-01 10:00:00', 16, 0, '2007-09-01 00:00:00', '2007-09-01 00:00:00', ?, "
            "NULL, '', '', '', 0, ?)",
            "INSERT INTO Trans2 (RecType, VchCode, VchType, VchSeriesCode, VchDate, VchNo, SrNumber, MasterCode1, CM1, "
            "Value1, CM2, CM3, ShortNarr, ClearDate) VALUES (1, ?, 16, 0, '2007-09-01 00:00:00', ?, ?, ?, 0, ?, ?, 0, '', "
            "NULL)",
            "COMMIT"};
        for (int i = 0; i < 4; ++i)
            m_failed = m_failed || sqlite3_prepare_v2(db, texts[i], -1, &m_stmts[i], nullptr) != SQLITE_OK;
    }
    ~BareRows()
    {
        for (sqlite3_stmt* stmt : m_stmts)
            sqlite3_finalize(stmt);
    }
    BareRows(const BareRows&) = delete;
    BareRows& operator=(const BareRows&) = delete;
    bool failed() const { return m_failed; }

    // The voucher `code`'s three rows, committed.
    void insert(qint64 code)
    {
        if (m_failed)
            return;
        const QByteArray number = "B-" + QByteArray::number(code);
        run(m_stmts[0]);
        sqlite3_bind_int64(m_stmts[1], 1, code);
        sqlite3_bind_text(m_stmts[1], 2, number.constData(), int(number.size()), SQLITE_STATIC);
        sqlite3_bind_int64(m_stmts[1], 3, code);
        run(m_stmts[1]);
        for (int line = 1; line <= 2; ++line) {
            sqlite3_bind_int64(m_stmts[2], 1, code);
            sqlite3_bind_text(m_stmts[2], 2, number.constData(), int(number.size()), SQLITE_STATIC);
            sqlite3_bind_int(m_stmts[2], 3, line);
            sqlite3_bind_int64(m_stmts[2], 4, kFirstAccount + line * 101);
            sqlite3_bind_double(m_stmts[2], 5, line == 1 ? -100.0 : 100.0);
            sqlite3_bind_int64(m_stmts[2], 6, kFirstAccount + 202);
            run(m_stmts[2]);
        }
        run(m_stmts[3]);
    }

private:
    void run(sqlite3_stmt* stmt)
    {
        m_failed = m_failed || sqlite3_step(stmt) != SQLITE_DONE;
        sqlite3_reset(stmt);
    }
    sqlite3_stmt* m_stmts[4] = {};
    bool m_failed = false;
};

void Save(benchmark::State& state, bool modify)
{
    dbConnection* company = SettledCompany(state);
    if (!company)
        return;
    dbConnection& db = *company;
    // kept:0 saves with the log's copier and the commit mark switched off: what keeping them
    // costs the save.
    const bool kept = state.range(1) != 0;
    if (!kept) {
        db.setLogCopiedBeside(false);
        db.stopMarkingCommits();
    }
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
    // Saved one after another: each save's own work (the log's check-point waits for idle
    // time, which these saves leave none of). After each save, untimed in its figures, the bare
    // insert of the same rows is timed (bare_median_ms), so that a machine whose load changes
    // while the benchmark runs weighs on both alike: ratio is the save's median over the bare
    // insert's.
    BareRows bare(db.handle());
    std::vector<double> bareMs;
    double pages = 0;
    BenchFirstAndMedian(
        state, kSaves, nullptr,
        CountingLogPages(db, pages, [&] { failed = failed || !SaveOnce(journal, saved, modify); }), [&] {
            const qint64 code = db.scalar(QStringLiteral("SELECT MAX(VchCode) FROM Trans1")).toLongLong() + 1;
            const auto start = std::chrono::steady_clock::now();
            bare.insert(code);
            bareMs.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        });
    state.counters["log_pages"] = pages / kSaves;
    if (!bareMs.empty() && !bare.failed() && state.counters.count("median_ms")) {
        const double bareMedian = BenchFirstAndMedianOf(bareMs).second;
        state.counters["bare_median_ms"] = bareMedian;
        state.counters["ratio"] = state.counters["median_ms"] / bareMedian;
    }
    failed = failed || bare.failed();
    db.executeNative(QStringLiteral("PRAGMA synchronous = FULL"));
    db.setLogCopiedBeside(true);
    db.markCommits();
    if (failed)
        state.SkipWithError("a save failed");
}

// A bare insert of one short row in a transaction of its own, on the same company: the least a
// commit costs, against which a save is measured.
void BareInsert(benchmark::State& state)
{
    dbConnection* company = SettledCompany(state);
    if (!company)
        return;
    dbConnection& db = *company;
    static int code = 100000;
    BenchFirstAndMedian(state, kSaves, nullptr, [&] {
        db.execute(QStringLiteral("INSERT INTO StdNarr (Code, Narration1) VALUES (?, 'bare')"), {++code});
    });
    db.executeNative(QStringLiteral("PRAGMA synchronous = FULL"));
}
BENCHMARK(BareInsert)->ArgName("sync")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

void BareInsertOfTheSameRows(benchmark::State& state)
{
    dbConnection* company = SettledCompany(state);
    if (!company)
        return;
    dbConnection& db = *company;
    BareRows bare(db.handle());
    qint64 code = db.scalar(QStringLiteral("SELECT MAX(VchCode) FROM Trans1")).toLongLong();
    double pages = 0;
    if (!bare.failed())
        BenchFirstAndMedian(state, kSaves, nullptr, CountingLogPages(db, pages, [&] { bare.insert(++code); }));
    state.counters["log_pages"] = pages / kSaves;
    db.executeNative(QStringLiteral("PRAGMA synchronous = FULL"));
    if (bare.failed())
        state.SkipWithError("an insert failed");
}
BENCHMARK(BareInsertOfTheSameRows)->ArgName("sync")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

// A long run of saves with no idle time between them (an import): the mean save and the longest
// the log grew, with the log copied into the file beside the saves once it is long (beside:1)
// and without (beside:0, where only the backstop inside a commit copies it).
void SaveManyJournalsInARow(benchmark::State& state)
{
    Books& books = BenchVoucherBooks(kVouchers);
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    dbConnection& db = *books.hub.CompanyConnection();
    db.setLogCopiedBeside(state.range(0) != 0);
    Journal journal(2);
    static int saved = 1000000;
    bool failed = false;
    qint64 longest = 0;
    constexpr int kRun = 600;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < kRun && !failed; ++i) {
            failed = !SaveOnce(journal, saved, false);
            longest = std::max<qint64>(longest, db.logPages());
        }
        state.counters["mean_ms"] = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / kRun;
    }
    state.counters["longest_log_pages"] = double(longest);
    db.setLogCopiedBeside(true);
    if (failed)
        state.SkipWithError("a save failed");
}
BENCHMARK(SaveManyJournalsInARow)->ArgName("beside")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(1);

// Each save with the commit's flush to disk and without, with the log kept short and marked and without.
void SyncAndKept(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"sync", "kept"})->Args({1, 1})->Args({0, 1})->Args({1, 0})->Args({0, 0});
    b->Unit(benchmark::kMillisecond)->Iterations(1);
}

void SaveAJournalOfTwoLines(benchmark::State& state)
{
    Save(state, false);
}
BENCHMARK(SaveAJournalOfTwoLines)->Apply(SyncAndKept);

void ModifyAJournalOfTwoLines(benchmark::State& state)
{
    Save(state, true);
}
BENCHMARK(ModifyAJournalOfTwoLines)->Apply(SyncAndKept);

} // namespace
