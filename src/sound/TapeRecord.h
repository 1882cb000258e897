#pragma once

#include <cstdint>
#include <string>

namespace fb {

// One announcement line of a route's tape.
struct TapeRecord
{
    std::string Text; // UTF-8
    int16_t StepFlag = 0; // 1 moves the bus one stop with the line
    int16_t SoundFlag = 0; // 1..3 pick a pre-broadcast sound when sounds go by flag
};

} // namespace fb
