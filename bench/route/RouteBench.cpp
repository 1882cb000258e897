// Route setting of a 301-stop file (existence test, read, copy, lamp test calls, refresh) and
// one board refresh, over fakes that keep no log.
#include "route/Hy3Reader.h"
#include "route/RouteOperation.h"

#include "support/BenchReport.h"
#include "support/FakePanel.h"
#include "support/FixedClock.h"
#include "support/Hy3Builder.h"
#include "support/InstantWaiter.h"
#include "support/RecordingMsgBox.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace {

using namespace fb;

// A board that shows nothing. DoNotOptimize keeps the compiler from dropping the values handed
// over, so the work of making them stays in the measured time.
class QuietBoard : public BoardView
{
public:
    void SetDegitValue(int16_t, const DegitValue &value) override
    {
        benchmark::DoNotOptimize(&value);
    }
    void ResetDegit(int16_t, bool) override { }
    void SetChimei(const std::string &text) override { benchmark::DoNotOptimize(text.data()); }
    void SetClockTimerEnabled(bool) override { }
    bool ClockVisible() const override { return false; }
    void SetTimeDegitValue(int16_t, const DegitValue &) override { }
};

// One object plays the sound player, the tape and the ticket preview, which is why Rig passes it
// three times in a row.
class Silent : public SoundPlayer, public Tape, public TicketPreview
{
public:
    void PlaySnd(const std::string &, const std::string &, int16_t, int16_t) override { }
    void CloseSnd() override { }
    void LoadTape(const std::string &, const std::string &) override { }
    void PlaceForStop(int16_t) override { }
    bool TtsAvailable() const override { return false; }
    void PreviewStep(int16_t) override { }
};

struct Rig
{
    Rig()
    {
        settings.FareDataDir = dir.path().string();
        test::Hy3Builder file;
        for (int r = 1; r <= 301; ++r) {
            std::map<int, int16_t> cells;
            // Each stop gets all 150 cells: 170 where i equals r, and 10 less for each step of i.
            // They run from -1320 (r = 1, i = 150) to 3170 (r = 301, i = 1), which fits int16_t.
            for (int i = 1; i <= 150; ++i)
                cells[i] = static_cast<int16_t>(170 + 10 * (r - i));
            // Names of 8 double-byte characters (中央総合病院前 + one more).
            file.stop("\x92\x86\x89\x9B\x91\x8D\x8D\x87\x95\x61\x89\x40\x91\x4F\x92\xCA",
                      static_cast<int16_t>(r), cells);
        }
        // The file name has to match the route entered on the keypad below.
        file.write(dir.file("12.hy3"));
        panel.keypadRoute = "12";
        panel.keypadSection = "1";
        settings.InfoStopOrder = {1, 0, 0};
        settings.InfoRouteNo = {1, 1, 0};
    }
    test::TempDir dir;
    Settings settings;
    DataIo dataIo;
    RouteState route;
    QuietBoard board;
    test::FakePanel panel;
    Silent silent;
    test::RecordingMsgBox msgBox;
    test::InstantWaiter waiter;
    test::FixedClock clock;
    // Built from the members above, so it must stay declared after them: members are constructed
    // in order of declaration.
    RouteOperation operation {{settings, dataIo, route, board, panel, silent, silent, silent,
                               msgBox, waiter, clock, "fareboard"}};
};

void BM_RouteSetting301(benchmark::State &state)
{
    Rig rig;
    for (auto _ : state) {
        rig.operation.Command1_Click(1);
        // The waiter keeps a list of the sleeps asked for, which would otherwise grow with each
        // iteration.
        rig.waiter.sleeps.clear();
    }
    // The message boxes pile up over the iterations, so a failure in one of them is still seen
    // here; the stop count is that of the last setting.
    if (!rig.msgBox.shown.empty() || rig.route.StopCount != 301)
        state.SkipWithError("route setting failed");
}
BENCHMARK(BM_RouteSetting301)->Unit(benchmark::kMicrosecond);

void BM_ReadFareFile301(benchmark::State &state)
{
    Rig rig;
    const std::string path = rig.dir.file("12.hy3");
    for (auto _ : state) {
        // The stream and the vector are new each time, so opening the file and allocating the
        // records are part of the figure. The count is read before the records because ReadRecords
        // needs it.
        std::ifstream in(path, std::ios::binary);
        Hy3Reader reader(in, path);
        int16_t count = 0;
        std::vector<FareRecord> records;
        if (!reader.ReadCount(count) || !reader.ReadRecords(count, records, 302))
            state.SkipWithError("read failed");
        benchmark::DoNotOptimize(records.data());
    }
}
BENCHMARK(BM_ReadFareFile301)->Unit(benchmark::kMicrosecond);

void BM_DispData(benchmark::State &state)
{
    Rig rig;
    // The route is set once, before the loop, so the figure holds the refresh of a single stop and
    // none of the route setting.
    rig.operation.Command1_Click(1);
    rig.panel.lateNight = true;
    for (auto _ : state)
        rig.operation.DispData(150);
}
BENCHMARK(BM_DispData);

const fb::bench::HeadlineRegistration headlines {{
    {"BM_RouteSetting301", "route setting, 301-stop file"},
    {"BM_DispData", "board refresh (DispData), core only"},
}};

} // namespace
