#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace fb {

class Feed;

// The fares of one route as GTFS matches them: a fare applies to a ride when one of its rules
// matches in every field the rule fills (route, origin zone, destination zone); the
// contains_id rules of a fare and route form a set that must equal the zones the ride passes.
// Of the fares that apply, the lowest price is the fare.
class FareRules
{
public:
    // Reads fare_attributes.txt and fare_rules.txt, keeping the rules that can apply to
    // routeId. Raises GtfsError for a missing file or column, a malformed line, a rule of an
    // unknown fare, and a fare of such a rule that is not in yen or not 0..32767.
    static FareRules Load(Feed &feed, const std::string &routeId);

    // zonesPassed: the zones of every stop of the ride, boarding and alighting included,
    // sorted and without repeats. nullopt when no fare applies.
    std::optional<int16_t> Fare(const std::string &originZone, const std::string &destinationZone,
                                const std::vector<std::string> &zonesPassed) const;

    bool Empty() const { return m_simple.empty() && m_groups.empty(); }

private:
    struct ContainsGroup
    {
        int16_t price = 0;
        std::vector<std::string> zones; // sorted, no repeats
        std::vector<std::pair<std::string, std::string>> ends; // origin, destination; "" any
    };

    void consider(std::optional<int16_t> &best, const std::string &origin,
                  const std::string &destination) const;

    // The lowest price of the rules without contains_id, by origin + '\n' + destination.
    std::unordered_map<std::string, int16_t> m_simple;
    std::vector<ContainsGroup> m_groups;
};

} // namespace fb
