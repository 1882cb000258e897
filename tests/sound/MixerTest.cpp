/*
 * Checks how sound of various rates and channel counts is converted to 44100 Hz, and how a mixer
 * sums speech with clips on named channels. The tests build short buffers of known level, start
 * them on a mixer and pull frames from it. Playback moves on by the frames pulled, so successive
 * pulls in a test read successive stretches of sound and their order matters. Where no resampling
 * is involved, levels that floats hold exactly allow results to be compared for equality.
 */
#include "sound/Mixer.h"
#include "sound/PcmConvert.h"

#include <gtest/gtest.h>

#include <cmath>

namespace fb {
namespace {

// Samples are interleaved, so the vector holds frames times channels values. Rounding keeps a
// product that falls just under a whole number from losing a frame: 0.01 s at 44100 Hz is 441
// frames.
PcmBuffer constant(int rate, int channels, double seconds, float value)
{
    const auto frames = static_cast<size_t>(std::lround(rate * seconds));
    return PcmBuffer {rate, channels, std::vector<float>(frames * channels, value)};
}

// Two floats a frame, left then right, so frame n starts at index 2n of the result.
std::vector<float> mix(Mixer &mixer, size_t frames)
{
    std::vector<float> out(frames * 2);
    mixer.Mix(out.data(), frames);
    return out;
}

TEST(PcmConvert, AnyRateAndChannelCountKeepsItsDurationAndLevel)
{
    const struct
    {
        int rate, channels;
    } cases[] = {{22050, 1}, {48000, 2}, {44100, 2}, {8000, 1}, {16000, 4}, {44100, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz x" + std::to_string(c.channels));
        const PcmBuffer out = ToOutputFormat(constant(c.rate, c.channels, 0.2, 0.5f));
        EXPECT_EQ(out.sampleRate, 44100);
        EXPECT_EQ(out.channels, 2);
        // 0.2 s at 44100 Hz is 8820 frames, whatever rate and channel count went in.
        ASSERT_EQ(out.samples.size(), 8820u * 2);
        // The middle holds the level; the edges may ripple from the resampler.
        for (size_t i = 2000; i < 14000; ++i)
            ASSERT_NEAR(out.samples[i], 0.5f, 0.01f) << "sample " << i;
    }
}

TEST(Mixer, SpeechPlaysOverTheChannelsAndEnds)
{
    Mixer mixer;
    mixer.StartClip("S1", std::make_shared<PcmBuffer>(constant(44100, 2, 1.0, 0.25f)));
    mixer.StartSpeech(constant(22050, 1, 0.1, 0.5f));
    EXPECT_TRUE(mixer.SpeechActive());
    const std::vector<float> out = mix(mixer, 8820);
    EXPECT_NEAR(out[2000], 0.75f, 0.01f);
    EXPECT_NEAR(out[2001], 0.75f, 0.01f);
    // The speech lasts 4410 frames, which is 8820 floats. Index 9820 is in frame 4910, past its
    // end, so the clip is heard alone at exactly its own level.
    EXPECT_EQ(out[8820 + 1000], 0.25f);
    EXPECT_FALSE(mixer.SpeechActive());
}

TEST(PcmConvert, AMonoVoiceSoundsAsTheSameVoiceInStereo)
{
    PcmBuffer mono {22050, 1, {}};
    PcmBuffer stereo {22050, 2, {}};
    // 6615 frames at 22050 Hz are 0.3 s, which makes 13230 frames at the output rate.
    for (int i = 0; i < 6615; ++i) {
        const float s = 0.5f * std::sin(i * 0.07f) + 0.1f * std::sin(i * 1.9f);
        mono.samples.push_back(s);
        stereo.samples.insert(stereo.samples.end(), {s, s});
    }
    const PcmBuffer fromMono = ToOutputFormat(mono);
    EXPECT_EQ(fromMono.samples.size(), 13230u * 2);
    EXPECT_EQ(fromMono.samples, ToOutputFormat(stereo).samples);
    // Kept mono, it is either side of the stereo.
    const PcmBuffer keptMono = ToOutputRate(mono);
    ASSERT_EQ(keptMono.channels, 1);
    ASSERT_EQ(keptMono.samples.size(), 13230u);
    for (size_t f = 0; f < keptMono.samples.size(); ++f)
        ASSERT_EQ(keptMono.samples[f], fromMono.samples[2 * f + 1]) << "frame " << f;
}

TEST(Mixer, ConvertedSpeechPlaysAsGivenAndMonoOnBothSides)
{
    Mixer mixer;
    mixer.StartConvertedSpeech(
        std::make_shared<const PcmBuffer>(PcmBuffer {44100, 2, {0.125f, -0.25f, 0.5f, 0.75f}}));
    EXPECT_EQ(mix(mixer, 3), (std::vector<float> {0.125f, -0.25f, 0.5f, 0.75f, 0.0f, 0.0f}));
    EXPECT_FALSE(mixer.SpeechActive());

    mixer.StartConvertedSpeech(
        std::make_shared<const PcmBuffer>(PcmBuffer {44100, 1, {0.125f, -0.25f, 0.5f}}));
    EXPECT_EQ(mix(mixer, 2), (std::vector<float> {0.125f, 0.125f, -0.25f, -0.25f}));
    // Two of the three mono frames are used up, so the last one still counts as speech under way.
    EXPECT_TRUE(mixer.SpeechActive());
    EXPECT_EQ(mix(mixer, 2), (std::vector<float> {0.5f, 0.5f, 0.0f, 0.0f}));
    EXPECT_FALSE(mixer.SpeechActive());
}

// A piece played on follows the speech under way at the sample, a mono piece after a stereo
// one and the other way round alike; with nothing under way it starts at once.
TEST(Mixer, SpeechGoesOnWithoutAGap)
{
    const auto clip = [](int channels, std::vector<float> samples) {
        return std::make_shared<const PcmBuffer>(PcmBuffer {44100, channels, std::move(samples)});
    };
    Mixer mixer;
    mixer.ContinueSpeech(clip(1, {0.5f}));
    EXPECT_EQ(mix(mixer, 2), (std::vector<float> {0.5f, 0.5f, 0.0f, 0.0f}));

    mixer.StartConvertedSpeech(clip(1, {0.125f, 0.25f, 0.375f}));
    // Takes one frame of three, so that both pieces below are queued behind speech already partly
    // played.
    EXPECT_EQ(mix(mixer, 1), (std::vector<float> {0.125f, 0.125f}));
    mixer.ContinueSpeech(clip(1, {0.5f}));
    mixer.ContinueSpeech(clip(2, {0.625f, -0.625f}));
    // Two frames left of the first piece, one mono and one stereo frame make four; the fifth is
    // silence.
    EXPECT_EQ(mix(mixer, 5),
              (std::vector<float> {0.25f, 0.25f, 0.375f, 0.375f, 0.5f, 0.5f, 0.625f, -0.625f, 0.0f,
                                   0.0f}));
    EXPECT_FALSE(mixer.SpeechActive());

    // A stop ends the pieces too.
    mixer.StartConvertedSpeech(clip(1, {0.125f, 0.25f}));
    mixer.ContinueSpeech(clip(1, {0.5f}));
    mixer.StopSpeech();
    EXPECT_EQ(mix(mixer, 1)[0], 0.0f);
}

TEST(Mixer, NewSpeechCutsTheOldAndStopSpeechSilencesIt)
{
    Mixer mixer;
    mixer.StartSpeech(constant(44100, 2, 1.0, 0.5f));
    mix(mixer, 100);
    mixer.StartSpeech(constant(44100, 2, 1.0, 0.25f));
    // Exactly 0.25: had the old speech gone on beneath the new, the sum would be 0.75.
    EXPECT_EQ(mix(mixer, 100)[0], 0.25f);
    mixer.StopSpeech();
    EXPECT_FALSE(mixer.SpeechActive());
    EXPECT_EQ(mix(mixer, 100)[0], 0.0f);
}

TEST(Mixer, LoudSumsAreClippedAndAPlayEndsWithItsClip)
{
    Mixer mixer;
    const auto first
        = mixer.StartClip("S1", std::make_shared<PcmBuffer>(constant(44100, 2, 0.01, 0.75f)));
    mixer.StartClip("S2", std::make_shared<PcmBuffer>(constant(44100, 2, 0.01, -0.75f)));
    mixer.StartSpeech(constant(44100, 2, 0.01, 0.75f));
    // 0.75 - 0.75 + 0.75: the opposite clip cancels the first and leaves the speech.
    EXPECT_EQ(mix(mixer, 10)[0], 0.75f);
    mixer.StopChannel("S2");
    // Without S2 the sum is 1.5, which is held at 1.0.
    EXPECT_EQ(mix(mixer, 10)[0], 1.0f);
    EXPECT_TRUE(mixer.IsPlaying(first));
    // Twenty of the clip's 441 frames are gone, so this pull runs past its end.
    mix(mixer, 441);
    EXPECT_FALSE(mixer.IsPlaying(first));

    const auto replaced
        = mixer.StartClip("S1", std::make_shared<PcmBuffer>(constant(44100, 2, 1, 0.1f)));
    mixer.StartClip("S1", std::make_shared<PcmBuffer>(constant(44100, 2, 1, 0.1f)));
    // A play is tracked by what StartClip returned for it, not by channel: S1 is sounding again,
    // yet the replaced play has ended.
    EXPECT_FALSE(mixer.IsPlaying(replaced));
}

} // namespace
} // namespace fb
