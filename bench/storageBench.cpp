// The same books on the encrypted file (server:0) and on a PostgreSQL server (server:1), in
// one run: 500,000 journals of two lines over 2,000 accounts, the first account in every
// twentieth of them (25,000 lines), the monthly balance rows rewritten from the ledger. Timed
// on each: the company's opening as the company list opens it, every account's balance at the
// year end as the trial balance reads it (from the monthly balance rows) and on a day inside
// the year (from the ledger), the busy account's ledger window filled with its running
// balance, one journal of two lines saved as the voucher window saves it, and the company's
// close with its automatic backup. Each figure is called several times: the first call
// (first_ms) and the median of the others (median_ms).
//
// The server is the tests' own: run with the "env" of scripts/pg-test-server.sh start sourced
// (DOVRANE_TEST_PG); without it the server's figures are skipped with the reason. Each
// storage's company is made once for the run and dropped from the server at its end.
#include "BenchCalls.h"
#include "BenchEnd.h"
#include "BenchJournal.h"
#include "BenchVouchers.h"
#include "clsCompanyFiles.h"
#include "clsCompanyLocation.h"
#include "clsConfigFeature.h"
#include "clsConstants.h"
#include "clsTrialBalanceLoader.h"
#include "frmDisplayAccountBooks.h"
#include "ui/VSFlexGrid.h"

#include <benchmark/benchmark.h>

#include <QCryptographicHash>
#include <QDir>

#include <array>
#include <cstdio>
#include <memory>

namespace {

constexpr int kVouchers = 500000;
constexpr int kAccounts = 2000;
constexpr int kHotEvery = 20;
constexpr qint32 kHotAccount = kFirstAccount;
constexpr int kCalls = 7;
constexpr int kSaves = 21;
// Each close copies the whole company.
constexpr int kCloses = 3;
const QDate kYearFrom(2007, 4, 1);
const QDate kYearTo(2008, 3, 31);

// The books kept on the storage (0 the file, 1 the server), made the first time they are
// asked for; null (the benchmark skipped with the reason) when they cannot be.
Books* StoredBooks(benchmark::State& state)
{
    const bool server = state.range(0) != 0;
    static std::array<Books*, 2> made{};
    static std::array<bool, 2> tried{};
    Books*& books = made[server ? 1 : 0];
    if (!tried[server ? 1 : 0]) {
        tried[server ? 1 : 0] = true;
        const std::optional<clsServerPlace> place = server ? BenchServerPlace() : std::nullopt;
        if (!server || place) {
            books = new Books(kAccounts, 20, 0, 0, 20, place);
            BenchAtEnd().push_back([books] { delete books; });
            if (books->ready) {
                BenchFillJournals(*books, kVouchers, kAccounts, kHotEvery);
                books->hub.Constants().RefreshConstants();
                books->ready = clsBalanceBooks().RewriteBooks();
                BenchFill{*books->hub.CompanyConnection()}.settle();
                books->Reopen();
            }
        }
    }
    if (!books) {
        state.SkipWithError("no server: source the env of scripts/pg-test-server.sh start");
        return nullptr;
    }
    books->Use();
    if (!books->ready) {
        state.SkipWithError("the bench company could not be made");
        return nullptr;
    }
    return books;
}

// Prints a digest of every row a figure gave (each value as the program holds it), so that the
// storages, and a build against another, can be compared row for row.
void PrintDigest(const char* figure, bool server, const QStringList& rows)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const QString& row : rows)
        hash.addData((row + QLatin1Char('\n')).toUtf8());
    std::printf("digest %s %s: %lld rows %s\n", figure, server ? "server" : "file", qlonglong(rows.size()),
                hash.result().toHex().left(16).constData());
    std::fflush(stdout);
}

// Empties the page cache of the company's connection (the file's; a server keeps its own).
std::function<void()> ColdCacheOf(Books& books)
{
    return [&books] { books.hub.CompanyConnection()->releaseCache(); };
}

void OpenTheCompany(benchmark::State& state)
{
    Books* books = StoredBooks(state);
    if (!books)
        return;
    clsDataManager& hub = books->hub;
    const QString path = hub.DataPath();
    hub.closeCompanyConnection();
    bool failed = false;
    BenchFirstAndMedian(
        state, kCalls, nullptr,
        [&] {
            hub.setDataPath(path);
            failed = failed || !hub.ConnectCompanyDataBase(true);
            books->company->Load1();
            hub.Constants().RefreshConstants();
        },
        [&] { hub.closeCompanyConnection(); });
    hub.setDataPath(path);
    books->ready = hub.ConnectCompanyDataBase(false);
    if (failed)
        state.SkipWithError("the company does not open");
}

