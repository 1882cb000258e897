#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace fb {

// A key line of a file in Qt's INI format, or the reason a line could not be read.
struct QtIniLine
{
    size_t Number = 0; // from 1
    std::string Section; // "General" for keys before the first section, as for QSettings
    std::string Key;
    std::string RawValue; // as written, quotes and escapes included, spaces around it trimmed
    std::string Problem; // not empty: neither a section, a key line, a comment nor blank
};

// The key lines in file order; blank lines and comments (";", "#") are left out.
std::vector<QtIniLine> QtIniLines(const std::string &bytes);

// The text a value holds, as QSettings reads a string; none for a list (a comma outside quotes)
// or a typed value (@Variant(...) and the like).
std::optional<std::string> QtIniUnescape(const std::string &raw);
// The value as QSettings writes the text, so that it reads back the same.
std::string QtIniEscape(const std::string &text);

} // namespace fb
