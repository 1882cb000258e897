/*
 * Builds fare rows, ticket numbers, announcements, readings and notes from small GTFS feeds, and
 * checks the results and the wording of refusals. Tests take FeedFiles::ZoneSample(), replace the
 * files they care about and mostly pass the feed to build() or buildError(), which write it to a
 * temporary folder, open it and run BuildGtfsRoute. fareTable() turns the rows into plain numbers,
 * so whole tables are compared at once. Many expected values rest on the stops, zones and fares of
 * ZoneSample(), so a change there shifts them.
 */
#include "gtfs/GtfsBuild.h"

#include "FeedFiles.h"
#include "gtfs/GtfsError.h"
#include "sound/TownList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

namespace {

using fb::GtfsBuildOptions;
using fb::GtfsBuildResult;
using fb::test::FeedFiles;

// Options come by value so that an empty tripId can become T1, the sample's only trip. The opened
// Feed is a temporary that dies when the return statement ends, so the result must not point into
// it.
GtfsBuildResult build(const FeedFiles &feed, GtfsBuildOptions options = {})
{
    fb::test::TempDir dir;
    if (options.tripId.empty())
        options.tripId = "T1";
    return fb::BuildGtfsRoute(*feed.open(dir), options);
}

// Gives the message of a GtfsError, or "no error" when the build goes through, so one string
// comparison covers both outcomes. The std::runtime_error that FeedFiles::open throws for a feed
// it cannot open is not caught here.
std::string buildError(const FeedFiles &feed, GtfsBuildOptions options = {})
{
    try {
        build(feed, std::move(options));
    } catch (const fb::GtfsError &e) {
        return e.what();
    }
    return "no error";
}

// The fares under tickets 1..n of every row.
std::vector<std::vector<int>> fareTable(const GtfsBuildResult &result, size_t tickets)
{
    std::vector<std::vector<int>> table;
    for (const fb::FareRecord &record : result.records) {
        std::vector<int> row;
        for (size_t i = 1; i <= tickets; ++i)
            row.push_back(record.Cell(static_cast<int>(i)));
        table.push_back(row);
    }
    return table;
}

TEST(GtfsBuild, ZoneFaresFillTheTicketColumns)
{
    // Row 1 (市役所前) traced: ticket 1 rode Z1 → Z1 and pays 170; its own ticket 2 shows the Z1 → Z2
    // fare to 母恋, 210. In the last row tickets 1 and 2 pay 250 from Z1 and ticket 3 pays 170 from
    // Z2.
    const GtfsBuildResult result = build(FeedFiles::ZoneSample());
    // Row r holds the fare from the stop of ticket i to stop r; the stop's own cell holds the
    // fare to the next stop, blank at the last.
    EXPECT_EQ(fareTable(result, 4),
              (std::vector<std::vector<int>> {
                  {170, 0, 0, 0}, {170, 210, 0, 0}, {210, 210, 170, 0}, {250, 250, 170, 0}}));
    ASSERT_EQ(result.records.size(), 4u);
    EXPECT_EQ(result.records[2].Name, "母恋");
    EXPECT_EQ(result.records[2].TicketNo, 3);
    // Four stops give three announcements, because the first stop has none: tape[0] already names
    // the second stop, and the last line says 終点 instead of 次は.
    ASSERT_EQ(result.tape.size(), 3u);
    EXPECT_EQ(result.tape[0].Text, "次は、市役所前です。");
    EXPECT_EQ(result.tape[2].Text, "終点、御崎です。");
    for (const fb::TapeRecord &line : result.tape) {
        EXPECT_EQ(line.StepFlag, 1);
        EXPECT_EQ(line.SoundFlag, 1);
    }
}

TEST(GtfsBuild, AFlatRouteFareCoversEveryRide)
{
    // These rules have no zone columns, so they apply by route alone. OTHER is cheaper at 100 but
    // belongs to R2 and must not reach R1.
    FeedFiles feed = FeedFiles::ZoneSample();
    feed.set("fare_attributes.txt", "fare_id,price,currency_type\nFLAT,220,JPY\nOTHER,100,JPY\n")
        .set("fare_rules.txt", "fare_id,route_id\nFLAT,R1\nOTHER,R2\n");
    EXPECT_EQ(fareTable(build(feed), 3),
              (std::vector<std::vector<int>> {
                  {220, 0, 0}, {220, 220, 0}, {220, 220, 220}, {220, 220, 220}}));
}

TEST(GtfsBuild, CsvAsWrittenInTheWild)
{
    FeedFiles feed = FeedFiles::ZoneSample();
    feed.set("stops.txt",
             "\xEF\xBB\xBF stop_id , stop_name , zone_id \r\n"
             "S1,\"駅前, 北口\",Z1\r\nS2,\"\"\"市役所\"\"前\",Z1\r\n"
             "S3,母恋,Z2\r\nS4,御崎,Z3")
        .set("stop_times.txt",
             "trip_id,arrival_time,departure_time,stop_id,stop_sequence\r\n"
             "T1,8:00:00,8:00:00,S1,1\r\nT1,8:10:00,8:10:00,S2,2\r\n"
             "T1,8:20:00,8:20:00,S3,3\r\nT1,8:30:00,8:30:00,S4,4");
    const GtfsBuildResult result = build(feed);
    ASSERT_EQ(result.records.size(), 4u);
    EXPECT_EQ(result.records[0].Name, "駅前, 北口");
    EXPECT_EQ(result.records[1].Name, "\"市役所\"前");
    // This 250 needs the zones of both ends read exactly: Z1 without the CR that ends its line,
    // and Z3 from a last line that has no line end. With a stray character, no rule would match.
    EXPECT_EQ(result.records[3].Cell(1), 250);

    // Lines that end in CR alone, as old Mac tools write them.
    FeedFiles mac = FeedFiles::ZoneSample();
    for (auto &[name, bytes] : mac.files)
        std::replace(bytes.begin(), bytes.end(), '\n', '\r');
    EXPECT_EQ(fareTable(build(mac), 4), fareTable(build(FeedFiles::ZoneSample()), 4));
}

TEST(GtfsBuild, StopsComeInStopSequenceOrder)
{
    // The numbers 5, 30 and 40 have gaps and must sort as numbers; as text, 5 would come last. The
    // T9 row belongs to another trip and must not add 市役所前.
    FeedFiles feed = FeedFiles::ZoneSample();
    feed.set("stop_times.txt",
             "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
             "T1,08:30:00,08:30:00,S4,40\nT1,08:00:00,08:00:00,S1,5\n"
             "T9,08:00:00,08:00:00,S2,1\nT1,08:20:00,08:20:00,S3,30\n");
    const GtfsBuildResult result = build(feed);
    ASSERT_EQ(result.records.size(), 3u);
    EXPECT_EQ(result.records[0].Name, "駅前");
    EXPECT_EQ(result.records[1].Name, "母恋");
    EXPECT_EQ(result.records[2].Name, "御崎");
}

TEST(GtfsBuild, MissingFaresAreListedOrFilled)
{
    // Four stops make six rides. Only 駅前 → 市役所前 stays inside Z1, so the other five have no rule.
    FeedFiles feed = FeedFiles::ZoneSample();
    feed.set("fare_rules.txt", "fare_id,route_id,origin_id,destination_id\nF170,R1,Z1,Z1\n");
    const std::string error = buildError(feed);
    EXPECT_NE(error.find("no fare covers 5 rides"), std::string::npos) << error;
    EXPECT_NE(error.find("駅前 (zone Z1) → 母恋 (zone Z2)"), std::string::npos) << error;
    EXPECT_NE(error.find("御崎 (zone Z3)"), std::string::npos) << error;
    EXPECT_NE(error.find("--missing-fare"), std::string::npos) << error;

    // Rides without a fare now become -1, but an own cell with no covered ride ahead stays 0: row
    // 1 shows 0 for ticket 2, not -1.
    GtfsBuildOptions options;
    options.missingFare = -1;
    EXPECT_EQ(fareTable(build(feed, options), 4),
              (std::vector<std::vector<int>> {
                  {170, 0, 0, 0}, {170, 0, 0, 0}, {-1, -1, 0, 0}, {-1, -1, -1, 0}}));
}

TEST(GtfsBuild, TheStopsOwnCellIsTheShortestRideARuleCovers)
{
    // No rule from Z1 to Z2: who boards at 市役所前 (Z1) pays the Z1 → Z3 fare at the first
    // stop a rule covers.
    FeedFiles feed = FeedFiles::ZoneSample();
    feed.set("fare_rules.txt",
             "fare_id,route_id,origin_id,destination_id\n"
             "F170,R1,Z1,Z1\nF250,R1,Z1,Z3\nF170,R1,Z2,Z3\n");
    GtfsBuildOptions options;
    options.missingFare = -1;
    // 母恋 gets -1 for tickets 1 and 2, since no rule leads from Z1 to Z2. The own cell of 市役所前
    // skips that gap and takes 250 from 御崎.
    EXPECT_EQ(fareTable(build(feed, options), 4),
              (std::vector<std::vector<int>> {
                  {170, 0, 0, 0}, {170, 250, 0, 0}, {-1, -1, 170, 0}, {250, 250, 170, 0}}));
    // Only the own cells change: 170, 250 and 170 turn to 0, while the fares and the -1 cells
    // below them stay.
    options.blankDiagonal = true;
    EXPECT_EQ(fareTable(build(feed, options), 4),
              (std::vector<std::vector<int>> {
                  {0, 0, 0, 0}, {170, 0, 0, 0}, {-1, -1, 0, 0}, {250, 250, 170, 0}}));
}

TEST(GtfsBuild, AtMostFivePairsAreNamed)
{
    // Eight stops in eight zones make 8 × 7 / 2 = 28 rides. The sample's rules still cover 1 → 2,
    // 1 → 3 and 2 → 3, which leaves the 25 that the error counts.
    FeedFiles feed = FeedFiles::ZoneSample();
    std::string stops = "stop_id,stop_name,zone_id\n";
    std::string times = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n";
    for (int i = 1; i <= 8; ++i) {
        stops += "S" + std::to_string(i) + ",停留所" + std::to_string(i) + ",Z" + std::to_string(i)
            + "\n";
        times += "T1,08:00:00,08:00:00,S" + std::to_string(i) + "," + std::to_string(i) + "\n";
    }
    feed.set("stops.txt", stops).set("stop_times.txt", times);
    const std::string error = buildError(feed);
    EXPECT_NE(error.find("no fare covers 25 rides"), std::string::npos) << error;
    EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 7) << error; // 5 pairs, ..., hint
}

