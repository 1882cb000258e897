#pragma once

#include "gtfs/Feed.h"

#include <filesystem>

namespace fb {

// A feed unpacked into a folder.
class FolderFeed : public Feed
{
public:
    explicit FolderFeed(std::filesystem::path folder);

    std::unique_ptr<std::istream> OpenFile(const std::string &name) override;
    bool HasFile(const std::string &name) override;

private:
    std::filesystem::path m_folder;
};

} // namespace fb
