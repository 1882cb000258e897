// Building one trip of a large feed (2 million stop_times rows, about 100 MB) against a plain
// read of the same files in the same run, and the peak memory of `fbtool gtfs build` on it.
#include "gtfs/Feed.h"
#include "gtfs/GtfsBuild.h"
#include "route/Hy3Writer.h"
#include "sound/TapeWriter.h"

#include "support/BenchReport.h"
#include "support/TempDir.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

// Times building a single trip against reading the same bytes, so the limit is a ratio that moves
// with the machine's disk and memory speed. The feed is generated once, on the first call of
// feed(), and its temporary folder is shared by the plain read, the in-process build and the child
// process. Each iteration runs plainRead and then buildOneTrip back to back, and only the build
// counts as the benchmark's time. After the loop fbtool is run once on the same folder for its
// peak memory, and the figures go to the counters, stderr and the report table before the targets
// are checked.
extern char **environ;

namespace {

using namespace fb;

constexpr int Routes = 100;
constexpr int StopsPerTrip = 50;
constexpr int TripsPerRoute = 400; // 100 × 400 × 50 = 2,000,000 stop_times rows
constexpr int Stops = 2000;
// Has to match the "T%02d-%04d" pattern used for trips.txt: route 99 and trip 399 are the last
// values of both loops. Changing Routes or TripsPerRoute means changing this too.
const char *const Trip = "T99-0399"; // the last trip of the file

// Both stops.txt and stop_times.txt take their ids from here, so they always agree: stop 7 gives
// S0007. The modulo keeps an id within the stops written; with the present constants the highest
// index is 99 * 19 + 49 = 1930, so nothing wraps.
std::string stopId(int i)
{
    char id[16];
    std::snprintf(id, sizeof id, "S%04d", i % Stops);
    return id;
}

// A feed shaped like a city's: every route runs 50 stops in 11 zones with a fare for every
// zone pair, its trips every few minutes through the day.
struct GeneratedFeed
{
    GeneratedFeed()
    {
        const auto path = [this](const char *name) { return dir.file(name); };
        std::ofstream(path("agency.txt")) << "agency_id,agency_name,agency_url,agency_timezone\n"
                                             "A,青葉原市民バス,https://example.jp,Asia/Tokyo\n";
        {
            std::ofstream stops(path("stops.txt"));
            stops << "stop_id,stop_name,stop_lat,stop_lon,zone_id\n";
            for (int s = 0; s < Stops; ++s)
                stops << stopId(s) << ",停留所" << s << ",35." << s << ",139." << s << ",Z" << s / 5
                      << "\n";
        }
        std::ofstream routes(path("routes.txt"));
        std::ofstream trips(path("trips.txt"));
        std::ofstream times(path("stop_times.txt"));
        std::ofstream fares(path("fare_attributes.txt"));
        std::ofstream rules(path("fare_rules.txt"));
        std::ofstream translations(path("translations.txt"));
        routes << "route_id,agency_id,route_short_name,route_long_name,route_type\n";
        trips << "route_id,service_id,trip_id,trip_headsign,direction_id\n";
        times << "trip_id,arrival_time,departure_time,stop_id,stop_sequence,stop_headsign,"
                 "pickup_type,drop_off_type,shape_dist_traveled,timepoint\n";
        fares << "fare_id,price,currency_type,payment_method,transfers\n";
        rules << "fare_id,route_id,origin_id,destination_id\n";
        translations << "trans_id,lang,translation\n";
        // Fares are named by zone distance: F0 costs 170 and F10 costs 570. Zones are five stops
        // wide, so 50 consecutive stops never span a distance above 10, and each fare the rules
        // name exists.
        for (int zones = 0; zones <= 10; ++zones)
            fares << "F" << zones << "," << 170 + 40 * zones << ",JPY,0,0\n";
        for (int s = 0; s < Stops; ++s)
            translations << "停留所" << s << ",ja-Hrkt,ていりゅうじょ\n";
        char clock[16];
        for (int r = 0; r < Routes; ++r) {
            // Neighbouring routes start 19 stops apart and so share 31 of their 50 stops. Route 1
            // runs from stop 19 to stop 68, which is zones 3 to 13.
            const int firstStop = r * 19;
            routes << "R" << r << ",A," << r << ",青葉線" << r << ",3\n";
            const int lastZone = (firstStop + StopsPerTrip - 1) / 5;
            // Both directions and the pairs within one zone are written, so a route with 11 zones
            // gets 121 rules. The fare depends only on the distance: zone 3 to zone 13 is F10, and
            // so is the way back.
            for (int from = firstStop / 5; from <= lastZone; ++from)
                for (int to = firstStop / 5; to <= lastZone; ++to)
                    rules << "F" << std::abs(to - from) << ",R" << r << ",Z" << from << ",Z" << to
                          << "\n";
            for (int t = 0; t < TripsPerRoute; ++t) {
                char trip[16];
                std::snprintf(trip, sizeof trip, "T%02d-%04d", r, t);
                trips << "R" << r << ",W," << trip << ",停留所" << firstStop + 49 << ",0\n";
                for (int k = 0; k < StopsPerTrip; ++k) {
                    // Trips leave three minutes apart from 05:00, with two minutes between stops.
                    // The last trip ends at 300 + 399 * 3 + 49 * 2 = 1595 minutes, written as
                    // 26:35:00; GTFS lets hours run past 24 for a service day that goes on after
                    // midnight.
                    const int minutes = 300 + t * 3 + k * 2;
                    std::snprintf(clock, sizeof clock, "%02d:%02d:00", minutes / 60, minutes % 60);
                    times << trip << "," << clock << "," << clock << "," << stopId(firstStop + k)
                          << "," << k + 1 << ",,0,0," << k * 350 << ".0,1\n";
                }
            }
        }
    }

