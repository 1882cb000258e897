#pragma once

#include "video/TrackEncoder.h"
#include "video/VideoFormat.h"

#include <cstddef>
#include <cstdint>

namespace fb {

// The sound stream: AAC at 44.1 kHz (MP4) or Opus at 48 kHz (WebM), stereo, from the mixer's
// output format.
class SoundTrack : public TrackEncoder
{
public:
    SoundTrack(AVFormatContext &muxer, VideoFormat format);

    // The next frames of interleaved stereo float at the output rate.
    void Add(const float *samples, size_t frames);
    // Encodes what is left, the last block shorter, and drains the encoder.
    void Finish();

private:
    void convert(const float *samples, int frames);
    void encodeBlocks(int least);

    av::Resampler m_resampler;
    av::Fifo m_fifo;
    av::Frame m_frame;
    int64_t m_next = 0; // in samples at the encoder's rate
};

} // namespace fb
