#include "FeedCity.h"

#include "gtfs/FeedTable.h"
#include "gtfs/FeedTrip.h"
#include "sound/TownList.h"

namespace fb {

namespace {

// The agency of the route, "" where routes.txt names none.
std::string agencyOf(Feed &feed, const std::string &routeId)
{
    FeedTable routes(feed, "routes.txt", true);
    const int agency = routes.Present() ? routes.Optional("agency_id") : -1;
    if (agency < 0)
        return {};
    const int route = routes.Require("route_id");
    return routes.NextWhere(route, routeId) ? routes.Text(agency) : std::string();
}

// The city of the postal code of the route's agency (of the only agency, where the feed has
// one); nullptr when agency_jp.txt gives none the list knows.
const TownCity *cityOfAgency(Feed &feed, const std::string &routeId, const TownList &towns)
{
    FeedTable agencies(feed, "agency_jp.txt", true);
    const int zip = agencies.Present() ? agencies.Optional("agency_zip_number") : -1;
    if (zip < 0)
        return nullptr;
    const int id = agencies.Optional("agency_id");
    const std::string wanted = id >= 0 ? agencyOf(feed, routeId) : std::string();
    const TownCity *first = nullptr;
    int rows = 0;
    while (agencies.Next()) {
        ++rows;
        const TownCity *city = towns.FindPostalCode(agencies.Text(zip));
        if (id >= 0 && !wanted.empty() && agencies.Text(id) == wanted)
            return city;
        if (rows == 1)
            first = city;
    }
    return rows == 1 ? first : nullptr;
}

} // namespace

std::string FeedCity(Feed &feed, const std::string &routeId, const std::vector<TripStop> &stops,
                     const TownList &towns)
{
    const TownCity *city = cityOfAgency(feed, routeId, towns);
    if (!city) {
        std::vector<std::string> names;
        for (const TripStop &stop : stops)
            names.push_back(stop.name);
        city = towns.Guess(names);
    }
    return city ? towns.Label(*city) : std::string();
}

} // namespace fb
