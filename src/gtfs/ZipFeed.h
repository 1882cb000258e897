#pragma once

#include "gtfs/Feed.h"

#include <memory>

struct zip;

namespace fb {

// A feed in a .zip, read with libzip without unpacking. The feed may sit in a folder of the
// archive, as some publishers zip the folder itself; every file is read from the one folder
// that holds stops.txt and stop_times.txt, so that two feeds in one archive are never mixed.
class ZipFeed : public Feed
{
public:
    // An entry may inflate to more than this many times its packed size only while it is
    // small: a feed's tables never do, a zip bomb does.
    static constexpr unsigned long long MaxExpansion = 100;
    static constexpr unsigned long long SmallEntry = 16 << 20;

    // nullptr, with the reason in error, when the archive cannot be opened, when it holds
    // more than one feed and folder does not choose one, or when folder ("" for the choice of
    // the archive) holds none.
    static std::unique_ptr<ZipFeed> Open(const std::string &path, const std::string &folder,
                                         std::string &error);
    ~ZipFeed() override;

    std::unique_ptr<std::istream> OpenFile(const std::string &name) override;
    bool HasFile(const std::string &name) override;
    // The feed's folder in the archive: "" for its top, else "name/".
    const std::string &Folder() const { return m_folder; }

private:
    struct Discard
    {
        void operator()(zip *archive) const;
    };
    ZipFeed(std::unique_ptr<zip, Discard> archive, std::string path, std::string folder);
    long long indexOf(const std::string &name) const;

    std::unique_ptr<zip, Discard> m_archive;
    std::string m_path;
    std::string m_folder;
};

} // namespace fb
