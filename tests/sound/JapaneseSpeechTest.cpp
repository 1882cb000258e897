/*
 * Exercises speech from Japanese text to sound, with a recording line in place of a loudspeaker,
 * so that each start leaves a buffer to measure. Work goes on after Speak returns, so the cases
 * wait for a start or for idleness before they look, except where a prepared text must start
 * within the call. Synthesised sound varies slightly from run to run, so loudness and length are
 * compared rather than samples.
 */
#include "sound/JapaneseSpeech.h"

#include "sound/EspeakVoice.h"
#include "sound/JapaneseReader.h"
#include "support/RecordingSpeechLine.h"
#include "support/WaitPrepared.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <thread>

namespace {

using fb::test::RecordingSpeechLine;

// Loudness as the root mean square over all samples; an empty buffer gives 0 instead of a division
// by zero.
double rms(const fb::PcmBuffer &pcm)
{
    double sum = 0;
    for (float s : pcm.samples)
        sum += double(s) * s;
    return pcm.samples.empty() ? 0 : std::sqrt(sum / pcm.samples.size());
}

// Takes a count of samples over all channels, so it divides by the channels as well as the rate:
// 11025 mono samples at 22050 Hz are 0.5 s. The cast keeps the fraction.
double seconds(const fb::PcmBuffer &pcm, size_t samples)
{
    return double(samples) / pcm.channels / pcm.sampleRate;
}

TEST(EspeakVoice, SpeaksKatakanaAndFollowsTheVolume)
{
    std::string error;
    auto voice = fb::EspeakVoice::create(error);
    ASSERT_NE(voice, nullptr) << error;
    fb::PcmBuffer loud;
    fb::PcmBuffer quiet;
    fb::VoiceSettings settings;
    ASSERT_TRUE(voice->Synthesize("ツギワ、エキマエデス。", settings, loud));
    settings.volume = 20;
    ASSERT_TRUE(voice->Synthesize("ツギワ、エキマエデス。", settings, quiet));
    EXPECT_EQ(loud.sampleRate, 22050);
    EXPECT_EQ(loud.channels, 1);
    EXPECT_GT(loud.samples.size(), 22050u / 2) << "half a second at least";
    EXPECT_GT(rms(loud), 0.02);
    EXPECT_LT(rms(quiet), rms(loud) / 2);
    // The callback answers true at once, which cancels the synthesis and makes it return false.
    EXPECT_FALSE(voice->Synthesize("ツギワ、エキマエデス。", settings, quiet, [] { return true; }));
}

// espeak-ng's voice, which these cases speak with; Open JTalk's has cases of its own.
fb::VoiceSettings espeak()
{
    fb::VoiceSettings voice;
    voice.engine = "espeak";
    return voice;
}

class JapaneseSpeechTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        speech = fb::JapaneseSpeech::create(line, error);
        ASSERT_NE(speech, nullptr) << error;
        speech->SetVoice(espeak());
    }
    // Declared before the speech object that plays into it: members are destroyed in reverse
    // order, so the line outlives its user.
    RecordingSpeechLine line;
    std::unique_ptr<fb::JapaneseSpeech> speech;
};

// The fixture's engine was made a moment ago and is still loading its dictionary: readings
// given now are kept for its next text, and later ones replace them.
TEST_F(JapaneseSpeechTest, ReadingsGivenWhileTheEngineLoadsReachTheNextText)
{
    // The reading is far longer than that of 駅 itself, so the length of the sound tells which one
    // was used.
    speech->SetReadings({{"駅", "エキマエドオリノテイリュウジョ"}});
    speech->Speak("駅");
    ASSERT_TRUE(line.WaitForStarts(1));
    speech->SetReadings({});
    speech->Speak("駅");
    ASSERT_TRUE(line.WaitForStarts(2));
    const std::vector<fb::PcmBuffer> starts = line.Starts();
    EXPECT_GT(starts[0].samples.size(), 3 * starts[1].samples.size());
}

