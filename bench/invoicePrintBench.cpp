// Printing a range of 1,000 sales invoices of 10 item lines and a sundry into Inv.tmp with
// the first built-in layout must stay under 1 s, on the bench company of the masters
// benchmarks.
#include "BenchBooks.h"
#include "clsPrintInvoice.h"
#include "db/dbConnection.h"

#include <benchmark/benchmark.h>

namespace {

// Sizes: accounts, groups, items, rows (the bench company of the masters benchmarks).
void sizes(benchmark::internal::Benchmark* b) { b->Args({100000, 200, 100000, 1000000}); }

constexpr int kInvoices = 1000;
constexpr int kLines = 10;
constexpr qint64 kFirstVoucher = 5000000;
constexpr qint32 kSundry = 900001;

Books& books(const benchmark::State& state)
{
    static std::unique_ptr<Books> made;
    if (!made) {
        made = std::make_unique<Books>(int(state.range(0)), int(state.range(1)), int(state.range(2)),
                                       int(state.range(3)));
        if (!made->ready)
            return *made;
        dbConnection& db = *made->hub.CompanyConnection();
        dbGroupTransaction group(db);
        db.executeNative("INSERT INTO Master (Code, MasterType, Name, S2) VALUES (?, 9, 'Freight', 'P')", {kSundry});
        for (int v = 0; v < kInvoices; ++v) {
            const qint64 code = kFirstVoucher + v;
            const QDate date = QDate(2007, 4, 1).addDays(v % 365);
            const qint32 party = kFirstAccount + v * 7 % 100000;
            const QString number = QStringLiteral("INV-%1").arg(v + 1);
            db.executeNative("INSERT INTO Trans1 (VchCode, VchType, VchDate, VchNo, AutoVchNo, MasterCode1, Narration1) "
                             "VALUES (?, 9, ?, ?, ?, ?, 'Counter sale')",
                             {code, date, number, v + 1, party});
            const auto row = [&](int recType, int serial, qint32 master, double amount) {
                db.executeNative("INSERT INTO Trans2 (RecType, VchCode, VchType, VchDate, VchNo, SrNumber, MasterCode1, "
                                 "D1, D2, D5, Value2, Value1, Value3, CM1, I1) VALUES (?, ?, 9, ?, ?, ?, ?, 2, ?, ?, 2, "
                                 "?, 5, 1, 1)",
                                 {recType, code, date, number, serial, master, amount / 2, amount, amount});
            };
            row(1, 1, party, -1050);
            for (int l = 1; l <= kLines; ++l)
                row(2, l, kFirstItem + (v * kLines + l) % 100000, 100);
            row(10, 1, kSundry, 50);
        }
        group.commit();
    }
    return *made;
}

void PrintInvoiceRange(benchmark::State& state)
{
    Books& b = books(state);
    if (!b.ready) {
        state.SkipWithError("the bench company could not be made");
        return;
    }
    clsPrintInvoice printer;
    printer.setView(true);
    printer.setPrintBy(QStringLiteral("CODE"));
    for (auto _ : state) {
        if (!printer.PrintInvoice1(9))
            state.SkipWithError("nothing printed");
    }
    state.counters["invoices"] = kInvoices;
}
BENCHMARK(PrintInvoiceRange)->Apply(sizes)->Unit(benchmark::kMillisecond);

} // namespace
