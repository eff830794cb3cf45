/*
 * Measures reading and writing Trans2 through the connection layer beside the same work in bare
 * sqlite3 calls, so that the difference shows what the layer costs. The benchmarks that read whole
 * tables share one database of a million rows, filled by whichever of them runs first; the others
 * make their own in temporary directories. Sums and character counts are handed to DoNotOptimize,
 * so the compiler cannot drop the reads. The raw benchmarks address columns by position and
 * therefore depend on the column order of Trans2.
 */
#include "BenchTrans2.h"
#include "db/dbConnection.h"
#include "db/dbGroupTransaction.h"
#include "db/dbKeyProvider.h"
#include "db/dbRecordset.h"
#include "db/dbValue.h"
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

namespace {

// An encrypted database in its own temporary directory, with an empty Trans2 until fill() is
// called. `dir` is declared before `db` so that it is destroyed after it, and the struct's hold on
// the connection ends before the directory is removed.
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

// One database of a million voucher lines for every benchmark that reads them.
Database& million()
{
    // The lambda runs once, on the first call, which the callers make before their loops. The
    // object is never deleted, so the reference stays valid until the process ends.
    static Database* d = [] {
        auto* made = new Database;
        made->fill(1000000);
        return made;
    }();
    return *d;
}

// The floor: SQLCipher stepping the rows and copying every value out (integers, doubles,
// texts as QString), without keeping them.
void BM_RawStepAndCopy(benchmark::State& state)
{
    Database& d = million();
    for (auto _ : state) {
        // Prepared and finalized in each round, so both are part of the time; the statement
        // belongs to this loop.
        sqlite3_stmt* stmt = d.db->prepare("SELECT * FROM Trans2");
        double sum = 0;
        qint64 chars = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // Columns 0, 1, 2 and 6 are read as integers, 4 as a double, and 3, 5 and 7 as text.
            // The date in column 3 stays text here, while the typed readers below turn it into a
            // QDate.
            sum += double(sqlite3_column_int64(stmt, 0) + sqlite3_column_int64(stmt, 1) + sqlite3_column_int64(stmt, 2)
                          + sqlite3_column_int64(stmt, 6));
            sum += sqlite3_column_double(stmt, 4);
            for (int text : {3, 5, 7}) {
                const QString value = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, text)),
                                                        sqlite3_column_bytes(stmt, text));
                chars += value.size();
            }
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
    // Gives rows per second; the figure must match the row count million() fills.
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_RawStepAndCopy)->Unit(benchmark::kMillisecond)->MinTime(3);

