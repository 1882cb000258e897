#pragma once

#include <cstdint>
#include <string>

namespace fb {

// How one piece of a stop name is printed so that it reads in vertical writing: what is
// printed, where inside the 16 x 16 scratch cell, and whether the dots are mirrored on the
// diagonal.
struct ChimeiPiece
{
    std::string drawn; // UTF-8
    int32_t offsetX = 0;
    int32_t offsetY = 0;
    bool turned = false;

    // Half a half-width glyph's 8 dots.
    static constexpr int32_t HalfWidthCentre = 4;
    static const char *const LongVowelMark;
    static const char *const VerticalStroke;

    static ChimeiPiece forPiece(const std::string &utf8, int16_t fontMode);
};

} // namespace fb
