#pragma once

#include "platform/Clock.h"

#include <chrono>

namespace fb {

// The one clock of a recording: it stands still until the recorder moves it on, and its time
// of day is a start time plus the time gone by.
class VirtualClock : public Clock
{
public:
    explicit VirtualClock(LocalTime start);

    LocalTime Now() const override;
    std::chrono::microseconds Monotonic() const override { return m_elapsed; }

    // Moves the clock on to elapsed since the start; never back.
    void AdvanceTo(std::chrono::microseconds elapsed);

private:
    LocalTime m_start;
    std::chrono::microseconds m_elapsed {0};
};

} // namespace fb
