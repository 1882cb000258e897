/*
 * Chooses a video format from the ending of a path alone; the file itself is never opened.
 */
#include "VideoFormat.h"

#include <algorithm>
#include <cctype>

namespace fb {

namespace {

bool endsWith(const std::string &text, const std::string &ending)
{
    if (text.size() < ending.size())
        return false;
    // Only the path's letters are lowered, so the ending passed in must be lower case already.
    return std::equal(ending.rbegin(), ending.rend(), text.rbegin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
}

} // namespace

std::optional<VideoFormat> VideoFormatOf(const std::string &path)
{
    if (endsWith(path, ".mp4"))
        return VideoFormat::Mp4;
    if (endsWith(path, ".webm"))
        return VideoFormat::WebM;
    return std::nullopt;
}

} // namespace fb
