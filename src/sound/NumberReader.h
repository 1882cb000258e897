#pragma once

#include <string>

namespace fb {

// The katakana reading of a run of ASCII digits as a Japanese number: "100" → "ヒャク",
// "1200" → "センニヒャク", "3" → "サン". A run with a leading zero, or too long for a number
// name, is read digit by digit.
std::string ReadNumber(const std::string &digits);

// Replaces every digit run of a text by its reading; a point between digits reads "テン"
// and the digits after it one by one.
std::string ReadNumbersIn(const std::string &utf8);

} // namespace fb
