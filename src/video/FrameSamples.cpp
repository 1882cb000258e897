/*
 * Splits sound into sample counts per frame as differences of running totals.
 */
#include "FrameSamples.h"

namespace fb {

FrameSamples::FrameSamples(int rate, int fps)
    : m_rate(rate)
    , m_fps(fps)
{ }

size_t FrameSamples::Next()
{
    const int64_t before = Of(m_frames, m_rate, m_fps);
    ++m_frames;
    return static_cast<size_t>(Of(m_frames, m_rate, m_fps) - before);
}

int64_t FrameSamples::Of(int64_t frames, int rate, int fps)
{
    // At 44100 and 24, one frame gives 88224 / 48 = 1838 and two give 3675, so Next returns 1838,
    // then 1837.
    return (2 * frames * rate + fps) / (2 * static_cast<int64_t>(fps));
}

} // namespace fb