    // Initialised before the constructor's body runs, although declared below it, so path() can
    // already use it there.
    test::TempDir dir;
};

// The function-local static writes the feed on the first call and hands out the same one
// afterwards. Its streams are locals of the constructor, so they are flushed and closed before a
// caller can read the files.
const GeneratedFeed &feed()
{
    static const GeneratedFeed generated;
    return generated;
}

// Every byte of the files the build reads, in the build's chunk size, and nothing else.
size_t plainRead(const test::TempDir &dir)
{
    // Static, so that only the first call pays for the allocation; the benchmark makes that call
    // before its timed loop.
    static std::vector<char> buffer(1 << 20);
    size_t total = 0;
    for (const char *name : {"trips.txt", "stop_times.txt", "stops.txt", "fare_attributes.txt",
                             "fare_rules.txt", "translations.txt"}) {
        std::ifstream in(dir.file(name), std::ios::binary);
        // The last, short chunk makes read() fail while gcount() still holds its bytes, hence the
        // second condition. A file of 2.5 MiB gives two full reads, one failed read with half a
        // MiB, and then a read with gcount() 0 that ends the loop.
        while (in.read(buffer.data(), static_cast<std::streamsize>(buffer.size())) || in.gcount())
            total += static_cast<size_t>(in.gcount());
    }
    return total;
}

// Runs the whole path from opening the feed to the encoded route and tape, but keeps both results
// in memory, so no writing to disk is timed. The summed size gives the caller a value that depends
// on both encodings.
size_t buildOneTrip(const test::TempDir &dir)
{
    std::string error;
    const auto opened = Feed::Open(dir.path().string(), error);
    GtfsBuildOptions options;
    options.tripId = Trip;
    options.minutesColumn = 45;
    const GtfsBuildResult result = BuildGtfsRoute(*opened, options);
    std::string hy3;
    std::string tape;
    EncodeHy3(result.records, hy3);
    EncodeTapeFile(result.tape, tape);
    return hy3.size() + tape.size();
}

// The largest resident size of `fbtool gtfs build` on the feed, in MB; -1 when it failed.
double fbtoolPeakMegabytes(const test::TempDir &dir)
{
    const std::string out = dir.file("out");
    std::filesystem::create_directories(out);
    std::vector<std::string> args
        = {FBTOOL_PATH, "gtfs",  "build", dir.path().string(), "--trip", Trip, "--route-number",
           "12",        "--out", out};
    // These pointers lead into the strings of args, so args must stay alive and unchanged until
    // posix_spawn has returned. The null pointer pushed last ends the list, as posix_spawn
    // requires.
    std::vector<char *> argv;
    for (std::string &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Drops the child's standard output, which would otherwise mix with the benchmark's own; its
    // stderr is still inherited, so error messages remain visible.
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, FBTOOL_PATH, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return -1;
    int status = 0;
    struct rusage usage
    {
    };
    // wait4 reports the usage of this one child, where getrusage(RUSAGE_CHILDREN) would give the
    // largest of all children waited for. A child ended by a signal or with a non-zero exit code
    // counts as failed.
    if (wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return -1;
    // Linux gives ru_maxrss in kB, so 307200 becomes 300.
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

void BM_BuildOneTripAgainstPlainRead(benchmark::State &state)
{
    const test::TempDir &dir = feed().dir;
    using Clock = std::chrono::steady_clock;
    double readSeconds = 0;
    double buildSeconds = 0;
    size_t bytes = 0;
    plainRead(dir); // both start from a warm page cache
    for (auto _ : state) {
        const auto start = Clock::now();
        bytes = plainRead(dir);
        const auto read = Clock::now();
        try {
            // An exception from the build ends the benchmark with its message in place of a
            // timing.
            benchmark::DoNotOptimize(buildOneTrip(dir));
        } catch (const std::exception &e) {
            state.SkipWithError(e.what());
            return;
        }
        const auto built = Clock::now();
        readSeconds += std::chrono::duration<double>(read - start).count();
        buildSeconds += std::chrono::duration<double>(built - read).count();
        state.SetIterationTime(std::chrono::duration<double>(built - read).count());
    }
    const double n = static_cast<double>(state.iterations());
    // A ratio of the two totals, so the iteration count cancels out: 0.25 s of reading and 0.5 s
    // of building give 2.0.
    const double ratio = buildSeconds / readSeconds;
    // Run after the timed loop, so the child cannot disturb the timings.
    const double peak = fbtoolPeakMegabytes(dir);
    // Counted in units of 1,000,000 bytes, while the peak below is in units of 1024 kB.
    state.counters["feed_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["plainRead_ms"] = readSeconds / n * 1000;
    state.counters["build_ms"] = buildSeconds / n * 1000;
    state.counters["ratio"] = ratio; // target: at most 3
    state.counters["fbtoolPeak_MB"] = peak; // target: at most 300
    std::fprintf(stderr,
                 "gtfs build of one trip: %.1f MB feed, plain read %.1f ms, build %.1f ms, "
                 "ratio %.2f (target <= 3), fbtool peak %.1f MB (target <= 300)\n",
                 static_cast<double>(bytes) / 1e6, readSeconds / n * 1000, buildSeconds / n * 1000,
                 ratio, peak);
    char figure[64];
    std::snprintf(figure, sizeof figure, "%.2f x (%.0f / %.0f ms)", ratio, buildSeconds / n * 1000,
                  readSeconds / n * 1000);
    bench::ReportFigure("gtfs build of one trip / plain read", figure, "at most 3 x");
    std::snprintf(figure, sizeof figure, "%.1f MB", peak);
    bench::ReportFigure("fbtool gtfs build, peak memory", figure, "at most 300 MB");
    // The failed run is tested first because its -1 would pass the limit of 300. Marking the
    // benchmark as an error makes a missed target show in its result, with the figures already
    // reported.
    if (peak < 0)
        state.SkipWithError("fbtool gtfs build failed on the generated feed");
    else if (ratio > 3 || peak > 300)
        state.SkipWithError("over the target: build at most 3x a plain read, at most 300 MB");
}
// Manual time takes what SetIterationTime was given, which leaves the plain read out. The count is
// fixed at five, so the library does not search for one.
BENCHMARK(BM_BuildOneTripAgainstPlainRead)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace

BENCHMARK_MAIN();
