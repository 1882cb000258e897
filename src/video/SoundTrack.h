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
    // Encodes what is left, the last block shorter, and drains the encoder. When the sound
    // handed in was as long as pictures frames at fps, the track is too, to the sample: the
    // resampler's rounding is trimmed or padded.
    void Finish(int64_t pictures, int fps);

private:
    void convert(const float *samples, int frames);
    void encodeBlocks(int least, int64_t end = INT64_MAX);
    void padTo(int64_t samples);

    av::Resampler m_resampler;
    av::Fifo m_fifo;
    av::Frame m_frame;
    int64_t m_next = 0; // in samples at the encoder's rate
    int64_t m_input = 0; // samples handed in, at the mixer's rate
};

} // namespace fb
