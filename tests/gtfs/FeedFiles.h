#pragma once

#include "gtfs/Feed.h"
#include "support/TempDir.h"

#include <zip.h>

#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace fb::test {

// A small feed written by a test: file name → bytes, put into a folder or a zip.
struct FeedFiles
{
    std::map<std::string, std::string> files;

    // Four stops in three zones on route R1, trip T1 8:00..8:30; fares by zone pair.
    static FeedFiles ZoneSample()
    {
        FeedFiles feed;
        feed.files["routes.txt"] = "route_id,route_short_name,route_long_name\nR1,1,青葉線\n";
        feed.files["stops.txt"] = "stop_id,stop_name,zone_id\n"
                                  "S1,駅前,Z1\nS2,市役所前,Z1\nS3,母恋,Z2\nS4,御崎,Z3\n";
        feed.files["trips.txt"] = "route_id,service_id,trip_id,direction_id\nR1,W,T1,0\n";
        feed.files["stop_times.txt"] = "trip_id,arrival_time,departure_time,stop_id,stop_sequence\n"
                                       "T1,08:00:00,08:00:00,S1,1\n"
                                       "T1,08:10:00,08:10:00,S2,2\n"
                                       "T1,08:20:00,08:20:00,S3,3\n"
                                       "T1,08:30:00,08:30:00,S4,4\n";
        feed.files["fare_attributes.txt"]
            = "fare_id,price,currency_type,payment_method,transfers\n"
              "F170,170,JPY,0,0\nF210,210,JPY,0,0\nF250,250,JPY,0,0\n";
        // The zone pairs run forward along the trip, and Z3 to Z3 is left out. A ride from S1 to
        // S3 is Z1 to Z2 and costs 210, while S4 has no fare within its own zone.
        feed.files["fare_rules.txt"] = "fare_id,route_id,origin_id,destination_id\n"
                                       "F170,R1,Z1,Z1\nF210,R1,Z1,Z2\nF250,R1,Z1,Z3\n"
                                       "F170,R1,Z2,Z2\nF170,R1,Z2,Z3\n";
        return feed;
    }

    // Replaces the whole file or adds a new one. The returned reference lets calls be chained,
    // also on the temporary from ZoneSample() as long as the result is copied within the same
    // expression.
    FeedFiles &set(const std::string &name, const std::string &bytes)
    {
        files[name] = bytes;
        return *this;
    }
    // A name that is not in the map is ignored.
    FeedFiles &drop(const std::string &name)
    {
        files.erase(name);
        return *this;
    }

    // The feed as a folder under dir; returns its path.
    std::string folder(const TempDir &dir, const std::string &name = "feed") const
    {
        const auto path = dir.path() / name;
        // An existing folder is accepted and its files are overwritten by name. A file dropped
        // from the map after an earlier call with the same dir and name would still be there.
        std::filesystem::create_directories(path);
        for (const auto &[file, bytes] : files)
            std::ofstream(path / file, std::ios::binary) << bytes;
        return path.string();
    }

    // The feed as a zip under dir, its files inside prefix ("" or "folder/").
    std::string zip(const TempDir &dir, const std::string &prefix = "") const
    {
        return Zip(dir, {{prefix, this}});
    }

    // Several feeds in one zip under dir, each inside its prefix.
    static std::string Zip(const TempDir &dir,
                           const std::vector<std::pair<std::string, const FeedFiles *>> &feeds)
    {
        const std::string path = dir.file("feed.zip");
        int error = 0;
        ::zip *archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!archive)
            throw std::runtime_error("cannot make " + path);
        for (const auto &[prefix, feed] : feeds) {
            for (const auto &[file, bytes] : feed->files) {
                zip_source_t *source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
                zip_file_add(archive, (prefix + file).c_str(), source, ZIP_FL_ENC_UTF_8);
            }
        }
        if (zip_close(archive) != 0)
            throw std::runtime_error("cannot write " + path);
        return path;
    }

    // Turns the error text of Feed::Open into an exception, so callers can use the result without
    // a null check.
    std::unique_ptr<Feed> open(const TempDir &dir) const
    {
        std::string error;
        auto feed = Feed::Open(folder(dir), error);
        if (!feed)
            throw std::runtime_error(error);
        return feed;
    }
};

} // namespace fb::test
