/*
 * Turns one trip of a feed into the fare table, tape, readings and notes of a route.
 * BuildGtfsRoute loads the trip, checks the options before using them as indexes, and cuts out the
 * stops from --from to --to; from then on row r of the records belongs to stop r of that part,
 * which the minutes, fares and tape all rely on. The minutes and the city are worked out from the
 * whole trip instead. What makes the route impossible is raised as GtfsError, while lesser matters
 * end up in the notes.
 */
#include "GtfsBuild.h"

#include "gtfs/FareRules.h"
#include "gtfs/Feed.h"
#include "gtfs/FeedCity.h"
#include "gtfs/FeedReadings.h"
#include "gtfs/FeedTrip.h"
#include "gtfs/GtfsError.h"
#include "gtfs/GtfsTime.h"
#include "route/DataIo.h"
#include "sound/TapeWriter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace fb {

namespace {

// Fares take cells 0..39 of a row. The minutes column is counted from 1 and must lie above them,
// so column 41 is cell 40.
constexpr int FareColumns = 40;

std::string withName(std::string text, const std::string &name)
{
    const std::string mark = "{name}";
    // The search goes on behind the inserted name; starting over would never end for a name that
    // itself holds the mark.
    for (size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + name.size()))
        text.replace(at, mark.size(), name);
    return text;
}

std::string zoneText(const TripStop &stop)
{
    return stop.zone.empty() ? "no zone" : "zone " + stop.zone;
}

// Times that go back would give negative minutes.
void checkTimesGoForward(const std::vector<TripStop> &stops)
{
    // One running time for arrivals and departures alike: after a departure at 8:10, an arrival at
    // 8:09 is refused and one at 8:10 passes. A missing time is skipped and leaves the last one
    // standing.
    std::optional<int> last;
    for (const TripStop &stop : stops) {
        for (const auto &[time, column] :
             {std::pair {stop.arrival, "arrival_time"}, {stop.departure, "departure_time"}}) {
            if (!time)
                continue;
            if (last && *time < *last)
                throw GtfsError("stop_times.txt:" + std::to_string(stop.line) + ": " + column + " "
                                + FormatGtfsTime(*time) + " of stop " + stop.stopId + " ("
                                + stop.name + ") comes before " + FormatGtfsTime(*last)
                                + ", a time earlier in the trip: the minutes of --minutes-column "
                                  "cannot go back");
            last = time;
        }
    }
}

// The arrival at every stop; a stop without times takes the time between its neighbours, by
// shape_dist_traveled where the three stops have it, else by position.
std::vector<int> arrivals(const std::vector<TripStop> &stops)
{
    // The first stop counts from its departure, the others from their arrival.
    std::vector<std::optional<int>> known;
    for (const TripStop &stop : stops)
        known.push_back(stop.arrival ? stop.arrival : stop.departure);
    if (stops.front().departure)
        known.front() = stops.front().departure;
    // Times at both ends give every gap a known stop on each side. The search for the next known
    // time below has no bound of its own and depends on this.
    if (!known.front() || !known.back())
        throw GtfsError("stop_times.txt: the first and the last stop of the trip need times for "
                        "the minutes");
    checkTimesGoForward(stops);
    std::vector<int> times(stops.size());
    size_t before = 0;
    for (size_t i = 0; i < stops.size(); ++i) {
        if (known[i]) {
            times[i] = *known[i];
            before = i;
            continue;
        }
        size_t after = i + 1;
        while (!known[after])
            ++after;
        // By position: with known times at stops 2 and 5 that lie 600 seconds apart, stop 3 gets a
        // share of 1/3, which is 200 seconds after stop 2.
        double share = static_cast<double>(i - before) / static_cast<double>(after - before);
        const auto &a = stops[before].distance;
        const auto &b = stops[after].distance;
        const auto &here = stops[i].distance;
        // Distances 1000, 1500 and 3000 give a share of 0.25. Requiring b above a avoids a
        // division by zero, and the clamp keeps a stop whose distance lies outside its neighbours'
        // from getting a time outside theirs.
        if (a && b && here && *b > *a)
            share = std::clamp((*here - *a) / (*b - *a), 0.0, 1.0);
        // Measured from the last stop with a time of its own, not from an estimated one, so
        // rounding does not add up along a gap.
        times[i] = *known[before]
            + static_cast<int>(std::lround(share * (*known[after] - *known[before])));
    }
    return times;
}

int16_t minutesBetween(int from, int to)
{
    // Rounds to the nearest minute, halves away from zero: 89 seconds give 1, 90 give 2. The clamp
    // keeps a very long span from wrapping in 16 bits.
    const long minutes = std::lround((to - from) / 60.0);
    return static_cast<int16_t>(std::clamp<long>(minutes, std::numeric_limits<int16_t>::min(),
                                                 std::numeric_limits<int16_t>::max()));
}

