#pragma once

#include <cstddef>
#include <cstdint>

namespace fb {

// The sound that goes with each frame of a video: whole samples, the fractions carried from
// frame to frame, so that n frames always hold round(n × rate ÷ fps) samples and the sound
// never drifts from the pictures.
class FrameSamples
{
public:
    FrameSamples(int rate, int fps);

    // The samples of the next frame.
    size_t Next();

    // The samples of the first frames frames, rounded half up.
    static int64_t Of(int64_t frames, int rate, int fps);

private:
    int m_rate;
    int m_fps;
    int64_t m_frames = 0;
};

} // namespace fb
