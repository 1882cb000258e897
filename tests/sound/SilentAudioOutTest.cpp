#include "sound/SilentAudioOut.h"

#include "support/FixedClock.h"

#include <gtest/gtest.h>

namespace fb {
namespace {

using std::chrono::milliseconds;

Clip clipOf(int ms)
{
    auto pcm = std::make_shared<PcmBuffer>();
    pcm->samples.assign(static_cast<size_t>(OutputRate) * ms / 1000 * OutputChannels, 0.5f);
    return pcm;
}

// No device, yet every sound lasts its length: a play ends when its sound would have, or
// when it is replaced or stopped.
TEST(SilentAudioOut, PlaysLastAsLongAsTheirSound)
{
    test::FixedClock clock;
    clock.steady = milliseconds(10000);
    SilentAudioOut out(clock);
    const auto chime = out.StartClip("S2", clipOf(1500));
    const auto click = out.StartClip("S1", clipOf(100));
    clock.steady = milliseconds(10099);
    EXPECT_TRUE(out.IsPlaying(chime));
    EXPECT_TRUE(out.IsPlaying(click));
    clock.steady = milliseconds(10100);
    EXPECT_FALSE(out.IsPlaying(click));
    EXPECT_TRUE(out.IsPlaying(chime));
    clock.steady = milliseconds(11499);
    EXPECT_TRUE(out.IsPlaying(chime));
    clock.steady = milliseconds(11500);
    EXPECT_FALSE(out.IsPlaying(chime));

    const auto first = out.StartClip("S2", clipOf(1000));
    const auto second = out.StartClip("S2", clipOf(1000));
    EXPECT_FALSE(out.IsPlaying(first)) << "replaced";
    EXPECT_TRUE(out.IsPlaying(second));
    out.StopChannel("S2");
    EXPECT_FALSE(out.IsPlaying(second));

    // Speech at its own rate: half a second of 22.05 kHz mono.
    PcmBuffer speech;
    speech.sampleRate = 22050;
    speech.channels = 1;
    speech.samples.assign(11025, 0.1f);
    out.Speech().StartSpeech(speech);
    clock.steady = milliseconds(11999);
    EXPECT_TRUE(out.Speech().SpeechActive());
    clock.steady = milliseconds(12000);
    EXPECT_FALSE(out.Speech().SpeechActive());
    out.Speech().StartSpeech(speech);
    out.Speech().StopSpeech();
    EXPECT_FALSE(out.Speech().SpeechActive());
}

} // namespace
} // namespace fb
