#include "BenchBooks.h"
#include "db/dbConnection.h"

#include <QFileInfo>
#include <benchmark/benchmark.h>

namespace {

// The whole-file check made before every backup, on the bench company of the masters
// benchmarks (100,000 accounts and items, 1,000,000 voucher lines).
void IntegrityCheckOfTheBenchCompany(benchmark::State& state)
{
    static Books books(100000, 200, 100000, 1000000);
    if (!books.ready)
        return state.SkipWithError("no books");
    dbConnection& db = *books.hub.CompanyConnection();
    db.query("PRAGMA wal_checkpoint(TRUNCATE)");
    for (auto _ : state)
        if (!db.integrityFailure().isEmpty())
            return state.SkipWithError("the bench company is damaged");
    state.counters["MB"] = double(QFileInfo(books.hub.DataPath()).size()) / (1024 * 1024);
}
BENCHMARK(IntegrityCheckOfTheBenchCompany)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
