// The stock status over the bench company with its inventory (5,000 items, 400,000 stock lines
// among a million Trans2 rows): the stock by name valued by FIFO and by weighted average, the
// stock by group with values, and the stock by shade and size down and across. Before a
// report is timed, the plan of every statement its load runs on Trans2 and Trans21 is printed
// (EXPLAIN QUERY PLAN); a statement that scans either table without an index fails its
// benchmark. Each report is loaded several times: the first load from an empty page cache
// (first_ms), the median of the others (median_ms).
#include "BenchCalls.h"
#include "BenchInventory.h"
#include "BenchPlans.h"
#include "clsConfigFeatureInventory.h"
#include "clsDisplayStockStatus.h"
#include "clsStockValuation.h"

#include <benchmark/benchmark.h>
#include <functional>
#include <sqlite3.h>

namespace {

constexpr int kCalls = 5;
constexpr int kStockAccounts = 2000;

Books& stockBooks()
{
    static Books* books = [] {
        auto* made = new Books(kStockAccounts, 20, 0, 0);
        if (made->ready) {
            BenchInventory::AddInventory(*made, kStockAccounts);
            // Opened again as the program opens a company of this size: its page cache fits the file.
            made->Reopen();
        }
        return made;
    }();
    return *books;
}

void MeasureStock(benchmark::State& state, const char* name, int method,
                  const std::function<std::size_t()>& load)
{
    Books& books = stockBooks();
    if (!books.ready)
        return state.SkipWithError("company creation failed");
    books.company->ConfigInventory()->setStockValMethod(method);
    sqlite3* db = books.hub.CompanyConnection()->handle();
    bool indexed = true;
    // The valuation reads the layers of every item in one pass over the stock lines' index.
    for (const char* table : {"Trans21", "Trans2"})
        if (!BenchPrintPlans(db, name, table, [&] { load(); }))
            indexed = false;
    if (!indexed)
        return state.SkipWithError("a statement reads Trans2 or Trans21 without their indexes");
    {
        BenchStatementTimes times(db);
        load();
        times.print(name, 1);
    }
    std::size_t rows = 0;
    BenchFirstAndMedian(
        state, kCalls, [&] { sqlite3_db_release_memory(db); }, [&] { rows = load(); });
    state.counters["rows"] = double(rows);
}

std::size_t RowCount(const std::optional<clsDisplayStockStatus::Rows>& rows)
{
    return rows ? rows->size() : 0;
}

const QDate kStockFrom(2007, 4, 1);
const QDate kStockTo(2008, 3, 31);

void StockByNameFifo(benchmark::State& state)
{
    MeasureStock(state, "stock by name, FIFO", clsStockValuation::Fifo, [] {
        return RowCount(clsDisplayStockStatus().LoadClosingStockAlpha(kStockFrom, kStockTo, true, 0, 0, 0, 0, 0, 0, 0,
                                                                      0, -1, -1));
    });
}
BENCHMARK(StockByNameFifo)->Unit(benchmark::kMillisecond)->Iterations(1);

void StockByNameAverage(benchmark::State& state)
{
    MeasureStock(state, "stock by name, weighted average", clsStockValuation::WeightedAverage, [] {
        return RowCount(clsDisplayStockStatus().LoadClosingStockAlpha(kStockFrom, kStockTo, true, 0, 0, 0, 0, 0, 0, 0,
                                                                      0, -1, -1));
    });
}
BENCHMARK(StockByNameAverage)->Unit(benchmark::kMillisecond)->Iterations(1);

void StockByGroup(benchmark::State& state)
{
    MeasureStock(state, "stock by group, FIFO", clsStockValuation::Fifo, [] {
        return RowCount(clsDisplayStockStatus().LoadClosingStockGroup(kStockFrom, kStockTo, true));
    });
}
BENCHMARK(StockByGroup)->Unit(benchmark::kMillisecond)->Iterations(1);

void StockByShadeAndSize(benchmark::State& state)
{
    MeasureStock(state, "stock by shade and size", clsStockValuation::Fifo, [] {
        return RowCount(clsDisplayStockStatus().LoadClosingStockAlphaShadeSize(0, kStockFrom, kStockTo, false, true, 0,
                                                                               0, 0, 0, 0, 0, 0, QString()));
    });
}
BENCHMARK(StockByShadeAndSize)->Unit(benchmark::kMillisecond)->Iterations(1);

void StockSizesAcross(benchmark::State& state)
{
    MeasureStock(state, "stock with sizes across", clsStockValuation::Fifo, [] {
        clsDisplayStockStatus loader;
        int columns = 0;
        loader.setEvents({nullptr, [&](QString&) { ++columns; }});
        return RowCount(loader.LoadClosingStockShadeSizeHorizantal(0, kStockFrom, kStockTo, false, true, 0, 0, 0, 0, 0,
                                                                   0, 0, QString()));
    });
}
BENCHMARK(StockSizesAcross)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
