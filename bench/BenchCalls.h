#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

// Times `calls` calls of a book, the first one cold (right after `cold`, which empties the
// caches the first call would find filled) and the rest warm; reports the first and the
// median of the warm ones apart (first_ms, median_ms), since a user meets both; `after`, when
// given, runs untimed after each call (closing what it opened). Run it with Iterations(1): the
// calls are the benchmark's own repetitions.
inline void BenchFirstAndMedian(benchmark::State& state, int calls, const std::function<void()>& cold,
                                const std::function<void()>& call, const std::function<void()>& after = nullptr)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    for (auto _ : state) {
        state.PauseTiming();
        if (cold)
            cold();
        state.ResumeTiming();
        for (int i = 0; i < calls; ++i) {
            const auto start = Clock::now();
            call();
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            if (after)
                after();
        }
    }
    if (ms.empty())
        return;
    state.counters["first_ms"] = ms.front();
    std::vector<double> warm(ms.begin() + 1, ms.end());
    if (warm.empty())
        warm = ms;
    std::nth_element(warm.begin(), warm.begin() + long(warm.size() / 2), warm.end());
    state.counters["median_ms"] = warm[warm.size() / 2];
}
