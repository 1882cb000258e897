// The trip player's memory over a day: 24 hours of --play --loop on a clock of its own, on the
// real board, panel and speech, the sound going nowhere. The figure is how far the resident
// memory grows after the first round, which has loaded every library, font and line: the
// median reading of the last ten rounds against that of the ten after the first.
#include "TenStopRoute.h"
#include "control/ResidentMemory.h"

#include "app/Session.h"
#include "app/TripPlayer.h"
#include "route/RouteOperation.h"
#include "sound/SilentAudioOut.h"
#include "support/BenchReport.h"
#include "support/FixedClock.h"
#include "support/InstantWaiter.h"
#include "support/RecordingMsgBox.h"

#include <QCoreApplication>
#include <QThread>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <malloc.h>
#include <optional>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The resident memory once the allocator has handed back what it keeps free, so that the
// figure is what the program holds.
size_t heldBytes()
{
    malloc_trim(0);
    return fb::bench::ResidentBytes();
}

double median(std::vector<size_t>::const_iterator from, std::vector<size_t>::const_iterator to)
{
    std::vector<size_t> values(from, to);
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return static_cast<double>(values[values.size() / 2]) / (1 << 20);
}

void playForADay(benchmark::State &state)
{
    double growthMb = 0;
    double firstMb = 0;
    int rounds = 0;
    for (auto _ : state) {
        fb::bench::TenStopRoute route;
        fb::test::FixedClock clock;
        clock.steady = 0us;
        fb::test::InstantWaiter waiter;
        waiter.onSleep = [&clock](int ms) { *clock.steady += std::chrono::milliseconds(ms); };
        fb::test::RecordingMsgBox msgBox;
        fb::SilentAudioOut audio(clock);
        fb::test::TempDir settings;
        fb::SessionSeams seams;
        seams.msgBox = &msgBox;
        seams.waiter = &waiter;
        seams.clock = &clock;
        seams.audioOut = &audio;
        seams.iniPath = settings.file("fareboard.in4");
        fb::Session session(seams);
        session.Start();
        session.OptionValues().FareDataDir = route.dir.path().string();
        session.OptionValues().TapeDataDir = route.dir.path().string();

        std::optional<std::chrono::microseconds> woken;
        std::chrono::milliseconds asked {0};
        fb::TripPlayer player(
            session, clock,
            [&](std::chrono::milliseconds after) {
                asked = after;
                woken = *clock.steady + after;
            },
            [](const std::string &) {});
        session.Operation().AddBoardChanged([&player] { player.BoardChanged(); });
        fb::TripPlan plan;
        plan.route = "3";
        plan.section = "1";
        plan.loop = true;
        player.Play(plan);

        // Read at the start of each round after the first: the last ten against the first ten.
        std::vector<size_t> held;
        while (woken && *clock.steady < 24h) {
            // A line the engine is still making takes the machine's time, not the trip's.
            if (asked == 50ms && !audio.Speech().SpeechActive())
                QThread::usleep(200);
            QCoreApplication::processEvents();
            clock.steady = std::max(*clock.steady, *woken);
            woken.reset();
            player.Poll();
            if (player.Driver()->Round() > static_cast<int>(held.size()))
                held.push_back(heldBytes());
        }
        rounds = player.Driver()->Round();
        const size_t ten = std::min<size_t>(10, held.size());
        firstMb = median(held.begin(), held.begin() + ten);
        growthMb = median(held.end() - ten, held.end()) - firstMb;
    }
    state.counters["rounds"] = rounds;
    state.counters["after_round_1_MB"] = firstMb;
    state.counters["growth_MB"] = growthMb;
    char figure[96];
    std::snprintf(figure, sizeof figure, "%+.2f MB over %d rounds (%.1f MB after round 1)",
                  growthMb, rounds, firstMb);
    fb::bench::ReportFigure("player: 24 h of --play --loop, memory after round 1", figure,
                            "<= 1 MB");
}

BENCHMARK(playForADay)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
