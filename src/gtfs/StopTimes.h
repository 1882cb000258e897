#pragma once

#include "gtfs/FeedTable.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace fb {

struct TripStop;

// stop_times.txt, read with the checks that the trip build and the pattern list share: a
// stop_sequence is a whole number, a time is like 08:05:00 (or empty), and a trip holds each
// stop_sequence once and at most MaxStops stops.
class StopTimes
{
public:
    // More than any trip runs; a feed with more is taken for a broken one rather than kept.
    static constexpr size_t MaxStops = 10000;

    explicit StopTimes(Feed &feed);

    bool Next() { return m_table.Next(); }
    bool NextOfTrip(const std::string &tripId) { return m_table.NextWhere(m_trip, tripId); }

    std::string_view TripId() const { return m_table.Field(m_trip); }
    std::string_view StopId() const { return m_table.Field(m_stop); }
    long Sequence() const;
    std::optional<int> Arrival() const { return time(m_arrival, "arrival_time"); }
    std::optional<int> Departure() const { return time(m_departure, "departure_time"); }
    // The row as a stop of its trip, without the stop's name and zone.
    TripStop Stop() const;
    int Line() const { return m_table.Line(); }
    std::string Where() const { return m_table.Where(); }

private:
    std::optional<int> time(int column, const char *name) const;
    std::optional<double> distance() const;

    FeedTable m_table;
    int m_trip;
    int m_stop;
    int m_sequence;
    int m_arrival;
    int m_departure;
    int m_distance;
};

// Raises the GtfsError for a trip that holds more stops than StopTimes::MaxStops.
[[noreturn]] void RefuseLongTrip(const std::string &tripId, int line);
// Raises the GtfsError for the second row of a trip with the same stop_sequence.
[[noreturn]] void RefuseRepeatedSequence(const std::string &tripId, long sequence, int line);

// Sorts one trip's rows (anything with a sequence and a line) by stop_sequence, keeping the
// file's order otherwise; a stop_sequence that comes twice is an error.
template<class Row> void SortBySequence(Row *begin, Row *end, const std::string &tripId)
{
    std::stable_sort(begin, end,
                     [](const Row &a, const Row &b) { return a.sequence < b.sequence; });
    for (Row *row = begin; row + 1 < end; ++row) {
        if (row[0].sequence == row[1].sequence)
            RefuseRepeatedSequence(tripId, row[1].sequence, row[1].line);
    }
}

} // namespace fb
