/*
 * Reads the system's wall clock and steady clock, and turns a LocalTime into date and time texts
 * whose short fields are padded with zeros.
 */
#include "Clock.h"

#include <ctime>

namespace fb {

LocalTime SystemClock::Now() const
{
    std::time_t t = std::time(nullptr);
    std::tm tm {};
    localtime_r(&t, &tm);
    // tm counts years from 1900 and months from 0, so tm_year 124 and tm_mon 4 become 2024 and 5.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::chrono::microseconds SystemClock::Monotonic() const
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

} // namespace fb

namespace fb {

namespace {
std::string twoDigits(int v)
{
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}
std::string fourDigits(int v)
{
    std::string s = std::to_string(v);
    while (s.size() < 4)
        s = "0" + s;
    return s;
}
} // namespace

std::string MonthDayYearText(const LocalTime &t)
{
    return twoDigits(t.month) + "-" + twoDigits(t.day) + "-" + fourDigits(t.year);
}

std::string YearMonthDayText(const LocalTime &t)
{
    // The year is not padded here, unlike in MonthDayYearText: year 987 gives "987/..." here but
    // "...-0987" there.
    return std::to_string(t.year) + "/" + twoDigits(t.month) + "/" + twoDigits(t.day);
}

std::string HourMinuteSecondText(const LocalTime &t)
{
    return twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
}

} // namespace fb
