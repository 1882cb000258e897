// The stop name of an enlarged board drawn straight into its window, on an Xvfb of the tests'
// own: what the server shows while the name scrolls is what the window would paint then.
#include "board/Form1.h"
#include "board/ScaledBoard.h"
#include "controls/ChimeiCtl_B.h"
#include "support/FixedClock.h"
#include "support/RecordingMsgBox.h"
#include "support/X11Screen.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono_literals;
using namespace fb::test;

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
        ASSERT_TRUE(WaitExposed(view));
        elapsed = 0;
        clock.steady = 0us;
        board.SetChimei("県立中央病院前経由駅北口");
        EXPECT_TRUE(ShowsWhatItPaints(view));
        const QImage start = OnScreen(view);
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
            const QImage expected = Painted(view);
            EXPECT_TRUE(OnScreen(view) == expected);
            EXPECT_EQ(expected == start, m.blank);
        }
    }
}

TEST_F(ScaledBoardX11Test, AWindowUncoveredShowsTheNameWhereItIsNow)
{
    ASSERT_TRUE(WaitExposed(view));
    board.SetChimei("県立中央病院前経由駅北口");
    EXPECT_TRUE(ShowsWhatItPaints(view));
    const QImage start = OnScreen(view);
    runTo(1500 + 3000);
    QWidget over;
    over.setGeometry(view.geometry());
    over.show();
    ASSERT_TRUE(WaitExposed(over));
    over.hide();
    ASSERT_FALSE(Painted(view) == start) << "the name has moved";
    EXPECT_TRUE(ShowsWhatItPaints(view));
}

} // namespace

int main(int argc, char **argv)
{
    return fb::test::RunTestsOnPrivateXvfb(argc, argv, "1600x1000x24");
}
