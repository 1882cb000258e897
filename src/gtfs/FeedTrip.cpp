/*
 * Builds one trip in passes over three files: trips.txt gives the route, stop_times.txt the rows,
 * stops.txt the names and zones. Load sorts the rows only at the end, so the earlier steps work in
 * the order of the file. The text helpers below it print a stop as a tab-separated line matching
 * the header.
 */
#include "FeedTrip.h"

#include "gtfs/FeedTable.h"
#include "gtfs/GtfsError.h"
#include "gtfs/GtfsTime.h"
#include "gtfs/StopTimes.h"

#include <unordered_map>

namespace fb {

namespace {

std::string routeOfTrip(Feed &feed, const std::string &tripId)
{
    FeedTable trips(feed, "trips.txt");
    const int id = trips.Require("trip_id");
    const int route = trips.Require("route_id");
    if (!trips.NextWhere(id, tripId))
        throw GtfsError("trip \"" + tripId
                        + "\" is not in trips.txt (fbtool gtfs routes lists the trips)");
    std::string routeId = trips.Text(route);
    trips.ReadToEnd();
    return routeId;
}

// The trip's rows in the file's order, scanning stop_times.txt without keeping other trips.
std::vector<TripStop> rowsOfTrip(Feed &feed, const std::string &tripId)
{
    StopTimes times(feed);
    std::vector<TripStop> stops;
    while (times.NextOfTrip(tripId)) {
        // Tested before the row is added: a trip of exactly MaxStops rows passes, and one more row
        // is refused.
        if (stops.size() == StopTimes::MaxStops)
            RefuseLongTrip(tripId, times.Line());
        stops.push_back(times.Stop());
    }
    if (stops.empty())
        throw GtfsError("trip \"" + tripId + "\" has no stops in stop_times.txt");
    return stops;
}

// Each stop's name and zone from stops.txt; a stop_id that it lacks is an error at its first
// row.
void nameStops(Feed &feed, std::vector<TripStop> &stops)
{
    // From stop_id to the rows that use it, as a trip may call at a stop twice: stops A, B, A give
    // A the rows 0 and 2.
    std::unordered_map<std::string, std::vector<size_t>> wanted;
    for (size_t i = 0; i < stops.size(); ++i)
        wanted[stops[i].stopId].push_back(i);
    FeedTable table(feed, "stops.txt");
    const int id = table.Require("stop_id");
    const int name = table.Require("stop_name");
    const int zone = table.Optional("zone_id");
    while (table.Next()) {
        const auto it = wanted.find(std::string(table.Field(id)));
        if (it == wanted.end())
            continue;
        for (size_t i : it->second) {
            stops[i].name = table.Text(name);
            stops[i].zone = table.Text(zone);
        }
        // What remains after the scan are the ids stops.txt lacks. It also means the first row of
        // a repeated stop_id counts and later ones are ignored.
        wanted.erase(it);
    }
    if (wanted.empty())
        return;
    // The map has no order, so the earliest row is searched for. Each list was filled in rising
    // order, so its front is its smallest row.
    size_t first = stops.size();
    for (const auto &[stopId, rows] : wanted)
        first = std::min(first, rows.front());
    throw GtfsError("stop_times.txt:" + std::to_string(stops[first].line) + ": stop_id \""
                    + stops[first].stopId + "\" is not in stops.txt");
}

// A missing time prints as an empty column, which keeps it apart from midnight.
std::string timeText(const std::optional<int> &time)
{
    return time ? FormatGtfsTime(*time) : "";
}

} // namespace

std::string TripStopLine(const TripStop &stop)
{
    return std::to_string(stop.sequence) + "\t" + stop.stopId + "\t" + stop.name + "\t"
        + timeText(stop.arrival) + "\t" + timeText(stop.departure) + "\t" + stop.zone;
}

std::string TripStopHeader()
{
    return "stop_sequence\tstop_id\tstop_name\tarrival_time\tdeparture_time\tzone_id";
}

FeedTrip FeedTrip::Load(Feed &feed, const std::string &tripId)
{
    FeedTrip trip;
    trip.tripId = tripId;
    trip.routeId = routeOfTrip(feed, tripId);
    trip.stops = rowsOfTrip(feed, tripId);
    // Comes before the sort so that an unknown stop_id is reported at its first line in the file,
    // not at its lowest stop_sequence.
    nameStops(feed, trip.stops);
    SortBySequence(trip.stops.data(), trip.stops.data() + trip.stops.size(), tripId);
    return trip;
}

} // namespace fb
