/*
 * Chooses the reader for a feed path: a directory becomes a FolderFeed, a regular file goes to
 * ZipFeed, and anything else gives nullptr with the reason in error.
 */
#include "Feed.h"

#include "gtfs/FolderFeed.h"
#include "gtfs/ZipFeed.h"

#include <filesystem>

namespace fb {

std::unique_ptr<Feed> Feed::Open(const std::string &path, std::string &error)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path where = fs::u8path(path);
    if (fs::is_directory(where, ec))
        return std::make_unique<FolderFeed>(where);
    if (!fs::is_regular_file(where, ec)) {
        error = path + ": no such folder or zip file";
        return nullptr;
    }
    return ZipFeed::Open(path, error);
}

} // namespace fb
