/*
 * Builds a trip by reading three feed files in turn: trips.txt gives the route, stop_times.txt the
 * rows of the trip, stops.txt the name and zone of each row's stop. The rows stay in file order
 * until every stop is resolved, because lines holds the file line under the same index; only then
 * are they put in stop_sequence order. A bad distance is dropped, while a bad time or sequence
 * raises GtfsError.
 */
#include "FeedTrip.h"

#include "gtfs/FeedTable.h"
#include "gtfs/GtfsError.h"
#include "gtfs/GtfsTime.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <unordered_map>

namespace fb {

namespace {

// ParseGtfsTime returns nullopt for a blank field as well as for a bad one; ok separates them, so
// a stop may lack times.
std::optional<int> timeField(const FeedTable &table, int column, const char *name)
{
    bool ok = true;
    const auto time = ParseGtfsTime(table.Field(column), ok);
    if (!ok)
        throw GtfsError(table.Where() + name + " \"" + std::string(table.Field(column))
                        + "\" is not a time like 08:05:00");
    return time;
}

// The whole field must be digits: "12" gives 12, while "", " 12", "1.5" and "-3" raise an error.
long sequenceField(const FeedTable &table, int column)
{
    const std::string_view text = table.Field(column);
    long value = -1;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0)
        throw GtfsError(table.Where() + "stop_sequence \"" + std::string(text)
                        + "\" is not a whole number");
    return value;
}

std::optional<double> distanceField(const FeedTable &table, int column)
{
    const std::string text(table.Field(column));
    if (text.empty())
        return std::nullopt;
    char *end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (*end != '\0')
        return std::nullopt;
    return value;
}

} // namespace

FeedTrip FeedTrip::Load(Feed &feed, const std::string &tripId)
{
    FeedTrip trip;
    trip.tripId = tripId;
    {
        FeedTable trips(feed, "trips.txt");
        const int id = trips.Require("trip_id");
        const int route = trips.Require("route_id");
        if (!trips.NextWhere(id, tripId))
            throw GtfsError("trip \"" + tripId
                            + "\" is not in trips.txt (fbtool gtfs routes lists the trips)");
        trip.routeId = trips.Text(route);
    }

    std::vector<int> lines; // of the stop_times rows, for messages about their stops
    {
        FeedTable times(feed, "stop_times.txt");
        const int id = times.Require("trip_id");
        const int stop = times.Require("stop_id");
        const int sequence = times.Require("stop_sequence");
        const int arrival = times.Require("arrival_time");
        const int departure = times.Require("departure_time");
        const int distance = times.Optional("shape_dist_traveled");
        while (times.NextWhere(id, tripId)) {
            TripStop row;
            row.stopId = times.Text(stop);
            row.sequence = sequenceField(times, sequence);
            row.arrival = timeField(times, arrival, "arrival_time");
            row.departure = timeField(times, departure, "departure_time");
            row.distance = distanceField(times, distance);
            trip.stops.push_back(std::move(row));
            lines.push_back(times.Line());
        }
    }
    if (trip.stops.empty())
        throw GtfsError("trip \"" + tripId + "\" has no stops in stop_times.txt");

    // One stop_id maps to all its rows, since a trip can call at the same stop twice.
    std::unordered_map<std::string, std::vector<size_t>> wanted;
    for (size_t i = 0; i < trip.stops.size(); ++i)
        wanted[trip.stops[i].stopId].push_back(i);
    {
        FeedTable stops(feed, "stops.txt");
        const int id = stops.Require("stop_id");
        const int name = stops.Require("stop_name");
        const int zone = stops.Optional("zone_id");
        while (stops.Next()) {
            const auto it = wanted.find(std::string(stops.Field(id)));
            if (it == wanted.end())
                continue;
            for (size_t i : it->second) {
                trip.stops[i].name = stops.Text(name);
                trip.stops[i].zone = stops.Text(zone);
            }
            // Once filled, the id is dropped: a repeated stop_id in stops.txt is ignored, and
            // whatever remains at the end is unknown.
            wanted.erase(it);
        }
    }
    if (!wanted.empty()) {
        // The map has no useful order, so the smallest index is sought to report the earliest row;
        // each list was filled in ascending order, so front is its smallest.
        size_t first = trip.stops.size();
        for (const auto &[id, rows] : wanted)
            first = std::min(first, rows.front());
        throw GtfsError("stop_times.txt:" + std::to_string(lines[first]) + ": stop_id \""
                        + trip.stops[first].stopId + "\" is not in stops.txt");
    }

    std::vector<size_t> order(trip.stops.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Indices are sorted, not the stops, so lines[order[k]] still finds the file line. Rows with
    // sequences 20, 5, 10 give the order 1, 2, 0. Stability keeps equal sequences in file order,
    // so the later row is the one reported below.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return trip.stops[a].sequence < trip.stops[b].sequence;
    });
    for (size_t k = 1; k < order.size(); ++k) {
        if (trip.stops[order[k]].sequence == trip.stops[order[k - 1]].sequence)
            throw GtfsError("stop_times.txt:" + std::to_string(lines[order[k]]) + ": stop_sequence "
                            + std::to_string(trip.stops[order[k]].sequence) + " of trip \"" + tripId
                            + "\" comes twice");
    }
    std::vector<TripStop> sorted;
    sorted.reserve(order.size());
    for (size_t i : order)
        sorted.push_back(std::move(trip.stops[i]));
    trip.stops = std::move(sorted);
    return trip;
}

} // namespace fb
