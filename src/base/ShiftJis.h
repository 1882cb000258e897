#pragma once

#include <cstdint>
#include <string>

namespace fb {

// Conversions between UTF-8 (used inside the program) and code page 932 (Shift-JIS, used by
// files and byte counts). Characters that code page 932 cannot hold become '?' and make the
// conversion report false.
bool ToCp932(const std::string &utf8, std::string &cp932);
std::string ToCp932(const std::string &utf8);
// Bytes that are no valid code page 932 text (a lone lead byte, for instance) are dropped.
std::string FromCp932(const std::string &cp932);
// The whole text or nothing: false, with the offset of the first byte that is no code page
// 932 text in badOffset, when there is one.
bool FromCp932Exact(const std::string &cp932, std::string &utf8, size_t &badOffset);

// The length of a text in bytes of its code page 932 form.
int32_t LenB_ASCII(const std::string &utf8);
// length bytes of the code page 932 form from the 1-based byte position start, back as UTF-8;
// "" when start lies beyond the end.
std::string MidB_ASCII(const std::string &utf8, int32_t start, int32_t length);

} // namespace fb