// A trial balance by account, ending on `to`: rows, and the sum of the balances as a check.
void TrialBalance(benchmark::State& state, const QDate& to)
{
    Books* books = StoredBooks(state);
    if (!books)
        return;
    std::size_t rows = 0;
    QStringList seen;
    BenchFirstAndMedian(state, kCalls, ColdCacheOf(*books), [&] {
        const auto loaded = clsTrialBalanceLoader().LoadClosingTrialAccount(kYearFrom, to);
        rows = loaded ? loaded->size() : 0;
        if (loaded && seen.isEmpty())
            for (const clsDisplayTrialBalance& r : *loaded)
                seen << QStringLiteral("%1|%2|%3|%4|%5|%6")
                            .arg(r.Code)
                            .arg(r.CodeString, r.Name1, r.MasterAs)
                            .arg(r.Debit, 0, 'f', 4)
                            .arg(r.Credit, 0, 'f', 4);
    });
    state.counters["rows"] = double(rows);
    PrintDigest(to == kYearTo ? "balances at the year end" : "balances on a day", state.range(0) != 0, seen);
    if (rows == 0)
        state.SkipWithError("the trial balance gave no rows");
}

void BalancesAtTheYearEnd(benchmark::State& state)
{
    TrialBalance(state, kYearTo);
}

void BalancesOnADayFromTheLedger(benchmark::State& state)
{
    TrialBalance(state, QDate(2008, 3, 15));
}

// The ledger window of the busy account, opened as the options screen opens it: its 25,000
// entries loaded and filled with the running balance.
void LedgerOfTheBusyAccount(benchmark::State& state)
{
    Books* books = StoredBooks(state);
    if (!books)
        return;
    books->hub.SelectedCompanies().clear();
    int rows = 0;
    QStringList seen;
    std::unique_ptr<frmDisplayAccountBooks> window;
    BenchFirstAndMedian(
        state, kCalls, ColdCacheOf(*books),
        [&] {
            window = std::make_unique<frmDisplayAccountBooks>();
            window->setFormType(2);
            window->setAccountCode(kHotAccount);
            window->setAccountName(QStringLiteral("Account 0"));
            window->setStartingDate(kYearFrom);
            window->setEndingDate(kYearTo);
            window->show(); // lays out the book and loads it
            rows = window->Grid()->Rows();
        },
        [&] {
            if (seen.isEmpty())
                for (int r = 0; r < window->Grid()->Rows(); ++r) {
                    QStringList cells;
                    for (int c = 0; c < window->Grid()->Cols(); ++c)
                        cells << window->Grid()->TextMatrix(r, c);
                    seen << cells.join(QLatin1Char('|'));
                }
            window.reset();
        });
    state.counters["rows"] = rows;
    PrintDigest("ledger of the busy account", state.range(0) != 0, seen);
    if (rows < kVouchers / kHotEvery)
        state.SkipWithError("the ledger lacks entries");
}

// Journals of two lines saved one after another, each as the voucher window saves it.
void SaveAJournalOfTwoLines(benchmark::State& state)
{
    Books* books = StoredBooks(state);
    if (!books)
        return;
    Journal journal(2);
    static int saved = 0;
    bool failed = false;
    BenchFirstAndMedian(state, kSaves, nullptr, [&] { failed = failed || !SaveOnce(journal, saved, false); },
                        [] { BenchIdle(); });
    if (failed)
        state.SkipWithError("a save failed");
}

// The company closed as the program closes it, with its automatic backup (a new company has it
// on): on the file a copy of the file, on a server one moment of the company copied from the
// server into the backup's file. Each call's backup folder is removed, and the company opened
// again, untimed.
void CloseTheCompany(benchmark::State& state)
{
    Books* books = StoredBooks(state);
    if (!books)
        return;
    clsDataManager& hub = books->hub;
    const QString path = hub.DataPath();
    const QString folder = clsCompanyLocation::OfFile(path).Folder();
    books->company->ConfigGenral()->setEnableAutoBackup(true);
    bool failed = false;
    BenchFirstAndMedian(
        state, kCloses, nullptr, [&] { hub.DisconnectCompanyDataBase(); },
        [&] {
            const auto backups = clsCompanyFiles::BackupFolders(folder);
            failed = failed || backups.size() != 1;
            for (const auto& backup : backups)
                QDir(backup.path).removeRecursively();
            hub.setDataPath(path);
            failed = failed || !hub.ConnectCompanyDataBase(false);
            books->company->Load1();
            books->company->ConfigGenral()->setEnableAutoBackup(true);
        });
    if (failed)
        state.SkipWithError("a close made no backup, or the company did not open again");
}

void OnBoth(benchmark::internal::Benchmark* b)
{
    b->ArgName("server")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);
}

BENCHMARK(OpenTheCompany)->Apply(OnBoth);
BENCHMARK(BalancesAtTheYearEnd)->Apply(OnBoth);
BENCHMARK(BalancesOnADayFromTheLedger)->Apply(OnBoth);
BENCHMARK(LedgerOfTheBusyAccount)->Apply(OnBoth);
BENCHMARK(SaveAJournalOfTwoLines)->Apply(OnBoth);
BENCHMARK(CloseTheCompany)->Apply(OnBoth);

} // namespace
