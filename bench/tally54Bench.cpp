// The Tally 5.4 day-book import over a year: 10,000 journal vouchers of three ledger entries
// each, posting to 1,000 accounts imported first from a 5.4 master file. The plans of the
// statements a small import sends over Trans1 are printed first (a read of Trans1 without its
// indexes fails the benchmark); the import is run three times, the rows of the run before
// taken away again (untimed): first_ms and median_ms.
#include "BenchBooks.h"
#include "BenchCalls.h"
#include "BenchPlans.h"
#include "clsTallyImportData.h"
#include "db/dbConnection.h"

#include <QFile>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// A keyword line: record code, level, flag, keyword padded to column 41, value.
QString KeywordLine(const char* code, int level, int flag, const char* keyword = "", const QString& value = {})
{
    QString line = QString::fromLatin1(code) + QString::number(level).rightJustified(6, QLatin1Char(' ')) +
                   (flag ? QString::number(flag) : QStringLiteral(" "));
    if (*keyword)
        line += QString::fromLatin1(keyword).leftJustified(30, QLatin1Char(' '));
    return line + value;
}

bool WriteText(const QString& path, const QStringList& lines)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(lines.join(QStringLiteral("\r\n")).toLatin1() + "\r\n") > 0;
}

QStringList DayBook(int vouchers)
{
    QStringList lines;
    for (int v = 0; v < vouchers; ++v) {
        const int level = v + 1;
        lines << KeywordLine("VCH", level, 0) << KeywordLine("   ", level, 1, "Voucher Type Name", "Journal")
              << KeywordLine("   ", level, 1, "Date", QDate(2007, 4, 1).addDays(v * 365 / vouchers).toString("yyyyMMdd"))
              << KeywordLine("   ", level, 1, "Voucher Number", QStringLiteral("J-%1").arg(v + 1));
        const struct
        {
            int party;
            int amount;
        } entries[] = {{v % 1000, -300}, {(v * 7 + 1) % 1000, 100}, {(v * 13 + 2) % 1000, 200}};
        for (const auto& e : entries)
            lines << KeywordLine("   ", level, 1, "Ledger Entries")
                  << KeywordLine("   ", level, 2, "Ledger Name", QStringLiteral("Party %1").arg(e.party))
                  << KeywordLine("   ", level, 2, "Amount", QString::number(e.amount));
    }
    return lines;
}

void BM_Import54DayBookOf10000Vouchers(benchmark::State& state)
{
    static auto* books = new Books(0, 1, 0, 0);
    dbConnection* db = books->ready ? books->hub.CompanyConnection() : nullptr;
    if (!db) {
        state.SkipWithError("company creation failed");
        return;
    }
    QStringList masters;
    for (int a = 0; a < 1000; ++a)
        masters << KeywordLine("ULE", a + 1, 0) << KeywordLine("   ", a + 1, 1, "Name", QStringLiteral("Party %1").arg(a))
                << KeywordLine("   ", a + 1, 1, "Parent", QStringLiteral("Sundry Debtors"));
    const QString accounts = books->folder.filePath("MASTER.TXT");
    const QString small = books->folder.filePath("SMALL.TXT");
    const QString large = books->folder.filePath("DAYBOOK.TXT");
    clsTallyImportData parties;
    if (!WriteText(accounts, masters) || !WriteText(small, DayBook(20)) || !WriteText(large, DayBook(10000)) ||
        !parties.ImportMasters54(accounts, clsTallyImportData::Ignore)) {
        state.SkipWithError("the files or the accounts could not be made");
        return;
    }
    const qint64 last = db->scalar("SELECT Max(VchCode) FROM Trans1").toLongLong();
    auto takeAway = [db, last] {
        db->execute("DELETE FROM Trans2 WHERE VchCode > ?", {last});
        db->execute("DELETE FROM Trans1 WHERE VchCode > ?", {last});
    };
    bool done = false;
    auto run = [&done](const QString& path) {
        clsTallyImportData exchange;
        done = exchange.ImportVouchers54(path, clsTallyImportData::Ignore) && exchange.LastResult().added > 0;
    };
    if (!BenchPrintPlans(db->handle(), "5.4 day-book import", "Trans1", [&] { run(small); })) {
        state.SkipWithError("a statement reads Trans1 without its indexes");
        return;
    }
    takeAway();
    bool all = done;
    BenchFirstAndMedian(state, 3, nullptr, [&] { run(large); all = all && done; }, takeAway);
    if (!all)
        state.SkipWithError("an import failed");
    state.counters["vouchers"] = 10000;
}
BENCHMARK(BM_Import54DayBookOf10000Vouchers)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
