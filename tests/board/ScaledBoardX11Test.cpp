// The stop name of an enlarged board drawn straight into its window, on an Xvfb of the tests'
// own: what the server shows while the name scrolls is what the window would paint then.
#include "board/Form1.h"
#include "board/ScaledBoard.h"
#include "controls/ChimeiCtl_B.h"
#include "resources/FontMap.h"
#include "support/FixedClock.h"
#include "support/PrivateXvfb.h"
#include "support/RecordingMsgBox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

using namespace std::chrono_literals;

// Qt and the X server level with each other: what was asked of the server is done, and what it
// sent back has been handled.
void settle()
{
    for (int round = 0; round < 3; ++round)
        QGuiApplication::sync();
}

bool waitExposed(QWidget &w)
{
    QElapsedTimer timer;
    timer.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed()) && timer.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    settle();
    return w.windowHandle() && w.windowHandle()->isExposed();
}

QImage onScreen(QWidget &top)
{
    return top.screen()->grabWindow(top.winId()).toImage().convertToFormat(QImage::Format_RGB32);
}

QImage painted(QWidget &top)
{
    return top.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Whether the screen comes to show what the widgets paint. A window uncovered or given a new
// name is painted again only once Qt's update has come, so the events run until it has; the time
// limit only ends a test that fails.
bool showsWhatItPaints(QWidget &top)
{
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000) {
        settle();
        if (onScreen(top) == painted(top))
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return false;
}

struct ScaledBoardX11Test : testing::Test
{
    ScaledBoardX11Test()
    {
        board.ChimeiCtl->SetSpeed(5);
        board.ChimeiCtl->SetScrollStartWait(1500);
        clock.steady = 0us;
        view.show();
        board.show();
    }
    // Moves the scroll to ms after the name was set, a timer tick at a time, without letting
    // the windows paint.
    void runTo(int ms)
    {
        for (; elapsed < ms; elapsed = std::min(ms, elapsed + 16)) {
            clock.steady = std::chrono::milliseconds(elapsed);
            board.ChimeiCtl->Tick();
        }
        clock.steady = std::chrono::milliseconds(ms);
        board.ChimeiCtl->Tick();
    }

    fb::test::RecordingMsgBox msgBox;
    fb::test::FixedClock clock;
    fb::Form1 board {msgBox, clock};
    fb::ScaledBoard view {board, 2};
    int elapsed = 0;
};

TEST_F(ScaledBoardX11Test, TheScreenShowsWhatTheWindowPaintsAllAlongTheScroll)
{
    for (fb::BoardLook look : {fb::BoardLook::Lcd, fb::BoardLook::Led}) {
        SCOPED_TRACE(fb::BoardLookName(look));
        board.SetLook(look);
        ASSERT_TRUE(waitExposed(view));
        elapsed = 0;
        clock.steady = 0us;
        board.SetChimei("県立中央病院前経由駅北口");
        EXPECT_TRUE(showsWhatItPaints(view));
        const QImage start = onScreen(view);
        // The 12 cells rise after the start pause, leave the window blank, and come again.
        const struct
        {
            int ms;
            bool blank;
        } moments[] = {{1500 + 700, false},
                       {1500 + 6000, false},
                       {1500 + 12400, true},
                       {1500 + 12288 + 1500 + 900, false}};
        for (const auto &m : moments) {
            SCOPED_TRACE(m.ms);
            runTo(m.ms);
            const QImage expected = painted(view);
            EXPECT_TRUE(onScreen(view) == expected);
            EXPECT_EQ(expected == start, m.blank);
        }
    }
}

TEST_F(ScaledBoardX11Test, AWindowUncoveredShowsTheNameWhereItIsNow)
{
    ASSERT_TRUE(waitExposed(view));
    board.SetChimei("県立中央病院前経由駅北口");
    EXPECT_TRUE(showsWhatItPaints(view));
    const QImage start = onScreen(view);
    runTo(1500 + 3000);
    QWidget over;
    over.setGeometry(view.geometry());
    over.show();
    ASSERT_TRUE(waitExposed(over));
    over.hide();
    ASSERT_FALSE(painted(view) == start) << "the name has moved";
    EXPECT_TRUE(showsWhatItPaints(view));
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    fb::test::PrivateXvfb server("1600x1000x24");
    if (server.display().empty()) {
        std::fprintf(stderr, "Xvfb did not start (is the xvfb package installed?)\n");
        return 1;
    }
    qputenv("DISPLAY", server.display().c_str());
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    fb::InstallFontSubstitutions();
    return RUN_ALL_TESTS();
}
