/*
 * Turns single values of a ticket description from text into numbers, colours, enum values and
 * strings. The converters keep no state between calls, so their order is free. A bad value throws
 * ParseError with the caller's line number instead of falling back to a default; only toText
 * accepts every string.
 */
#include "companion/TicketFileValues.h"

#include <cerrno>
#include <cstdlib>
#include <map>

namespace fb::ticket_file {

int toInt(const std::string &value, int line, long lo, long hi)
{
    // strtol reads an empty string as 0 and stops at its end, so without this check a missing
    // number would pass as 0.
    if (value.empty())
        throw ParseError {line, "a number is missing"};
    // strtol sets errno on overflow but does not reset it on success; an old ERANGE would refuse a
    // good number.
    errno = 0;
    char *end = nullptr;
    const long v = std::strtol(value.c_str(), &end, 10);
    // The whole value must be used up: "12px" stops at 'p' and is refused. Blanks and '+' are
    // searched for separately because strtol accepts them in front.
    if (*end != '\0' || errno == ERANGE || value.find_first_of(" \t+") != std::string::npos)
        throw ParseError {line, "'" + value + "' is no whole number"};
    if (v < lo || v > hi)
        throw ParseError {
            line, "'" + value + "' lies outside " + std::to_string(lo) + ".." + std::to_string(hi)};
    // The cast loses nothing as long as the caller's lo and hi fit an int.
    return static_cast<int>(v);
}

uint32_t toColor(const std::string &value, int line)
{
    const std::string hex = "0123456789abcdefABCDEF";
    if (value.size() != 7 || value[0] != '#'
        || value.find_first_not_of(hex, 1) != std::string::npos)
        throw ParseError {line, "'" + value + "' is no colour #RRGGBB"};
    // The checks above leave exactly six hex digits, so "#1A2B3C" gives 0x1A2B3C.
    return static_cast<uint32_t>(std::strtoul(value.c_str() + 1, nullptr, 16));
}

// A fixed text may be quoted to keep blanks at its ends.
std::string toText(const std::string &value)
{
    // The size check keeps a lone quote as text, since it is front and back at once. Only the
    // outer pair goes; inner quotes stay.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

TicketField toField(const std::string &value, int line)
{
    static const std::map<std::string, TicketField> fields = {
        {"ticket-number", TicketField::TicketNumber},
        {"stop-name", TicketField::StopName},
        {"date", TicketField::Date},
        {"time", TicketField::Time},
        {"route-number", TicketField::RouteNumber},
        {"stop", TicketField::Stop},
        {"company", TicketField::Company},
    };
    const auto it = fields.find(value);
    if (it == fields.end())
        throw ParseError {line, "unknown field '" + value + "'"};
    return it->second;
}

TicketAlign toAlign(const std::string &value, int line)
{
    if (value == "left")
        return TicketAlign::Left;
    if (value == "center")
        return TicketAlign::Center;
    if (value == "right")
        return TicketAlign::Right;
    throw ParseError {line, "alignment '" + value + "' is none of left, center, right"};
}

int toWeight(const std::string &value, int line)
{
    if (value == "normal")
        return 400;
    if (value == "bold")
        return 700;
    return toInt(value, line, 100, 900);
}

char toCodabarEnd(const std::string &value, int line)
{
    if (value.size() != 1 || value[0] < 'A' || value[0] > 'D')
        throw ParseError {line, "'" + value + "' is none of the barcode ends A, B, C, D"};
    return value[0];
}

// A picture is read from the plug-in's own folder only.
std::string toPicture(const std::string &value, int line)
{
    if (value.empty())
        throw ParseError {line, "the picture file is missing"};
    if (value[0] == '/' || value[0] == '\\' || (value.size() > 1 && value[1] == ':'))
        throw ParseError {line,
                          "the picture must lie in the plug-in's folder, not at an "
                          "absolute path"};
    size_t start = 0;
    // Walks the parts between slashes of either kind. "a/../b" is refused at its second part,
    // while "..a" passes because a whole part must equal "..". The last part sets start to size +
    // 1, which ends the loop.
    while (start <= value.size()) {
        size_t end = value.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = value.size();
        if (value.compare(start, end - start, "..") == 0)
            throw ParseError {line,
                              "the picture must lie in the plug-in's folder ('..' leaves it)"};
        start = end + 1;
    }
    return value;
}

} // namespace fb::ticket_file
