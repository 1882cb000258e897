/*
 * Prints the benchmarks as the console reporter does and also passes each matching headline to
 * ReportFigure. RunBenchmarks hands the library a HeadlineReporter, whose ReportRuns looks up
 * finished runs in the list that Headlines() holds.
 */
#include "HeadlineReporter.h"

#include "support/BenchReport.h"

#include <cstdio>
#include <unistd.h>

namespace fb::bench {

namespace {

std::string threeDigits(double value, const std::string &unit)
{
    char text[64];
    // %.3g alone would turn 1234.4 into 1.23e+03; from 100 up, %.0f gives 1234 instead, while
    // 12.345 becomes 12.3.
    std::snprintf(text, sizeof text, value >= 100 ? "%.0f %s" : "%.3g %s", value, unit.c_str());
    return text;
}

} // namespace

HeadlineReporter::HeadlineReporter()
    : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular)
{ }

void HeadlineReporter::ReportRuns(const std::vector<Run> &runs)
{
    ConsoleReporter::ReportRuns(runs);
    for (const Run &run : runs) {
        // One figure a benchmark: its median when it was repeated.
        const bool wanted = run.repetitions <= 1 ? run.run_type == Run::RT_Iteration
                                                 : run.aggregate_name == "median";
        if (!wanted || run.error_occurred)
            continue;
        // The function name leaves out arguments, so a benchmark run with several arguments adds a
        // line for each.
        for (const Headline &h : Headlines()) {
            if (h.benchmark != run.run_name.function_name)
                continue;
            if (h.counter.empty()) {
                ReportFigure(h.name,
                             threeDigits(run.GetAdjustedRealTime(),
                                         benchmark::GetTimeUnitString(run.time_unit)),
                             h.goal);
            } else if (const auto c = run.counters.find(h.counter); c != run.counters.end()) {
                // A headline whose counter the run never set adds no line.
                ReportFigure(h.name, threeDigits(c->second.value, h.unit), h.goal);
            }
        }
    }
}

int RunBenchmarks(int argc, char **argv)
{
    // Initialize takes its own flags out of argv, so whatever remains is unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    HeadlineReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace fb::bench
