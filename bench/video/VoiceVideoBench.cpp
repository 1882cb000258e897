// How much longer a trip video takes to record with Open JTalk than with espeak-ng: the same
// 10-stop route, two announcements a stop, recorded with each engine in turn; the best time of
// two runs each.
#include "TenStopRoute.h"
#include "support/BenchReport.h"
#include "video/TripRecorder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

namespace {

double record(const char *engine)
{
    fb::bench::TenStopRoute route("お降りの方は、ボタンを押してお知らせください。");
    fb::TripOptions options = route.WholeTrip("trip.mp4");
    options.speechEngine = engine;
    const auto start = std::chrono::steady_clock::now();
    fb::TripRecorder recorder(options, [](const std::string &) {}, {});
    recorder.Record();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void openJTalkAgainstEspeak(benchmark::State &state)
{
    double espeak = 1e9;
    double openJTalk = 1e9;
    for (auto _ : state) {
        for (int round = 0; round < 2; ++round) {
            espeak = std::min(espeak, record("espeak"));
            openJTalk = std::min(openJTalk, record("openjtalk"));
        }
        state.SetIterationTime(openJTalk);
    }
    const double ratio = openJTalk / espeak;
    state.counters["espeak_s"] = espeak;
    state.counters["openjtalk_s"] = openJTalk;
    state.counters["ratio"] = ratio;
    char figure[64];
    std::snprintf(figure, sizeof figure, "%.2fx (%.1f s against %.1f s)", ratio, openJTalk, espeak);
    fb::bench::ReportFigure("video: Open JTalk against espeak-ng", figure, "<= 1.5x");
}

BENCHMARK(openJTalkAgainstEspeak)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
