#pragma once

#include "video/TrackEncoder.h"
#include "video/VideoWriter.h"

#include <cstdint>

namespace fb {

// The picture stream: H.264 (MP4) or VP9 (WebM), in yuv420p or yuv444p, at a fixed frame rate.
class PictureTrack : public TrackEncoder
{
public:
    // The parameters' width and height even.
    PictureTrack(AVFormatContext &muxer, const VideoParameters &parameters);

    // The next frame, from 32-bit pixels 0xffRRGGBB, bytesPerLine apart.
    void Add(const uint8_t *pixels, int bytesPerLine);
    // The next frame, the same picture as the one before.
    void Repeat();
    void Finish();

    // Encoder threads: fixed, so that the same input gives the same file on any machine.
    static constexpr int Threads = 4;

private:
    av::Scaler m_scaler;
    av::Frame m_frame;
    int64_t m_next = 0;
};

} // namespace fb
