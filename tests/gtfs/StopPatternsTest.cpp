/*
 * Checks the listing that groups the trips of a feed by the stops they serve. patternFeed()
 * supplies trips that share, shorten or reverse a pattern, and lines() opens the feed and formats
 * each StopPattern as the tab-separated text the tests compare. The feed has no fare files, since
 * listing patterns does not need them.
 */
#include "gtfs/StopPatterns.h"

#include "FeedFiles.h"
#include "gtfs/GtfsError.h"

#include <gtest/gtest.h>

namespace {

using fb::test::FeedFiles;

// late and early serve the same three stops and form one pattern, short leaves out B, and back
// runs the other way. R2 stands before R1 and has no long name, which tests the sorting and the
// fallback to the short name.
FeedFiles patternFeed()
{
    FeedFiles feed;
    feed.set("routes.txt",
             "route_id,route_short_name,route_long_name\n"
             "R2,2,\nR1,1,青葉線\n")
        .set("stops.txt", "stop_id,stop_name\nA,駅前\nB,市役所前\nC,御崎\n")
        .set("trips.txt",
             "route_id,trip_id,direction_id,trip_headsign\n"
             "R1,late,0,御崎行\nR1,early,0,\nR1,short,0,\nR1,back,1,駅前行\n"
             "R2,night,0,\n")
        .set("stop_times.txt",
             "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
             "late,9:00:00,9:00:00,A,1\nlate,9:10:00,9:10:00,B,2\n"
             "late,9:20:00,9:20:00,C,3\n"
             // Rows of a trip need not be together or in order.
             "early,07:10:00,07:10:00,B,2\nback,08:00:00,08:00:00,C,1\n"
             "early,07:00:00,07:00:00,A,1\nearly,07:20:00,07:20:00,C,3\n"
             "short,08:30:00,08:30:00,A,1\nshort,08:40:00,08:40:00,C,2\n"
             "back,08:20:00,08:20:00,A,2\n"
             "night,25:05:00,25:05:00,A,1\nnight,25:15:00,25:15:00,B,2\n");
    return feed;
}

// An empty route lists the patterns of every route.
std::vector<std::string> lines(const FeedFiles &files, const std::string &route = {})
{
    fb::test::TempDir dir;
    std::vector<std::string> out;
    for (const fb::StopPattern &pattern : fb::ListStopPatterns(*files.open(dir), route))
        out.push_back(fb::StopPatternLine(pattern));
    return out;
}

TEST(StopPatterns, OneLinePerPatternSortedByRouteDirectionAndDeparture)
{
    // The pattern of two trips is named after early, which departs first. Its headsign is empty,
    // so the last stop 御崎 stands there and not the 御崎行 of late. The numbers 3 and 2 are its stops
    // and its trips. The hour 25 is printed as it stands.
    EXPECT_EQ(lines(patternFeed()),
              (std::vector<std::string> {
                  "early\tR1\t青葉線\t御崎\t0\t07:00:00\t3\t2\t駅前 → 御崎",
                  "short\tR1\t青葉線\t御崎\t0\t08:30:00\t2\t1\t駅前 → 御崎",
                  "back\tR1\t青葉線\t駅前行\t1\t08:00:00\t2\t1\t御崎 → 駅前",
                  "night\tR2\t2\t市役所前\t0\t25:05:00\t2\t1\t駅前 → 市役所前",
              }));
    EXPECT_EQ(
        lines(patternFeed(), "R2"),
        (std::vector<std::string> {"night\tR2\t2\t市役所前\t0\t25:05:00\t2\t1\t駅前 → 市役所前"}));
}

TEST(StopPatterns, ErrorsNameTheFile)
{
    fb::test::TempDir dir;
    // An unknown route is an error and not an empty list.
    EXPECT_THROW(fb::ListStopPatterns(*patternFeed().open(dir), "R9"), fb::GtfsError);
    FeedFiles feed = patternFeed();
    feed.set("stop_times.txt",
             "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
             "late,9:00:00,9:00:00,A,1\nghost,9:00:00,9:00:00,A,1\n");
    try {
        // The second feed goes into the same folder. Its file names are the same, so it fully
        // replaces the first.
        fb::ListStopPatterns(*feed.open(dir));
        ADD_FAILURE() << "no error";
    } catch (const fb::GtfsError &e) {
        EXPECT_STREQ(e.what(), "stop_times.txt:3: trip_id \"ghost\" is not in trips.txt");
    }
}

} // namespace
