#include "gtfs/ZipFeed.h"
#include "gtfs/GtfsBuild.h"
#include "gtfs/GtfsError.h"
#include "gtfs/StopPatterns.h"

#include "FeedFiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <random>
#include <sstream>

namespace {

using fb::test::FeedFiles;
using fb::test::TempDir;

uint32_t get32(const std::string &bytes, size_t at)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<uint8_t>(bytes[at + static_cast<size_t>(i)]);
    return value;
}

void put32(std::string &bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + static_cast<size_t>(i)] = static_cast<char>(value >> (8 * i));
}

enum class Damage {
    Crc, // a checksum that the bytes do not give
    Cut, // the packed bytes cut to half, as a broken download leaves them
    Shorter, // a directory that records fewer bytes than the entry holds
    Longer, // and more
};

// Damages one entry of a zip that libzip wrote (no data descriptors, no zip64), in its local
// header and in the central directory alike.
void damage(const std::string &path, const std::string &entry, Damage how)
{
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const size_t end = bytes.rfind("PK\x05\x06");
    size_t central = get32(bytes, end + 16);
    for (size_t at = central; at < end; at += 46 + get32(bytes, at + 28) % 65536
             + get32(bytes, at + 30) % 65536 + get32(bytes, at + 32) % 65536) {
        const size_t nameSize = get32(bytes, at + 28) % 65536;
        if (bytes.compare(at + 46, nameSize, entry) != 0)
            continue;
        const size_t local = get32(bytes, at + 42);
        const uint32_t packed = get32(bytes, at + 20);
        const uint32_t size = get32(bytes, at + 24);
        const auto set = [&](size_t centralField, size_t localField, uint32_t value) {
            put32(bytes, at + centralField, value);
            put32(bytes, local + localField, value);
        };
        if (how == Damage::Crc)
            set(16, 14, get32(bytes, at + 16) ^ 0x5A5A5A5A);
        else if (how == Damage::Shorter)
            set(24, 22, size / 2);
        else if (how == Damage::Longer)
            set(24, 22, size * 2);
        if (how != Damage::Cut)
            break;
        // Every place recorded after the cut moves down with it.
        set(20, 18, packed / 2);
        const size_t data
            = local + 30 + get32(bytes, local + 26) % 65536 + get32(bytes, local + 28) % 65536;
        const size_t removed = packed - packed / 2;
        for (size_t other = central; other < end; other += 46 + get32(bytes, other + 28) % 65536
                 + get32(bytes, other + 30) % 65536 + get32(bytes, other + 32) % 65536) {
            if (get32(bytes, other + 42) > data)
                put32(bytes, other + 42, get32(bytes, other + 42) - static_cast<uint32_t>(removed));
        }
        put32(bytes, end + 16, static_cast<uint32_t>(central - removed));
        bytes.erase(data + packed / 2, removed);
        break;
    }
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::string buildError(const std::string &path, const std::string &folder = {})
{
    std::string error;
    auto feed = fb::Feed::Open(path, error, folder);
    if (!feed)
        return error;
    try {
        fb::GtfsBuildOptions options;
        options.tripId = "T1";
        fb::BuildGtfsRoute(*feed, options);
    } catch (const fb::GtfsError &e) {
        return e.what();
    }
    return "no error";
}

TEST(ZipFeed, ADamagedEntryIsRefusedByName)
{
    FeedFiles feed = FeedFiles::ZoneSample();
    // More than one read of the table, the trip on its first line: the damage lies past the
    // part a search needs.
    std::string trips = feed.files["trips.txt"];
    for (int i = 0; i < 100000; ++i)
        trips += "R1,W,X" + std::to_string(i) + ",0\n";
    feed.set("trips.txt", trips);
    for (const std::string entry : {"stops.txt", "trips.txt", "stop_times.txt"}) {
        for (const Damage how : {Damage::Crc, Damage::Cut, Damage::Shorter, Damage::Longer}) {
            SCOPED_TRACE(entry + " " + std::to_string(static_cast<int>(how)));
            TempDir dir;
            const std::string path = feed.zip(dir, "feed/");
            ASSERT_EQ(buildError(path), "no error");
            damage(path, "feed/" + entry, how);
            const std::string error = buildError(path);
            EXPECT_EQ(error.rfind(path + ": feed/" + entry + " is damaged in the archive (", 0), 0u)
                << error;
        }
    }
}

TEST(ZipFeed, AnEntryThatInflatesLikeABombIsRefused)
{
    std::string times = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n";
    for (int i = 1; i <= 4; ++i)
        times += "T1,08:00:00,08:00:00,S" + std::to_string(i) + "," + std::to_string(i) + "\n";
    // A table of the same line over and over packs far tighter than any real one.
    const std::string again = "T9,08:00:00,08:00:00,S1,1\n";
    times.reserve(times.size() + again.size() * 800000);
    for (int i = 0; i < 800000; ++i)
        times += again;
    const FeedFiles feed = FeedFiles::ZoneSample().set("stop_times.txt", times);
    TempDir dir;
    const std::string path = feed.zip(dir);
    std::string error = buildError(path);
    EXPECT_EQ(error.rfind(path + ": stop_times.txt inflates from ", 0), 0u) << error;
    EXPECT_NE(error.find("refused as a zip bomb"), std::string::npos) << error;
    // A directory that hides the size is found out on reading.
    damage(path, "stop_times.txt", Damage::Shorter);
    error = buildError(path);
    EXPECT_EQ(error.rfind(path + ": stop_times.txt is damaged in the archive (", 0), 0u) << error;
    // So is one line without an end, long before it ends.
    FeedFiles line = FeedFiles::ZoneSample();
    line.set("stops.txt", "stop_id,stop_name,zone_id\nS1," + std::string(50 << 20, 'x'));
    error = buildError(line.zip(dir));
    EXPECT_NE(error.find("stops.txt inflates from "), std::string::npos) << error;
    // A line that packs as text does is stopped at the line limit.
    std::mt19937 random(3);
    std::string name(3 << 20, ' ');
    for (char &c : name)
        c = static_cast<char>('a' + random() % 26);
    line.set("stops.txt", "stop_id,stop_name,zone_id\nS1," + name + "\n");
    error = buildError(line.zip(dir));
    EXPECT_EQ(error,
              "stops.txt:2: a line longer than 1048576 bytes, more than a table's line holds");
}

TEST(ZipFeed, EveryFileComesFromTheOneFolderThatHoldsAFeed)
{
    TempDir dir;
    const FeedFiles full = FeedFiles::ZoneSample();
    FeedFiles renamed = FeedFiles::ZoneSample();
    renamed.set("stops.txt",
                "stop_id,stop_name,zone_id\nS1,北口,Z1\nS2,南口,Z1\nS3,東口,Z2\n"
                "S4,西口,Z3\n");
    FeedFiles stopsOnly;
    stopsOnly.set("stops.txt", renamed.files["stops.txt"]);

    const auto firstName = [](const std::string &path, const std::string &folder = {}) {
        std::string error;
        auto feed = fb::Feed::Open(path, error, folder);
        if (!feed)
            return error;
        fb::GtfsBuildOptions options;
        options.tripId = "T1";
        return fb::BuildGtfsRoute(*feed, options).records[0].Name;
    };
    // An old stops.txt beside a whole feed is no part of it, whichever comes first.
    EXPECT_EQ(firstName(FeedFiles::Zip(dir, {{"old_2023/", &stopsOnly}, {"new_2024/", &full}})),
              "駅前");
    EXPECT_EQ(firstName(FeedFiles::Zip(dir, {{"", &stopsOnly}, {"new_2024/", &full}})), "駅前");

    const std::string two = FeedFiles::Zip(dir, {{"a/", &full}, {"b/x/", &renamed}});
    EXPECT_EQ(firstName(two),
              two
                  + ": the archive holds 2 feeds, in the folders a/, b/x/; choose one with "
                    "--feed-folder");
    EXPECT_EQ(firstName(two, "b/x"), "北口");
    EXPECT_EQ(firstName(two, "./a/"), "駅前");
    EXPECT_EQ(firstName(two, "b"),
              two + ": the folder b/ holds no feed (the feeds are in: a/, b/x/)");
    const std::string topAndFolder = FeedFiles::Zip(dir, {{"", &full}, {"b/", &renamed}});
    EXPECT_NE(firstName(topAndFolder).find("2 feeds, in the folders ., b/;"), std::string::npos);
    EXPECT_EQ(firstName(topAndFolder, "."), "駅前");

    // A folder feed takes the folder inside it.
    const std::string outer = full.folder(dir, "outer/2024");
    EXPECT_EQ(firstName((dir.path() / "outer").string(), "2024"), "駅前");
    EXPECT_EQ(firstName(outer, "none"), outer + ": no folder none in it");
}

} // namespace
