#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace fb {

struct LocalTime
{
    int year = 0;
    int month = 0; // 1..12
    int day = 0; // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The time of day and the time that timers and waits measure, one seam for both, so that tests
// can cross midnight on demand and a recorder can drive every timer from one clock of its own.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual LocalTime Now() const = 0;
    // Time that never jumps back, from an arbitrary start.
    virtual std::chrono::microseconds Monotonic() const = 0;
};

// The machine's local time and its steady clock.
class SystemClock : public Clock
{
public:
    LocalTime Now() const override;
    std::chrono::microseconds Monotonic() const override;
};

// The machine's steady clock, its time of day counting on from a start given at construction.
class ShiftedClock : public Clock
{
public:
    explicit ShiftedClock(LocalTime start);
    LocalTime Now() const override;
    std::chrono::microseconds Monotonic() const override { return m_steady.Monotonic(); }

private:
    SystemClock m_steady;
    LocalTime m_start;
    std::chrono::microseconds m_started;
};

// start and then elapsed: the days, months and years rolled over.
LocalTime LaterBy(const LocalTime &start, std::chrono::microseconds elapsed);
// Days since 1970-01-01 of a civil date, and back; valid for any Gregorian date.
int64_t DaysFromCivil(int year, int month, int day);
void CivilFromDays(int64_t days, int &year, int &month, int &day);

} // namespace fb

namespace fb {

// "05-01-2024": the system-date text that tickets and route setting use.
std::string MonthDayYearText(const LocalTime &t);
// "2024/05/01": the fixed-date text of the options.
std::string YearMonthDayText(const LocalTime &t);
// "08:05:09".
std::string HourMinuteSecondText(const LocalTime &t);

} // namespace fb
