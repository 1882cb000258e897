#pragma once

#include "platform/Speech.h"
#include "route/FareRecord.h"
#include "sound/TapeRecord.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace fb {

class Feed;
class TownList;

struct GtfsBuildOptions
{
    std::string tripId;
    int from = 1; // 1-based positions in the trip, inclusive; to 0 means the last stop
    int to = 0;
    std::optional<int16_t> missingFare; // written where no fare covers a ride
    int minutesColumn = 0; // 41..150, 0 for none
    bool blankDiagonal = false; // the stop's own cell blank, not the fare to the next stop
    std::string nextText = "次は、{name}です。";
    std::string lastText = "終点、{name}です。";
    const TownList *towns = nullptr; // to find the route's city by; none leaves it unknown
};

// A route for the simulator made of one trip of a feed.
struct GtfsBuildResult
{
    std::vector<FareRecord> records;
    std::vector<TapeRecord> tape;
    std::vector<SpokenReading> readings; // of the trip's names, in trip order
    std::string city; // the route's city, as a readings file names it; "" when unknown
    std::vector<std::string> notes; // worth telling, not errors
};

// Raises GtfsError with a message that names the file (and line) for every reason the trip
// cannot become a route: see the options above and FareRules.
GtfsBuildResult BuildGtfsRoute(Feed &feed, const GtfsBuildOptions &options);

} // namespace fb
