#pragma once

#include <cstddef>
#include <string_view>

namespace fb {

// The offset of the first byte that does not start a well-formed UTF-8 character (overlong
// forms and surrogates included), or std::string_view::npos when the whole text is UTF-8.
size_t InvalidUtf8Offset(std::string_view bytes);

inline bool IsUtf8(std::string_view bytes)
{
    return InvalidUtf8Offset(bytes) == std::string_view::npos;
}

} // namespace fb
