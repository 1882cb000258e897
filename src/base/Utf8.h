#pragma once

#include <cstddef>
#include <string>

namespace fb {

// The one walker over UTF-8 text.

// How many bytes the sequence that lead starts takes: 1 to 4; 1 for a byte that starts none.
size_t Utf8SequenceLength(unsigned char lead);
inline bool IsUtf8Continuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Reads the character at pos into c and moves pos past it. A byte that starts no valid
// character (a stray or missing continuation, an overlong form, a surrogate, a code point past
// U+10FFFF, a cut-off end) gives false and moves pos by that one byte.
bool NextUtf8(const std::string &text, size_t &pos, char32_t &c);

bool IsUtf8(const std::string &text);
// Invalid bytes are skipped.
std::u32string DecodeUtf8(const std::string &utf8);
std::string EncodeUtf8(const std::u32string &text);

} // namespace fb
