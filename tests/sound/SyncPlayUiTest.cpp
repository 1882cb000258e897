#include "platform/Clock.h"
#include "platform/QtWaiter.h"
#include "sound/SdlAudioOut.h"
#include "sound/mdlSndAPI.h"
#include "support/WavBytes.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace fb {
namespace {

class PaintCounter : public QWidget
{
public:
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
};

TEST(SynchronousPlay, HoldsTheCallerForTheSoundWhileWindowsRepaint)
{
    const auto wav = std::filesystem::temp_directory_path()
        / ("fb_sync_" + std::to_string(::getpid()) + ".wav");
    test::WriteConstantWav(wav.string(), 8192, 13230); // 300 ms
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    SdlAudioOut out;
    QtWaiter waiter;
    SystemClock steady;
    mdlSndAPI player(out, waiter, steady);

    PaintCounter window;
    window.resize(50, 50);
    window.show();
    QTimer repaint;
    QObject::connect(&repaint, &QTimer::timeout, &window, [&window] { window.repaint(); });
    repaint.start(20);
    const int paintsBefore = window.paints;

    QElapsedTimer clock;
    clock.start();
    player.PlaySnd(wav.string(), "S2", -1, 0);
    const qint64 ms = clock.elapsed();
    std::filesystem::remove(wav);

    EXPECT_GE(ms, 290);
    EXPECT_LT(ms, 900);
    EXPECT_GE(window.paints - paintsBefore, 5) << "the board must keep painting meanwhile";
}

} // namespace
} // namespace fb
