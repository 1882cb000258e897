#pragma once

#include <cstddef>
#include <string_view>

namespace fb {

// Scans over a buffer of CSV bytes at the speed of reading them, 16 bytes at a step where the
// processor allows it.

// The number of bytes equal to byte in [begin, end).
size_t CountByte(const char *begin, const char *end, char byte);

// The first place of needle (two bytes or more) in [begin, end), or nullptr.
const char *FindBytes(const char *begin, const char *end, std::string_view needle);

// The last byte equal to byte in [begin, end), or nullptr.
const char *FindLastByte(const char *begin, const char *end, char byte);

} // namespace fb
