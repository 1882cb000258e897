/*
 * Turns the fare tables of a feed into a lookup of the cheapest fare between two zones on one
 * route. Load reads the prices first, then joins each rule of the route to its price and files it
 * either as a plain pair of ends or in a group of contains_id rules. Fare searches both kinds and
 * carries the lowest price so far through the search. A rule that names an unknown fare, or one
 * whose price cannot be shown, ends the load with a GtfsError.
 */
#include "FareRules.h"

#include "base/Text.h"
#include "gtfs/FeedTable.h"
#include "gtfs/GtfsError.h"

#include <algorithm>
#include <map>

namespace fb {

namespace {

// Kept as text until a rule of the wanted route uses the fare, so a foreign currency on another
// route does not stop the load. The row's place is kept for the late error message.
struct FareAttributes
{
    std::string price;
    std::string currency;
    std::string where; // "fare_attributes.txt:line: "
};

std::string upper(std::string text)
{
    for (char &c : text)
        c = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    return text;
}

// A price in whole yen: "200", "200.0"; a fare cell holds 0..32767.
int16_t yen(const std::string &fareId, const FareAttributes &fare)
{
    if (upper(fare.currency) != "JPY")
        throw GtfsError(fare.where + "fare " + fareId + " is in \"" + fare.currency
                        + "\"; the board shows fares in yen (JPY) only");
    const std::string &text = fare.price;
    const size_t point = text.find('.');
    const std::string whole = text.substr(0, point);
    const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
    // Only zeros may follow the point: "200." and "200.00" pass, "200.5" and ".50" do not.
    const bool digits = !whole.empty() && whole.find_first_not_of("0123456789") == std::string::npos
        && fraction.find_first_not_of("0") == std::string::npos;
    const size_t significant = whole.find_first_not_of('0');
    // Tested before std::stol, which would throw its own exception on a very long number. Leading
    // zeros do not count: "000200" has three digits, while 99999 passes here and fails the 32767
    // limit.
    const bool small = significant == std::string::npos || whole.size() - significant <= 5;
    if (!digits || !small || std::stol(whole) > 32767)
        throw GtfsError(fare.where + "fare " + fareId + " costs \"" + text
                        + "\"; a fare must be a whole number of yen from 0 to 32767");
    return static_cast<int16_t>(std::stol(whole));
}

// The separator keeps "1" with "23" apart from "12" with "3". An empty part stands for an end the
// rule leaves open.
std::string key(const std::string &origin, const std::string &destination)
{
    return origin + '\n' + destination;
}

std::map<std::string, FareAttributes> loadAttributes(Feed &feed)
{
    std::map<std::string, FareAttributes> fares;
    FeedTable table(feed, "fare_attributes.txt");
    const int id = table.Require("fare_id");
    const int price = table.Require("price");
    const int currency = table.Require("currency_type");
    while (table.Next()) {
        // A fare_id that appears twice keeps its last row.
        fares[std::string(table.Field(id))]
            = {Trim(std::string(table.Field(price))), Trim(std::string(table.Field(currency))),
               table.Where()};
    }
    return fares;
}

// Adds once what is not there yet: a rule repeated adds nothing.
template<class T> void addOnce(std::vector<T> &list, T item)
{
    if (std::find(list.begin(), list.end(), item) == list.end())
        list.push_back(std::move(item));
}

} // namespace

FareRules FareRules::Load(Feed &feed, const std::string &routeId)
{
    const std::map<std::string, FareAttributes> fares = loadAttributes(feed);
    FareRules rules;
    FeedTable table(feed, "fare_rules.txt");
    const int id = table.Require("fare_id");
    const int route = table.Optional("route_id");
    const int origin = table.Optional("origin_id");
    const int destination = table.Optional("destination_id");
    const int contains = table.Optional("contains_id");
    // The contains_id rules by fare and route.
    std::map<std::pair<std::string, std::string>, ContainsGroup> groups;
    while (table.Next()) {
        const std::string rowRoute(table.Field(route));
        // A rule without a route holds for every route. Others are skipped before their fare is
        // looked up or checked.
        if (!rowRoute.empty() && rowRoute != routeId)
            continue;
        const std::string fareId(table.Field(id));
        const auto fare = fares.find(fareId);
        if (fare == fares.end())
            throw GtfsError(table.Where() + "fare_id " + fareId + " is not in fare_attributes.txt");
        const int16_t price = yen(fareId, fare->second);
        const std::string from(table.Field(origin));
        const std::string to(table.Field(destination));
        const std::string zone(table.Field(contains));
        if (zone.empty()) {
            // emplace leaves an existing entry alone, so of 200 and 180 for the same ends the
            // lower 180 is kept.
            const auto [it, added] = rules.m_simple.emplace(key(from, to), price);
            if (!added)
                it->second = std::min(it->second, price);
            continue;
        }
        // Rows of one fare and route add up to one condition: rows for zones A and B ask for a
        // trip through both.
        ContainsGroup &group = groups[{fareId, rowRoute}];
        group.price = price;
        addOnce(group.zones, zone);
        addOnce(group.ends, std::pair {from, to});
    }
    for (auto &[name, group] : groups) {
        // Fare compares whole lists, so zonesPassed must come sorted the same way and without
        // repeats.
        std::sort(group.zones.begin(), group.zones.end());
        rules.m_groups.push_back(std::move(group));
    }
    return rules;
}

void FareRules::consider(std::optional<int16_t> &best, const std::string &origin,
                         const std::string &destination) const
{
    const auto it = m_simple.find(key(origin, destination));
    if (it != m_simple.end() && (!best || it->second < *best))
        best = it->second;
}

std::optional<int16_t> FareRules::Fare(const std::string &originZone,
                                       const std::string &destinationZone,
                                       const std::vector<std::string> &zonesPassed) const
{
    std::optional<int16_t> best;
    // A stop without a zone matches only the rules that leave that end open.
    if (!originZone.empty() && !destinationZone.empty())
        consider(best, originZone, destinationZone);
    if (!originZone.empty())
        consider(best, originZone, "");
    if (!destinationZone.empty())
        consider(best, "", destinationZone);
    // A rule open at both ends fits any trip, even between stops without zones.
    consider(best, "", "");
    for (const ContainsGroup &group : m_groups) {
        // The zones must match exactly: a group of A and B does not fit a trip through A, B and C.
        // Groups that are no cheaper drop out here, so a match below can replace best without
        // comparing.
        if (group.zones != zonesPassed || (best && group.price >= *best))
            continue;
        const bool endsMatch
            = std::any_of(group.ends.begin(), group.ends.end(), [&](const auto &ends) {
                  return (ends.first.empty() || ends.first == originZone)
                      && (ends.second.empty() || ends.second == destinationZone);
              });
        if (endsMatch)
            best = group.price;
    }
    // Empty when no rule fits, which is distinct from a fare of 0.
    return best;
}

} // namespace fb
