#pragma once

#include <array>
#include <cstdint>

namespace fb {

// A colour as 0x00BBGGRR, red in the low byte.
using ColorRef = uint32_t;

// The 17 custom colours of the colour dialog, kept for the run and in the settings file.
using CustColors = std::array<ColorRef, 17>;

} // namespace fb
