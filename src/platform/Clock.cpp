/*
 * Reads the local time and a steady counter, runs a clock from a chosen start time, and formats
 * times as text. ShiftedClock adds the steady time elapsed since its construction to its start, so
 * setting the system time does not move it. LaterBy does that sum by way of day numbers from
 * DaysFromCivil, which CivilFromDays turns back into a date.
 */
#include "Clock.h"

#include <ctime>

namespace fb {

LocalTime SystemClock::Now() const
{
    std::time_t t = std::time(nullptr);
    std::tm tm {};
    localtime_r(&t, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::chrono::microseconds SystemClock::Monotonic() const
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
}

// m_steady has to be constructed before m_started, which reads it.
ShiftedClock::ShiftedClock(LocalTime start)
    : m_start(start)
    , m_started(m_steady.Monotonic())
{ }

LocalTime ShiftedClock::Now() const
{
    return LaterBy(m_start, m_steady.Monotonic() - m_started);
}

// Plain calendar arithmetic, with 86400 seconds to a day and no daylight-saving shifts. Fractions
// of a second are dropped. 2024-12-31 23:59:50 plus 15 s leaves ofDay = 5 on the next day:
// 2025-01-01 00:00:05.
LocalTime LaterBy(const LocalTime &start, std::chrono::microseconds elapsed)
{
    const int64_t startSeconds = DaysFromCivil(start.year, start.month, start.day) * 86400
        + start.hour * 3600 + start.minute * 60 + start.second;
    const int64_t seconds
        = startSeconds + std::chrono::duration_cast<std::chrono::seconds>(elapsed).count();
    const int64_t days = seconds / 86400;
    const int64_t ofDay = seconds % 86400;
    LocalTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(ofDay / 3600);
    t.minute = static_cast<int>(ofDay / 60 % 60);
    t.second = static_cast<int>(ofDay % 60);
    return t;
}

// After Howard Hinnant's date algorithms: eras of 400 years, the year starting in March so
// that the leap day comes last.
int64_t DaysFromCivil(int year, int month, int day)
{
    const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // The offset makes 1970-01-01 day 0: y = 1969, era 4, yearOfEra 369, dayOfYear 306 and
    // dayOfEra 135080 give 584388 + 135080 - 719468 = 0.
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t days, int &year, int &month, int &day)
{
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    // Leap days are taken out before dividing by 365; the last term keeps the era's final day,
    // 146096, in year 399 instead of 400.
    const int64_t yearOfEra
        = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    // Months count from March = 0: dayOfYear 306 gives mp = 10, hence day 1 of January, which
    // belongs to the following calendar year.
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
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
    return std::to_string(t.year) + "/" + twoDigits(t.month) + "/" + twoDigits(t.day);
}

std::string HourMinuteSecondText(const LocalTime &t)
{
    return twoDigits(t.hour) + ":" + twoDigits(t.minute) + ":" + twoDigits(t.second);
}

} // namespace fb
