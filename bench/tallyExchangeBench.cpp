// The Tally 4.5 exchange over large books: 100,000 ledgers in 500 groups imported from a
// master file, a day book of 10,000 vouchers imported, and the bench company's year of a
// million ledger lines exported as a day book. Before the timed runs, the plan of every
// statement a small run of the same kind sends over the table it reads most is printed
// (EXPLAIN QUERY PLAN); a statement that reads that table without one of its indexes fails
// its benchmark. Each is run three times, the imports after the rows of the run before were
// taken away again (untimed): first_ms and median_ms.
#include "BenchAccBooks.h"
#include "BenchBooks.h"
#include "BenchCalls.h"
#include "BenchPlans.h"
#include "clsTallyFile.h"
#include "clsTallyImportData.h"
#include "db/dbConnection.h"
#include "modCodePage.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

constexpr int kRuns = 3;

using Tally = clsTallyFile;

// The lines callback is handed a sink and calls it once for each line of text. The whole file is
// gathered in memory and written in one call. If the file cannot be opened, the function returns
// before lines is called, and the caller is not told.
void WriteLines(const QString& path, const std::function<void(const std::function<void(const QString&)>&)>& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return;
    QByteArray bytes;
    // Each line is converted to Windows-1252 on its own and then ended with a carriage return and
    // line feed, so callers pass text without a line end.
    lines([&bytes](const QString& line) { bytes += modCodePage::ToWindows1252(line) + "\r\n"; });
    file.write(bytes);
}

// The first letter of kind decides the opening balance: "L" writes the amount, even when it is 0,
// while a group's field stays empty whatever is passed as opening.
QString MasterLine(const char* kind, const QString& name, const QString& parent, double opening)
{
    return Tally::Line()
        .set(Tally::Master::Kind, QString::fromLatin1(kind))
        .set(Tally::Master::Name, name)
        .set(Tally::Master::Parent, parent)
        .set(Tally::Master::Opening, *kind == 'L' ? Tally::Amount(opening) : QString())
        .text();
}

// An invalid date marks a further line of the voucher already begun. Only the first line of a
// voucher carries the date, the kind and the number; the lines after it hold just an account and
// an amount.
QString BookLine(const QDate& date, const QString& number, const QString& account, double amount)
{
    Tally::Line line;
    if (date.isValid())
        line.set(Tally::DayBook::Date, Tally::Date(date)).set(Tally::DayBook::Kind, "Jrnl").set(Tally::DayBook::Number, number);
    return line.set(Tally::DayBook::Account, account).set(Tally::DayBook::Amount, Tally::Amount(amount)).text();
}

// The company of the imports: the real company creation and nothing more.
Books& ImportBooks()
{
    // Made on the first call and never deleted, so both import benchmarks work on one company.
    // Rows that one of them leaves behind are there for the other.
    static auto* books = new Books(0, 1, 0, 0);
    return *books;
}

// The small file goes through the plan check first, then its rows are taken away, then the large
// file is timed. The small rows must go before the timed runs because the large file repeats their
// names and numbers.
void Import(benchmark::State& state, const char* name, const char* table, const QString& small, const QString& large,
            bool masters, const std::function<void()>& takeAway)
{
    Books& books = ImportBooks();
    if (!books.ready) {
        state.SkipWithError("company creation failed");
        return;
    }
    // A new exchange object for each run keeps one import's result out of the next.
    auto run = [masters](const QString& path) {
        clsTallyImportData exchange;
        return masters ? exchange.ImportMasters(path, clsTallyImportData::Ignore)
                       : exchange.ImportVouchers(path, clsTallyImportData::Combine);
    };
    sqlite3* db = books.hub.CompanyConnection()->handle();
    bool done = false;
    if (!BenchPrintPlans(db, name, table, [&] { done = run(small); })) {
        state.SkipWithError("a statement reads the table without its indexes");
        return;
    }
    // This stands before the check of done, so that rows of a small import that failed halfway are
    // removed too.
    takeAway();
    if (!done) {
        state.SkipWithError("the small import failed");
        return;
    }
    // The import stands before && done so that it still runs after an earlier failure. Once one
    // run fails, done stays false to the end.
    BenchFirstAndMedian(state, kRuns, nullptr, [&] { done = run(large) && done; }, takeAway);
    if (!done)
        state.SkipWithError("an import failed");
}

