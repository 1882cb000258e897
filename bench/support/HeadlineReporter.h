#pragma once

#include <benchmark/benchmark.h>

namespace fb::bench {

// The console's report, and the figure of every declared headline run for the table.
class HeadlineReporter : public benchmark::ConsoleReporter
{
public:
    // Coloured on a terminal only, as the library's own console report.
    HeadlineReporter();
    void ReportRuns(const std::vector<Run> &runs) override;
};

// Runs the benchmarks named on the command line through a HeadlineReporter.
int RunBenchmarks(int argc, char **argv);

} // namespace fb::bench
