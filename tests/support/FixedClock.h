#pragma once

#include "platform/Clock.h"

namespace fb::test {

// A clock that shows whatever the test sets.
class FixedClock : public Clock
{
public:
    explicit FixedClock(LocalTime t = {2024, 5, 1, 8, 5, 9})
        : now(t)
    { }
    LocalTime Now() const override { return now; }
    LocalTime now;
};

} // namespace fb::test
