/*
 * Turns a feed's tables into a sorted list of distinct stop sequences, with the earliest trip
 * standing for each. ListStopPatterns loads route names and stops first, then the trips, then the
 * stop_times rows, because each later step looks up what the earlier ones hold. Trips and stops
 * are numbered by their position in a vector, and the rows carry those numbers instead of strings.
 * groupPatterns relies on rows that lie together by trip and in stop_sequence order, which
 * loadTimes sees to. StopPatternLine and StopPatternHeader write the result as tab-separated text.
 */
#include "StopPatterns.h"

#include "gtfs/FeedTable.h"
#include "gtfs/GtfsError.h"
#include "gtfs/GtfsTime.h"
#include "gtfs/StopTimes.h"

#include <algorithm>
#include <limits>
#include <map>
#include <tuple>
#include <unordered_map>

namespace fb {

namespace {

using Indexes = std::unordered_map<std::string, int32_t>;

struct TripInfo
{
    std::string id;
    std::string routeId;
    std::string directionId;
    std::string headsign;
};

// The number in indexes is the trip's position in trips, so the two must grow together;
// TimeRow::trip holds the same number.
struct TripList
{
    std::vector<TripInfo> trips;
    Indexes indexes;
};

// Numbered like TripList: names[i] belongs to the stop_id whose index is i.
struct StopList
{
    std::vector<std::string> names;
    Indexes indexes;
};

// One stop_times row, small enough to keep for millions of rows.
struct TimeRow
{
    int32_t trip;
    int32_t stop;
    long sequence;
    int32_t departure; // -1 none
    // Kept only for the message when a stop_sequence is repeated, since the table has moved on by
    // the time of the sort.
    int32_t line;
};

// Gives -1 for an unknown id; callers must test for it before using the result as a position.
int32_t indexOf(const Indexes &indexes, std::string_view id)
{
    const auto it = indexes.find(std::string(id));
    return it == indexes.end() ? -1 : it->second;
}

// route_id → route_long_name, else route_short_name.
std::map<std::string, std::string> loadRouteNames(Feed &feed)
{
    std::map<std::string, std::string> names;
    FeedTable routes(feed, "routes.txt");
    const int id = routes.Require("route_id");
    const int longName = routes.Optional("route_long_name");
    const int shortName = routes.Optional("route_short_name");
    while (routes.Next()) {
        std::string name = routes.Text(longName);
        // A repeated route_id overwrites the earlier name, so here the last row counts, unlike
        // stops and trips.
        names[routes.Text(id)] = name.empty() ? routes.Text(shortName) : name;
    }
    return names;
}

// The first row of a stop_id counts, as in a trip's build.
StopList loadStops(Feed &feed)
{
    StopList list;
    FeedTable stops(feed, "stops.txt");
    const int id = stops.Require("stop_id");
    const int name = stops.Require("stop_name");
    while (stops.Next()) {
        const auto size = static_cast<int32_t>(list.names.size());
        // The size is taken before the insertion, so the third distinct stop gets index 2 and its
        // name lands in names[2]. A repeated stop_id fails to emplace and adds no name, which
        // keeps both in step.
        if (list.indexes.emplace(std::string(stops.Field(id)), size).second)
            list.names.push_back(stops.Text(name));
    }
    return list;
}

// The trips of routeId, or of every route when it is empty; the first row of a trip_id counts.
TripList loadTrips(Feed &feed, const std::map<std::string, std::string> &routeNames,
                   const std::string &routeId)
{
    TripList list;
    FeedTable table(feed, "trips.txt");
    const int id = table.Require("trip_id");
    const int route = table.Require("route_id");
    const int direction = table.Optional("direction_id");
    const int headsign = table.Optional("trip_headsign");
    while (table.Next()) {
        TripInfo trip {table.Text(id), table.Text(route), table.Text(direction),
                       table.Text(headsign)};
        // Checked before the route filter, so an unknown route_id raises even when another route
        // was asked for. It also lets groupPatterns use routeNames.at without a test.
        if (!routeNames.count(trip.routeId))
            throw GtfsError(table.Where() + "route_id \"" + trip.routeId
                            + "\" is not in routes.txt");
        if (!routeId.empty() && trip.routeId != routeId)
            continue;
        // emplace copies the id as its key, so the trip can be moved afterwards.
        if (list.indexes.emplace(trip.id, static_cast<int32_t>(list.trips.size())).second)
            list.trips.push_back(std::move(trip));
    }
    return list;
}

// The rows of the listed trips, each trip's in stop_sequence order.
std::vector<TimeRow> loadTimes(Feed &feed, const TripList &trips, const StopList &stops,
                               bool everyTrip)
{
    // The rows of a trip need not be adjacent in the file, so all are collected first and sorted
    // at the end.
    std::vector<TimeRow> rows;
    std::vector<size_t> counts(trips.trips.size());
    StopTimes times(feed);
    while (times.Next()) {
        const int32_t t = indexOf(trips.indexes, times.TripId());
        if (t < 0) {
            // With every route loaded, a trip that is not listed is an unknown one; with a single
            // route it may just belong to another.
            if (everyTrip)
                throw GtfsError(times.Where() + "trip_id \"" + std::string(times.TripId())
                                + "\" is not in trips.txt");
            continue; // a trip of another route
        }
        // Counted before the row is stored: row 10000 of a trip is kept and row 10001 raises,
        // which bounds what a broken trip can take up.
        if (++counts[static_cast<size_t>(t)] > StopTimes::MaxStops)
            RefuseLongTrip(trips.trips[static_cast<size_t>(t)].id, times.Line());
        const int32_t s = indexOf(stops.indexes, times.StopId());
        if (s < 0)
            throw GtfsError(times.Where() + "stop_id \"" + std::string(times.StopId())
                            + "\" is not in stops.txt");
        const long sequence = times.Sequence();
        const std::optional<int> arrival = times.Arrival();
        const std::optional<int> departure = times.Departure();
        // The departure wins and the arrival stands in for it. Both columns are parsed either way,
        // so a malformed one raises even if the other would do.
        const std::optional<int> time = departure ? departure : arrival;
        rows.push_back({t, s, sequence, time ? *time : -1, times.Line()});
    }
    // Brings each trip's rows together; being stable, it keeps them in file order within the trip.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const TimeRow &a, const TimeRow &b) { return a.trip < b.trip; });
    // Each turn takes one trip's run of equal numbers, [begin, end), and sorts it by itself.
    for (size_t begin = 0, end = 0; begin < rows.size(); begin = end) {
        while (end < rows.size() && rows[end].trip == rows[begin].trip)
            ++end;
        SortBySequence(rows.data() + begin, rows.data() + end,
                       trips.trips[static_cast<size_t>(rows[begin].trip)].id);
    }
    return rows;
}

// One pattern per route, direction and stop sequence, told by its earliest trip.
std::vector<StopPattern> groupPatterns(const std::vector<TimeRow> &rows, const TripList &trips,
                                       const StopList &stops,
                                       const std::map<std::string, std::string> &routeNames)
{
    // The key holds stop indexes, one per distinct stop_id, so two stops that share a name but not
    // an id still make different patterns.
    std::map<std::tuple<std::string, std::string, std::vector<int32_t>>, StopPattern> patterns;
    for (size_t begin = 0, end = 0; begin < rows.size(); begin = end) {
        std::vector<int32_t> sequence;
        while (end < rows.size() && rows[end].trip == rows[begin].trip)
            sequence.push_back(rows[end++].stop);
        const TripInfo &trip = trips.trips[static_cast<size_t>(rows[begin].trip)];
        const int departure = rows[begin].departure;
        // A new key creates an empty pattern, told from a filled one by its tripCount of 0.
        StopPattern &pattern = patterns[{trip.routeId, trip.directionId, sequence}];
        // The first trip is always taken. Later, a trip with a time beats one without, then the
        // smaller time wins, then the smaller trip_id: after a trip at 28800 (08:00:00), one at
        // 27000 (07:30:00) replaces it, and one with -1 never does.
        const bool earlier = pattern.tripCount == 0
            || (departure >= 0
                && (pattern.firstDeparture < 0 || departure < pattern.firstDeparture
                    || (departure == pattern.firstDeparture && trip.id < pattern.tripId)));
        ++pattern.tripCount;
        if (!earlier)
            continue;
        pattern.tripId = trip.id;
        pattern.routeId = trip.routeId;
        pattern.routeName = routeNames.at(trip.routeId);
        pattern.directionId = trip.directionId;
        pattern.firstDeparture = departure;
        pattern.stopCount = static_cast<int>(sequence.size());
        // The sequence has at least one stop, because a run starts at an existing row.
        pattern.firstStop = stops.names[static_cast<size_t>(sequence.front())];
        pattern.lastStop = stops.names[static_cast<size_t>(sequence.back())];
        pattern.headsign = trip.headsign.empty() ? pattern.lastStop : trip.headsign;
    }
    std::vector<StopPattern> list;
    for (auto &[key, pattern] : patterns)
        list.push_back(std::move(pattern));
    return list;
}

} // namespace

std::vector<StopPattern> ListStopPatterns(Feed &feed, const std::string &routeId)
{
    const std::map<std::string, std::string> routeNames = loadRouteNames(feed);
    // Without this check an unknown route would give an empty list instead of an error.
    if (!routeId.empty() && !routeNames.count(routeId))
        throw GtfsError("route \"" + routeId + "\" is not in routes.txt");
    const StopList stops = loadStops(feed);
    const TripList trips = loadTrips(feed, routeNames, routeId);
    const std::vector<TimeRow> rows = loadTimes(feed, trips, stops, routeId.empty());
    std::vector<StopPattern> list = groupPatterns(rows, trips, stops, routeNames);
    std::stable_sort(list.begin(), list.end(), [](const StopPattern &a, const StopPattern &b) {
        // A pattern whose first stop has no time comes last in its direction.
        const auto departure = [](const StopPattern &p) {
            return p.firstDeparture < 0 ? std::numeric_limits<int>::max() : p.firstDeparture;
        };
        // The ids compare as text, so route "10" comes before route "9". The trip_id at the end
        // settles equal departures.
        return std::make_tuple(a.routeId, a.directionId, departure(a), a.tripId)
            < std::make_tuple(b.routeId, b.directionId, departure(b), b.tripId);
    });
    return list;
}

// The fields must stay in the order of StopPatternHeader. A missing first departure leaves its
// column empty, so the count of columns does not change.
std::string StopPatternLine(const StopPattern &p)
{
    const std::string departure = p.firstDeparture < 0 ? "" : FormatGtfsTime(p.firstDeparture);
    return p.tripId + "\t" + p.routeId + "\t" + p.routeName + "\t" + p.headsign + "\t"
        + p.directionId + "\t" + departure + "\t" + std::to_string(p.stopCount) + "\t"
        + std::to_string(p.tripCount) + "\t" + p.firstStop + " → " + p.lastStop;
}

std::string StopPatternHeader()
{
    return "trip_id\troute_id\troute_name\theadsign\tdirection_id\tfirst_departure\tstops\t"
           "trips\tfirst_stop → last_stop";
}

} // namespace fb
