// How much faster than its own length a trip video is recorded: a 10-stop route with an
// announcement at every stop, at 30 frames a second. The reference is the video's length.
#include "TenStopRoute.h"

#include "support/BenchReport.h"
#include "video/TripRecorder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>

namespace {

// The route's fare and tape files are written before the loop, so the timed span holds only the
// making of the recorder and its Record call. ratio keeps the value of the last pass, which is the
// only one under Iterations(1).
void recordTrip(benchmark::State &state, fb::VideoFormat format, int scale, const char *name,
                const char *goal)
{
    fb::bench::TenStopRoute route;
    fb::TripOptions options
        = route.WholeTrip(format == fb::VideoFormat::Mp4 ? "trip.mp4" : "trip.webm");
    options.scale = scale;
    options.format = format;
    double ratio = 0;
    for (auto _ : state) {
        double length = 0;
        const auto start = std::chrono::steady_clock::now();
        // Each progress call overwrites length with its first argument, so after Record it holds
        // the last value reported. With 120 reported and 10 seconds spent, ratio becomes 12 and
        // the figure reads "12.0x real time".
        fb::TripRecorder recorder(
            options, [](const std::string &) {}, [&](double done, double) { length = done; });
        recorder.Record();
        const double spent
            = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(spent);
        ratio = length / spent;
        state.counters["video_s"] = length;
    }
    state.counters["x_real_time"] = ratio;
    char figure[64];
    std::snprintf(figure, sizeof figure, "%.1fx real time", ratio);
    fb::bench::ReportFigure(name, figure, goal);
}

void mp4AtScale1(benchmark::State &state)
{
    recordTrip(state, fb::VideoFormat::Mp4, 1, "video: 10 stops, MP4, scale 1, 30 fps", ">= 8x");
}
void mp4AtScale2(benchmark::State &state)
{
    recordTrip(state, fb::VideoFormat::Mp4, 2, "video: 10 stops, MP4, scale 2, 30 fps", ">= 3x");
}
void webmAtScale1(benchmark::State &state)
{
    recordTrip(state, fb::VideoFormat::WebM, 1, "video: 10 stops, WebM, scale 1, 30 fps", ">= 4x");
}

// UseManualTime makes the library report the seconds given to SetIterationTime instead of its own
// clock around the loop body. Iterations(1) keeps it from repeating a whole recording to gather
// samples.
BENCHMARK(mp4AtScale1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(mp4AtScale2)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);
BENCHMARK(webmAtScale1)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace
