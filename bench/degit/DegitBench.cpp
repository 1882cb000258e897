// The cost of refreshing the board's 40 fare digits.
#include "controls/DegitText.h"
#include "controls/M_Degit.h"
#include "resources/FontMap.h"
#include "support/BenchReport.h"

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>

namespace {

struct Board
{
    QWidget window;
    std::array<fb::M_Degit *, 40> digits {};
    QImage screen {10 * 52, 4 * 20, QImage::Format_RGB32};

    Board()
    {
        window.resize(10 * 52, 4 * 20);
        for (int i = 0; i < 40; ++i) {
            digits[i] = new fb::M_Degit(&window);
            digits[i]->move(i % 10 * 52, i / 10 * 20);
            digits[i]->SetDegitStyle(1);
        }
        paint();
    }

    // Paints the board as its window would be painted: every digit draws itself.
    void paint() { window.render(&screen); }
};

// 40 new fares, each a redraw, and the board painted once.
void setFortyValues(benchmark::State &state)
{
    Board board;
    int16_t fare = 100;
    for (auto _ : state) {
        fare = int16_t(fare == 990 ? 100 : fare + 10);
        for (int i = 0; i < 40; ++i)
            board.digits[i]->SetValue(int16_t(fare + i * 10));
        board.paint();
    }
}
BENCHMARK(setFortyValues)->Unit(benchmark::kMicrosecond);

// Painting alone, every picture cached: what the widgets themselves add to the 40 sets.
void paintUnchanged(benchmark::State &state)
{
    Board board;
    for (auto _ : state)
        board.paint();
}
BENCHMARK(paintUnchanged)->Unit(benchmark::kMicrosecond);

// The same after a colour change, which drops every cached unlit picture.
void setFortyValuesAfterColourChange(benchmark::State &state)
{
    Board board;
    fb::ColorRef colour = 0;
    for (auto _ : state) {
        colour ^= 0x00101010;
        for (int i = 0; i < 40; ++i) {
            board.digits[i]->SetBaseForeColor(colour);
            board.digits[i]->SetValue(int16_t(i * 10));
        }
        board.paint();
    }
}
BENCHMARK(setFortyValuesAfterColourChange)->Unit(benchmark::kMicrosecond);

void fortyShownTexts(benchmark::State &state)
{
    const fb::DegitTextRules rules {2, 0, 0, 4};
    for (auto _ : state) {
        for (int i = 0; i < 40; ++i)
            benchmark::DoNotOptimize(fb::degitShownText(int16_t(i * 10 - 1), rules));
    }
}
BENCHMARK(fortyShownTexts)->Unit(benchmark::kMicrosecond);

const fb::bench::HeadlineRegistration headlines {{
    {"setFortyValues", "40 fare digits set, one paint"},
}};

} // namespace
