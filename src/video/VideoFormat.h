#pragma once

#include <optional>
#include <string>

namespace fb {

// The kinds of video file a recording can be: H.264 and AAC in MP4, VP9 and Opus in WebM.
enum class VideoFormat { Mp4, WebM };
// How the pictures keep their colour: one colour for each 2×2 block of pixels (4:2:0, which
// every player takes), or one for each pixel (4:4:4: H.264 High 4:4:4, VP9 profile 1).
enum class VideoChroma { Shared420, Full444 };

// The format a file name asks for by its ending (".mp4", ".webm", any case); none for
// another ending.
std::optional<VideoFormat> VideoFormatOf(const std::string &path);

} // namespace fb
