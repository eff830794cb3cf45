// The grid with 100,000 rows: filling, sorting and a grand total must each stay well under a second.
#include "BenchTrans2.h"
#include "db/dbConnection.h"
#include "db/dbKeyProvider.h"
#include "db/dbRecordset.h"
#include "ui/VSFlexGrid.h"
#include "ui/VSFlexRecordsetSource.h"
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

constexpr int kRows = 100000;
constexpr int kCols = 8;

// The columns of a row, parted by "|". Multiplying by 7919 gives every row a different v in
// scattered order, so sorting has real work to do. Days stop at 28, which makes each date valid in
// every month. Row i = 1 has v = 7919 and reads "C007919|Item
// 7919|24/12/2024|919|419.50|23757.25|Godown 14|x".
QString rowText(int i)
{
    // Code, name, date, quantity, rate, amount and two short texts, as a report row has.
    const int v = (i * 7919) % kRows;
    return QStringLiteral("C%1|Item %2|%3/%4/2024|%5|%6.50|%7.25|Godown %8|x")
        .arg(v, 6, 10, QLatin1Char('0'))
        .arg(v)
        .arg(1 + v % 28, 2, 10, QLatin1Char('0'))
        .arg(1 + v % 12, 2, 10, QLatin1Char('0'))
        .arg(v % 1000)
        .arg(v % 500)
        .arg(v * 3)
        .arg(v % 17);
}

// Leaves a visible grid with only its heading row, so the data rows added later are 1 to kRows.
void prepare(VSFlexGrid& g)
{
    g.setFixedCols(0);
    g.setCols(kCols);
    g.setRows(1);
    g.resize(800, 600);
    g.show();
}

// Redrawing is held back until the last row is in.
void fillByAddItem(VSFlexGrid& g, const QStringList& rows)
{
    g.setRedraw(false);
    for (const QString& r : rows)
        g.AddItem(r);
    g.setRedraw(true);
}

QStringList makeRows()
{
    QStringList rows;
    rows.reserve(kRows);
    for (int i = 0; i < kRows; ++i)
        rows << rowText(i);
    return rows;
}

