#pragma once

#include <string>

namespace fb {

// Prepares UTF-8 text for the Japanese reader: full-width ASCII becomes ASCII, the ideographic
// space a space, half-width katakana full-width (with its voicing marks joined), as NFKC does
// for these ranges; then the thousands separators of numbers are dropped ("1,200" → "1200").
std::string NormalizeForReading(const std::string &utf8);

} // namespace fb
