// fbtool gtfs: routes for the simulator from a GTFS-JP feed (a folder or a .zip).
#include "Command.h"
#include "CommandParser.h"
#include "OptionValues.h"

#include "gtfs/Feed.h"
#include "gtfs/FeedTrip.h"
#include "gtfs/GtfsBuild.h"
#include "gtfs/GtfsError.h"
#include "gtfs/StopPatterns.h"
#include "platform/AppError.h"
#include "platform/FileReplacer.h"
#include "route/Hy3Writer.h"
#include "route/RouteRules.h"
#include "sound/ReadingsFile.h"
#include "sound/TapeWriter.h"
#include "sound/TownList.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

namespace fb::tool {

namespace {

namespace fs = std::filesystem;

// Reads a transit feed to list its stop patterns, list the stops of one trip, or build one trip
// into route files. The dispatcher at the end picks one of the three by the first word and turns
// failures in the data or the files into a message and exit code 1, while usage mistakes travel on
// to its caller as std::invalid_argument. Each command parses its words, opens the feed through
// the same helper and prints its results to standard output. Building also encodes its files in
// memory first and hands them over for writing in one call at the end.
const char *const BuildUsage
    = "usage: fbtool gtfs build FEED --trip TRIP_ID --route-number N [--out DIR] "
      "[--tape-out DIR] [--from K] [--to M] [--missing-fare V] [--minutes-column C] "
      "[--next-text T] [--last-text T] [--diagonal next|blank] [--feed-folder DIR]";

// The feed argument and the option that chooses a feed in it, shared by every gtfs command.
void addFeed(CommandParser &parser)
{
    parser.AddOption("feed-folder", "DIR",
                     "The folder of the feed inside FEED, where a zip holds more than one feed "
                     "(\".\" for its top).");
    parser.AddArgument("FEED", "The feed: a folder or a .zip.");
}

// Gives the caller sole ownership of an open feed, never a null pointer: a failed open becomes a
// GtfsError with the reason, which run prints. The folder stays empty when --feed-folder is
// absent.
std::unique_ptr<Feed> openFeed(const CommandParser &parser, const std::string &path)
{
    std::string folder;
    parser.Take("feed-folder", folder);
    std::string error;
    auto feed = Feed::Open(path, error, folder);
    if (!feed)
        throw GtfsError(error);
    return feed;
}

int routes(const std::vector<std::string> &given)
{
    CommandParser parser("gtfs routes",
                         "Lists the stop patterns of a GTFS-JP feed, one tab-separated line each: "
                         "its earliest trip, route, route name, headsign, direction, first "
                         "departure, number of stops, number of trips, first stop -> last stop.");
    parser.AddOption("route", "ROUTE_ID", "Only the patterns of this route.");
    parser.AddFlag("header", "A first line that names the columns.");
    addFeed(parser);
    if (!parser.Parse(given))
        return 0;
    // Left empty when --route is not given, and passed on like that to the listing.
    std::string route;
    parser.Take("route", route);
    const std::vector<std::string> args = parser.Arguments();
    if (args.size() != 1)
        throw std::invalid_argument(
            "usage: fbtool gtfs routes FEED [--route ROUTE_ID] [--header] [--feed-folder DIR]");
    const auto feed = openFeed(parser, args[0]);
    const std::vector<StopPattern> patterns = ListStopPatterns(*feed, route);
    if (parser.IsSet("header"))
        std::cout << StopPatternHeader() << "\n";
    for (const StopPattern &pattern : patterns)
        std::cout << StopPatternLine(pattern) << "\n";
    // A write to standard output that has failed by now, such as one to a full disk, gives exit
    // code 1, so a script does not take a cut-off list for a whole one.
    return std::cout.good() ? 0 : 1;
}

int stops(const std::vector<std::string> &given)
{
    CommandParser parser("gtfs stops",
                         "Lists the stops of a trip in stop_sequence order, one tab-separated line "
                         "each: sequence, stop_id, name, arrival, departure, zone; the K-th line "
                         "is the stop that gtfs build's --from K and --to K take.");
    parser.AddOption("trip", "TRIP_ID", "The trip (required; gtfs routes lists them).");
    parser.AddFlag("header", "A first line that names the columns.");
    addFeed(parser);
    if (!parser.Parse(given))
        return 0;
    std::string trip;
    // Whether the option was given is kept apart from its text, since the trip is required
    // although it is written as an option.
    const bool hasTrip = parser.Take("trip", trip);
    const std::vector<std::string> args = parser.Arguments();
    if (args.size() != 1 || !hasTrip)
        throw std::invalid_argument(
            "usage: fbtool gtfs stops FEED --trip TRIP_ID [--header] [--feed-folder DIR]");
    const auto feed = openFeed(parser, args[0]);
    const FeedTrip loaded = FeedTrip::Load(*feed, trip);
    if (parser.IsSet("header"))
        std::cout << TripStopHeader() << "\n";
    for (const TripStop &stop : loaded.stops)
        std::cout << TripStopLine(stop) << "\n";
    return std::cout.good() ? 0 : 1;
}

// Reads in binary mode, so line ends come through unchanged. An empty file counts as read:
// inserting no characters marks the string stream as failed and not the file stream, so bytes
// becomes empty and the result is true.
bool readFile(const fs::path &path, std::string &bytes)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream text;
    text << in.rdbuf();
    bytes = text.str();
    return !in.bad();
}

fs::path folder(const std::string &option, const std::string &path)
{
    // The error_code overload makes a path that cannot be examined come out as false instead of
    // throwing, so it gets the same message as a missing folder or a plain file. The option's name
    // is in the message because --out and --tape-out both come through here.
    std::error_code ec;
    if (!fs::is_directory(fs::u8path(path), ec))
        throw GtfsError(option + " " + path + ": no such folder");
    return fs::u8path(path);
}

// The options of gtfs build, shown in its usage.
void addBuildOptions(CommandParser &parser)
{
    parser.AddOption("trip", "TRIP_ID", "The trip to build (required; gtfs routes lists them).");
    parser.AddOption("route-number", "N",
                     "The route number of the board, 0 to 99999: writes N.hy3 and Ntp.csv "
                     "(required).");
    parser.AddOption("out", "DIR", "The fare data folder (the current folder by default).");
    parser.AddOption("tape-out", "DIR",
                     "The announcement data folder, for Ntp.csv and readings.csv (--out's by "
                     "default).");
    parser.AddOption("from", "K", "Only the stops from the K-th of the trip (1-based).");
    parser.AddOption("to", "M", "Only the stops up to the M-th of the trip.");
    parser.AddOption("missing-fare", "V",
                     "V (-1 is never doubled at night) where no fare rule covers a ride, "
                     "instead of an error.");
    parser.AddOption("minutes-column", "C",
                     "The minutes from the trip's first departure into data column C (41..150).");
    parser.AddOption("next-text", "T", "The announcement of the next stop, {name} for its name.");
    parser.AddOption("last-text", "T", "The announcement of the last stop, {name} for its name.");
    parser.AddOption("diagonal", "next|blank",
                     "The cell of a stop under its own ticket: the fare of the shortest ride from "
                     "it that a rule covers (next, the default) or blank.");
}

bool blankDiagonal(const CommandParser &parser)
{
    // Take leaves this untouched when the option is absent, which makes next the default. Any
    // third word is a usage error and not a silent fallback.
    std::string diagonal = "next";
    parser.Take("diagonal", diagonal);
    if (diagonal != "next" && diagonal != "blank")
        throw std::invalid_argument("--diagonal takes next or blank, not \"" + diagonal + "\"");
    return diagonal == "blank";
}

// The build's options from the parser; false when the required ones are missing.
bool takeBuildOptions(const CommandParser &parser, GtfsBuildOptions &options)
{
    std::string text;
    const bool hasTrip = parser.Take("trip", options.tripId);
    // An option that is absent leaves the matching field of options at the value its type gave it.
    // The text buffer is reused, and each reading of it is guarded by its own Take.
    if (parser.Take("from", text))
        options.from = WholeNumberOption("--from", text, 1, 1000000);
    if (parser.Take("to", text))
        options.to = WholeNumberOption("--to", text, 1, 1000000);
    // The bounds are those of int16_t, so the cast keeps the value as typed.
    if (parser.Take("missing-fare", text))
        options.missingFare
            = static_cast<int16_t>(WholeNumberOption("--missing-fare", text, -32768, 32767));
    if (parser.Take("minutes-column", text))
        options.minutesColumn = WholeNumberOption("--minutes-column", text, 41, 150);
    parser.Take("next-text", options.nextText);
    parser.Take("last-text", options.lastText);
    options.blankDiagonal = blankDiagonal(parser);
    // Checked after the values above, so a bad value is reported ahead of a missing option. The
    // route number itself is not stored in options; build reads it, because it only names the
    // files.
    return hasTrip && parser.IsSet("route-number");
}

int build(const std::vector<std::string> &given)
{
    CommandParser parser("gtfs build",
                         "Builds one trip of a GTFS-JP feed into a route of the board: N.hy3, "
                         "Ntp.csv and the feed's kana readings in readings.csv.");
    addBuildOptions(parser);
    addFeed(parser);
    if (!parser.Parse(given))
        return 0;
    GtfsBuildOptions options;
    // The result is kept and tested below together with the argument count, so that one usage
    // message serves both.
    const bool complete = takeBuildOptions(parser, options);
    std::string routeNumber, out = ".", tapeOut;
    parser.Take("route-number", routeNumber);
    parser.Take("out", out);
    // The flag is needed because the fallback is whatever --out says and not the current folder:
    // with --out data alone, the tape file and the readings go to data as well.
    const bool hasTapeOut = parser.Take("tape-out", tapeOut);
    const std::vector<std::string> args = parser.Arguments();
    if (args.size() != 1 || !complete)
        throw std::invalid_argument(BuildUsage);
    // The file name is made from the parsed number and not from the text typed, so RouteFileName
    // gets plain digits, five at most within these bounds.
    const std::string route
        = RouteFileName(std::to_string(WholeNumberOption("--route-number", routeNumber, 0, 99999)));

    // Both folders are checked before the feed is opened, so a mistyped path is reported without
    // reading the feed first.
    const fs::path fareDir = folder("--out", out);
    const fs::path tapeDir = hasTapeOut ? folder("--tape-out", tapeOut) : fareDir;
    const auto feed = openFeed(parser, args[0]);
    // The route's city goes into readings.csv, so that the speech reads its towns right.
    TownList towns;
    std::string townError;
    // The town list is optional: when it cannot be loaded, the build goes on without it and the
    // reason is dropped. options holds only a pointer, so towns has to stay alive until
    // BuildGtfsRoute has returned.
    if (TownList::Load(FindTownsFile(), towns, townError))
        options.towns = &towns;
    const GtfsBuildResult result = BuildGtfsRoute(*feed, options);

    // Pairs of path and content. The order is relied on below: 0 is the fare file, 1 the
    // announcements, and 2 the readings, present only when there is something to put there.
    std::vector<std::pair<std::string, std::string>> files(2);
    files[0].first = (fareDir / (route + ".hy3")).u8string();
    if (const auto error = EncodeHy3(result.records, files[0].second))
        throw GtfsError(files[0].first + ": " + error->message);
    files[1].first = (tapeDir / (route + "tp.csv")).u8string();
    // A tape error carries a line number and names the two text options, since their templates
    // shape the announcements.
    if (const auto error = EncodeTapeFile(result.tape, files[1].second))
        throw GtfsError(files[1].first + ": line " + std::to_string(error->line) + ": "
                        + error->message + " (see --next-text and --last-text)");
    // A known city is enough on its own, as its line is worth writing even when the feed has no
    // readings.
    if (!result.readings.empty() || !result.city.empty()) {
        const fs::path readingsPath = tapeDir / "readings.csv";
        std::string existing;
        std::error_code ec;
        // A missing file is normal and the merge starts from empty text. One that exists but
        // cannot be read stops the build, because merging with nothing would replace it and lose
        // the entries it holds.
        if (fs::exists(readingsPath, ec) && !readFile(readingsPath, existing))
            throw GtfsError(readingsPath.u8string() + ": cannot be read");
        files.emplace_back(readingsPath.u8string(),
                           MergeReadingsFile(existing, result.readings, result.city));
    }
    // The first write of the build. An encoding error or an unreadable readings file has thrown
    // before this point, so it leaves the route's existing files as they were.
    FileReplacer().Replace(files);

    // Notes go to standard error, which keeps standard output to the summary of files.
    for (const std::string &note : result.notes)
        std::cerr << "note: " << note << "\n";
    if (!result.city.empty())
        std::cerr << "note: the route runs in " << result.city << ": readings.csv names it in a \""
                  << CityLine(result.city) << "\" line, so that its towns are read right\n";
    std::cout << files[0].first << ": " << result.records.size() << " stops\n"
              << files[1].first << ": " << result.tape.size() << " announcements\n";
    // The third entry exists only if readings or a city were found. The count is of this feed's
    // readings and not of the merged file, so a build that found just a city prints 0 readings.
    if (files.size() > 2)
        std::cout << files[2].first << ": " << result.readings.size() << " readings\n";
    return 0;
}

int run(const std::vector<std::string> &args)
{
    if (GroupHelp(args, "gtfs"))
        return 0;
    if (args.empty())
        throw std::invalid_argument("usage: fbtool gtfs routes|stops|build ...");
    const std::vector<std::string> rest(args.begin() + 1, args.end());
    // Handlers are tried from top to bottom, so the types with their own message text stand before
    // the general std::exception, which would otherwise take whatever derives from it.
    try {
        if (args[0] == "routes")
            return routes(rest);
        if (args[0] == "stops")
            return stops(rest);
        if (args[0] == "build")
            return build(rest);
    } catch (const GtfsError &e) {
        std::cerr << "fbtool gtfs " << args[0] << ": " << e.what() << "\n";
        return 1;
    } catch (const FileWriteError &e) {
        std::cerr << "fbtool gtfs " << args[0] << ": " << e.CannotWriteText() << "\n";
        return 1;
    } catch (const AppError &e) {
        std::cerr << "fbtool gtfs " << args[0] << ": " << e.Description() << "\n";
        return 1;
    } catch (const std::invalid_argument &) {
        // std::invalid_argument derives from std::exception, so without this handler the one below
        // would swallow usage mistakes and return 1; rethrowing lets them reach the caller.
        throw;
    } catch (const std::exception &e) {
        // Out of memory, for instance.
        std::cerr << "fbtool gtfs " << args[0] << ": " << e.what() << "\n";
        return 1;
    }
    // Reached when no name matched, since each match returns or throws inside the block above.
    throw std::invalid_argument("unknown gtfs command '" + args[0] + "'");
}

const CommandRegistration reg {
    {"gtfs",
     "  fbtool gtfs routes FEED [--route ROUTE_ID] [--header]\n"
     "                                               the stop patterns of a GTFS-JP feed\n"
     "  fbtool gtfs stops FEED --trip TRIP_ID [--header]   the stops of a trip\n"
     "  fbtool gtfs build FEED --trip TRIP_ID --route-number N [--out DIR] [--tape-out DIR]\n"
     "        [--from K] [--to M] [--missing-fare V] [--minutes-column C] [--next-text T]\n"
     "        [--last-text T] [--diagonal next|blank]\n"
     "                                               N.hy3, Ntp.csv and readings.csv of a trip\n"
     "  (each takes --feed-folder DIR for a zip that holds more than one feed)\n",
     run}};

} // namespace

} // namespace fb::tool