void checkOptions(const GtfsBuildOptions &options, size_t stopCount)
{
    const int count = static_cast<int>(stopCount);
    // 0 stands for the last stop of the trip.
    const int to = options.to == 0 ? count : options.to;
    if (options.from < 1 || options.from > count || to < options.from || to > count)
        throw GtfsError("trip \"" + options.tripId + "\" has " + std::to_string(count)
                        + " stops: --from and --to must lie within 1.." + std::to_string(count)
                        + " and --from not after --to");
    if (to - options.from + 1 < 2)
        throw GtfsError("a route needs at least two stops");
    if (to - options.from + 1 > DataIo::RowCount)
        throw GtfsError("the trip has " + std::to_string(to - options.from + 1)
                        + " stops, more than the simulator's " + std::to_string(DataIo::RowCount)
                        + ": use --to (and --from) to take part of it");
    // 0 means no minutes are wanted. A column within the fare columns would overwrite fares.
    if (options.minutesColumn != 0
        && (options.minutesColumn <= FareColumns || options.minutesColumn > 150))
        throw GtfsError("the minutes column must be one of 41..150");
}

void checkNames(const std::vector<TripStop> &stops)
{
    for (const TripStop &stop : stops) {
        const std::string character = FirstCharacterNotInCp932(stop.name);
        if (!character.empty())
            throw GtfsError("stops.txt: the name of stop " + stop.stopId + " (" + stop.name
                            + ") holds \"" + character + "\", which Shift-JIS cannot hold");
    }
}

std::string missingFares(size_t count, const std::vector<std::string> &rides)
{
    // count is the number of all uncovered rides, while rides holds only the first few; the dots
    // show that the list was cut.
    std::string message = "fare_rules.txt: no fare covers " + std::to_string(count) + " ride"
        + (count == 1 ? "" : "s") + " of the trip";
    for (const std::string &ride : rides)
        message += "\n  " + ride;
    if (count > rides.size())
        message += "\n  ...";
    return message + "\nadd the fares to the feed, or give --missing-fare V to write V there";
}

// Cell i of row r: the fare from stop i to stop r. The stop's own cell (r == i) holds the fare
// of the shortest ride from it that a rule covers, what a passenger who boards there pays at
// the next stop.
void fillFares(const std::vector<TripStop> &stops, const FareRules &rules,
               const GtfsBuildOptions &options, std::vector<FareRecord> &records)
{
    const size_t n = stops.size();
    std::vector<std::string> missing;
    size_t missingCount = 0;
    // One pass per boarding stop, filling its column downwards. Stops beyond the fare columns get
    // no column but still appear as destinations in the rows.
    for (size_t i = 0; i < std::min<size_t>(n, FareColumns); ++i) {
        // The zones passed from stop i on, kept sorted as the ride grows.
        std::vector<std::string> zones;
        std::optional<int16_t> shortest;
        for (size_t r = i; r < n; ++r) {
            const std::string &zone = stops[r].zone;
            const auto at = std::lower_bound(zones.begin(), zones.end(), zone);
            // Inserting at the lower bound keeps the list sorted and free of repeats, as
            // FareRules::Fare expects: B goes between A and C, and a second A changes nothing. A
            // stop without a zone adds none.
            if (!zone.empty() && (at == zones.end() || *at != zone))
                zones.insert(at, zone);
            // The boarding stop only contributes its zone; its own cell is filled after the loop.
            if (r == i)
                continue;
            const std::optional<int16_t> fare = rules.Fare(stops[i].zone, stops[r].zone, zones);
            // Rides grow stop by stop, so the first fare found belongs to the nearest stop that a
            // rule covers. A value from --missing-fare does not count here.
            if (fare && !shortest)
                shortest = fare;
            int16_t &cell = records[r].Cells[i];
            if (fare) {
                cell = *fare;
            } else if (options.missingFare) {
                // With a substitute given, the counting branch below is never reached, so nothing
                // is raised. Without one, counting goes on past the five rides kept for the
                // message.
                cell = *options.missingFare;
            } else if (++missingCount <= 5) {
                missing.push_back(stops[i].name + " (" + zoneText(stops[i]) + ") → " + stops[r].name
                                  + " (" + zoneText(stops[r]) + ")");
            }
        }
        records[i].Cells[i] = options.blankDiagonal || !shortest ? 0 : *shortest;
    }
    // Raised only after all columns are done, so that the message gives the full number of
    // uncovered rides.
    if (missingCount > 0)
        throw GtfsError(missingFares(missingCount, missing));
}

