#pragma once

#include <cstdint>
#include <string>

namespace fb {

// The run-time state of the operation.
struct RouteState
{
    std::string RouteNo; // exactly as entered
    int16_t Section = 0; // 1..300 after a setting: first ticket column shown and starting row
    int16_t CurStop = 0; // 0-based; the current stop is row CurStop + 1
    int16_t StopCount = 0; // records of the loaded file
};

} // namespace fb
