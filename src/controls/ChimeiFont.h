#pragma once

#include <cstdint>
#include <string>

namespace fb {

// Which of the two Japanese faces prints a piece of a stop name, by the font mode and the
// piece's Shift-JIS code.
class ChimeiFont
{
public:
    enum class Face { Gothic, Mincho };

    // The first character's Shift-JIS code as a signed 16-bit value: a double-byte code's two
    // bytes big-endian (so negative), a single byte's value 0..255; 0 for an empty piece.
    static int16_t shiftJisCode(const std::string &utf8);
    static Face faceFor(int16_t fontMode, int16_t code);
    static Face faceForPiece(int16_t fontMode, const std::string &utf8);
};

} // namespace fb