void BM_ImportMastersOf100000LedgersIn500Groups(benchmark::State& state)
{
    Books& books = ImportBooks();
    const QString small = books.folder.filePath("SMALL.SDF");
    const QString large = books.folder.filePath("LEDLIST.SDF");
    // Returns a generator for WriteLines, so one recipe makes both the small and the large file.
    // Groups are put before ledgers because the ledgers name them as parents.
    auto lines = [](int groups, int ledgers) {
        return [groups, ledgers](const std::function<void(const QString&)>& put) {
            for (int g = 0; g < groups; ++g)
                put(MasterLine("G", QStringLiteral("Tally Group %1").arg(g), QStringLiteral("Sundry Debtors"), 0));
            // Ledgers are dealt round the groups, 200 to each in the large file. Openings cycle
            // through -1250.5, 0 and 1250.5: ledger 7 goes to group 7 and, as 7 % 3 - 1 is 0,
            // opens at nil.
            for (int l = 0; l < ledgers; ++l)
                put(MasterLine("L", QStringLiteral("Tally Ledger %1").arg(l), QStringLiteral("Tally Group %1").arg(l % groups),
                               (l % 3 - 1) * 1250.5));
        };
    };
    WriteLines(small, lines(2, 20));
    WriteLines(large, lines(500, 100000));
    dbConnection* db = books.hub.CompanyConnection();
    // Read before any import. The clean-up deletes everything above this code, so it relies on new
    // masters getting higher codes than those already there.
    const qint64 largest = db ? db->scalar("SELECT Max(Code) FROM Master").toLongLong() : 0;
    Import(state, "master import", "Master", small, large, true, [db, largest] {
        db->execute("DELETE FROM Trans21 WHERE MasterCode > ?", {largest});
        db->execute("DELETE FROM MasterAddressInfo WHERE MasterCode > ?", {largest});
        db->execute("DELETE FROM Master WHERE Code > ?", {largest});
    });
    // 500 groups and 100,000 ledgers. The figure is fixed here, so it must change with the sizes
    // given to lines.
    state.counters["masters"] = 100500;
}
// A single iteration, as the repeats happen inside BenchFirstAndMedian. More iterations would
// write the files and print the plans again.
BENCHMARK(BM_ImportMastersOf100000LedgersIn500Groups)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ImportDayBookOf10000Vouchers(benchmark::State& state)
{
    Books& books = ImportBooks();
    dbConnection* db = books.hub.CompanyConnection();
    if (!db) {
        state.SkipWithError("company creation failed");
        return;
    }
    // The accounts the vouchers post to.
    const QString accounts = books.folder.filePath("ACCOUNTS.SDF");
    WriteLines(accounts, [](const std::function<void(const QString&)>& put) {
        for (int a = 0; a < 1000; ++a)
            put(MasterLine("L", QStringLiteral("Party %1").arg(a), QStringLiteral("Sundry Debtors"), 0));
    });
    // These accounts are imported once, outside the timing, and are not taken away, so every run
    // of the day book finds Party 0 to Party 999.
    clsTallyImportData parties;
    if (!parties.ImportMasters(accounts, clsTallyImportData::Ignore)) {
        state.SkipWithError("the accounts could not be imported");
        return;
    }
    auto book = [](int vouchers) {
        return [vouchers](const std::function<void(const QString&)>& put) {
            // Each voucher balances: -300 + 100 + 200 is 0. Voucher 1 posts to parties 1, 8 and
            // 15, and the multipliers never give the same party twice within one voucher.
            for (int v = 0; v < vouchers; ++v) {
                // Multiplying before the integer division spreads the vouchers over the year. With
                // 20 vouchers, v = 1 gives 365 / 20 = 18 days, 19 April; dividing first would put
                // them all on 1 April.
                const QDate date = QDate(2007, 4, 1).addDays(v * 365 / vouchers);
                put(BookLine(date, QStringLiteral("J-%1").arg(v + 1), QStringLiteral("Party %1").arg(v % 1000), -300));
                put(BookLine(QDate(), {}, QStringLiteral("Party %1").arg((v * 7 + 1) % 1000), 100));
                put(BookLine(QDate(), {}, QStringLiteral("Party %1").arg((v * 13 + 2) % 1000), 200));
            }
        };
    };
    const QString small = books.folder.filePath("SMALLBOOK.SDF");
    const QString large = books.folder.filePath("DAYBOOK.SDF");
    WriteLines(small, book(20));
    WriteLines(large, book(10000));
    // On an empty Trans1 the maximum is NULL and reads as 0, so every imported voucher still lies
    // above it.
    const qint64 last = db->scalar("SELECT Max(VchCode) FROM Trans1").toLongLong();
    Import(state, "day-book import", "Trans1", small, large, false, [db, last] {
        db->execute("DELETE FROM Trans2 WHERE VchCode > ?", {last});
        db->execute("DELETE FROM Trans1 WHERE VchCode > ?", {last});
    });
    state.counters["vouchers"] = 10000;
}
BENCHMARK(BM_ImportDayBookOf10000Vouchers)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ExportAYearOf1MPostingsAsADayBook(benchmark::State& state)
{
    BenchAccBooks::AccBooks& b = BenchAccBooks::accBooks();
    if (!BenchAccBooks::Ready(state))
        return;
    const QString path = b.books.folder.filePath("EXPORT.SDF");
    qint64 lines = 0;
    // The same full export serves the plan check and the timed runs, and each run writes to the
    // same path. The line count kept is that of the last run.
    auto load = [&] {
        clsTallyImportData exchange;
        exchange.ExportVouchers(path, false, 0, QStringLiteral("Cash Sale"), QString(), QDate(2007, 4, 1),
                                QDate(2008, 3, 31), true, false);
        lines = exchange.LastResult().lines;
    };
    if (!BenchPrintPlans(b.books.hub.CompanyConnection()->handle(), "day-book export", "Trans2", load)) {
        state.SkipWithError("a statement reads Trans2 without its indexes");
        return;
    }
    // Unlike the imports, this passes a cold-cache step and no clean-up.
    BenchFirstAndMedian(state, kRuns, BenchAccBooks::ColdCache, load);
    state.counters["lines"] = double(lines);
}
BENCHMARK(BM_ExportAYearOf1MPostingsAsADayBook)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
