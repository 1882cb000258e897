/*
 * Decodes, checks and encodes UTF-8. IsUtf8 and DecodeUtf8 both step through the text with
 * NextUtf8, which moves on by at least one byte even when it fails, so their loops end on any
 * input.
 */
#include "Utf8.h"

namespace fb {

size_t Utf8SequenceLength(unsigned char lead)
{
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    return 1;
}

// pos must lie inside the text; c is left alone on failure.
bool NextUtf8(const std::string &text, size_t &pos, char32_t &c)
{
    const auto lead = static_cast<unsigned char>(text[pos]);
    const size_t length = Utf8SequenceLength(lead);
    if (lead < 0x80) {
        c = lead;
        ++pos;
        return true;
    }
    // Length 1 here means a byte of 0x80 or more that cannot start a character.
    if (length == 1 || pos + length > text.size()) {
        ++pos;
        return false;
    }
    // The mask keeps the lead's payload bits, 0x0F for three bytes. E3 81 82 gives 3, then 0xC1,
    // then 0x3042.
    char32_t value = lead & (0x7F >> length);
    for (size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[pos + k]);
        if (!IsUtf8Continuation(next)) {
            ++pos;
            return false;
        }
        value = (value << 6) | (next & 0x3F);
    }
    // Indexed by length: the smallest value that needs that many bytes. C0 80 decodes to 0, below
    // 0x80, and is refused as overlong.
    static constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (value < Smallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        ++pos;
        return false;
    }
    c = value;
    pos += length;
    return true;
}

bool IsUtf8(const std::string &text)
{
    char32_t c = 0;
    for (size_t pos = 0; pos < text.size();)
        if (!NextUtf8(text, pos, c))
            return false;
    return true;
}

std::u32string DecodeUtf8(const std::string &utf8)
{
    std::u32string out;
    char32_t c = 0;
    for (size_t pos = 0; pos < utf8.size();)
        if (NextUtf8(utf8, pos, c))
            out += c;
    return out;
}

// The limits match those in NextUtf8, so each character gets its shortest form: U+3042 becomes E3
// 81 82.
std::string EncodeUtf8(const std::u32string &text)
{
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace fb