TEST_F(JapaneseSpeechTest, SpeaksAfterReturningAndReportsItsState)
{
    EXPECT_EQ(speech->State(), 0);
    speech->Speak("次は、市役所前です。");
    // The state is 1 as soon as Speak returns, even before a sound has started, and is still 1
    // once it has.
    EXPECT_EQ(speech->State(), 1);
    ASSERT_TRUE(line.WaitForStarts(1));
    const auto starts = line.Starts();
    EXPECT_GT(rms(starts[0]), 0.02);
    EXPECT_EQ(speech->State(), 1);
    speech->Stop();
    EXPECT_EQ(speech->State(), 0);
    EXPECT_FALSE(line.SpeechActive());
}

TEST_F(JapaneseSpeechTest, StopAndNewerTextsDropOlderWork)
{
    // Each Speak replaces the one before it. Of the 21 texts at most four may reach the line, and
    // the last one heard must be the short one.
    for (int i = 0; i < 20; ++i)
        speech->Speak("これは途中で取り消される長い案内です。");
    speech->Speak("終点です。");
    ASSERT_TRUE(line.WaitForStarts(1));
    ASSERT_TRUE(speech->WaitUntilIdle(std::chrono::seconds(10)));
    // Whatever started on the way, the line ends with the last text, much shorter than the
    // long one.
    const auto starts = line.Starts();
    EXPECT_LT(seconds(starts.back(), starts.back().samples.size()), 2.0);
    EXPECT_LT(starts.size(), 5u);

    speech->Speak("駅前です。");
    speech->Stop();
    ASSERT_TRUE(speech->WaitUntilIdle(std::chrono::seconds(10)));
    EXPECT_FALSE(line.SpeechActive()) << "nothing may start after a stop";
    EXPECT_EQ(speech->State(), 0);
}

TEST_F(JapaneseSpeechTest, SoundStartsAtOnceAndKeepsEveryWord)
{
    const std::string text = "次は、市役所前です。";
    speech->Speak(text);
    ASSERT_TRUE(line.WaitForStarts(1));
    const fb::PcmBuffer spoken = line.Starts()[0];

    // The same text is read and synthesised directly, without the speech object, as the measure of
    // what the line should have received.
    std::string error;
    auto reader = fb::JapaneseReader::create(error, fb::FindUserDictionary());
    auto voice = fb::EspeakVoice::create(error);
    ASSERT_TRUE(reader && voice) << error;
    fb::PcmBuffer whole;
    ASSERT_TRUE(voice->Synthesize(reader->Read(text), fb::VoiceSettings(), whole));

    // The times of the first and one past the last sample above -60 dBFS.
    const auto audible = [](const fb::PcmBuffer &pcm) {
        const auto loud = [](float s) { return std::abs(s) > 1e-3f; };
        const auto first = std::find_if(pcm.samples.begin(), pcm.samples.end(), loud);
        // Searching backwards, rend() - last counts the samples up to and including the last loud
        // one: with ten samples and the last loud one at index 7, it is 8.
        const auto last = std::find_if(pcm.samples.rbegin(), pcm.samples.rend(), loud);
        return std::make_pair(seconds(pcm, first - pcm.samples.begin()),
                              seconds(pcm, pcm.samples.rend() - last));
    };
    const auto [wholeFirst, wholeEnd] = audible(whole);
    const auto [spokenFirst, spokenEnd] = audible(spoken);
    EXPECT_GT(wholeFirst, 0.020) << "the voice leads with silence";
    EXPECT_LE(spokenFirst, 0.003) << "sound within 3 ms of the start";
    // Only silence went: the sounding part is as long as the voice's own (the voice varies
    // by a few samples from one run to the next).
    EXPECT_NEAR(spokenEnd - spokenFirst, wholeEnd - wholeFirst, 0.005);
}

TEST_F(JapaneseSpeechTest, ASignOnlyTextSaysNothingAndIsNoFailure)
{
    // Pauses alone leave nothing to voice, so the work ends idle with no start on the line.
    speech->Speak("。、");
    ASSERT_TRUE(speech->WaitUntilIdle(std::chrono::seconds(10)));
    EXPECT_TRUE(line.Starts().empty());
    EXPECT_EQ(speech->State(), 0);
}

