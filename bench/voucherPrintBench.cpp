// Printing a range of 1,000 ten-line receipts into Vch.tmp must stay under 1 s in each
// built-in layout (standard, company, with groups), on a bench company of 10,000 accounts.
#include "BenchBooks.h"
#include "clsCompany.h"
#include "clsPrintVoucher.h"
#include "db/dbConnection.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int kVpVouchers = 1000;
constexpr int kVpLines = 10;
constexpr qint64 kVpFirstVoucher = 7000000;

// The company is built from the first caller's range(0) to range(3) and then shared, so runs with
// other sizes would still get that first one. The registered runs differ only in range(4).
Books& VpBooks(const benchmark::State& state)
{
    static std::unique_ptr<Books> made;
    if (!made) {
        made = std::make_unique<Books>(int(state.range(0)), int(state.range(1)), int(state.range(2)),
                                       int(state.range(3)));
        // A failed build stays in the static pointer, so later runs see the same failure instead
        // of trying again.
        if (!made->ready)
            return *made;
        dbConnection& db = *made->hub.CompanyConnection();
        dbGroupTransaction group(db);
        for (int v = 0; v < kVpVouchers; ++v) {
            const qint64 code = kVpFirstVoucher + v;
            // Dates wrap after 365 vouchers: v = 364 falls on 30 March 2008 and v = 365 is back on
            // 1 April 2007.
            const QDate date = QDate(2007, 4, 1).addDays(v % 365);
            const QString number = QStringLiteral("RC-%1").arg(v + 1);
            db.executeNative("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, Narration1) "
                             "VALUES (?, 14, ?, ?, ?, ?, 'Received')",
                             {code, date, number, v + 1, kFirstAccount});
            for (int l = 1; l <= kVpLines; ++l)
                db.executeNative("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, "
                                 "Value1, ShortNarr) VALUES (1, ?, 14, ?, ?, ?, ?, ?, ?)",
                                 {code, date, number, l, kFirstAccount + (v * kVpLines + l) % int(state.range(0)),
                                  l == 1 ? -900.0 : 100.0, l % 3 == 0 ? QStringLiteral("part") : QString()});
        }
        // Cleared first so that the insert leaves a single row for this key, the one each run
        // updates.
        db.executeNative("DELETE FROM PrintConfig WHERE MasterCode = 1 AND MasterType = 14", {});
        db.executeNative("INSERT INTO PrintConfig (MasterCode, MasterType, S21, S51, B1, B3) "
                         "VALUES (1, 14, 'RECEIPT', 'Dr/Cr', 1, 0)",
                         {});
        group.commit();
    }
    return *made;
}

// range(4): 0 standard, 1 company, 2 with groups.
void PrintVoucherRange(benchmark::State& state)
{
    Books& b = VpBooks(state);
    if (!b.ready) {
        state.SkipWithError("the bench company could not be made");
        return;
    }
    const char* layouts[] = {"", "Company", "WithGroup"};
    // The row outlives a run in the shared company, so the layout is set each time, before the
    // timed loop.
    b.hub.CompanyConnection()->executeNative("UPDATE PrintConfig SET S52 = ? WHERE MasterCode = 1 AND MasterType = 14",
                                             {QString::fromLatin1(layouts[state.range(4)])});
    clsPrintVoucher printer;
    printer.setView(true);
    // Matches MasterCode 1 of the PrintConfig row above.
    printer.setConfigCode(1);
    printer.setPrintBy(QStringLiteral("CODE"));
    for (auto _ : state) {
        if (!printer.PrintVoucher(14))
            state.SkipWithError("nothing printed");
    }
    state.counters["vouchers"] = kVpVouchers;
}
BENCHMARK(PrintVoucherRange)
    ->Args({10000, 50, 1000, 20000, 0})
    ->Args({10000, 50, 1000, 20000, 1})
    ->Args({10000, 50, 1000, 20000, 2})
    ->Unit(benchmark::kMillisecond);

} // namespace
