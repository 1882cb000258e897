/*
 * Keeps a simulated time of day as a start time plus elapsed microseconds. Now() turns the start
 * into seconds since 1970, adds the elapsed whole seconds and splits the sum into a date and a
 * time again. The two date functions are each other's inverse and share the day offset 719468,
 * which makes 1970-01-01 day 0.
 */
#include "VirtualClock.h"

#include <algorithm>

namespace fb {

VirtualClock::VirtualClock(LocalTime start)
    : m_start(start)
{ }

LocalTime VirtualClock::Now() const
{
    const int64_t startSeconds = DaysFromCivil(m_start.year, m_start.month, m_start.day) * 86400
        + m_start.hour * 3600 + m_start.minute * 60 + m_start.second;
    const int64_t seconds
        = startSeconds + std::chrono::duration_cast<std::chrono::seconds>(m_elapsed).count();
    // Midnight carries into the date: 23:59:50 plus 15 s gives 00:00:05 on the next day.
    const int64_t days = seconds / 86400;
    const int64_t ofDay = seconds % 86400;
    LocalTime t;
    CivilFromDays(days, t.year, t.month, t.day);
    t.hour = static_cast<int>(ofDay / 3600);
    t.minute = static_cast<int>(ofDay / 60 % 60);
    t.second = static_cast<int>(ofDay % 60);
    return t;
}

void VirtualClock::AdvanceTo(std::chrono::microseconds elapsed)
{
    m_elapsed = std::max(m_elapsed, elapsed);
}

// After Howard Hinnant's date algorithms: eras of 400 years, the year starting in March so
// that the leap day comes last.
int64_t DaysFromCivil(int year, int month, int day)
{
    const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
    // Rounds down for negative years too: -1 gives era -1 and year 399 of it.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yearOfEra = y - era * 400;
    // Days before the month, counted from March: April gives (153 * 1 + 2) / 5 = 31.
    const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

void CivilFromDays(int64_t days, int &year, int &month, int &day)
{
    const int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t dayOfEra = z - era * 146097;
    // Takes the leap days out before dividing: the last day, 146096, gives 145999 / 365 = 399, not
    // 400.
    const int64_t yearOfEra
        = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const int64_t mp = (5 * dayOfYear + 2) / 153;
    day = static_cast<int>(dayOfYear - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
}

} // namespace fb
