#pragma once

#include <istream>
#include <memory>
#include <string>

namespace fb {

// A GTFS feed as published: a folder of .txt files or a .zip of them.
class Feed
{
public:
    virtual ~Feed() = default;

    // Opens the folder or zip at path, the feed in its folder when one is given; nullptr, with
    // the reason in error, when it cannot.
    static std::unique_ptr<Feed> Open(const std::string &path, std::string &error,
                                      const std::string &folder = {});

    // A stream of the file's bytes, or nullptr when the feed has no such file.
    virtual std::unique_ptr<std::istream> OpenFile(const std::string &name) = 0;
    virtual bool HasFile(const std::string &name) = 0;
};

} // namespace fb
