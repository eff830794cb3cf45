#pragma once
#include "BenchCalls.h"
#include "BenchPlans.h"

#include <benchmark/benchmark.h>
#include <cstddef>
#include <functional>
#include <sqlite3.h>

// Times a loader on a company's connection: its statement plans printed once, then the first
// call after the page cache is emptied and the median of the warm calls, with the rows counted.
inline void BenchMeasureLoad(benchmark::State& state, sqlite3* db, const char* name, int calls,
                             const std::function<std::size_t()>& load)
{
    BenchPrintPlans(db, name, "Trans2", [&] { load(); });
    std::size_t rows = 0;
    BenchFirstAndMedian(
        state, calls, [&] { sqlite3_db_release_memory(db); }, [&] { rows = load(); });
    state.counters["rows"] = double(rows);
}
