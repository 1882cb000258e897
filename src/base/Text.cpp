/*
 * Strips spaces and tabs from both ends of a text; line breaks and full-width spaces stay.
 */
#include "Text.h"

namespace fb {

std::string Trim(const std::string &text)
{
    const size_t first = text.find_first_not_of(" \t");
    // Empty or all blank: there is no last character to look for.
    if (first == std::string::npos)
        return {};
    const size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

} // namespace fb
