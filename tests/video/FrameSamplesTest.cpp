#include "video/FrameSamples.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace fb {
namespace {

// After every frame of a minute the sound holds round(frames × rate ÷ fps) samples, at the
// mixer's rate and at the WebM track's, where a frame's share is no whole number too.
TEST(FrameSamples, AfterAnyNumberOfFramesTheSoundIsTheFramesLong)
{
    for (const int rate : {44100, 48000}) {
        for (const int fps : {24, 25, 30, 7}) {
            SCOPED_TRACE(std::to_string(rate) + " Hz at " + std::to_string(fps) + " fps");
            FrameSamples samples(rate, fps);
            int64_t total = 0;
            for (int64_t frames = 1; frames <= 60 * fps; ++frames) {
                total += static_cast<int64_t>(samples.Next());
                ASSERT_EQ(total, std::llround(static_cast<double>(frames) * rate / fps))
                    << "after " << frames << " frames";
                ASSERT_EQ(FrameSamples::Of(frames, rate, fps), total);
            }
        }
    }
}

} // namespace
} // namespace fb
