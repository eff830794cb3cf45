#include "BenchBooks.h"
#include "clsTransRefDetail.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"

#include <benchmark/benchmark.h>
#include <memory>

namespace {

// The bench company with `references` bill references over 500 parties: bills of sales, about
// half of each party's settled by receipts.
struct ReferenceBooks
{
    explicit ReferenceBooks(int references) : books(500, 10, 1, 0)
    {
        if (!books.ready)
            return;
        dbConnection& db = *books.hub.CompanyConnection();
        dbGroupTransaction group(db);
        int code = 0;
        for (int bill = 0; code < references; ++bill) {
            const QDate date = QDate(2007, 4, 1).addDays(bill % 300);
            const double amount = 100 + bill % 997;
            const qint32 party = kFirstAccount + bill % 500;
            const QString refNo = QString("INV-%1").arg(bill);
            // The bill (a debit of a sale), and for the bills of every other round its receipt.
            for (int settled = 0; settled <= ((bill / 500) % 2 == 0 ? 1 : 0) && code < references; ++settled) {
                ++code;
                const double value = settled ? amount : -amount;
                db.executeNative("INSERT INTO Trans3 (RefCode, RecType, GridIndex, VchCode, VchType, MasterCode1, "
                                 "SrNumber, VchDate, DueDate, RefNo, Status, Method, Type, Value1, Balance1, "
                                 "VoucherDate) VALUES (?, 1, 1, ?, ?, ?, 1, ?, ?, ?, 1, ?, 1, ?, ?, ?)",
                                 {code, code, settled ? 14 : 9, party, date, date.addDays(30), refNo, settled ? 2 : 3,
                                  value, value, date});
            }
        }
        group.commit();
        ready = true;
    }
    Books books;
    bool ready = false;
};

// A party's pending bills among 10,000 references.
void PendingBillsOfAParty(benchmark::State& state)
{
    static ReferenceBooks books(10000);
    if (!books.ready)
        return state.SkipWithError("no books");
    clsTransRefDetail record;
    int party = 0;
    std::size_t found = 0;
    for (auto _ : state) {
        const auto pending = record.LoadPandingVchAmtList(kFirstAccount + (party++ * 37) % 500);
        found = pending ? pending->size() : 0;
        benchmark::DoNotOptimize(found);
    }
    state.counters["pending"] = double(found);
}
BENCHMARK(PendingBillsOfAParty)->Unit(benchmark::kMillisecond);

} // namespace
