/*
 * Runs the built fbtool on small feeds and checks its exit code, its output and the files it
 * leaves. Each test writes a feed as a folder or zip file into a temporary folder, calls fbtool
 * through the shell and reads out.txt and err.txt back with slurp. The gtfs build results are in
 * turn read through the program's own hy3 check and tape check. Exit code 1 stands for a request
 * that failed on its data or files, and 2 for wrong use of the command line.
 */
#include "FeedFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using fb::test::FeedFiles;
using fb::test::TempDir;
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty string rather than an error, so a comparison with
// expected text fails but a search for absent text would pass.
std::string slurp(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Runs fbtool with the arguments; output and errors land in out.txt and err.txt of dir.
int fbtool(const TempDir &dir, const std::string &args)
{
    // The arguments go through the shell as they are, so callers must quote paths and texts
    // themselves. Both files are overwritten by each run and have to be read before the next one.
    const std::string command = std::string("'") + FBTOOL_PATH + "' " + args + " >'"
        + dir.file("out.txt") + "' 2>'" + dir.file("err.txt") + "'";
    const int status = std::system(command.c_str());
    // The status holds more than the exit code. If the shell did not end by itself, -1 is
    // returned, which no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Adds readings for two stop names, 母恋 and 御崎, to the sample feed; the other stops get none.
FeedFiles withReadings()
{
    FeedFiles feed = FeedFiles::ZoneSample();
    feed.set("translations.txt",
             "trans_id,lang,translation\n母恋,ja-Hrkt,ぼこい\n"
             "御崎,ja-Hrkt,みさき\n");
    return feed;
}

TEST(FbtoolGtfs, BuildsARouteTheSimulatorLoadsAtEverySection)
{
    TempDir dir;
    const std::string feed = withReadings().zip(dir);
    // Two folders, so that the test sees --out take the route file and --tape-out the
    // announcements and readings.csv.
    fs::create_directories(dir.path() / "fares");
    fs::create_directories(dir.path() / "tape");
    std::ofstream(dir.file("tape/readings.csv"))
        << "# our own\n青葉原,あおばはら\n御崎,おんざき\nbroken line\n";

    // The route number 0012 loses its leading zeros in the file names: 12.hy3 and 12tp.csv.
    ASSERT_EQ(fbtool(dir,
                     "gtfs build '" + feed + "' --trip T1 --route-number 0012 --out '"
                         + dir.file("fares") + "' --tape-out '" + dir.file("tape") + "'"),
              0)
        << slurp(dir.file("err.txt"));
    for (int section = 1; section <= 3; ++section) {
        SCOPED_TRACE(section);
        ASSERT_EQ(fbtool(dir,
                         "hy3 check '" + dir.file("fares/12.hy3") + "' --section "
                             + std::to_string(section)),
                  0)
            << slurp(dir.file("err.txt"));
    }
    // The trip has four stops and three sections; section 4 is one past the last and must be
    // refused.
    EXPECT_EQ(fbtool(dir, "hy3 check '" + dir.file("fares/12.hy3") + "' --section 4"), 1);
    // Without --section the command prints the listing, which the next lines check.
    fbtool(dir, "hy3 check '" + dir.file("fares/12.hy3") + "'");
    const std::string listing = slurp(dir.file("out.txt"));
    // The row of the last stop, 御崎 in Z3: 250 for those who boarded at the first two stops, both
    // in Z1, 170 from 母恋 in Z2, and 0 in the fourth cell.
    EXPECT_NE(listing.find("4\t4\t御崎\t250\t250\t170\t0\t"), std::string::npos) << listing;

    ASSERT_EQ(fbtool(dir, "tape check '" + dir.file("tape/12tp.csv") + "'"), 0)
        << slurp(dir.file("err.txt"));
    // Three announcements for four stops, as the first stop is never a next one. The last stop
    // gets the wording with 終点.
    EXPECT_EQ(slurp(dir.file("out.txt")),
              "1\t1\t1\t次は、市役所前です。\n"
              "2\t1\t1\t次は、母恋です。\n"
              "3\t1\t1\t終点、御崎です。\n");
    // The feed's readings replace the line of the same name; every other line stays.
    EXPECT_EQ(slurp(dir.file("tape/readings.csv")),
              "# our own\n青葉原,あおばはら\n御崎,みさき\nbroken line\n母恋,ぼこい\n");
}

// The agency's postal code names the route's city in readings.csv, even for a feed with no
// readings of its own, so that the speech reads the city's towns as the town list does.
TEST(FbtoolGtfs, TheRoutesCityGoesIntoTheReadings)
{
    TempDir dir;
    FeedFiles feed = FeedFiles::ZoneSample();
    feed.set("agency_jp.txt",
             "agency_id,agency_official_name,agency_zip_number\n"
             "A1,室蘭交通,050-0071\n");
    // No --tape-out here, so readings.csv goes to the --out folder.
    ASSERT_EQ(fbtool(dir,
                     "gtfs build '" + feed.folder(dir) + "' --trip T1 --route-number 12 --out '"
                         + dir.path().string() + "'"),
              0)
        << slurp(dir.file("err.txt"));
    // The sample feed brings no readings, so the city line is all the file holds.
    EXPECT_EQ(slurp(dir.file("readings.csv")), "# city: 室蘭市\n");
    EXPECT_NE(slurp(dir.file("err.txt")).find("note: the route runs in 室蘭市"), std::string::npos)
        << slurp(dir.file("err.txt"));
}

TEST(FbtoolGtfs, AnErrorWritesNothing)
{
    TempDir dir;
    FeedFiles feed = withReadings();
    // With the one rule left, from Z1 to Z1, the rides into the other zones have no fare, and the
    // build has to stop.
    feed.set("fare_rules.txt", "fare_id,route_id,origin_id,destination_id\nF170,R1,Z1,Z1\n");
    const std::string path = feed.folder(dir);
    // Files of an earlier build stand in the way with known content, so that any write shows up
    // below.
    std::ofstream(dir.file("12.hy3")) << "old";
    std::ofstream(dir.file("readings.csv")) << "御崎,おんざき\n";
    const std::string args = "gtfs build '" + path + "' --trip T1 --route-number 12 --out '"
        + dir.path().string() + "'";
    EXPECT_EQ(fbtool(dir, args), 1);
    EXPECT_NE(slurp(dir.file("err.txt")).find("no fare covers"), std::string::npos);
    EXPECT_EQ(slurp(dir.file("12.hy3")), "old");
    EXPECT_EQ(slurp(dir.file("readings.csv")), "御崎,おんざき\n");
    EXPECT_FALSE(fs::exists(dir.file("12tp.csv")));
    // Looks for names such as 12.hy3 with something after it, which a half-finished write could
    // leave behind.
    for (const auto &entry : fs::directory_iterator(dir.path()))
        EXPECT_EQ(entry.path().filename().string().find(".hy3."), std::string::npos);

    // A text Shift-JIS cannot hold fails before anything is written too.
    EXPECT_EQ(fbtool(dir, args + " --missing-fare 0 --last-text '{name}🚏'"), 1);
    // With --missing-fare 0 the fares no longer stop the build, so it is the text that fails. The
    // message has to show the character at fault.
    EXPECT_NE(slurp(dir.file("err.txt")).find("🚏"), std::string::npos);
    EXPECT_EQ(slurp(dir.file("12.hy3")), "old");

    // The same folder and feed with texts that can be encoded: now the build goes through, which
    // shows that the earlier failures did not come from the files lying there.
    EXPECT_EQ(fbtool(dir,
                     args
                         + " --missing-fare 0 --next-text '{name}に止まります' "
                           "--last-text '{name}、終点'"),
              0)
        << slurp(dir.file("err.txt"));
    fbtool(dir, "tape check '" + dir.file("12tp.csv") + "'");
    // {name} is replaced by the stop's name. The first two lines follow --next-text, and only the
    // last stop uses --last-text.
    EXPECT_EQ(slurp(dir.file("out.txt")),
              "1\t1\t1\t市役所前に止まります\n"
              "2\t1\t1\t母恋に止まります\n"
              "3\t1\t1\t御崎、終点\n");
}

TEST(FbtoolGtfs, AFolderInTheWayOfOneFileWritesNoneOfThem)
{
    TempDir dir;
    const std::string path = withReadings().folder(dir);
    std::ofstream(dir.file("12.hy3")) << "old";
    // A folder of this name cannot be replaced by a file, so one of the build's outputs is bound
    // to fail. The others must then not appear, and the old 12.hy3 must stay as it was.
    fs::create_directory(dir.file("readings.csv"));
    EXPECT_EQ(fbtool(dir,
                     "gtfs build '" + path + "' --trip T1 --route-number 12 --out '"
                         + dir.path().string() + "'"),
              1);
    EXPECT_NE(slurp(dir.file("err.txt")).find(dir.file("readings.csv")), std::string::npos)
        << slurp(dir.file("err.txt"));
    EXPECT_EQ(slurp(dir.file("12.hy3")), "old");
    EXPECT_FALSE(fs::exists(dir.file("12tp.csv")));
}

TEST(FbtoolGtfs, RoutesListsThePatterns)
{
    TempDir dir;
    const std::string feed = FeedFiles::ZoneSample().folder(dir);
    // One line for each pattern: the trip to name in --trip, its route and headsign, then the
    // first departure, 4 stops and 1 trip.
    const std::string line = "T1\tR1\t青葉線\t御崎\t0\t08:00:00\t4\t1\t駅前 → 御崎\n";
    ASSERT_EQ(fbtool(dir, "gtfs routes '" + feed + "'"), 0) << slurp(dir.file("err.txt"));
    EXPECT_EQ(slurp(dir.file("out.txt")), line);
    ASSERT_EQ(fbtool(dir, "gtfs routes '" + feed + "' --header"), 0);
    EXPECT_EQ(slurp(dir.file("out.txt")),
              "trip_id\troute_id\troute_name\theadsign\tdirection_id\tfirst_departure\tstops\t"
              "trips\tfirst_stop → last_stop\n"
                  + line);
    EXPECT_EQ(fbtool(dir, "gtfs routes '" + dir.file("nothing") + "'"), 1);
    EXPECT_NE(slurp(dir.file("err.txt")).find("no such folder or zip file"), std::string::npos);
    // The route number and the output folder are not given, so this is wrong use and not a failure
    // of the feed.
    EXPECT_EQ(fbtool(dir, "gtfs build '" + feed + "' --trip T1"), 2);
}

TEST(FbtoolGtfs, StopsListsATripsStopsInOrder)
{
    TempDir dir;
    FeedFiles files = FeedFiles::ZoneSample();
    // The rows stand in the order 30, 10, 20, 40 and must come out by stop_sequence. The time
    // 8:00:00 gains its zero, the empty times of S2 stay empty, and 24:30:00, a time after
    // midnight on the same service day, is not turned into 00:30:00.
    files.set("stop_times.txt",
              "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
              "T1,08:20:00,08:21:00,S3,30\nT1,8:00:00,08:00:00,S1,10\n"
              "T1,,,S2,20\nT1,24:30:00,24:30:00,S4,40\n");
    // All files of the zip lie in one folder, 2024/, which is found without --feed-folder.
    const std::string feed = files.zip(dir, "2024/");
    ASSERT_EQ(fbtool(dir, "gtfs stops '" + feed + "' --trip T1 --header"), 0)
        << slurp(dir.file("err.txt"));
    EXPECT_EQ(slurp(dir.file("out.txt")),
              "stop_sequence\tstop_id\tstop_name\tarrival_time\tdeparture_time\tzone_id\n"
              "10\tS1\t駅前\t08:00:00\t08:00:00\tZ1\n"
              "20\tS2\t市役所前\t\t\tZ1\n"
              "30\tS3\t母恋\t08:20:00\t08:21:00\tZ2\n"
              "40\tS4\t御崎\t24:30:00\t24:30:00\tZ3\n");
    EXPECT_EQ(fbtool(dir, "gtfs stops '" + feed + "' --trip T9"), 1);
    EXPECT_NE(slurp(dir.file("err.txt")).find("trip \"T9\" is not in trips.txt"),
              std::string::npos);
    EXPECT_EQ(fbtool(dir, "gtfs stops '" + feed + "'"), 2);
}

TEST(FbtoolGtfs, ATripIdWithACommaBuildsThatTripAlone)
{
    TempDir dir;
    FeedFiles files = FeedFiles::ZoneSample();
    // The rows of trip T1 start with the bytes of trip "T1,2" and its first field.
    files.set("trips.txt", "route_id,service_id,trip_id,direction_id\nR1,W,T1,0\nR1,W,\"T1,2\",0\n")
        .set("stop_times.txt",
             "trip_id,stop_sequence,stop_id,arrival_time,departure_time\n"
             "T1,1,S1,08:00:00,08:00:00\nT1,2,S2,08:10:00,08:10:00\n"
             "\"T1,2\",1,S3,09:00:00,09:00:00\n"
             "\"T1,2\",2,S4,09:10:00,09:10:00\n");
    // stop_sequence is the second column in these rows, so the second row of T1 begins with T1,2
    // just like the quoted trip id. Comparing raw text instead of parsed fields would mix the two
    // trips.
    const std::string feed = files.folder(dir);
    ASSERT_EQ(fbtool(dir, "gtfs stops '" + feed + "' --trip 'T1,2'"), 0)
        << slurp(dir.file("err.txt"));
    EXPECT_EQ(slurp(dir.file("out.txt")),
              "1\tS3\t母恋\t09:00:00\t09:00:00\tZ2\n2\tS4\t御崎\t09:10:00\t09:10:00\tZ3\n");
    ASSERT_EQ(fbtool(dir,
                     "gtfs build '" + feed + "' --trip 'T1,2' --route-number 7 --out '"
                         + dir.path().string() + "'"),
              0)
        << slurp(dir.file("err.txt"));
    // Finds ": 2 stops" right behind as many bytes as the path of 7.hy3 has, so the count follows
    // the file's path. Two stops show that no row of T1 came in.
    EXPECT_EQ(slurp(dir.file("out.txt")).find(": 2 stops\n"), dir.file("7.hy3").size());
}

TEST(FbtoolGtfs, TheFeedFolderAndTheDiagonalOptions)
{
    TempDir dir;
    const FeedFiles full = FeedFiles::ZoneSample();
    // Two complete feeds in one zip: either would do, so the program cannot choose and must ask.
    const std::string feed = FeedFiles::Zip(dir, {{"old/", &full}, {"new/", &full}});
    const std::string args = "gtfs build '" + feed + "' --trip T1 --route-number 3 --out '"
        + dir.path().string() + "'";
    EXPECT_EQ(fbtool(dir, args), 1);
    EXPECT_NE(
        slurp(dir.file("err.txt")).find("the folders new/, old/; choose one with --feed-folder"),
        std::string::npos)
        << slurp(dir.file("err.txt"));
    EXPECT_FALSE(fs::exists(dir.file("3.hy3")));
    EXPECT_EQ(fbtool(dir, "gtfs routes '" + feed + "' --feed-folder new"), 0);

    // Who boards at 駅前 pays 170 at the next stop; with --diagonal blank the cell is empty.
    for (const auto &[diagonal, first] :
         {std::pair {"", "170"}, {" --diagonal next", "170"}, {" --diagonal blank", "0"}}) {
        SCOPED_TRACE(diagonal);
        ASSERT_EQ(fbtool(dir, args + " --feed-folder new" + diagonal), 0)
            << slurp(dir.file("err.txt"));
        // The exit code is not looked at here; the listing is what counts.
        fbtool(dir, "hy3 check '" + dir.file("3.hy3") + "'");
        const std::string listing = slurp(dir.file("out.txt"));
        // The leading line break ties the match to the start of a row, so that a stop 11 or 21
        // cannot match.
        EXPECT_NE(listing.find("\n1\t1\t駅前\t" + std::string(first) + "\t0\t"), std::string::npos)
            << listing;
    }
    // The word zero is not one of the two values the option takes, so the run ends as wrong use.
    EXPECT_EQ(fbtool(dir, args + " --feed-folder new --diagonal zero"), 2);
    EXPECT_NE(slurp(dir.file("err.txt")).find("--diagonal takes next or blank"), std::string::npos);
}

} // namespace
