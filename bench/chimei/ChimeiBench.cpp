// The stop-name display: the cost of laying out a name, and the CPU a scroll takes compared
// with a window that stands still.
#include "controls/ChimeiCtl_B.h"
#include "platform/Clock.h"
#include "resources/FontMap.h"
#include "support/BenchReport.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

double processCpuMs()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    auto ms = [](const timeval &t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

// Runs the event loop for ms milliseconds; returns the process CPU time spent.
double cpuMsOfEventLoop(int ms)
{
    const double before = processCpuMs();
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    return processCpuMs() - before;
}

const fb::SystemClock clock;

void BM_SetChimeiSixCells(benchmark::State &state)
{
    fb::ChimeiCtl_B chimei(clock);
    const QString name = QString::fromUtf8("市民病院前駅");
    for (auto _ : state)
        chimei.SetChimei(name);
}
BENCHMARK(BM_SetChimeiSixCells)->Unit(benchmark::kMicrosecond);

void BM_ScrollCpuAgainstStill(benchmark::State &state)
{
    constexpr int PhaseMs = 10000;
    for (auto _ : state) {
        fb::ChimeiCtl_B chimei(clock);
        chimei.show();
        chimei.SetChimei(QString::fromUtf8("市民病院前"));
        const double still = cpuMsOfEventLoop(PhaseMs);
        chimei.SetChimei(QString::fromUtf8("県立中央病院前経由駅北口"));
        const double scrolling = cpuMsOfEventLoop(PhaseMs);
        state.counters["still_cpu_ms"] = still;
        state.counters["scroll_cpu_ms"] = scrolling;
        state.counters["ratio"] = scrolling / std::max(still, 1.0);
    }
}
BENCHMARK(BM_ScrollCpuAgainstStill)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

const fb::bench::HeadlineRegistration headlines {{
    {"BM_ScrollCpuAgainstStill", "scroll CPU / still name, 10 s offscreen", "", "ratio", "x"},
    {"BM_SetChimeiSixCells", "SetChimei of 6 cells"},
}};

} // namespace
