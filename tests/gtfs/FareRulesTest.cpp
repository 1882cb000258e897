/*
 * Checks which fare is chosen from a feed's fare tables for one route, and which tables are
 * refused. Each test passes bare table rows to load, which writes a small feed to a temporary
 * folder and reads the rules back for the route. Fare is then asked with the origin zone, the
 * destination zone and the list of zones passed, and gives no value when no rule fits.
 */
#include "gtfs/FareRules.h"

#include "FeedFiles.h"
#include "gtfs/GtfsError.h"

#include <gtest/gtest.h>

namespace {

using fb::test::FeedFiles;

fb::FareRules load(const std::string &attributes, const std::string &rules,
                   const std::string &route = "R1")
{
    // The folder and the feed end with this call, so the returned rules have to carry all they
    // need.
    fb::test::TempDir dir;
    FeedFiles feed;
    feed.set("fare_attributes.txt", "fare_id,price,currency_type\n" + attributes)
        .set("fare_rules.txt", "fare_id,route_id,origin_id,destination_id,contains_id\n" + rules);
    return fb::FareRules::Load(*feed.open(dir), route);
}

TEST(FareRules, MatchesEveryFilledFieldAndTakesTheLowestPrice)
{
    const fb::FareRules rules = load("A,200,JPY\nB,150,JPY\nC,300,JPY\nD,90,JPY\nE,120.0,JPY\n"
                                     "FLAT,400,JPY\nX,10,JPY\n",
                                     // A and B both cover Z1→Z2: the lower one wins.
                                     "A,R1,Z1,Z2,\nB,R1,Z1,Z2,\n"
                                     // C: any destination from Z3; D: into Z4 from anywhere.
                                     "C,R1,Z3,,\nD,,,Z4,\n"
                                     // E: only on this route, any zones.
                                     "E,R2,,,\nFLAT,R1,,,\n"
                                     // X belongs to another route and never applies.
                                     "X,R9,Z1,Z2,\n");
    // From Z3 to Z4 the rules C (300), D (90) and FLAT (400) all fit, and 90 wins. From Z2 to Z1,
    // or with empty zones, only FLAT fits. X costs 10 and would win from Z1 to Z2 if the route
    // were not looked at.
    struct Case
    {
        const char *from;
        const char *to;
        int fare; // -1 none
    } cases[] = {
        {"Z1", "Z2", 150}, {"Z3", "Z1", 300}, {"Z3", "Z4", 90},
        {"Z2", "Z1", 400}, {"", "", 400},     {"", "Z4", 90},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(std::string(c.from) + "→" + c.to);
        const auto fare = rules.Fare(c.from, c.to, {});
        // Stops before the next line reads a fare that is not there.
        ASSERT_TRUE(fare.has_value());
        EXPECT_EQ(*fare, c.fare);
    }
    // The same two fares seen from R2: now E applies and FLAT does not, and the price 120.0 counts
    // as the whole number 120.
    const fb::FareRules other = load("E,120.0,JPY\nFLAT,400,JPY\n", "E,R2,,,\nFLAT,R1,,,\n", "R2");
    EXPECT_EQ(other.Fare("Z1", "Z2", {}), std::optional<int16_t>(120));
}

// Rows with the same fare and otherwise equal fields add up to one set of zones, and that set must
// equal the zones passed. TWO therefore stands for Z1 and Z2 together, not for either of them.
TEST(FareRules, ContainsRulesNeedExactlyThePassedZones)
{
    const fb::FareRules rules = load("IN,170,JPY\nTWO,210,JPY\nTWOFROM3,230,JPY\n",
                                     "IN,R1,,,Z1\n"
                                     "TWO,R1,,,Z1\nTWO,R1,,,Z2\n"
                                     "TWOFROM3,R1,Z3,,Z2\nTWOFROM3,R1,Z3,,Z3\n");
    using Zones = std::vector<std::string>;
    EXPECT_EQ(rules.Fare("Z1", "Z1", Zones {"Z1"}), std::optional<int16_t>(170));
    // IN would be cheaper at 170, but its set holds only Z1 while the ride also passes Z2, so the
    // fare is 210.
    EXPECT_EQ(rules.Fare("Z1", "Z2", Zones {"Z1", "Z2"}), std::optional<int16_t>(210));
    EXPECT_EQ(rules.Fare("Z2", "Z1", Zones {"Z1", "Z2"}), std::optional<int16_t>(210));
    // Passing a third zone leaves the set of two.
    EXPECT_EQ(rules.Fare("Z1", "Z3", Zones {"Z1", "Z2", "Z3"}), std::nullopt);
    // The origin rule holds for the set as well.
    EXPECT_EQ(rules.Fare("Z3", "Z2", Zones {"Z2", "Z3"}), std::optional<int16_t>(230));
    // The set fits TWOFROM3, but the ride starts in Z2 and not in Z3, so there is no fare.
    EXPECT_EQ(rules.Fare("Z2", "Z3", Zones {"Z2", "Z3"}), std::nullopt);
}

TEST(FareRules, TakesEveryWholeYenUpToTheLargestCell)
{
    // 32767 is the largest int16_t. Leading zeros, a decimal part of zeros and blanks around the
    // price do not count against it, and a price of 0 is a fare, unlike no value.
    const std::pair<const char *, int> cases[] = {
        {"32767", 32767}, {"32767.00", 32767}, {"0032767", 32767}, {" 170 ", 170}, {"0", 0},
    };
    for (const auto &[price, fare] : cases) {
        SCOPED_TRACE(price);
        const fb::FareRules rules = load(std::string("A,") + price + ",JPY\n", "A,R1,,,\n");
        EXPECT_EQ(rules.Fare("", "", {}), std::optional<int16_t>(fare));
    }
}

TEST(FareRules, RefusesFaresTheBoardCannotShow)
{
    // The rows with an empty route apply to every route, so their prices are checked for R1 too.
    // 32768 is the first whole number too large for the cell, and zeros around it do not hide
    // that.
    struct Case
    {
        std::string attributes;
        std::string rules;
        std::string error;
    } cases[] = {
        {"A,2.50,USD\n", "A,R1,,,\n", "fare_attributes.txt:2: fare A is in \"USD\""},
        {"A,40000,JPY\n", "A,R1,,,\n", "fare_attributes.txt:2: fare A costs \"40000\""},
        {"A,32768,JPY\n", "A,R1,,,\n", "fare_attributes.txt:2: fare A costs \"32768\""},
        {"A,0032768.0,JPY\n", "A,R1,,,\n", "fare_attributes.txt:2: fare A costs \"0032768.0\""},
        {"A,1e3,JPY\n", "A,R1,,,\n", "fare_attributes.txt:2: fare A costs \"1e3\""},
        {"A,-10,JPY\n", "A,,,,\n", "fare_attributes.txt:2: fare A costs \"-10\""},
        {"A,12.5,JPY\n", "A,,,,\n", "fare_attributes.txt:2: fare A costs \"12.5\""},
        {"A,100,JPY\n", "B,R1,,,\n", "fare_rules.txt:2: fare_id B is not in fare_attributes.txt"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.attributes + c.rules);
        try {
            load(c.attributes, c.rules);
            ADD_FAILURE() << "no error";
        } catch (const fb::GtfsError &e) {
            // Compares only the beginning, so the message may go on with an explanation.
            EXPECT_EQ(std::string(e.what()).substr(0, c.error.size()), c.error);
        }
    }
    // A fare of another route is never looked at.
    EXPECT_NO_THROW(load("A,2.50,USD\nB,100,JPY\n", "A,R2,,,\nB,R1,,,\n"));
}

} // namespace