void BM_FillAddItem(benchmark::State& state)
{
    const QStringList rows = makeRows();
    for (auto _ : state) {
        VSFlexGrid g;
        prepare(g);
        fillByAddItem(g, rows);
        benchmark::DoNotOptimize(g.Rows());
        state.PauseTiming();
        // Emptied with the clock stopped, because the grid is destroyed at the end of the round,
        // when the clock runs again.
        g.setRows(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillAddItem)->Unit(benchmark::kMillisecond);

void BM_FillTextMatrix(benchmark::State& state)
{
    const QStringList rows = makeRows();
    // Split beforehand, so the loop times the setting of cells and not the cutting of strings.
    std::vector<QStringList> cells;
    cells.reserve(rows.size());
    for (const QString& r : rows)
        cells.push_back(r.split(QLatin1Char('|')));
    for (auto _ : state) {
        VSFlexGrid g;
        prepare(g);
        g.setRedraw(false);
        // The rows must exist before their cells are set; the extra one is the heading, which is
        // why the data goes to r + 1.
        g.setRows(kRows + 1);
        for (int r = 0; r < kRows; ++r)
            for (int c = 0; c < kCols; ++c)
                g.setTextMatrix(r + 1, c, cells[size_t(r)].at(c));
        g.setRedraw(true);
        benchmark::DoNotOptimize(g.Rows());
    }
}
BENCHMARK(BM_FillTextMatrix)->Unit(benchmark::kMillisecond);

void BM_SortGeneric(benchmark::State& state)
{
    const QStringList rows = makeRows();
    VSFlexGrid g;
    prepare(g);
    fillByAddItem(g, rows);
    const int col = int(state.range(0));
    bool ascending = true;
    for (auto _ : state) {
        // The direction changes each round, so a sort never gets rows already in the order it is
        // asked for.
        g.Sort(ascending ? flexSortGenericAscending : flexSortGenericDescending, col);
        ascending = !ascending;
    }
}
// Column 1: text, 2: dates, 5: amounts.
BENCHMARK(BM_SortGeneric)->Arg(1)->Arg(2)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_GrandTotal(benchmark::State& state)
{
    const QStringList rows = makeRows();
    VSFlexGrid g;
    prepare(g);
    fillByAddItem(g, rows);
    for (auto _ : state) {
        g.Subtotal(flexSTSum, -1, 4, "#,##0.00");
        g.Subtotal(flexSTSum, -1, 5, "#,##0.00");
        state.PauseTiming();
        // Takes the totals out untimed, so each round starts from the data rows alone.
        g.Subtotal(flexSTClear);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GrandTotal)->Unit(benchmark::kMillisecond);

void BM_GroupSubtotals(benchmark::State& state)
{
    const QStringList rows = makeRows();
    VSFlexGrid g;
    prepare(g);
    fillByAddItem(g, rows);
    // Brings equal texts of column 6 together, so that each of the 17 different values (v % 17)
    // forms one group.
    g.Sort(flexSortGenericAscending, 6);
    for (auto _ : state) {
        g.Subtotal(flexSTSum, 6, 5, "#,##0.00");
        state.PauseTiming();
        g.Subtotal(flexSTClear);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GroupSubtotals)->Unit(benchmark::kMillisecond);

// Subtotal rows taken out of a grid of 100,000 data rows: one subtotal per ten rows, and one
// per row (the most rows a clear can meet).
void BM_ClearSubtotals(benchmark::State& state)
{
    QStringList rows;
    // The rows come out already in group order, so no sort is needed. With 10 rows to a group,
    // rows 0 to 9 are G000000 and there are 10,000 groups; with 1, every row is its own group.
    for (int i = 0; i < kRows; ++i)
        rows << QStringLiteral("G%1|%2|x").arg(i / state.range(0), 6, 10, QLatin1Char('0')).arg(i);
    VSFlexGrid g;
    g.setFixedCols(0);
    g.setCols(3);
    g.setRows(1);
    g.resize(800, 600);
    g.show();
    fillByAddItem(g, rows);
    for (auto _ : state) {
        state.PauseTiming();
        // The subtotals are put back untimed before each round, as the timed clear removes them.
        g.Subtotal(flexSTSum, 0, 1, "#,##0.00");
        state.ResumeTiming();
        g.Subtotal(flexSTClear);
        benchmark::DoNotOptimize(g.Rows());
    }
}
BENCHMARK(BM_ClearSubtotals)->ArgName("rowsPerGroup")->Arg(10)->Arg(1)->Unit(benchmark::kMillisecond);

// 100,000 voucher lines from a record set into the grid (the set already read).
void BM_RecordsetIntoGrid(benchmark::State& state)
{
    QTemporaryDir dir;
    auto db = dbConnection::create();
    db->open(dir.filePath("Data.db"), dbKeyProvider::key(dir.path()));
    CreateBenchTrans2(*db);
    FillBenchTrans2(*db, kRows);
    // Read once and used by every round, so the query is not part of the time.
    auto rs = db->query("SELECT * FROM Trans2");
    for (auto _ : state) {
        VSFlexGrid g;
        g.resize(800, 600);
        g.show();
        VSFlexRecordsetSource source(*rs);
        g.setDataSource(&source);
        benchmark::DoNotOptimize(g.Rows());
        state.PauseTiming();
        g.setRows(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RecordsetIntoGrid)->Unit(benchmark::kMillisecond);

void BM_FindRowLast(benchmark::State& state)
{
    const QStringList rows = makeRows();
    VSFlexGrid g;
    prepare(g);
    fillByAddItem(g, rows);
    // The last row has v = 92081, and no other row holds "Item 92081", so the search cannot end
    // early on an equal text in another row.
    const QString last = g.TextMatrix(kRows, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(g.FindRow(last, -1, 1, false, true));
}
BENCHMARK(BM_FindRowLast)->Unit(benchmark::kMillisecond);

} // namespace