TEST(GtfsBuild, PartsOfLongTripsAndTheLimits)
{
    // All 305 stops lie in Z1, so a covered ride costs 170 and a 0 means an empty cell. The times
    // are blank, which the build accepts when no minutes are asked for.
    FeedFiles feed = FeedFiles::ZoneSample();
    std::string stops = "stop_id,stop_name,zone_id\n";
    std::string times = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n";
    for (int i = 1; i <= 305; ++i) {
        stops += "S" + std::to_string(i) + ",停留所" + std::to_string(i) + ",Z1\n";
        times += "T1,,,S" + std::to_string(i) + "," + std::to_string(i) + "\n";
    }
    feed.set("stops.txt", stops).set("stop_times.txt", times);
    EXPECT_NE(buildError(feed).find("use --to"), std::string::npos);

    // from and to count stops from 1 and both are included: 5..50 gives 50 - 5 + 1 = 46 rows, with
    // tickets numbered from 1 again.
    GtfsBuildOptions options;
    options.from = 5;
    options.to = 50;
    const GtfsBuildResult part = build(feed, options);
    ASSERT_EQ(part.records.size(), 46u);
    EXPECT_EQ(part.records[0].Name, "停留所5");
    EXPECT_EQ(part.records[0].TicketNo, 1);
    EXPECT_EQ(part.records[45].TicketNo, 46);
    // Rows past 40 keep the fares of tickets 1..40, and nothing beyond.
    EXPECT_EQ(part.records[45].Cell(40), 170);
    // Ticket 41 belongs to 停留所45, whose ride to 停留所50 would cost 170 like the others, so the 0
    // shows the cut after 40.
    EXPECT_EQ(part.records[45].Cell(41), 0);
    ASSERT_EQ(part.notes.size(), 1u);
    EXPECT_NE(part.notes[0].find("tickets above 40 cannot be shown"), std::string::npos);
    // It names the first stop without a ticket of its own and the parts that show them all.
    EXPECT_NE(part.notes[0].find("boards at 停留所45 (row 41)"), std::string::npos)
        << part.notes[0];
    // Row 40 of the part is stop 5 + 40 - 1 = 44. The next part starts at 44 again, not 45,
    // because the last stop of a part has no fare for rides that start there.
    EXPECT_NE(part.notes[0].find("--from 5 --to 44, then --from 44"), std::string::npos);

    // In turn: a start below the first stop, an end before the start, an end past stop 305, and a
    // single stop, which leaves no ride.
    for (const auto &[from, to] : {std::pair {0, 10}, {10, 5}, {3, 306}, {7, 7}}) {
        options.from = from;
        options.to = to;
        EXPECT_NE(buildError(feed, options), "no error") << from << ".." << to;
    }
}

