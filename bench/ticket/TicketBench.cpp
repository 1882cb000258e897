// The cost of the ticket preview at a board refresh: a draw from the kept plug-in, and a
// first read of a plug-in with its picture.
#include "companion/Kel4.h"
#include "companion/TicketPlugin.h"
#include "resources/FontMap.h"
#include "support/BenchReport.h"

#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

const std::string sampleDir = FB_SAMPLE_DIR;

void drawKept(benchmark::State &state, const std::string &file)
{
    const std::string path = sampleDir + "/" + file;
    fb::PlgInfo info {};
    // A return of 0 is the failure. This first call stands before the timed loop, so its cost is
    // not in the figure, and it fills the size the canvas is made of.
    if (fb::Kel4_GetPlgInfo(path, info) == 0) {
        state.SkipWithError("sample ticket missing");
        return;
    }
    QImage canvas(info.PrevWidth, info.PrevHeight, QImage::Format_RGB32);
    int16_t ticket = 1;
    for (auto _ : state) {
        canvas.fill(Qt::white);
        fb::Kel4_DrawSeiriken(path, canvas, "市民病院前", "05-01-2024", "08:05:09", 12, ticket,
                              ticket, 0);
        // Runs through 1 to 99 and starts over: 98 % 99 + 1 is 99, then 99 % 99 + 1 is 1.
        // Successive draws so never get the same number.
        ticket = static_cast<int16_t>(ticket % 99 + 1);
        // Keeps the compiler from treating the drawn pixels as unused.
        benchmark::DoNotOptimize(canvas.constBits());
    }
}

void BM_DrawPlainTicket(benchmark::State &state)
{
    drawKept(state, "plain.4SP");
}
void BM_DrawBarcodeTicket(benchmark::State &state)
{
    drawKept(state, "barcode.4SP");
}

// A first read (no cache): parse the description and read the picture.
void BM_ReadBarcodePlugin(benchmark::State &state)
{
    const std::string path = sampleDir + "/barcode.4SP";
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::ReadOnly);
    // The description's bytes are read once, outside the timing; each pass parses them again and
    // loads the picture from its file.
    const std::string bytes = f.readAll().toStdString();
    for (auto _ : state) {
        auto r = fb::ReadTicketDescription(bytes, "barcode.4SP");
        QImage picture(QString::fromStdString(sampleDir + "/barcode-bg.png"));
        benchmark::DoNotOptimize(r.ticket);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

BENCHMARK(BM_DrawPlainTicket)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawBarcodeTicket)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadBarcodePlugin)->Unit(benchmark::kMicrosecond);

// BM_DrawPlainTicket is measured too but has no headline here.
const fb::bench::HeadlineRegistration headlines {{
    {"BM_DrawBarcodeTicket", "ticket preview from the kept plug-in"},
    {"BM_ReadBarcodePlugin", "first read of a plug-in and its picture"},
}};

} // namespace
