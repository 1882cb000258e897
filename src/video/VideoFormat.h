#pragma once

#include <optional>
#include <string>

namespace fb {

// The kinds of video file a recording can be: H.264 and AAC in MP4, VP9 and Opus in WebM.
enum class VideoFormat { Mp4, WebM };

// The format a file name asks for by its ending (".mp4", ".webm", any case); none for
// another ending.
std::optional<VideoFormat> VideoFormatOf(const std::string &path);

} // namespace fb
