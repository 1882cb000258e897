/*
 * Checks which stop_times.txt rows are refused, and with what message, by both readers of that
 * file: BuildGtfsRoute for one trip and ListStopPatterns for the feed. Each feed goes through
 * errorOf(), which opens it from a temporary folder, runs the given reader and returns the error
 * text for comparison.
 */
#include "gtfs/StopTimes.h"
#include "gtfs/GtfsBuild.h"
#include "gtfs/GtfsError.h"
#include "gtfs/StopPatterns.h"

#include "FeedFiles.h"

#include <gtest/gtest.h>

namespace {

using fb::test::FeedFiles;

// load is a template parameter so that either reader can be passed as a lambda. The Feed is a
// temporary that lives only until load returns, so load must not keep a reference to it.
template<class Load> std::string errorOf(const FeedFiles &feed, Load load)
{
    fb::test::TempDir dir;
    try {
        load(*feed.open(dir));
    } catch (const fb::GtfsError &e) {
        return e.what();
    }
    return "no error";
}

// The trip build and the pattern list read stop_times.txt with the same checks, so a feed that
// one refuses the other refuses with the same words.
TEST(StopTimes, TheBuildAndThePatternsRefuseTheSameRows)
{
    const std::string header = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
                               "T1,08:00:00,08:00:00,S1,1\n";
    struct Case
    {
        std::string row;
        std::string error;
    } cases[] = {
        {"T1,08:10:00,08:10:00,S2,1\n",
         "stop_times.txt:3: stop_sequence 1 of trip \"T1\" comes twice"},
        {"T1,08:60:00,08:60:00,S2,2\n",
         "stop_times.txt:3: arrival_time \"08:60:00\" is not a time like 08:05:00"},
        {"T1,08:10:00,08:10:60,S2,2\n",
         "stop_times.txt:3: departure_time \"08:10:60\" is not a time like 08:05:00"},
        {"T1,08:10,08:10:00,S2,2\n",
         "stop_times.txt:3: arrival_time \"08:10\" is not a time like 08:05:00"},
        {"T1,08:10:00,08:10:00,S2,-2\n",
         "stop_times.txt:3: stop_sequence \"-2\" is not a whole number"},
        {"T1,08:10:00,08:10:00,S2,2.0\n",
         "stop_times.txt:3: stop_sequence \"2.0\" is not a whole number"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        const FeedFiles feed = FeedFiles::ZoneSample().set("stop_times.txt", header + c.row);
        // The whole message is compared, not just its start. Bad times are refused here although
        // the options ask for no minutes.
        EXPECT_EQ(errorOf(feed,
                          [](fb::Feed &f) {
                              fb::GtfsBuildOptions options;
                              options.tripId = "T1";
                              fb::BuildGtfsRoute(f, options);
                          }),
                  c.error);
        EXPECT_EQ(errorOf(feed, [](fb::Feed &f) { fb::ListStopPatterns(f); }), c.error);
    }
    // The last second and minute of an hour are times.
    const FeedFiles late
        = FeedFiles::ZoneSample().set("stop_times.txt", header + "T1,08:59:59,25:59:59,S2,2\n");
    EXPECT_EQ(errorOf(late, [](fb::Feed &f) { fb::ListStopPatterns(f); }), "no error");
}

TEST(StopTimes, ATripOfMoreStopsThanAnyRunsIsRefused)
{
    // The loop includes MaxStops itself, so it writes one row too many. Row i stands on line i +
    // 2, after the header, which puts the refused row on line MaxStops + 2. The sequence numbers
    // differ, or the error for a repeated one could come first.
    std::string times = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n";
    for (size_t i = 0; i <= fb::StopTimes::MaxStops; ++i)
        times += "T1,,,S1," + std::to_string(i) + "\n";
    const FeedFiles feed = FeedFiles::ZoneSample().set("stop_times.txt", times);
    const std::string error = "stop_times.txt:" + std::to_string(fb::StopTimes::MaxStops + 2)
        + ": trip \"T1\" has more than 10000 stops, more than any trip runs";
    EXPECT_EQ(errorOf(feed,
                      [](fb::Feed &f) {
                          fb::GtfsBuildOptions options;
                          options.tripId = "T1";
                          fb::BuildGtfsRoute(f, options);
                      }),
              error);
    EXPECT_EQ(errorOf(feed, [](fb::Feed &f) { fb::ListStopPatterns(f); }), error);
}

} // namespace
