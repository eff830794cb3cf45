#include "BenchTrans2.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbKeyProvider.h"
#include "db/dbRecordset.h"
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

struct Database
{
    QTemporaryDir dir;
    std::shared_ptr<dbConnection> db = dbConnection::create();
    Database()
    {
        db->open(dir.filePath("Data.db"), dbKeyProvider::key(dir.path()));
        CreateBenchTrans2(*db);
    }
    void fill(int rows) { FillBenchTrans2(*db, rows); }
};

void BM_QueryIntoRecordset(benchmark::State& state)
{
    Database d;
    d.fill(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto rs = d.db->query("SELECT * FROM Trans2");
        benchmark::DoNotOptimize(rs->RecordCount());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_QueryIntoRecordset)->Arg(100000)->Unit(benchmark::kMillisecond);

// The floor: SQLCipher stepping the same rows without storing them.
void BM_RawStepForComparison(benchmark::State& state)
{
    Database d;
    d.fill(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        sqlite3_stmt* stmt = d.db->prepare("SELECT * FROM Trans2");
        qint64 n = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            n += sqlite3_column_bytes(stmt, 5);
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(n);
    }
}
BENCHMARK(BM_RawStepForComparison)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_QueryAndReadEveryValue(benchmark::State& state)
{
    Database d;
    d.fill(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto rs = d.db->query("SELECT * FROM Trans2");
        double sum = 0;
        for (; !rs->isEOF(); rs->MoveNext())
            sum += rs->Value(4).toDouble() + rs->Value("VchDate").toDateTime().date().day();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_QueryAndReadEveryValue)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_SingleStatementExecutes(benchmark::State& state)
{
    Database d;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i)
            d.db->execute("INSERT INTO Trans2 (VchCode, VchDate, Amount) VALUES (?, '01/04/2026', 1.5)", {i});
    }
}
BENCHMARK(BM_SingleStatementExecutes)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ExecutesInOneGroupTransaction(benchmark::State& state)
{
    Database d;
    for (auto _ : state) {
        dbGroupTransaction group(*d.db);
        for (int i = 0; i < state.range(0); ++i)
            d.db->execute("INSERT INTO Trans2 (VchCode, VchDate, Amount) VALUES (?, '01/04/2026', 1.5)", {i});
        group.commit();
    }
}
BENCHMARK(BM_ExecutesInOneGroupTransaction)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
