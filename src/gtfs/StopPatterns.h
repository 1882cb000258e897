#pragma once

#include <string>
#include <vector>

namespace fb {

class Feed;

// The trips of a feed that run the same stops: one route, one direction, one sequence of
// stop_ids.
struct StopPattern
{
    std::string tripId; // the earliest trip
    std::string routeId;
    std::string routeName; // route_long_name, else route_short_name
    std::string headsign; // trip_headsign of the earliest trip, else the last stop's name
    std::string directionId;
    int firstDeparture = -1; // seconds; -1 when the first stop has no time
    int stopCount = 0;
    int tripCount = 0;
    std::string firstStop;
    std::string lastStop;
};

// Every pattern (of routeId alone unless it is empty), sorted by route_id, direction_id and
// first departure. Raises GtfsError for missing files or columns, malformed lines, unknown
// stops and trips, and a routeId that routes.txt does not have.
std::vector<StopPattern> ListStopPatterns(Feed &feed, const std::string &routeId = {});

// The pattern as a line of `fbtool gtfs routes`: tab-separated, no line end.
std::string StopPatternLine(const StopPattern &pattern);
// The names of its columns, as a header line.
std::string StopPatternHeader();

} // namespace fb
