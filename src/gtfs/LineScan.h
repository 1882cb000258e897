#pragma once

#include <cstddef>
#include <string_view>

namespace fb {

// Scans over a buffer of CSV bytes at the speed of reading them, 16 bytes at a step where the
// processor allows it.

// The number of '\n' in [begin, end).
size_t CountNewlines(const char *begin, const char *end);

// The first place of needle (two bytes or more) in [begin, end), or nullptr.
const char *FindBytes(const char *begin, const char *end, std::string_view needle);

// The last '\n' in [begin, end), or nullptr.
const char *FindLastNewline(const char *begin, const char *end);

} // namespace fb
