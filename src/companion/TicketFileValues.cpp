#include "companion/TicketFileValues.h"

#include <cerrno>
#include <cstdlib>
#include <map>

namespace fb::ticket_file {

std::string trim(const std::string &s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

bool isUtf8(const std::string &s)
{
    size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        int more = 0;
        if (c == 0)
            return false;
        if (c < 0x80)
            more = 0;
        else if (c >= 0xC2 && c <= 0xDF)
            more = 1;
        else if (c >= 0xE0 && c <= 0xEF)
            more = 2;
        else if (c >= 0xF0 && c <= 0xF4)
            more = 3;
        else
            return false;
        if (i + static_cast<size_t>(more) >= s.size() && more > 0)
            return false;
        for (int k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            if ((d & 0xC0) != 0x80)
                return false;
        }
        // Overlong forms, surrogates and code points beyond U+10FFFF.
        const auto second = more > 0 ? static_cast<unsigned char>(s[i + 1]) : 0;
        if ((c == 0xE0 && second < 0xA0) || (c == 0xED && second >= 0xA0)
            || (c == 0xF0 && second < 0x90) || (c == 0xF4 && second >= 0x90))
            return false;
        i += static_cast<size_t>(more) + 1;
    }
    return true;
}

int toInt(const std::string &value, int line, long lo, long hi)
{
    if (value.empty())
        throw ParseError {line, "a number is missing"};
    errno = 0;
    char *end = nullptr;
    const long v = std::strtol(value.c_str(), &end, 10);
    if (*end != '\0' || errno == ERANGE || value.find_first_of(" \t+") != std::string::npos)
        throw ParseError {line, "'" + value + "' is no whole number"};
    if (v < lo || v > hi)
        throw ParseError {
            line, "'" + value + "' lies outside " + std::to_string(lo) + ".." + std::to_string(hi)};
    return static_cast<int>(v);
}

uint32_t toColor(const std::string &value, int line)
{
    const std::string hex = "0123456789abcdefABCDEF";
    if (value.size() != 7 || value[0] != '#'
        || value.find_first_not_of(hex, 1) != std::string::npos)
        throw ParseError {line, "'" + value + "' is no colour #RRGGBB"};
    return static_cast<uint32_t>(std::strtoul(value.c_str() + 1, nullptr, 16));
}

// A fixed text may be quoted to keep blanks at its ends.
std::string toText(const std::string &value)
{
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
