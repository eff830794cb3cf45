/*
 * Times three operations on one shared set of books: writing the compact backup, restoring from it
 * and taking the dated copy of the company. The benchmarks run in the order they are registered,
 * and the restore reads the archive the backup has left on disk. Run by itself, the restore is
 * skipped when no archive exists. The dated copy closes the company's connection first and opens
 * it again after the timed loop.
 */
#include "BenchBooks.h"
#include "clsCompactBackup.h"
#include "clsCompanyFiles.h"

#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

// The bench company: 1,000 accounts in 10 groups, 1,000 items and `rows` Trans2 rows (the
// full size is 1,000,000), made once.
constexpr int kRows = 1000000;

// Built on the first call, which every benchmark makes before its loop, so the making is never
// timed.
Books& books()
{
    static Books made(1000, 10, 1000, kRows);
    return made;
}

// Used for the export as well as in archive(), so both speak of the same dated file.
const QDate kDay(2026, 12, 31);

QString archive()
{
    return clsCompactBackup::ArchiveFile(books().hub.DataPath(), QStringLiteral("bench"), kDay);
}

void CompactBackup(benchmark::State& state)
{
    if (!books().ready)
        return state.SkipWithError("no books");
    for (auto _ : state)
        if (!clsCompactBackup::ExportDataInCompact(QStringLiteral("bench"), kDay))
            state.SkipWithError("the compact backup failed");
    state.counters["MB"] = double(QFileInfo(archive()).size()) / (1024 * 1024);
}
BENCHMARK(CompactBackup)->Unit(benchmark::kMillisecond)->Iterations(1);

void CompactRestore(benchmark::State& state)
{
    if (!books().ready || !QFileInfo::exists(archive()))
        return state.SkipWithError("no compact backup");
    for (auto _ : state)
        if (!clsCompactBackup::RestoreDataFromCompact(archive()))
            state.SkipWithError("the restore failed");
    const qint64 rows = books().hub.CompanyConnection()->scalar(QStringLiteral("SELECT COUNT(*) FROM Trans2")).toLongLong();
    if (rows != kRows)
        state.SkipWithError("the restore lost rows");
}
BENCHMARK(CompactRestore)->Unit(benchmark::kMillisecond)->Iterations(1);

// The dated copy of the company, closed, as the company list takes it.
void DatedBackup(benchmark::State& state)
{
    if (!books().ready)
        return state.SkipWithError("no books");
    const QString dataPath = books().hub.DataPath();
    books().hub.closeCompanyConnection();
    for (auto _ : state)
        clsCompanyFiles::BackUpCompany(dataPath, QDateTime(kDay, QTime(12, 0)));
    state.counters["MB"] = double(QFileInfo(dataPath).size()) / (1024 * 1024);
    books().hub.setDataPath(dataPath);
    books().hub.ConnectCompanyDataBase(false);
}
BENCHMARK(DatedBackup)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
