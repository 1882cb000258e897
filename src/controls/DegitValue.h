#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace fb {

// What a digit display shows: a 16-bit integer, a real or a text (UTF-8).
using DegitValue = std::variant<int16_t, double, std::string>;

} // namespace fb
