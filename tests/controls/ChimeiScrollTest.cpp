#include "controls/ChimeiScroll.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fb {
namespace {

constexpr double MsPerPass = 1000.0 / ChimeiScroll::PassesPerSecond;

// A seven-cell strip (224 px) in the 192-pixel window at Speed 5 (0.025 px per pass) travels
// 192 + 224 + 192 = 608 px, that is 24320 passes, before it wraps.
struct ChimeiScrollTest : testing::Test
{
    void SetUp() override { scroll.start(224, 192); }
    void advance(double ms) { scroll.advance(ms, speed, wait); }

    ChimeiScroll scroll;
    int16_t speed = 5;
    int32_t wait = 1500;
};

TEST_F(ChimeiScrollTest, WaitsBelowTheWindowThenRisesBySpeedPerPass)
{
    EXPECT_TRUE(scroll.active());
    advance(1499);
    EXPECT_TRUE(scroll.pausing());
    EXPECT_FLOAT_EQ(scroll.top(), 192);
    advance(1);
    EXPECT_FALSE(scroll.pausing());
    EXPECT_FLOAT_EQ(scroll.top(), 192);
    advance(100 * MsPerPass);
    EXPECT_NEAR(scroll.top(), 192 - 100 * 0.025, 1e-4);
    speed = 200; // read on every pass: 1 px per pass from now on
    advance(10 * MsPerPass);
    EXPECT_NEAR(scroll.top(), 192 - 2.5 - 10, 1e-4);
    EXPECT_EQ(scroll.passes(), 110);
}

TEST_F(ChimeiScrollTest, PassesCarryOverShortTicks)
{
    advance(1500);
    for (int i = 0; i < 10; ++i)
        advance(MsPerPass / 2);
    EXPECT_EQ(scroll.passes(), 5);
}

TEST_F(ChimeiScrollTest, WrapsWhenTheLowerEdgeIsAWindowAboveThenPausesAgain)
{
    advance(1500);
    advance(24319 * MsPerPass);
    EXPECT_FALSE(scroll.pausing());
    EXPECT_NEAR(scroll.top(), -416 + 0.025, 1e-3);
    advance(MsPerPass);
    EXPECT_TRUE(scroll.pausing());
    EXPECT_FLOAT_EQ(scroll.top(), 192);
    advance(1499);
    EXPECT_TRUE(scroll.pausing());
    // Time left over after the pause goes into passes.
    advance(1 + 40 * MsPerPass);
    EXPECT_FALSE(scroll.pausing());
    EXPECT_NEAR(scroll.top(), 192 - 40 * 0.025, 1e-3);
}

TEST_F(ChimeiScrollTest, OneLongAdvanceCrossesTheWrapAndItsPause)
{
    advance(1500 + 24320 * MsPerPass + 1500 + 40 * MsPerPass);
    EXPECT_FALSE(scroll.pausing());
    EXPECT_NEAR(scroll.top(), 192 - 40 * 0.025, 1e-3);
}

TEST_F(ChimeiScrollTest, SpeedZeroBecomesOneWhenThePauseEnds)
{
    speed = 0;
    advance(1000);
    EXPECT_EQ(speed, 0);
    advance(500 + 200 * MsPerPass);
    EXPECT_EQ(speed, 1);
    EXPECT_NEAR(scroll.top(), 192 - 200 * 0.005, 1e-4);
}

TEST_F(ChimeiScrollTest, AShorterWaitEndsARunningPause)
{
    wait = 3000;
    advance(1000);
    EXPECT_TRUE(scroll.pausing());
    wait = 500;
    advance(0);
    EXPECT_FALSE(scroll.pausing());
}

TEST_F(ChimeiScrollTest, RestartAndStop)
{
    advance(1500 + 4000 * MsPerPass);
    scroll.start(320, 192);
    EXPECT_TRUE(scroll.pausing());
    EXPECT_FLOAT_EQ(scroll.top(), 192);
    scroll.stop();
    EXPECT_FALSE(scroll.active());
    EXPECT_FLOAT_EQ(scroll.top(), 0);
    advance(5000);
    EXPECT_FLOAT_EQ(scroll.top(), 0);
}

// The control sleeps until the strip's next whole pixel: stepping by msUntilNextRow must meet
// every row, at the moment it appears, and stay the same function of time as fine ticks.
TEST_F(ChimeiScrollTest, NextRowTimeMeetsEveryRowOnTime)
{
    ChimeiScroll fine;
    fine.start(224, 192);
    int16_t fineSpeed = speed;
    double elapsed = 0;
    double fineElapsed = 0;
    int lastRow = 192;
    int rowsSeen = 0;
    bool wrapped = false;
    while (elapsed < 1500 + 25000 * MsPerPass) {
        const double ms = scroll.msUntilNextRow(speed, wait);
        ASSERT_GT(ms, 0);
        // Just before the moment the row is still the old one.
        ChimeiScroll early = scroll;
        int16_t earlySpeed = speed;
        early.advance(ms - MsPerPass / 2, earlySpeed, wait);
        ASSERT_EQ(std::floor(early.top()), lastRow) << elapsed;
        advance(ms);
        elapsed += ms;
        const int row = static_cast<int>(std::floor(scroll.top()));
        ASSERT_NE(row, lastRow) << elapsed;
        if (row == 192)
            wrapped = true;
        else
            ASSERT_EQ(row, lastRow - 1) << "a skipped row at " << elapsed;
        lastRow = row;
        ++rowsSeen;
        while (fineElapsed + 1 <= elapsed) {
            fine.advance(1, fineSpeed, wait);
            fineElapsed += 1;
        }
        fine.advance(elapsed - fineElapsed, fineSpeed, wait);
        fineElapsed = elapsed;
        ASSERT_NEAR(fine.top(), scroll.top(), 1e-3) << elapsed;
    }
    EXPECT_TRUE(wrapped);
    EXPECT_GT(rowsSeen, 608);

    speed = 0;
    EXPECT_LT(scroll.msUntilNextRow(speed, wait), 0) << "no speed, nothing to wait for";
    scroll.stop();
    EXPECT_LT(scroll.msUntilNextRow(5, wait), 0);
}

} // namespace
} // namespace fb
