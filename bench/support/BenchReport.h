#pragma once

#include <cstdlib>
#include <fstream>
#include <string>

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

} // namespace fb::bench
