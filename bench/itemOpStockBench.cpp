#include "BenchBooks.h"
#include "clsMasterItemOpStock.h"
#include "clsOpStockLines.h"
#include "db/dbConnection.h"

#include <benchmark/benchmark.h>

namespace {

// Sizes: accounts, groups, items, rows of the bench company.
void sizes(benchmark::internal::Benchmark* b)
{
    b->Args({100000, 200, 100000, 1000000});
}

constexpr int kLines = 100;
constexpr qint32 kFirstShade = 900000;
constexpr qint32 kFirstSize = 900100;

Books& books(const benchmark::State& state)
{
    static std::unique_ptr<Books> made;
    if (!made) {
        made = std::make_unique<Books>(int(state.range(0)), int(state.range(1)), int(state.range(2)),
                                       int(state.range(3)));
        if (made->ready) {
            dbConnection& db = *made->hub.CompanyConnection();
            for (int i = 0; i < 10; ++i) {
                db.executeNative("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 52, ?, 0)",
                                 {kFirstShade + i, QString("Shade %1").arg(i)});
                db.executeNative("INSERT INTO Master (Code, MasterType, Name, B11) VALUES (?, 51, ?, 0)",
                                 {kFirstSize + i, QString::number(i + 3)});
            }
        }
    }
    return *made;
}

// An item's opening stock of 100 lines (ten shades by ten sizes).
clsOpStockLines HundredLines()
{
    clsOpStockLines lines;
    for (int row = 1; row <= kLines && row <= clsOpStockLines::RowCount; ++row) {
        OpStockLine line;
        line.shadeCode = kFirstShade + (row - 1) / 10;
        line.shadeName = QString("Shade %1").arg((row - 1) / 10);
        line.sizeCode = kFirstSize + (row - 1) % 10;
        line.sizeName = QString::number((row - 1) % 10 + 3);
        line.quantity = row;
        line.mrp = 499;
        lines.setLine(row, line);
    }
    return lines;
}

void SaveOpeningStockLines(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsOpStockLines lines = HundredLines();
    clsMasterItemOpStock record;
    lines.Attach(record);
    record.setCode(kFirstItem + 4242);
    record.setValue(12.5);
    for (auto _ : state) {
        if (!record.Save())
            return state.SkipWithError("save failed");
    }
    state.counters["lines"] = lines.Count();
}
BENCHMARK(SaveOpeningStockLines)->Apply(sizes)->Unit(benchmark::kMillisecond);

void LoadOpeningStockLines(benchmark::State& state)
{
    if (!books(state).ready)
        return state.SkipWithError("no books");
    clsOpStockLines stored = HundredLines();
    clsMasterItemOpStock writer;
    stored.Attach(writer);
    writer.setCode(kFirstItem + 4243);
    if (!writer.Save())
        return state.SkipWithError("save failed");
    clsOpStockLines lines;
    clsMasterItemOpStock record;
    lines.Attach(record);
    record.setCode(kFirstItem + 4243);
    for (auto _ : state) {
        lines.Clear();
        record.Load1();
    }
    state.counters["lines"] = lines.Count();
}
BENCHMARK(LoadOpeningStockLines)->Apply(sizes)->Unit(benchmark::kMillisecond);

} // namespace
