/*
 * Converts a piece of a stop name to a signed Shift-JIS code, then picks its typeface by comparing
 * that code with signed limits. The result depends on the arguments alone.
 */
#include "controls/ChimeiFont.h"

#include "base/ShiftJis.h"

namespace fb {

namespace {

bool isLeadByte(unsigned char b)
{
    return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC);
}

// Codes from 0x8000 up wrap to negative: 0x889F is 34975 and becomes -30561, while the single byte
// 'A' stays 65.
int16_t signedCode(int32_t unsignedCode)
{
    return static_cast<int16_t>(unsignedCode >= 0x8000 ? unsignedCode - 0x10000 : unsignedCode);
}

} // namespace

int16_t ChimeiFont::shiftJisCode(const std::string &utf8)
{
    const std::string bytes = ToCp932(utf8);
    if (bytes.empty())
        return 0;
    const auto lead = static_cast<unsigned char>(bytes[0]);
    // A lead byte with no second byte falls through and is returned as a single byte.
    if (isLeadByte(lead) && bytes.size() >= 2)
        return signedCode(lead << 8 | static_cast<unsigned char>(bytes[1]));
    return static_cast<int16_t>(lead);
}

ChimeiFont::Face ChimeiFont::faceFor(int16_t fontMode, int16_t code)
{
    // Signed comparisons: single bytes (0..255) rank above every double-byte code.
    const int16_t firstKanji = signedCode(0x889F);
    const bool kanjiOrSingle = code >= firstKanji;
    switch (fontMode) {
    case 1:
        return Face::Mincho;
    case 2:
        return kanjiOrSingle ? Face::Gothic : Face::Mincho;
    case 3:
        return kanjiOrSingle ? Face::Mincho : Face::Gothic;
    case 4: {
        // Single bytes are positive, so they lie above this negative range and get Mincho.
        const bool fullWidthAlnum = code >= signedCode(0x824F) && code <= signedCode(0x829A);
        return fullWidthAlnum ? Face::Gothic : Face::Mincho;
    }
    default:
        return Face::Gothic;
    }
}

ChimeiFont::Face ChimeiFont::faceForPiece(int16_t fontMode, const std::string &utf8)
{
    return faceFor(fontMode, shiftJisCode(utf8));
}

} // namespace fb
