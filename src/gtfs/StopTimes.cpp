/*
 * Reads stop_times.txt row by row through a FeedTable and turns its fields into checked values.
 * The constructor finds the columns once, and the accessors then read the current row, so Next or
 * NextOfTrip must have found a row before they are called. Malformed sequences and times raise
 * GtfsError with the row's place, and the two Refuse functions word the errors for a whole trip.
 */
#include "StopTimes.h"

#include "gtfs/FeedTrip.h"
#include "gtfs/GtfsError.h"
#include "gtfs/GtfsTime.h"

#include <charconv>
#include <cstdlib>

namespace fb {

// m_table is declared first and so is built first; the column lookups after it depend on that.
StopTimes::StopTimes(Feed &feed)
    : m_table(feed, "stop_times.txt")
    , m_trip(m_table.Require("trip_id"))
    , m_stop(m_table.Require("stop_id"))
    , m_sequence(m_table.Require("stop_sequence"))
    , m_arrival(m_table.Require("arrival_time"))
    , m_departure(m_table.Require("departure_time"))
    , m_distance(m_table.Optional("shape_dist_traveled"))
{ }

long StopTimes::Sequence() const
{
    const std::string_view text = m_table.Field(m_sequence);
    long value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Three ways to fail: no number or one too large for long (ec), text left over as in "12x",
    // and a negative value.
    if (ec != std::errc() || end != text.data() + text.size() || value < 0)
        throw GtfsError(Where() + "stop_sequence \"" + std::string(text)
                        + "\" is not a whole number");
    return value;
}

// An empty field passes as nullopt with ok still true; only a malformed one raises. The name
// serves the message alone.
std::optional<int> StopTimes::time(int column, const char *name) const
{
    bool ok = true;
    const auto time = ParseGtfsTime(m_table.Field(column), ok);
    if (!ok)
        throw GtfsError(Where() + name + " \"" + std::string(m_table.Field(column))
                        + "\" is not a time like 08:05:00");
    return time;
}

std::optional<double> StopTimes::distance() const
{
    // strtod needs a terminated string, which a string_view does not promise, hence the copy.
    const std::string text(m_table.Field(m_distance));
    if (text.empty())
        return std::nullopt;
    char *end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // Unlike a time, a distance that is not wholly a number counts as none and raises nothing.
    if (*end != '\0')
        return std::nullopt;
    return value;
}

TripStop StopTimes::Stop() const
{
    TripStop stop;
    stop.stopId = m_table.Text(m_stop);
    stop.sequence = Sequence();
    stop.arrival = Arrival();
    stop.departure = Departure();
    stop.distance = distance();
    stop.line = Line();
    return stop;
}

void RefuseLongTrip(const std::string &tripId, int line)
{
    throw GtfsError("stop_times.txt:" + std::to_string(line) + ": trip \"" + tripId
                    + "\" has more than " + std::to_string(StopTimes::MaxStops)
                    + " stops, more than any trip runs");
}

void RefuseRepeatedSequence(const std::string &tripId, long sequence, int line)
{
    throw GtfsError("stop_times.txt:" + std::to_string(line) + ": stop_sequence "
                    + std::to_string(sequence) + " of trip \"" + tripId + "\" comes twice");
}

} // namespace fb
