/*
 * Groups the trips of a GTFS feed into patterns that share route, direction and stop sequence, and
 * formats one pattern as a text line. Routes and stops are read first, then trips, then stop
 * times, because trips are checked against the known routes and stop times against the known trips
 * and stops. Time rows refer to trips and stops by vector index, so those vectors must not be
 * reordered once stop times are being read. Sorting the rows by trip lets a single pass build the
 * patterns, and a last sort puts them in the caller's order.
 */
#include "StopPatterns.h"

#include "gtfs/FeedTable.h"
#include "gtfs/GtfsError.h"
#include "gtfs/GtfsTime.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <map>
#include <tuple>
#include <unordered_map>

namespace fb {

namespace {

struct TripInfo
{
    std::string id;
    std::string routeId;
    std::string directionId;
    std::string headsign;
};

// One stop_times row, small enough to keep for millions of rows.
struct TimeRow
{
    // An index into the trips vector, not the trip_id itself; stop is likewise an index into
    // stopNames.
    int32_t trip;
    int32_t stop;
    long sequence;
    // Falls back to the arrival time when the departure field is empty.
    int32_t departure; // -1 none
};

// Gives -1 for an unknown id, so callers test the sign. The map is keyed by std::string, so the
// view has to be copied for the lookup.
int32_t indexOf(std::unordered_map<std::string, int32_t> &indexes, std::string_view id)
{
    const auto it = indexes.find(std::string(id));
    return it == indexes.end() ? -1 : it->second;
}

} // namespace

std::vector<StopPattern> ListStopPatterns(Feed &feed, const std::string &routeId)
{
    std::map<std::string, std::string> routeNames;
    {
        FeedTable routes(feed, "routes.txt");
        const int id = routes.Require("route_id");
        const int longName = routes.Optional("route_long_name");
        const int shortName = routes.Optional("route_short_name");
        while (routes.Next()) {
            std::string name = routes.Text(longName);
            // A route_id that occurs twice keeps the name of its last row.
            routeNames[routes.Text(id)] = name.empty() ? routes.Text(shortName) : name;
        }
    }
    // Checked before the larger tables are read, so an unknown route raises an error instead of
    // giving an empty list.
    if (!routeId.empty() && !routeNames.count(routeId))
        throw GtfsError("route \"" + routeId + "\" is not in routes.txt");

    std::vector<std::string> stopNames;
    std::unordered_map<std::string, int32_t> stopIndexes;
    {
        FeedTable stops(feed, "stops.txt");
        const int id = stops.Require("stop_id");
        const int name = stops.Require("stop_name");
        while (stops.Next()) {
            // The current size is the index the name gets in the push below: the third row gets 2.
            // A repeated stop_id keeps its first index, but its name is still pushed, so that
            // later indexes go on matching.
            stopIndexes.emplace(std::string(stops.Field(id)),
                                static_cast<int32_t>(stopNames.size()));
            stopNames.push_back(stops.Text(name));
        }
    }

    std::vector<TripInfo> trips;
    std::unordered_map<std::string, int32_t> tripIndexes;
    {
        FeedTable table(feed, "trips.txt");
        const int id = table.Require("trip_id");
        const int route = table.Require("route_id");
        const int direction = table.Optional("direction_id");
        const int headsign = table.Optional("trip_headsign");
        while (table.Next()) {
            TripInfo trip {table.Text(id), table.Text(route), table.Text(direction),
                           table.Text(headsign)};
            // Runs before the route filter, so a trip with an unknown route_id raises an error
            // even when another route was asked for.
            if (!routeNames.count(trip.routeId))
                throw GtfsError(table.Where() + "route_id \"" + trip.routeId
                                + "\" is not in routes.txt");
            if (!routeId.empty() && trip.routeId != routeId)
                continue;
            // Must come before the push and the move: the size is then still this trip's index,
            // and trip.id still holds its text.
            tripIndexes.emplace(trip.id, static_cast<int32_t>(trips.size()));
            trips.push_back(std::move(trip));
        }
    }

    std::vector<TimeRow> rows;
    {
        FeedTable times(feed, "stop_times.txt");
        const int trip = times.Require("trip_id");
        const int stop = times.Require("stop_id");
        const int sequence = times.Require("stop_sequence");
        const int arrival = times.Require("arrival_time");
        const int departure = times.Require("departure_time");
        while (times.Next()) {
            const int32_t t = indexOf(tripIndexes, times.Field(trip));
            if (t < 0) {
                // Without a filter tripIndexes holds the whole of trips.txt, so a missing id is an
                // error. With a filter, an unknown trip cannot be told from one of another route
                // and is skipped.
                if (routeId.empty())
                    throw GtfsError(times.Where() + "trip_id \"" + std::string(times.Field(trip))
                                    + "\" is not in trips.txt");
                continue; // a trip of another route
            }
            const int32_t s = indexOf(stopIndexes, times.Field(stop));
            if (s < 0)
                throw GtfsError(times.Where() + "stop_id \"" + std::string(times.Field(stop))
                                + "\" is not in stops.txt");
            const std::string_view seqText = times.Field(sequence);
            long seq = -1;
            // from_chars stops at the first character that is no digit, so the end is compared as
            // well: "12x" parses as 12 but ends before the x and is refused. An empty field fails
            // through ec, and "-1" through the sign test.
            const auto [end, ec]
                = std::from_chars(seqText.data(), seqText.data() + seqText.size(), seq);
            if (ec != std::errc() || end != seqText.data() + seqText.size() || seq < 0)
                throw GtfsError(times.Where() + "stop_sequence \"" + std::string(seqText)
                                + "\" is not a whole number");
            bool ok = true;
            // An empty result with ok still true means that no time was given; only then is the
            // arrival time tried. With neither, the row is kept and its time is -1.
            std::optional<int> time = ParseGtfsTime(times.Field(departure), ok);
            if (ok && !time)
                time = ParseGtfsTime(times.Field(arrival), ok);
            if (!ok)
                throw GtfsError(times.Where() + "a time is not like 08:05:00");
            rows.push_back({t, s, seq, time ? *time : -1});
        }
    }
    // Rows of one trip may lie apart or out of order in the file; afterwards they are adjacent and
    // in stop order. Being stable, the sort leaves rows with the same trip and sequence in file
    // order.
    std::stable_sort(rows.begin(), rows.end(), [](const TimeRow &a, const TimeRow &b) {
        return std::tie(a.trip, a.sequence) < std::tie(b.trip, b.sequence);
    });

    // Patterns by route, direction and stop sequence.
    std::map<std::tuple<std::string, std::string, std::vector<int32_t>>, StopPattern> patterns;
    // Each round takes one trip's run of rows. With the trips 0, 0, 0, 1 the first round has begin
    // 0 and end 3, and the next starts at 3. The inner loop takes at least the row at begin, so
    // sequence is never empty and front() and back() are valid below. A trip without stop times
    // forms no pattern.
    for (size_t begin = 0; begin < rows.size();) {
        size_t end = begin;
        std::vector<int32_t> sequence;
        while (end < rows.size() && rows[end].trip == rows[begin].trip)
            sequence.push_back(rows[end++].stop);
        const TripInfo &trip = trips[static_cast<size_t>(rows[begin].trip)];
        const int departure = rows[begin].departure;
        StopPattern &pattern = patterns[{trip.routeId, trip.directionId, sequence}];
        // The first trip fills a new pattern, whose tripCount is 0, even when it has no time.
        // After that an earlier departure wins, and a tie goes to the smaller trip_id. With
        // departures of -1, 29100 and 28800 each trip replaces the one before; a later trip with
        // -1 replaces nothing.
        const bool earlier = pattern.tripCount == 0
            || (departure >= 0
                && (pattern.firstDeparture < 0 || departure < pattern.firstDeparture
                    || (departure == pattern.firstDeparture && trip.id < pattern.tripId)));
        ++pattern.tripCount;
        if (earlier) {
            pattern.tripId = trip.id;
            pattern.routeId = trip.routeId;
            pattern.routeName = routeNames[trip.routeId];
            pattern.directionId = trip.directionId;
            pattern.firstDeparture = departure;
            pattern.stopCount = static_cast<int>(sequence.size());
            pattern.firstStop = stopNames[static_cast<size_t>(sequence.front())];
            pattern.lastStop = stopNames[static_cast<size_t>(sequence.back())];
            pattern.headsign = trip.headsign.empty() ? pattern.lastStop : trip.headsign;
        }
        begin = end;
    }

    std::vector<StopPattern> list;
    for (auto &[key, pattern] : patterns)
        list.push_back(std::move(pattern));
    // The map ordered the patterns by stop sequence within a direction; this puts them by
    // departure instead. Ids compare as text, so route "10" comes before route "9".
    std::stable_sort(list.begin(), list.end(), [](const StopPattern &a, const StopPattern &b) {
        // A pattern whose first stop has no time comes last in its direction.
        const auto departure = [](const StopPattern &p) {
            return p.firstDeparture < 0 ? std::numeric_limits<int>::max() : p.firstDeparture;
        };
        return std::make_tuple(a.routeId, a.directionId, departure(a), a.tripId)
            < std::make_tuple(b.routeId, b.directionId, departure(b), b.tripId);
    });
    return list;
}

std::string StopPatternLine(const StopPattern &p)
{
    // A missing time leaves its column empty but keeps the tab, so the line has nine columns
    // either way.
    const std::string departure = p.firstDeparture < 0 ? "" : FormatGtfsTime(p.firstDeparture);
    return p.tripId + "\t" + p.routeId + "\t" + p.routeName + "\t" + p.headsign + "\t"
        + p.directionId + "\t" + departure + "\t" + std::to_string(p.stopCount) + "\t"
        + std::to_string(p.tripCount) + "\t" + p.firstStop + " → " + p.lastStop;
}

} // namespace fb
