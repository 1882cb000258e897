#pragma once

#include "gtfs/Feed.h"

#include <memory>

struct zip;

namespace fb {

// A feed in a .zip, read with libzip without unpacking. A file may sit in a folder of the
// archive, as some publishers zip the folder itself.
class ZipFeed : public Feed
{
public:
    // nullptr, with the reason in error, when the archive cannot be opened.
    static std::unique_ptr<ZipFeed> Open(const std::string &path, std::string &error);
    ~ZipFeed() override;

    std::unique_ptr<std::istream> OpenFile(const std::string &name) override;
    bool HasFile(const std::string &name) override;

private:
    struct Discard
    {
        void operator()(zip *archive) const;
    };
    ZipFeed(std::unique_ptr<zip, Discard> archive, std::string path);
    long long indexOf(const std::string &name) const;

    std::unique_ptr<zip, Discard> m_archive;
    std::string m_path;
};

} // namespace fb