TEST(GtfsBuild, MinutesFromTheFirstDepartureWithInterpolation)
{
    // The trip leaves at 23:52 and ends at 24:12, with hours that run on past midnight, so the
    // last row gets 20. 市役所前 lies at 3 of 12 by distance: 20 × 3/12 = 5. 母恋 is the second of three
    // steps: 20 × 2/3 = 13.3, stored as 13. Counting from the arrival at 23:50 would end at 22.
    FeedFiles feed = FeedFiles::ZoneSample();
    feed.set("stop_times.txt",
             "trip_id,arrival_time,departure_time,stop_id,stop_sequence,shape_dist_traveled\n"
             "T1,23:50:00,23:52:00,S1,1,0\n"
             "T1,,,S2,2,3\n" // a quarter of the way by distance: 23:52 + 5 min
             "T1,,,S3,3,\n" // no distance: two thirds of the way by position
             "T1,24:12:00,24:12:00,S4,4,12\n");
    GtfsBuildOptions options;
    options.minutesColumn = 45;
    const GtfsBuildResult result = build(feed, options);
    std::vector<int> minutes;
    for (const fb::FareRecord &record : result.records)
        minutes.push_back(record.Cell(45));
    EXPECT_EQ(minutes, (std::vector<int> {0, 5, 13, 20}));

    // Ticket fares fill the columns up to 40, so the minutes may start at 41 at the earliest.
    options.minutesColumn = 40;
    EXPECT_NE(buildError(feed, options).find("41..150"), std::string::npos);
}

