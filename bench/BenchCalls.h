#pragma once
#include <benchmark/benchmark.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <chrono>
#include <ctime>
#include <functional>
#include <vector>

// The processor time this process has used, in milliseconds: on a busy computer it tells what
// a call costs where the wall clock also counts the waits for a processor.
inline double BenchCpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The program left idle for a while, its event loop running, as it is between a user's
// commands: what it does when idle (the log's check-point) is done there, not in the next
// command timed.
inline void BenchIdle(int ms = 300)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The first of the times and the median of the others.
inline std::pair<double, double> BenchFirstAndMedianOf(const std::vector<double>& ms)
{
    std::vector<double> warm(ms.begin() + 1, ms.end());
    if (warm.empty())
        warm = ms;
    std::nth_element(warm.begin(), warm.begin() + long(warm.size() / 2), warm.end());
    return {ms.front(), warm[warm.size() / 2]};
}

// Times `calls` calls of a book, the first one cold (right after `cold`, which empties the
// caches the first call would find filled) and the rest warm; reports the first and the
// median of the warm ones apart (first_ms, median_ms), since a user meets both. Run under
// callgrind with --instr-atstart=no, each call alone is counted and dumped (the counts do not
// grow with the computer's load as the times do); elsewhere that costs nothing. `after`, when
// given, runs untimed after each call (closing what it opened). Run it with Iterations(1): the
// calls are the benchmark's own repetitions.
inline void BenchFirstAndMedian(benchmark::State& state, int calls, const std::function<void()>& cold,
                                const std::function<void()>& call, const std::function<void()>& after = nullptr)
{
    using Clock = std::chrono::steady_clock;
    std::vector<double> ms;
    std::vector<double> cpu;
    for (auto _ : state) {
        state.PauseTiming();
        if (cold)
            cold();
        state.ResumeTiming();
        for (int i = 0; i < calls; ++i) {
            const auto start = Clock::now();
            const double cpuStart = BenchCpuMs();
            CALLGRIND_START_INSTRUMENTATION;
            CALLGRIND_ZERO_STATS;
            call();
            CALLGRIND_DUMP_STATS;
            CALLGRIND_STOP_INSTRUMENTATION;
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
            cpu.push_back(BenchCpuMs() - cpuStart);
            if (after)
                after();
        }
    }
    if (ms.empty())
        return;
    const auto [first, median] = BenchFirstAndMedianOf(ms);
    state.counters["first_ms"] = first;
    state.counters["median_ms"] = median;
    const auto [cpuFirst, cpuMedian] = BenchFirstAndMedianOf(cpu);
    state.counters["cpu_first_ms"] = cpuFirst;
    state.counters["cpu_median_ms"] = cpuMedian;
}
