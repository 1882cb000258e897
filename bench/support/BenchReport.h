#pragma once

#include <cstdlib>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

namespace fb::bench {

// A benchmark's headline figure for the table `make bench` ends with: a line
// "name<TAB>figure<TAB>goal" added to the file that FB_BENCH_RESULTS names (nothing when unset).
// goal is "" where no goal was set.
inline void ReportFigure(const std::string &name, const std::string &figure,
                         const std::string &goal = {})
{
    const char *path = std::getenv("FB_BENCH_RESULTS");
    if (!path || !*path)
        return;
    std::ofstream(path, std::ios::app) << name << '\t' << figure << '\t' << goal << '\n';
}

// A run whose result goes into the table under name: its time per iteration, or the value of
// one of its counters (with unit after the number).
struct Headline
{
    Headline(std::string benchmark, std::string name, std::string goal = {},
             std::string counter = {}, std::string unit = {})
        : benchmark(std::move(benchmark))
        , name(std::move(name))
        , goal(std::move(goal))
        , counter(std::move(counter))
        , unit(std::move(unit))
    { }
    std::string benchmark; // the function's name as registered, without arguments
    std::string name;
    std::string goal;
    std::string counter;
    std::string unit;
};

inline std::vector<Headline> &Headlines()
{
    static std::vector<Headline> all;
    return all;
}

// Declares a benchmark file's headlines; reported by the benchmark mains of bench/support.
struct HeadlineRegistration
{
    explicit HeadlineRegistration(std::vector<Headline> headlines)
    {
        for (Headline &h : headlines)
            Headlines().push_back(std::move(h));
    }
};

} // namespace fb::bench