std::vector<TapeRecord> tapeOf(const std::vector<TripStop> &stops, const GtfsBuildOptions &options)
{
    std::vector<TapeRecord> tape;
    // Starts at the second stop, since nothing is announced for the one where the trip begins: 5
    // stops give 4 lines, the last of them with lastText.
    for (size_t r = 1; r < stops.size(); ++r) {
        const bool terminal = r + 1 == stops.size();
        TapeRecord line;
        line.Text = withName(terminal ? options.lastText : options.nextText, stops[r].name);
        line.StepFlag = 1;
        line.SoundFlag = 1;
        tape.push_back(std::move(line));
    }
    return tape;
}

// Rows past the board's fare columns have no ticket of their own on it.
std::string longRouteNote(const std::vector<TripStop> &stops, const GtfsBuildOptions &options)
{
    const std::string columns = std::to_string(FareColumns);
    // The parts share a stop so that no ride between neighbours is lost: from 1, the first part
    // ends at 40 and the next begins at 40. The caller must make sure that there are more than 40
    // stops, as the text names the one in row 41.
    const int lastOfPart = options.from + FareColumns - 1;
    return "tickets above " + columns + " cannot be shown: the board has " + columns
        + " fare columns, so a passenger who boards at " + stops[FareColumns].name + " (row "
        + std::to_string(FareColumns + 1) + ") or later finds no fare under his ticket; to show "
        + "every ticket, build the trip in parts of at most " + columns + " stops: --from "
        + std::to_string(options.from) + " --to " + std::to_string(lastOfPart) + ", then --from "
        + std::to_string(lastOfPart) + " as another route";
}

void addReadings(Feed &feed, const std::vector<TripStop> &stops, GtfsBuildResult &result)
{
    FeedReadings readings = FeedReadings::Load(feed, stops);
    std::set<std::string> seen;
    for (const TripStop &stop : stops) {
        const auto it = readings.byName.find(stop.name);
        // Keeps the order of the trip and adds a name once, even when several stops bear it.
        if (it != readings.byName.end() && seen.insert(stop.name).second)
            result.readings.push_back({stop.name, it->second});
    }
    result.notes.insert(result.notes.end(), readings.skipped.begin(), readings.skipped.end());
}

} // namespace

GtfsBuildResult BuildGtfsRoute(Feed &feed, const GtfsBuildOptions &options)
{
    FeedTrip trip = FeedTrip::Load(feed, options.tripId);
    // Must come before the indexes are formed: a --from of 0 would wrap around to a huge size_t.
    checkOptions(options, trip.stops.size());
    const size_t first = static_cast<size_t>(options.from - 1);
    const size_t last
        = options.to == 0 ? trip.stops.size() - 1 : static_cast<size_t>(options.to - 1);
    std::vector<int> times;
    // Taken over the whole trip, so that a stop at the edge of the part can still be estimated
    // from times outside it. The trip's own first and last stops therefore need times even when
    // only a part is built.
    if (options.minutesColumn != 0)
        times = arrivals(trip.stops);

    std::vector<TripStop> stops(trip.stops.begin() + static_cast<long>(first),
                                trip.stops.begin() + static_cast<long>(last) + 1);
    // Only the chosen part is checked, so a name outside it cannot stop the build.
    checkNames(stops);

    GtfsBuildResult result;
    result.records.resize(stops.size());
    for (size_t r = 0; r < stops.size(); ++r) {
        FareRecord &record = result.records[r];
        record.Name = stops[r].name;
        record.TicketNo = static_cast<int16_t>(r + 1);
        // Minutes count from the start of the trip, not of the part: with --from 3, a trip leaving
        // at 8:00 and a third stop at 8:12, the first row holds 12.
        if (options.minutesColumn != 0)
            record.Cells[static_cast<size_t>(options.minutesColumn - 1)]
                = minutesBetween(times.front(), times[first + r]);
    }

    // Without fare files only --missing-fare can fill the table.
    const bool fareFiles = feed.HasFile("fare_attributes.txt") || feed.HasFile("fare_rules.txt");
    // A single fare file is enough to go through Load, which raises an error for the absent one.
    // With neither file and no substitute, Load is called for that same error; otherwise empty
    // rules let every ride take the substitute.
    if (fareFiles || !options.missingFare)
        fillFares(stops, FareRules::Load(feed, trip.routeId), options, result.records);
    else
        fillFares(stops, FareRules(), options, result.records);
    if (stops.size() > FareColumns)
        result.notes.push_back(longRouteNote(stops, options));
    result.tape = tapeOf(stops, options);
    addReadings(feed, stops, result);
    // Without a town list the city stays as it was initialised. The whole trip's stops are passed,
    // giving the guess more names to match than the part would.
    if (options.towns)
        result.city = FeedCity(feed, trip.routeId, trip.stops, *options.towns);
    return result;
}

} // namespace fb
