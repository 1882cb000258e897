/*
 * Finds the first malformed UTF-8 sequence in one forward pass. Each lead byte fixes how many
 * continuation bytes follow and the range the first of them may take.
 */
#include "Utf8Check.h"

namespace fb {

size_t InvalidUtf8Offset(std::string_view bytes)
{
    const auto *data = reinterpret_cast<const unsigned char *>(bytes.data());
    const size_t size = bytes.size();
    size_t i = 0;
    while (i < size) {
        const unsigned char b = data[i];
        if (b < 0x80) {
            ++i;
            continue;
        }
        size_t extra = 0;
        // Only the second byte ever has a narrower range; later ones take 80 to BF. After E0, for
        // instance, 9F is refused and A0 passes.
        unsigned char low = 0x80;
        unsigned char high = 0xBF;
        if (b >= 0xC2 && b <= 0xDF) {
            extra = 1;
        } else if (b >= 0xE0 && b <= 0xEF) {
            extra = 2;
            if (b == 0xE0)
                low = 0xA0; // overlong
            else if (b == 0xED)
                high = 0x9F; // surrogates
        } else if (b >= 0xF0 && b <= 0xF4) {
            extra = 3;
            if (b == 0xF0)
                low = 0x90;
            else if (b == 0xF4)
                high = 0x8F; // beyond U+10FFFF
        } else {
            return i;
        }
        // Keeps the reads below inside the text: E3 81 at offset 1 of 3 bytes gives 1 + 2 >= 3, so
        // 1 is returned.
        if (i + extra >= size)
            return i;
        if (data[i + 1] < low || data[i + 1] > high)
            return i;
        for (size_t k = 2; k <= extra; ++k) {
            if ((data[i + k] & 0xC0) != 0x80)
                return i;
        }
        i += extra + 1;
    }
    return std::string_view::npos;
}

} // namespace fb