// A report loop: the set built and every value read by the typed readers.
void BM_RecordsetBuildAndReadEveryValue(benchmark::State& state)
{
    Database& d = million();
    // Argument 0 measures the static cursor and 1 the forward-only one.
    const auto cursor = state.range(0) ? dbCursor::ForwardOnly : dbCursor::Static;
    for (auto _ : state) {
        auto rs = d.db->query("SELECT * FROM Trans2", {}, cursor);
        // The names are looked up once for each set, not once for each row.
        const int vch = rs->fieldIndex("VchCode"), sr = rs->fieldIndex("SrNumber"), master = rs->fieldIndex("MasterCode1"),
                  date = rs->fieldIndex("VchDate"), amount = rs->fieldIndex("Amount"),
                  narration = rs->fieldIndex("Narration"), cleared = rs->fieldIndex("Cleared"),
                  vchNo = rs->fieldIndex("VchNo");
        double sum = 0;
        qint64 chars = 0;
        for (; !rs->isEOF(); rs->MoveNext()) {
            sum += double(rs->intValue(vch) + rs->intValue(sr) + rs->intValue(master) + rs->intValue(cleared));
            sum += rs->doubleValue(amount) + rs->dateValue(date).toJulianDay();
            chars += rs->textValue(narration).size() + rs->textValue(vchNo).size();
        }
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
    state.SetItemsProcessed(state.iterations() * 1000000);
}
BENCHMARK(BM_RecordsetBuildAndReadEveryValue)->ArgName("forward")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->MinTime(3);

// The same through Value(): a QVariant for every value, dates as local date-times.
void BM_RecordsetReadEveryValueAsVariant(benchmark::State& state)
{
    Database& d = million();
    for (auto _ : state) {
        auto rs = d.db->query("SELECT * FROM Trans2");
        double sum = 0;
        // Trans2 has eight columns; counting the valid values puts each QVariant to use.
        for (; !rs->isEOF(); rs->MoveNext())
            for (int f = 0; f < 8; ++f)
                sum += rs->Value(f).isValid();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_RecordsetReadEveryValueAsVariant)->Unit(benchmark::kMillisecond)->Iterations(1);

// Inserts through the layer (Jet text, bound values normalised, a savepoint each) in one
// group transaction, against the same rows by one raw prepared statement.
void BM_InsertThroughLayer(benchmark::State& state)
{
    // Made before the loop, so building the values is not timed.
    std::vector<QVariantList> rows;
    for (int i = 0; i < state.range(0); ++i)
        rows.push_back(BenchTrans2Row(i));
    // Kept by its caller, as a save chain or an import keeps its statement.
    const QString insert = QStringLiteral("INSERT INTO Trans2 VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
    for (auto _ : state) {
        state.PauseTiming();
        // Each round inserts into a new, empty table, so no round meets the rows of an earlier
        // one; creating it is not timed.
        Database d;
        state.ResumeTiming();
        dbGroupTransaction group(*d.db);
        for (const QVariantList& row : rows)
            d.db->execute(insert, row);
        group.commit();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InsertThroughLayer)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(3);

void BM_InsertRawPrepared(benchmark::State& state)
{
    // The values in the form they are bound in, with dates as text, strings as UTF-8 and Cleared
    // as -1 or 0. The conversion is done ahead, so the timed loop only binds and steps.
    struct Row
    {
        qint64 vch, sr, master, cleared;
        QByteArray date, narration, vchNo;
        double amount;
    };
    std::vector<Row> rows;
    for (int i = 0; i < state.range(0); ++i) {
        const QVariantList v = BenchTrans2Row(i);
        rows.push_back({v[0].toLongLong(), v[1].toLongLong(), v[2].toLongLong(), v[6].toBool() ? -1 : 0,
                        dbValue::dateText(v[3].toDate()).toUtf8(), v[5].toString().toUtf8(), v[7].toString().toUtf8(),
                        v[4].toDouble()});
    }
    for (auto _ : state) {
        state.PauseTiming();
        Database d;
        state.ResumeTiming();
        sqlite3* db = d.db->handle();
        // One transaction round all the rows, as in the layer's benchmark, so both pay for a
        // single commit.
        sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        sqlite3_stmt* stmt = d.db->prepare("INSERT INTO Trans2 VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        for (const Row& r : rows) {
            sqlite3_bind_int64(stmt, 1, r.vch);
            sqlite3_bind_int64(stmt, 2, r.sr);
            sqlite3_bind_int64(stmt, 3, r.master);
            // SQLITE_STATIC makes SQLite use the buffer without copying it. That holds because
            // `rows` is not changed after it is filled and outlives the statement.
            sqlite3_bind_text(stmt, 4, r.date.constData(), int(r.date.size()), SQLITE_STATIC);
            sqlite3_bind_double(stmt, 5, r.amount);
            sqlite3_bind_text(stmt, 6, r.narration.constData(), int(r.narration.size()), SQLITE_STATIC);
            sqlite3_bind_int64(stmt, 7, r.cleared);
            sqlite3_bind_text(stmt, 8, r.vchNo.constData(), int(r.vchNo.size()), SQLITE_STATIC);
            if (sqlite3_step(stmt) != SQLITE_DONE)
                state.SkipWithError("insert failed");
            // A stepped statement must be reset before it can be bound again. The old bindings
            // survive a reset, but all eight are replaced for the next row.
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InsertRawPrepared)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(3);

// Statements of their own transaction each, as a window's save without a group.
void BM_SingleStatementExecutes(benchmark::State& state)
{
    // Made outside the loop, so only the statements are timed.
    Database d;
    for (auto _ : state) {
        for (int i = 0; i < state.range(0); ++i)
            d.db->execute("INSERT INTO Trans2 (VchCode, VchDate, Amount) VALUES (?, '01/04/2026', 1.5)", {i});
    }
}
BENCHMARK(BM_SingleStatementExecutes)->Arg(1000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A look-up repeated for every line of a report: one statement text, new values.
void BM_RepeatedLookup(benchmark::State& state)
{
    Database d;
    d.fill(10000);
    qint64 i = 0;
    for (auto _ : state) {
        // Walks rowids 2 to 10,000, then 1, and round again, staying within the 10,000 rows filled
        // above: i = 9,999 gives 10,000 and i = 10,000 gives 1.
        auto rs = d.db->query("SELECT Narration, Amount FROM Trans2 WHERE rowid = ?", {++i % 10000 + 1});
        benchmark::DoNotOptimize(rs->textValue(0));
    }
}
BENCHMARK(BM_RepeatedLookup)->Unit(benchmark::kMicrosecond);

} // namespace
