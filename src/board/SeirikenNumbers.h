#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace fb {

// What a numbering style does to the 40 ticket-number labels.
struct SeirikenCaptions
{
    std::string label1Font; // "M_NumC2" or "ＭＳ Ｐゴシック", always 10 pt
    std::optional<std::string> label1Text; // set before the numbers, for styles 2 and up
    std::array<std::optional<std::string>, 41> captions; // [n]: new caption of label n, if any
};

// The captions of numbering style (0..11) with or without zero fill; a style outside 0..11
// changes only label 1's font (and, from 2 up, its text).
SeirikenCaptions SeirikenCaptionsFor(int16_t style, int16_t zeroFill);

// 7 → "７", or "０７" with zero fill.
std::string FullWidthNumber(int number, bool zeroFill);

// How a caption is drawn: a number of two or more full-width digits in half-width ones, so
// that "１１" reads as one number instead of two digits a full width apart; anything else as
// it is.
std::string DrawnCaption(const std::string &caption);

// The message of a failed ticket-number set-up.
std::string SeirikenErrorText(int number, const std::string &description);

} // namespace fb
