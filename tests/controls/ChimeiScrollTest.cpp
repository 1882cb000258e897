#include "controls/ChimeiScroll.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace fb
