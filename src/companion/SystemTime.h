#pragma once

#include <cstdint>

namespace fb {

// A date and time laid out like the 16-byte record the date dialog fills.
struct SystemTime
{
    uint16_t wYear = 0;
    uint16_t wMonth = 0;
    uint16_t wDayOfWeek = 0; // 0 = Sunday
    uint16_t wDay = 0;
    uint16_t wHour = 0;
    uint16_t wMinute = 0;
    uint16_t wSecond = 0;
    uint16_t wMilliseconds = 0;
};

static_assert(sizeof(SystemTime) == 16, "SystemTime must keep the 16-byte layout");

} // namespace fb
