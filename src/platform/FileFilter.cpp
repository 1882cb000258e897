/*
 * Splits a '\0'-separated list into parts, then joins each description with its patterns:
 * "Text\0*.txt;*.csv\0\0" yields the parts "Text" and "*.txt;*.csv" and so the single filter "Text
 * (*.txt *.csv)".
 */
#include "FileFilter.h"

#include <algorithm>

namespace fb {

namespace {

std::vector<std::string> splitParts(const std::string &pairs)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (start < pairs.size()) {
        const auto end = pairs.find('\0', start);
        // An empty part means two '\0' in a row, so an empty description or pattern also ends the
        // list, and whatever follows it is ignored.
        if (end == start)
            break; // the second '\0' ends the list
        if (end == std::string::npos) {
            parts.push_back(pairs.substr(start)); // a last part nobody terminated
            break;
        }
        parts.push_back(pairs.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool endsWith(const std::string &text, const std::string &tail)
{
    // The size test must come first: with a shorter text the unsigned subtraction would wrap round
    // to a huge offset.
    return text.size() >= tail.size()
        && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

} // namespace

std::vector<std::string> NameFiltersFromPairs(const std::string &pairs)
{
    const std::vector<std::string> parts = splitParts(pairs);
    std::vector<std::string> filters;
    // Testing i + 1 keeps parts[i + 1] in range; with three parts only the first pair is used.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string patterns = parts[i + 1];
        std::replace(patterns.begin(), patterns.end(), ';', ' ');
        if (patterns.empty())
            continue;
        const std::string &description = parts[i];
        const std::string tail = "(" + patterns + ")";
        if (endsWith(description, tail))
            filters.push_back(description);
        else if (description.empty())
            filters.push_back(tail);
        else
            filters.push_back(description + " " + tail);
    }
    return filters;
}

} // namespace fb
