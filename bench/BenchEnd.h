#pragma once
#include <functional>
#include <vector>

// What a benchmark leaves outside the run's temporary folder (a company on a server) and
// takes away once every benchmark has run, while the program is whole: run by main, last
// asked first.
inline std::vector<std::function<void()>>& BenchAtEnd()
{
    static std::vector<std::function<void()>> endings;
    return endings;
}