TEST(GtfsBuild, MinutesThatWouldGoBackAreRefused)
{
    const std::string header = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
                               "T1,08:00:00,08:00:00,S1,1\nT1,08:10:00,08:12:00,S2,2\n";
    struct Case
    {
        std::string rows;
        std::string error;
    } cases[] = {
        {"T1,08:05:00,08:05:00,S3,3\nT1,08:30:00,08:30:00,S4,4\n",
         "stop_times.txt:4: arrival_time 08:05:00 of stop S3 (母恋) comes before 08:12:00"},
        {"T1,08:20:00,08:19:00,S3,3\nT1,08:30:00,08:30:00,S4,4\n",
         "stop_times.txt:4: departure_time 08:19:00 of stop S3 (母恋) comes before 08:20:00"},
        // Rows out of order in the file count in stop_sequence order.
        {"T1,08:30:00,08:30:00,S4,4\nT1,,,S3,3\n", "no error"},
        {"T1,,,S3,3\nT1,07:59:00,07:59:00,S4,4\n",
         "stop_times.txt:5: arrival_time 07:59:00 of stop S4 (御崎) comes before 08:12:00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.rows);
        // set() returns a reference to the temporary sample, so the feed is copied into a value
        // here; a reference would dangle after this statement.
        const FeedFiles feed = FeedFiles::ZoneSample().set("stop_times.txt", header + c.rows);
        GtfsBuildOptions options;
        options.minutesColumn = 45;
        EXPECT_EQ(buildError(feed, options).substr(0, c.error.size()), c.error);
        // Without the minutes the times are not used.
        EXPECT_EQ(buildError(feed), "no error");
    }
}

TEST(GtfsBuild, FeedErrorsNameTheFileAndTheLine)
{
    struct Case
    {
        const char *name;
        FeedFiles feed;
        std::string trip;
        std::string error;
    } cases[] = {
        {"no stop_sequence column",
         FeedFiles::ZoneSample().set("stop_times.txt",
                                     "trip_id,arrival_time,departure_time,stop_id\nT1,,,S1\n"),
         "T1", "stop_times.txt: no column stop_sequence in the header"},
        {"no stops file", FeedFiles::ZoneSample().drop("stops.txt"), "T1",
         "the feed has no stops.txt"},
        {"unknown trip", FeedFiles::ZoneSample(), "T7",
         "trip \"T7\" is not in trips.txt (fbtool gtfs routes lists the trips)"},
        {"unknown stop",
         FeedFiles::ZoneSample().set("stop_times.txt",
                                     "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
                                     "T1,08:00:00,08:00:00,S1,1\nT1,08:05:00,08:05:00,S9,2\n"),
         "T1", "stop_times.txt:3: stop_id \"S9\" is not in stops.txt"},
        {"malformed line",
         FeedFiles::ZoneSample().set("stops.txt",
                                     "stop_id,stop_name,zone_id\nS1,駅前,Z1\n"
                                     "S2,\"市役所前,Z1\n"),
         "T1", "stops.txt:3: a quoted field is not closed"},
        {"bad time",
         FeedFiles::ZoneSample().set("stop_times.txt",
                                     "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
                                     "T1,8:5,08:00:00,S1,1\n"),
         "T1", "stop_times.txt:2: arrival_time \"8:5\" is not a time like 08:05:00"},
        {"name Shift-JIS cannot hold",
         FeedFiles::ZoneSample().set("stops.txt",
                                     "stop_id,stop_name,zone_id\nS1,駅前,Z1\n"
                                     "S2,𠮷野家前,Z1\nS3,母恋,Z2\nS4,御崎,Z3\n"),
         "T1",
         "stops.txt: the name of stop S2 (𠮷野家前) holds \"𠮷\", which Shift-JIS cannot hold"},
        {"a stop name of 2 MB",
         FeedFiles::ZoneSample().set("stops.txt",
                                     "stop_id,stop_name,zone_id\nS1,駅前,Z1\nS2,"
                                         + std::string(2 << 20, 'x') + ",Z1\n"),
         "T1", "stops.txt:3: a line longer than 1048576 bytes"},
        {"not UTF-8",
         FeedFiles::ZoneSample().set("stops.txt", "stop_id,stop_name,zone_id\nS1,\x89\x77,Z1\n"),
         "T1", "stops.txt:2: stop_name is not UTF-8 text"},
        {"price in dollars",
         FeedFiles::ZoneSample().set("fare_attributes.txt",
                                     "fare_id,price,currency_type\nF170,1.70,USD\n"
                                     "F210,210,JPY\nF250,250,JPY\n"),
         "T1", "fare_attributes.txt:2: fare F170 is in \"USD\""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        GtfsBuildOptions options;
        options.tripId = c.trip;
        const std::string error = buildError(c.feed, options);
        EXPECT_EQ(error.substr(0, c.error.size()), c.error);
    }
}

TEST(GtfsBuild, ReadingsFromBothFormsOfTranslations)
{
    // The old form finds a stop by its written name in trans_id, the new one by record_id (S3) or
    // field_value (御崎). English rows are passed over, and the JA-HRKT row shows that case does not
    // matter in the language code. 遠い町 is no stop of the trip, so it gives neither a reading nor a
    // note.
    const std::string oldForm = "trans_id,lang,translation\n"
                                "母恋,ja-Hrkt,ぼこい\n母恋,en,Bokoi\n御崎,JA-HRKT,ミサキ\n"
                                "駅前,ja-Hrkt,Ekimae\n遠い町,ja-Hrkt,とおいまち\n";
    const std::string newForm
        = "table_name,field_name,language,translation,record_id,record_sub_id,field_value\n"
          "stops,stop_name,ja-Hrkt,ぼこい,S3,,\n"
          "stops,stop_name,ja-Hrkt,みさき,,,御崎\n"
          "stops,stop_name,en,Misaki,S4,,\n"
          "routes,route_long_name,ja-Hrkt,あおばせん,R1,,\n";
    for (const auto &[translations, misaki, skipped] :
         {std::tuple {oldForm, "ミサキ", 1u}, std::tuple {newForm, "みさき", 0u}}) {
        SCOPED_TRACE(translations);
        FeedFiles feed = FeedFiles::ZoneSample();
        feed.set("translations.txt", translations);
        const GtfsBuildResult result = build(feed);
        ASSERT_EQ(result.readings.size(), 2u);
        EXPECT_EQ(result.readings[0].written, "母恋");
        EXPECT_EQ(result.readings[0].reading, "ぼこい");
        EXPECT_EQ(result.readings[1].written, "御崎");
        EXPECT_EQ(result.readings[1].reading, misaki);
        // A reading that is no kana is left out with a note.
        EXPECT_EQ(result.notes.size(), skipped);
    }
    EXPECT_TRUE(build(FeedFiles::ZoneSample()).readings.empty());
}

// Readings with brackets, middle dots or a CR in their quoted field are used; one that is no
// kana is left out with a note that says what to do.
TEST(GtfsBuild, ReadingsAsFeedsWriteThem)
{
    FeedFiles feed = FeedFiles::ZoneSample();
    feed.set("translations.txt",
             "trans_id,lang,translation\n"
             "市役所前,ja-Hrkt,しやくしょまえ（ほんちょう）\n"
             "母恋,ja-Hrkt,\"ぼこい\r\"\n"
             "御崎,ja-Hrkt,み･さき\n"
             "駅前,ja-Hrkt,Ekimae\n");
    const GtfsBuildResult result = build(feed);
    std::vector<std::string> readings;
    for (const fb::SpokenReading &entry : result.readings)
        readings.push_back(entry.written + "=" + entry.reading);
    EXPECT_EQ(readings,
              (std::vector<std::string> {"市役所前=しやくしょまえ（ほんちょう）", "母恋=ぼこい",
                                         "御崎=み･さき"}));
    ASSERT_EQ(result.notes.size(), 1u);
    EXPECT_EQ(result.notes[0],
              "translations.txt:5: the reading \"Ekimae\" of the stop 駅前 is no kana, so the "
              "speech reads the name by its dictionary; a line \"駅前,<its reading in kana>\" in "
              "readings.csv fixes it");
}

// The route's city for the readings: the agency's postal code where agency_jp.txt has one,
// else the city whose towns the stops are named after.
TEST(GtfsBuild, TheCityOfTheRoute)
{
    // 御崎 is a town in both cities but 母恋 only in 室蘭市, so by stop names 室蘭市 wins with two matches
    // against one.
    const fb::TownList towns = fb::TownList::Parse("北海道\t室蘭市\tムロランシ\t0500071\n"
                                                   "\t母恋\tボコイ\n\t御崎\tミサキ\n"
                                                   "兵庫県\t赤穂市\tアコウシ\t6780000\n"
                                                   "\t御崎\tミサキ\n");
    GtfsBuildOptions options;
    EXPECT_EQ(build(FeedFiles::ZoneSample(), options).city, "");
    options.towns = &towns;
    EXPECT_EQ(build(FeedFiles::ZoneSample(), options).city, "室蘭市");
    FeedFiles feed = FeedFiles::ZoneSample();
    // 678-0000 matches 6780000 in the list despite the hyphen, and it outranks the stop names,
    // which would give 室蘭市.
    feed.set("agency_jp.txt",
             "agency_id,agency_official_name,agency_zip_number\n"
             "A1,青葉交通株式会社,678-0000\n");
    EXPECT_EQ(build(feed, options).city, "赤穂市");
    // With several agencies, the route's.
    feed.set("agency_jp.txt",
             "agency_id,agency_official_name,agency_zip_number\n"
             "A1,赤穂交通,678-0000\nA2,室蘭交通,0500071\n");
    // R1 now belongs to A2; taking the first agency in the file would give 赤穂市.
    feed.set("routes.txt", "route_id,agency_id,route_short_name,route_long_name\nR1,A2,1,線\n");
    EXPECT_EQ(build(feed, options).city, "室蘭市");
}

TEST(GtfsBuild, ZipFeedsReadLikeFolders)
{
    // FeedFiles::open goes through a folder, so this test opens the zip itself. With the second
    // prefix the files sit in a folder inside the archive and must still be found.
    for (const std::string prefix : {"", "feed-2024/"}) {
        SCOPED_TRACE(prefix);
        fb::test::TempDir dir;
        const std::string path = FeedFiles::ZoneSample().zip(dir, prefix);
        std::string error;
        auto feed = fb::Feed::Open(path, error);
        ASSERT_NE(feed, nullptr) << error;
        GtfsBuildOptions options;
        options.tripId = "T1";
        EXPECT_EQ(fb::BuildGtfsRoute(*feed, options).records.size(), 4u);
    }
    fb::test::TempDir dir;
    // The stream is a temporary, so the file is written and closed before Open reads it. Open
    // answers a bad archive or a missing path with null.
    std::ofstream(dir.file("broken.zip")) << "not a zip";
    std::string error;
    EXPECT_EQ(fb::Feed::Open(dir.file("broken.zip"), error), nullptr);
    EXPECT_NE(error.find("broken.zip: not a readable zip archive"), std::string::npos) << error;
    EXPECT_EQ(fb::Feed::Open(dir.file("none"), error), nullptr);
}

} // namespace
