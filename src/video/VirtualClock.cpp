/*
 * Keeps the largest elapsed time handed to it, so an earlier one leaves the clock standing still.
 */
#include "VirtualClock.h"

#include <algorithm>

namespace fb {

VirtualClock::VirtualClock(LocalTime start)
    : m_start(start)
{ }

LocalTime VirtualClock::Now() const
{
    return LaterBy(m_start, m_elapsed);
}

void VirtualClock::AdvanceTo(std::chrono::microseconds elapsed)
{
    m_elapsed = std::max(m_elapsed, elapsed);
}

} // namespace fb