TEST_F(JapaneseSpeechTest, APreparedTextStartsWithinItsSpeak)
{
    const std::string next = "次は、市役所前です。";
    const std::string back = "次は、駅前です。";
    speech->Prepare({next, back});
    ASSERT_TRUE(fb::test::WaitPrepared(*speech, next) && fb::test::WaitPrepared(*speech, back));
    // Spoken in the opposite order to Prepare, so a line must be found by its text and not by its
    // place. There is no wait before the count because the start has to happen inside Speak.
    speech->Speak(back);
    ASSERT_EQ(line.Starts().size(), 1u) << "started before Speak returned";
    EXPECT_EQ(speech->State(), 1);
    speech->Speak(next);
    ASSERT_EQ(line.Starts().size(), 2u);
    const fb::PcmBuffer prepared = line.Starts()[1];
    EXPECT_LT(line.Starts()[0].samples.size(), prepared.samples.size()) << "each its own text";

    // Made on the spot, the line sounds the same.
    speech->Prepare({});
    // Preparing an empty list drops what was held, so the next Speak has to synthesise the text
    // anew and the wait is needed again.
    EXPECT_FALSE(speech->Prepared(next));
    speech->Speak(next);
    ASSERT_TRUE(line.WaitForStarts(3));
    const fb::PcmBuffer made = line.Starts()[2];
    EXPECT_EQ(made.sampleRate, prepared.sampleRate);
    EXPECT_EQ(made.channels, prepared.channels);
    EXPECT_NEAR(seconds(made, made.samples.size()), seconds(prepared, prepared.samples.size()),
                0.005);
    EXPECT_NEAR(rms(made), rms(prepared), rms(made) * 0.05);
}

TEST_F(JapaneseSpeechTest, AChangeOfVoiceOrReadingsRemakesWhatWasPrepared)
{
    const std::string text = "駅前です。";
    const struct
    {
        // One row per kind of change: what alters the speech, and how the sound before and after
        // must differ for the change to count as heard.
        const char *what;
        std::function<void(fb::JapaneseSpeech &)> change;
        std::function<bool(const fb::PcmBuffer &before, const fb::PcmBuffer &after)> heard;
    } cases[] = {
        {"voice",
         [](fb::JapaneseSpeech &s) {
             fb::VoiceSettings quiet = espeak();
             quiet.volume = 20;
             s.SetVoice(quiet);
         },
         [](const fb::PcmBuffer &before, const fb::PcmBuffer &after) {
             return rms(after) < rms(before) / 2;
         }},
        {"readings",
         [](fb::JapaneseSpeech &s) {
             s.SetReadings({{"駅前", "エキマエドオリノテイリュウジョ"}});
         },
         [](const fb::PcmBuffer &before, const fb::PcmBuffer &after) {
             return after.samples.size() > 2 * before.samples.size();
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // Voice and readings go back to the same start for each row, so the change made by one row
        // can't affect the next.
        speech->SetVoice(espeak());
        speech->SetReadings({});
        speech->Prepare({text});
        ASSERT_TRUE(fb::test::WaitPrepared(*speech, text));
        // The line keeps its recordings across rows, so starts are counted from here: each row
        // adds three, and the second begins at 3.
        const size_t count = line.Starts().size();
        speech->Speak(text);
        ASSERT_EQ(line.Starts().size(), count + 1);
        const fb::PcmBuffer before = line.Starts().back();

        // The line made before the change is not used (the worker may have made it again
        // with the change already: what is heard tells).
        c.change(*speech);
        speech->Speak(text);
        // This start may come from the worker after Speak returns, so it is waited for, unlike the
        // prepared ones before and after it.
        ASSERT_TRUE(line.WaitForStarts(count + 2));
        EXPECT_TRUE(c.heard(before, line.Starts().back()));

        // Prepare isn't called again: the list given earlier still holds, and its text is remade
        // with the new voice or readings. The Speak that follows must then start at once and carry
        // the change.
        ASSERT_TRUE(fb::test::WaitPrepared(*speech, text)) << "made again after the change";
        speech->Speak(text);
        ASSERT_EQ(line.Starts().size(), count + 3);
        EXPECT_TRUE(c.heard(before, line.Starts().back()));
    }
}

} // namespace
