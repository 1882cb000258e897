/*
 * Checks what happens once a route is set: moving stop by stop with Command2_Click, where index 0
 * goes back and 1 goes forward, and blanking the display with Check1_Click. The shared set-up
 * leaves the operation at CurStop 4, stop S5. A step moves CurStop, plays the step sound and
 * redraws the board from the new row. A click past either end does none of this.
 */
#include "RouteFixture.h"

#include "platform/AppError.h"

namespace fb {
namespace {

using test::Hy3Builder;
using Play = test::FakeSoundPlayer::Play;

class StopStepping : public test::RouteFixture
{
protected:
    // Route 10 of ten stops set at section 5; Cells[45] of row r is r - 1 (0..9).
    void SetUp() override
    {
        Hy3Builder file;
        // Column 5 holds row * 10, to tell the rows apart on the board, and column 45 holds the
        // values that select a step sound.
        for (int r = 1; r <= 10; ++r)
            file.stop("S" + std::to_string(r), static_cast<int16_t>(r),
                      {{5, static_cast<int16_t>(r * 10)}, {45, static_cast<int16_t>(r - 1)}});
        writeRoute("10", file);
        setRoute("10", "5");
        ASSERT_TRUE(msgBox.shown.empty());
        // Route setting has already played and drawn; clearing both logs lets the tests count from
        // their own first click.
        sound.plays.clear();
        board.log.clear();
    }
    void step(int16_t index, int times)
    {
        for (int i = 0; i < times; ++i)
            operation.Command2_Click(index);
    }
};

TEST_F(StopStepping, StaysWithinTheLoadedRows)
{
    step(0, 4);
    EXPECT_EQ(route.CurStop, 0);
    EXPECT_EQ(board.chimei.back(), "S1");
    const size_t plays = sound.plays.size();
    const size_t logged = board.log.size();
    step(0, 1); // at the first stop: nothing at all
    EXPECT_EQ(sound.plays.size(), plays);
    EXPECT_EQ(board.log.size(), logged);

    step(1, 9);
    EXPECT_EQ(route.CurStop, 9);
    EXPECT_EQ(board.chimei.back(), "S10");
    const size_t atEnd = board.log.size();
    step(1, 1);
    EXPECT_EQ(route.CurStop, 9);
    EXPECT_EQ(board.log.size(), atEnd);
    // 4 steps back and 9 forward make 13 plays; the two clicks past the ends add none. The fake
    // notes a play even though no sound path is set.
    EXPECT_EQ(sound.plays.size(), 13u);
}

TEST_F(StopStepping, StepSoundByColumnValue)
{
    // Slot 7 gets a path too, so a value of 0 that wrongly played slot 7 + 0 would show up in the
    // list.
    for (int i = 7; i <= 10; ++i)
        settings.SelectSound[static_cast<size_t>(i)] = "step" + std::to_string(i) + ".wav";
    settings.StepSoundByColumn = 1;
    // The setting counts columns from 0, so 44 picks Cells[45]. A value of 1 to 3 plays
    // SelectSound[7 + value]: row 4 holds 3 and plays step10.wav, while row 1 holds 0 and plays
    // nothing.
    settings.StepSoundColumn = 44;
    // Stepping back from row 5 reaches rows 4, 3, 2, 1 with Cells[45] = 3, 2, 1, 0.
    step(0, 4);
    EXPECT_EQ(sound.plays,
              (std::vector<Play> {{"step10.wav", "S2", 0, 0},
                                  {"step9.wav", "S2", 0, 0},
                                  {"step8.wav", "S2", 0, 0}}));
    // Values beyond 3 play nothing either.
    sound.plays.clear();
    step(1, 9);
    EXPECT_EQ(sound.plays,
              (std::vector<Play> {{"step8.wav", "S2", 0, 0},
                                  {"step9.wav", "S2", 0, 0},
                                  {"step10.wav", "S2", 0, 0}}));
}

TEST_F(StopStepping, StepSoundAlwaysAndItsWait)
{
    // With the column choice off, each step plays slot 7. The sync setting reaches the player as
    // its wait argument: 0 stays 0, and 1 becomes -1.
    const std::pair<int16_t, int16_t> cases[] = {{0, 0}, {1, -1}};
    for (const auto &[sync, wait] : cases) {
        SCOPED_TRACE(sync);
        sound.plays.clear();
        settings.SelectSound[7] = "step.wav";
        settings.StepSoundSync = sync;
        step(1, 1);
        EXPECT_EQ(sound.plays, (std::vector<Play> {{"step.wav", "S2", wait, 0}}));
    }
    // An empty path goes to the player, which plays nothing for it.
    settings.SelectSound[7].clear();
    settings.StepSoundSync = 0;
    sound.plays.clear();
    step(1, 1);
    EXPECT_EQ(sound.plays, (std::vector<Play> {{"", "S2", 0, 0}}));
}

TEST_F(StopStepping, AFailingRefreshIsShownAndSteppingGoesOn)
{
    settings.InfoDataColumn = {1, 0, 150}; // a column index no list offers
    step(1, 1);
    ASSERT_EQ(msgBox.shown.size(), 1u);
    EXPECT_EQ(msgBox.shown[0].text, OutOfRangeError().Description());
    EXPECT_EQ(msgBox.shown[0].title, "fareboard");
    EXPECT_EQ(msgBox.shown[0].icon, MsgIcon::None);
    // CurStop has moved although the redraw failed, so the next step goes on to S7 instead of
    // trying S6 again.
    EXPECT_EQ(route.CurStop, 5);
    settings.InfoDataColumn = {};
    step(1, 1);
    EXPECT_EQ(board.chimei.back(), "S7");
}

TEST_F(StopStepping, DisplayClearBlanksAndLocksThenRestores)
{
    struct Case
    {
        bool clockVisible;
        bool tts;
    };
    // The clock timer is started in both cases, so clearing has to stop it. Restoring starts it
    // again only if the clock is visible, and enables the tape group only if speech is available.
    for (const Case &c : {Case {true, true}, Case {false, false}}) {
        SCOPED_TRACE(std::to_string(c.clockVisible) + std::to_string(c.tts));
        board.clockVisible = c.clockVisible;
        board.clockTimer = true;
        tape.ttsAvailable = c.tts;
        board.timeDegits = {std::string("12:00"), std::string("00")};
        board.log.clear();

        operation.Check1_Click(true);
        EXPECT_EQ(board.chimei.back(), "");
        for (int i = 1; i <= 40; ++i)
            EXPECT_EQ(board.degits[i], DegitValue(std::string(""))) << i;
        EXPECT_EQ(board.log.front(), "SetChimei:");
        // Entry 0 of the log is the cleared stop name, so entries 1 to 40 are the blanked columns.
        EXPECT_EQ(board.log[40], "Blank40");
        EXPECT_FALSE(board.clockTimer);
        EXPECT_EQ(board.timeDegits[0], DegitValue(std::string()));
        EXPECT_EQ(board.timeDegits[1], DegitValue(std::string()));
        for (PanelControls group : {PanelControls::EntryPanels, PanelControls::Stepping,
                                    PanelControls::TapeGroup, PanelControls::Frame6})
            EXPECT_FALSE(panel.IsEnabled(group));
        // This group must stay enabled, as it holds the way back out of the cleared display.
        EXPECT_TRUE(panel.IsEnabled(PanelControls::DisplayClear));

        operation.Check1_Click(false);
        for (PanelControls group :
             {PanelControls::EntryPanels, PanelControls::Stepping, PanelControls::Frame6})
            EXPECT_TRUE(panel.IsEnabled(group));
        EXPECT_EQ(board.clockTimer, c.clockVisible);
        EXPECT_EQ(panel.IsEnabled(PanelControls::TapeGroup), c.tts);
        EXPECT_EQ(board.chimei.back(), "S5");
        // Restoring redraws the current stop: row 5 holds 5 * 10 in column 5.
        EXPECT_EQ(shown(5), 50);
        // Columns below the section stay dark until the next route setting.
        EXPECT_EQ(board.degits[4], DegitValue(std::string("")));
    }
}

} // namespace
} // namespace fb
