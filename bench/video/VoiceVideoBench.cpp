// How much longer a trip video takes to record with Open JTalk than with espeak-ng: the same
// 10-stop route, two announcements a stop, recorded with each engine in turn; the best time of
// two runs each.
#include "base/ShiftJis.h"
#include "support/BenchReport.h"
#include "support/Hy3Builder.h"
#include "support/TempDir.h"
#include "video/TripRecorder.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>

namespace {

const char *const Stops[]
    = {"青葉原駅", "駅前通り", "郵便局前",           "本町一丁目", "本町三丁目",
       "市役所前", "中央公園", "中央総合病院前通り", "柳町",       "柳町北"};

struct TenStopRoute
{
    fb::test::TempDir dir;
    TenStopRoute()
    {
        fb::test::Hy3Builder fares;
        std::ofstream tape(dir.file("3tp.csv"), std::ios::binary);
        for (int r = 1; r <= 10; ++r) {
            std::map<int, int16_t> cells;
            for (int i = 1; i <= r; ++i)
                cells[i] = static_cast<int16_t>(170 + 30 * (r - i));
            fares.stop(fb::ToCp932(Stops[r - 1]), static_cast<int16_t>(r), cells);
            if (r > 1)
                tape << fb::ToCp932("\"次は、" + std::string(Stops[r - 1])
                                    + "です。お降りの方は、ボタンを押してお知らせください。\",1,0")
                     << "\r\n";
        }
        fares.write(dir.file("3.hy3"));
    }
};

double record(const char *engine)
{
    TenStopRoute route;
    fb::TripOptions options;
    options.dataDir = route.dir.path().string();
    options.tapeDataDir = options.dataDir;
    options.route = "00003";
    options.section = "001";
    options.speechEngine = engine;
    options.out = route.dir.file("trip.mp4");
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
