// The cost of the fare board's updates on the real board window and its widgets.
#include "board/Form1.h"
#include "panel/frmCtl.h"
#include "resources/FontMap.h"
#include "support/BenchReport.h"
#include "support/TestSession.h"

#include <QApplication>
#include <QListWidget>

#include <benchmark/benchmark.h>

namespace {

// A started system whose board shows sample route 12 from section 1.
struct RoutedBoard
{
    fb::test::TestSession session;
    QImage screen {690, 248, QImage::Format_RGB32};

    RoutedBoard()
    {
        session->OptionValues().FareDataDir = FB_SAMPLE_DIR;
        fb::frmCtl &panel = session->Panel();
        const char route[] = "00012", section[] = "001";
        for (size_t i = 0; i < 5; ++i)
            panel.List2[i]->setCurrentRow(route[i] - '0');
        for (size_t i = 0; i < 3; ++i)
            panel.List3[i]->setCurrentRow(section[i] - '0');
        panel.Command1_Click(0);
        if (!session.msgBox.shown.empty() || session->Route().StopCount < 30)
            throw std::runtime_error("the sample route did not load");
        paint();
    }
    fb::Form1 &board() { return session->Board(); }
    void paint() { board().render(&screen); }
};

// 40 new fares through the board, each a redraw, and the board painted once.
void fortyValueSets(benchmark::State &state)
{
    RoutedBoard r;
    int16_t fare = 100;
    for (auto _ : state) {
        fare = int16_t(fare == 990 ? 100 : fare + 10);
        for (int16_t i = 1; i <= 40; ++i)
            r.board().SetDegitValue(i, int16_t(fare + i * 10));
        r.paint();
    }
}
BENCHMARK(fortyValueSets)->Unit(benchmark::kMicrosecond);

// One refresh of a stop through the real widgets: 40 fares, the stop name laid out and
// drawn, then the board painted. Short and scrolling names alternate.
void dispData(benchmark::State &state)
{
    RoutedBoard r;
    const int16_t stops[] = {10, 17, 5, 25};
    size_t next = 0;
    for (auto _ : state) {
        r.session->Panel().DispData(stops[next]);
        next = (next + 1) % std::size(stops);
        r.paint();
    }
}
BENCHMARK(dispData)->Unit(benchmark::kMicrosecond);

const fb::bench::HeadlineRegistration headlines {{
    {"dispData", "board refresh on the real board, painted"},
}};

} // namespace
