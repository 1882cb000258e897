/*
 * Converts between GTFS clock text and seconds of the service day. Parsing trims spaces, then
 * requires the whole remaining text to match; hours take up to three digits, so 25:10:00 gives
 * 90600.
 */
#include "GtfsTime.h"

#include <cstdio>

namespace fb {

namespace {

// Reads 1..maxDigits digits at pos.
bool readNumber(std::string_view text, size_t &pos, size_t maxDigits, int &value)
{
    const size_t start = pos;
    value = 0;
    while (pos < text.size() && pos - start < maxDigits && text[pos] >= '0' && text[pos] <= '9')
        value = value * 10 + (text[pos++] - '0');
    return pos > start;
}

} // namespace

std::optional<int> ParseGtfsTime(std::string_view text, bool &ok)
{
    ok = true;
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::nullopt;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    size_t pos = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;
    // readNumber accepts a single digit, so the last two tests demand two digits for seconds and
    // minutes: 8:5:00 fails because its colons are two apart, not three.
    ok = readNumber(text, pos, 3, hours) && pos < text.size() && text[pos++] == ':'
        && readNumber(text, pos, 2, minutes) && pos < text.size() && text[pos++] == ':'
        && readNumber(text, pos, 2, seconds) && pos == text.size() && minutes < 60 && seconds < 60
        && text.size() - text.rfind(':') == 3 && text.find(':') == text.rfind(':') - 3;
    if (!ok)
        return std::nullopt;
    return hours * 3600 + minutes * 60 + seconds;
}

std::string FormatGtfsTime(int seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return text;
}

} // namespace fb
