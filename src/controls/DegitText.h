#pragma once

#include "controls/DegitValue.h"

#include <cstdint>
#include <optional>
#include <string>

namespace fb {

// The rules that turn a digit display's value into the characters it lights.
struct DegitTextRules
{
    int16_t zeroMode = 0;
    int16_t fillZero = 0;
    int16_t shift = 0;
    int16_t keta = 4;
};

// The number a value reads as: an integer, a real, or a text of an optional sign, digits and
// an optional fraction. The empty text, a space or a text with letters reads as none.
std::optional<double> degitNumber(const DegitValue &value);

// A value's plain text: 1200, -1, 1.5, or the text itself.
std::string degitPlainText(const DegitValue &value);

// Zero rule, zero fill, shift and clipping to the last keta characters, in that order.
std::string degitShownText(const DegitValue &value, const DegitTextRules &rules);

} // namespace fb
