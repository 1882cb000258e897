#pragma once

#include <string>
#include <vector>

namespace fb {

class Feed;
class TownList;
struct TripStop;

// The city a route runs in, as a readings file names it ("# city:"): the city of the postal
// code that agency_jp.txt gives for the route's agency, else the city whose towns the stop
// names match best; "" when neither tells.
std::string FeedCity(Feed &feed, const std::string &routeId, const std::vector<TripStop> &stops,
                     const TownList &towns);

} // namespace fb
