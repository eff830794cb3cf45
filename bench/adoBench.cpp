/*
 * Times adoUtils on a company database made afresh in a temporary folder for each run: a recordset
 * opened over a filled Trans2, and single-row inserts through Execute. The inserts are measured
 * with each statement on its own and again inside a dbGroupTransaction, so the two results show
 * what the grouping changes. The filling, the recordset and the group all ask for connection 2, so
 * Company connects it in its constructor.
 */
#include "BenchTrans2.h"
#include "adoUtils.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbKeyProvider.h"
#include "db/dbRecordset.h"
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

struct Company
{
    QTemporaryDir dir;
    adoUtils ado;
    Company()
    {
        QDir().mkpath(dir.filePath("Comp0001"));
        const QString file = dir.filePath("Comp0001/Data.db");
        auto db = dbConnection::create();
        db->open(file, dbKeyProvider::key(dir.path()));
        CreateBenchTrans2(*db);
        // The connection that created the table is let go before adoUtils connects to the same
        // file.
        db.reset();
        ado.setConnectString(file);
        ado.Connect(2);
    }
    void fill(int rows) { FillBenchTrans2(*ado.GetConnection(2), rows); }
};

void BM_GetRS(benchmark::State& state)
{
    Company c;
    c.fill(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto rs = c.ado.GetRS("SELECT * FROM Trans2", 1, 3, true, 2);
        benchmark::DoNotOptimize(rs->RecordCount());
    }
}
BENCHMARK(BM_GetRS)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_Executes(benchmark::State& state)
{
    Company c;
    for (auto _ : state)
        for (int i = 0; i < state.range(0); ++i)
            c.ado.Execute(QString("INSERT INTO Trans2 (VchCode, VchDate, Amount) VALUES (%1, #04/01/2026#, 1.5)").arg(i));
}
BENCHMARK(BM_Executes)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ExecutesInOneGroupTransaction(benchmark::State& state)
{
    Company c;
    // Rows stay between iterations and i starts at 0 again: three iterations of 10,000 insert
    // 30,000 rows, each VchCode three times. The commit is part of the timed work.
    for (auto _ : state) {
        dbGroupTransaction group(*c.ado.GetConnection(2));
        for (int i = 0; i < state.range(0); ++i)
            c.ado.Execute(QString("INSERT INTO Trans2 (VchCode, VchDate, Amount) VALUES (%1, #04/01/2026#, 1.5)").arg(i));
        group.commit();
    }
}
BENCHMARK(BM_ExecutesInOneGroupTransaction)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
