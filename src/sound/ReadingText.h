#pragma once

#include <string>

namespace fb {

// Prepares UTF-8 text for the Japanese reader: full-width ASCII becomes ASCII, the ideographic
// space a space, half-width katakana full-width (with its voicing marks joined), as NFKC does
// for these ranges; then the thousands separators of numbers are dropped ("1,200" → "1200").
std::string NormalizeForReading(const std::string &utf8);

// Unicode helpers for the reader.
std::u32string DecodeUtf8(const std::string &utf8);
std::string EncodeUtf8(const std::u32string &text);

} // namespace fb
