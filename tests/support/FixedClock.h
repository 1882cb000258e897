#pragma once

#include "platform/Clock.h"

#include <optional>

namespace fb::test {

// A clock that shows whatever time of day the test sets. Timers run on the machine's steady
// clock unless the test sets steady too.
class FixedClock : public Clock
{
public:
    explicit FixedClock(LocalTime t = {2024, 5, 1, 8, 5, 9})
        : now(t)
    { }
    LocalTime Now() const override { return now; }
    std::chrono::microseconds Monotonic() const override
    {
        return steady ? *steady : SystemClock().Monotonic();
    }
    LocalTime now;
    std::optional<std::chrono::microseconds> steady;
};

} // namespace fb::test
