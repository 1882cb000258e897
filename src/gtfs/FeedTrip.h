#pragma once

#include <optional>
#include <string>
#include <vector>

namespace fb {

class Feed;

// One stop of a trip as stop_times.txt and stops.txt give it.
struct TripStop
{
    std::string stopId;
    std::string name;
    std::string zone; // "" when the stop has no zone_id
    long sequence = 0;
    std::optional<int> arrival; // seconds of the service day
    std::optional<int> departure;
    std::optional<double> distance; // shape_dist_traveled
    int line = 0; // of its row in stop_times.txt
};

// The stop as a line of `fbtool gtfs stops`, tab-separated, without the line end: sequence,
// stop_id, name, arrival, departure, zone.
std::string TripStopLine(const TripStop &stop);
// The names of those columns, as a header line.
std::string TripStopHeader();

// A trip with its stops in stop_sequence order.
struct FeedTrip
{
    std::string tripId;
    std::string routeId;
    std::vector<TripStop> stops;

    // Reads the one trip, scanning stop_times.txt without keeping other trips. Raises
    // GtfsError for an unknown trip, a trip without stops, an unknown stop_id and malformed
    // lines of the trip (see StopTimes).
    static FeedTrip Load(Feed &feed, const std::string &tripId);
};

} // namespace fb
