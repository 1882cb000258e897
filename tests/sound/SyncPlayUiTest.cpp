/*
 * Checks that a synchronous play holds its caller for the length of the sound while Qt events are
 * still handled. A zero-interval timer plays the part of the audio device: each tick renders some
 * sound and repaints a window. It can fire only if the event loop runs inside PlaySnd, so a plain
 * blocking wait would never see the sound end.
 */
#include "platform/QtWaiter.h"
#include "sound/mdlSndAPI.h"
#include "support/CaptureAudioOut.h"
#include "support/FixedClock.h"
#include "support/TempDir.h"
#include "support/WavBytes.h"

#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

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
    constexpr int SoundFrames = 13230; // 300 ms
    constexpr int TickFrames = 882; // 20 ms
    test::TempDir dir;
    test::WriteConstantWav(dir.file("tone.wav"), 8192, SoundFrames);
    test::CaptureAudioOut out;
    QtWaiter waiter;
    test::FixedClock clock;
    clock.steady = std::chrono::microseconds(0); // the play can end by its sound alone
    mdlSndAPI player(out, waiter, clock);

    PaintCounter window;
    window.resize(50, 50);
    window.show();
    // The device, run by the event loop: 20 ms of sound a tick, and the board repainted.
    int ticks = 0;
    QTimer device;
    QObject::connect(&device, &QTimer::timeout, &window, [&] {
        ++ticks;
        out.Render(TickFrames);
        window.repaint();
    });
    device.start(0);
    // Showing the window may already have painted it, so only paints after this point count.
    const int paintsBefore = window.paints;

    player.PlaySnd(dir.file("tone.wav"), "S2", -1, 0);

    EXPECT_GE(out.Frames(), size_t(SoundFrames)) << "returned before the sound had ended";
    // 13230 / 882 = 15, so the sound needs at least 15 ticks to be drained.
    EXPECT_GE(ticks, SoundFrames / TickFrames);
    EXPECT_GE(window.paints - paintsBefore, SoundFrames / TickFrames)
        << "the board must keep painting meanwhile";
}

} // namespace
} // namespace fb
