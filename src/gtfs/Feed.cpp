/*
 * Chooses how a feed is read by what the path is on disk: a directory goes through FolderFeed, a
 * regular file is handed to ZipFeed along with the same error string.
 */
#include "Feed.h"

#include "gtfs/FolderFeed.h"
#include "gtfs/ZipFeed.h"

#include <filesystem>

namespace fb {

std::unique_ptr<Feed> Feed::Open(const std::string &path, std::string &error,
                                 const std::string &folder)
{
    namespace fs = std::filesystem;
    // The error_code overloads return false on a failed lookup instead of throwing, so such a path
    // ends in one of the messages below.
    std::error_code ec;
    const fs::path where = fs::u8path(path);
    if (fs::is_directory(where, ec)) {
        // With an empty folder name the join still names the directory itself.
        const fs::path feed = where / fs::u8path(folder);
        if (!fs::is_directory(feed, ec)) {
            error = path + ": no folder " + folder + " in it";
            return nullptr;
        }
        return std::make_unique<FolderFeed>(feed);
    }
    if (!fs::is_regular_file(where, ec)) {
        error = path + ": no such folder or zip file";
        return nullptr;
    }
    return ZipFeed::Open(path, folder, error);
}

} // namespace fb
