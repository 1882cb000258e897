/*
 * Checks a clock that moves only when told to, and the conversions between dates and day counts. A
 * table of starts and elapsed times takes the clock over minute, day, month and year ends; the
 * second test converts each day from 1900 up to 2300 there and back.
 */
#include "video/VirtualClock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace fb {
namespace {

using namespace std::chrono_literals;

TEST(VirtualClock, StandsStillUntilMovedAndCountsOnAcrossDays)
{
    struct Case
    {
        LocalTime start;
        std::chrono::microseconds elapsed;
        LocalTime shown;
    };
    // 61999999us is one microsecond short of 62 s and shows as 8:01:01, so part seconds are cut,
    // not rounded. 2100 has no 29 February, being a century year that 400 does not divide.
    const Case cases[] = {
        {{2024, 1, 1, 8, 0, 0}, 0us, {2024, 1, 1, 8, 0, 0}},
        {{2024, 1, 1, 8, 0, 0}, 61999999us, {2024, 1, 1, 8, 1, 1}},
        {{2024, 2, 28, 23, 59, 0}, 60s, {2024, 2, 29, 0, 0, 0}},
        {{2023, 2, 28, 23, 59, 0}, 60s, {2023, 3, 1, 0, 0, 0}},
        {{2100, 2, 28, 23, 0, 0}, 1h, {2100, 3, 1, 0, 0, 0}},
        {{2024, 12, 31, 23, 30, 0}, 45min, {2025, 1, 1, 0, 15, 0}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.elapsed.count());
        VirtualClock clock(c.start);
        clock.AdvanceTo(c.elapsed);
        clock.AdvanceTo(c.elapsed / 2); // never back
        const LocalTime t = clock.Now();
        EXPECT_EQ(clock.Monotonic(), c.elapsed);
        EXPECT_EQ(std::make_tuple(t.year, t.month, t.day, t.hour, t.minute, t.second),
                  std::make_tuple(c.shown.year, c.shown.month, c.shown.day, c.shown.hour,
                                  c.shown.minute, c.shown.second));
    }
}

TEST(VirtualClock, DayCountsRoundTripOverFourCenturies)
{
    EXPECT_EQ(DaysFromCivil(1970, 1, 1), 0);
    EXPECT_EQ(DaysFromCivil(2000, 3, 1), 11017);
    for (int64_t days = DaysFromCivil(1900, 1, 1); days < DaysFromCivil(2300, 1, 1); ++days) {
        int y = 0, m = 0, d = 0;
        CivilFromDays(days, y, m, d);
        ASSERT_EQ(DaysFromCivil(y, m, d), days);
        ASSERT_TRUE(m >= 1 && m <= 12 && d >= 1 && d <= 31);
    }
}

} // namespace
} // namespace fb
