#pragma once

#include "platform/ReplacementFile.h"
#include "video/VideoFormat.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

struct AVFormatContext;

namespace fb {

class PictureTrack;
class SoundTrack;

struct VideoParameters
{
    VideoFormat format = VideoFormat::Mp4;
    int width = 0; // even
    int height = 0; // even
    int fps = 30;
    VideoChroma chroma = VideoChroma::Shared420;
};

// A video file with a picture and a sound stream, written under a temporary name beside its
// path and renamed when finished; nothing is left behind when it is not.
class VideoWriter
{
public:
    // Throws std::runtime_error: "cannot write PATH: ..." when the file cannot be made.
    VideoWriter(const std::string &path, const VideoParameters &parameters);
    ~VideoWriter();
    VideoWriter(const VideoWriter &) = delete;
    VideoWriter &operator=(const VideoWriter &) = delete;

    // The next picture, 32-bit pixels 0xffRRGGBB of the parameters' size.
    void AddPicture(const uint8_t *pixels, int bytesPerLine);
    // The next picture, the same as the one before (after at least one AddPicture).
    void RepeatPicture();
    // The next stretch of sound, interleaved stereo float at the mixer's rate.
    void AddSound(const float *samples, size_t frames);
    // Completes the file and gives it its name; the sound ends with the last picture.
    void Finish();

private:
    template<typename Step> void writing(Step step);

    std::string m_path;
    ReplacementFile m_file;
    AVFormatContext *m_muxer = nullptr;
    std::unique_ptr<PictureTrack> m_picture;
    std::unique_ptr<SoundTrack> m_sound;
    int m_fps;
    int64_t m_pictures = 0;
};

} // namespace fb
