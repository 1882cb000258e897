// The Open JTalk engine: its program's traps through a stand-in program, and the real program
// with the shipped voice.
#include "sound/JapaneseSpeech.h"
#include "sound/OpenJTalkLine.h"
#include "sound/OpenJTalkVoice.h"
#include "sound/Utterances.h"
#include "sound/VoiceFiles.h"
#include "support/RecordingSpeechLine.h"
#include "support/TempDir.h"
#include "support/WaitPrepared.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

using fb::Utterance;
using Pause = fb::Utterance::Pause;

std::string describe(const std::vector<Utterance> &utterances)
{
    std::string out;
    for (const Utterance &u : utterances)
        out += u.text + (u.after == Pause::Comma ? "、" : u.after == Pause::Period ? "。" : "|");
    return out;
}

TEST(Utterances, CutAtPausesWithNothingLeftThatCannotBeSaid)
{
    const struct
    {
        const char *text;
        const char *utterances; // each ended by its pause, | for none
    } cases[] = {
        {"次は、市役所前です。", "次は、市役所前です。"},
        {"お降りの方は、お知らせください。ご注意ください！本当？",
         "お降りの方は、お知らせください。ご注意ください。本当。"},
        {"一行目\n二行目", "一行目。二行目|"},
        {"3.5km先, 右", "3.5km先、右|"},
        {"。、", ""},
        {"「」、次は", "次は|"},
        {"次は、㈱、本町", "次は、本町|"}, // nothing to say: its pause joins the one before
        {"次は、「」。本町", "次は。本町|"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(describe(fb::SplitUtterances(c.text)), c.utterances);
    }
}

TEST(Utterances, ALongStretchIsCutWithinTheLimitAndKeepsEveryCharacter)
{
    std::string kana;
    for (int i = 0; i < 500; ++i)
        kana += "あ";
    const auto plain = fb::SplitUtterances(kana, 1000);
    ASSERT_EQ(plain.size(), 2u);
    EXPECT_EQ(plain[0].text.size(), 999u) << "whole characters only";
    EXPECT_EQ(plain[0].text + plain[1].text, kana);

    const std::string spaced = kana.substr(0, 600) + " " + kana.substr(0, 600);
    const auto cut = fb::SplitUtterances(spaced, 1000);
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(cut[0].text, kana.substr(0, 600)) << "cut at the space";
    EXPECT_EQ(cut[0].after, Pause::None);
}

// The stand-in program's log: one line a run, its arguments and its text separated by '|'.
class FakeOpenJTalk : public ::testing::Test
{
protected:
    void SetUp() override { setenv("FB_FAKE_OPEN_JTALK_LOG", log.c_str(), 1); }
    void TearDown() override { unsetenv("FB_FAKE_OPEN_JTALK_LOG"); }
    std::vector<std::string> Runs() const
    {
        std::ifstream in(log);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    std::string Voice() const
    {
        const std::string path = dir.file("my voice; $(x).htsvoice");
        std::ofstream(path) << "voice";
        return path;
    }
    fb::test::TempDir dir;
    std::string log = dir.file("runs.log");
};

double seconds(const fb::PcmBuffer &pcm)
{
    return double(pcm.samples.size()) / pcm.channels / pcm.sampleRate;
}

TEST_F(FakeOpenJTalk, TheVoiceRunsTheProgramAsToldAndTrimsItsSilence)
{
    fb::OpenJTalkVoice voice({FAKE_OPEN_JTALK, dir.path().string()});
    std::string error;
    ASSERT_FALSE(voice.Installed(error)) << "no dictionary in the folder";
    EXPECT_NE(error.find("sys.dic"), std::string::npos) << error;
    fb::VoiceSettings settings;
    settings.speed = 1.25;
    settings.halfTones = -3;
    fb::PcmBuffer pcm;
    testing::internal::CaptureStderr();
    const auto result = voice.Synthesize("あいう", Voice(), settings, pcm, {}, true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the program's noise stays out";
    ASSERT_TRUE(result.spoken) << result.problem;
    EXPECT_EQ(result.reading, "あいう");
    EXPECT_EQ(pcm.sampleRate, 48000);
    EXPECT_EQ(pcm.channels, 1);
    // 90 ms of tone; of the silence 2 ms before it and 20 ms after it are kept.
    EXPECT_NEAR(seconds(pcm), 0.090 + 0.022, 0.002);
    const std::vector<std::string> runs = Runs();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0],
              "-x|" + dir.path().string() + "|-m|" + Voice()
                  + "|-ow|/dev/stdout|-r|1.25|-fm|-3|-g|-6|-ot|/dev/fd/3|あいう");

    const auto failed = voice.Synthesize("交", Voice(), settings, pcm);
    EXPECT_FALSE(failed.spoken);
    EXPECT_NE(failed.problem.find("exit 1; Error: waveform cannot be synthesized."),
              std::string::npos)
        << failed.problem;
}

// A line of several utterances starts with its first; the others follow on the speech line in
// their order, each after its pause.
TEST_F(FakeOpenJTalk, ALineStartsWithItsFirstUtteranceAndTheRestFollowInOrder)
{
    fb::test::RecordingSpeechLine line;
    fb::JapaneseSpeech::Options options;
    options.openJTalk = {FAKE_OPEN_JTALK, fb::OpenJTalkDictionaryDir};
    options.shippedVoice = Voice();
    std::string error;
    auto speech = fb::JapaneseSpeech::create(line, error, options);
    ASSERT_NE(speech, nullptr) << error;
    speech->Speak("あ、かきくけこ。さしすせそたちつてと");
    ASSERT_TRUE(line.WaitForStarts(1));
    ASSERT_TRUE(line.WaitForContinued(2));
    ASSERT_TRUE(speech->WaitUntilIdle(std::chrono::seconds(10)));
    const auto first = line.Starts();
    const auto rest = line.Continued();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(rest.size(), 2u);
    // 10 ms of tone a byte, 22 ms kept of the silence around it, then the pause.
    const double trimmed = 0.022;
    EXPECT_NEAR(seconds(first[0]), 0.030 + trimmed + fb::CommaPauseMs / 1000.0, 0.002);
    EXPECT_NEAR(seconds(rest[0]), 0.150 + trimmed + fb::PeriodPauseMs / 1000.0, 0.002);
    EXPECT_NEAR(seconds(rest[1]), 0.300 + trimmed, 0.002);

    // Made ahead, the same line is one sound.
    speech->Prepare({"あ、かきくけこ。"});
    ASSERT_TRUE(fb::test::WaitPrepared(*speech, "あ、かきくけこ。"));
    speech->Speak("あ、かきくけこ。");
    ASSERT_EQ(line.Starts().size(), 2u);
    EXPECT_NEAR(seconds(line.Starts()[1]), 0.030 + 0.150 + 2 * trimmed + fb::CommaPauseMs / 1000.0,
                0.003);
}

// The program's own readings reach it as katakana (駅前 after a name is a town of the user
// dictionary); the rest of the text is its to read. The voice's values reach it too.
TEST_F(FakeOpenJTalk, TheProgramsOwnReadingsReachItAsKatakana)
{
    fb::test::RecordingSpeechLine line;
    fb::JapaneseSpeech::Options options;
    options.openJTalk = {FAKE_OPEN_JTALK, fb::OpenJTalkDictionaryDir};
    options.shippedVoice = Voice();
    options.wholeLines = true;
    std::string error;
    auto speech = fb::JapaneseSpeech::create(line, error, options);
    ASSERT_NE(speech, nullptr) << error;
    speech->SetReadings({{"青葉原", "あおばはら"}});
    speech->Speak("次は青葉原駅前3丁目です。お降りの方は、お知らせください。");
    ASSERT_TRUE(line.WaitForStarts(1));
    ASSERT_TRUE(speech->WaitUntilIdle(std::chrono::seconds(10)));
    std::vector<std::string> texts;
    for (const std::string &run : Runs())
        texts.push_back(run.substr(run.rfind('|') + 1));
    std::sort(texts.begin(), texts.end()); // made at once, in any order
    EXPECT_EQ(texts,
              (std::vector<std::string> {"お知らせください", "オーリノカタは",
                                         "次はアオバハラエキマエサンチョウメです"}));
}

TEST_F(FakeOpenJTalk, ALineTheProgramFailsOnIsSpokenByEspeakAndToldOnce)
{
    fb::test::RecordingSpeechLine line;
    std::vector<std::string> notes;
    fb::JapaneseSpeech::Options options;
    options.openJTalk = {FAKE_OPEN_JTALK, fb::OpenJTalkDictionaryDir};
    options.shippedVoice = Voice();
    options.report = [&notes](const std::string &note) { notes.push_back(note); };
    std::string error;
    auto speech = fb::JapaneseSpeech::create(line, error, options);
    ASSERT_NE(speech, nullptr) << error;
    for (int i = 0; i < 2; ++i) {
        speech->Speak("交番です。");
        ASSERT_TRUE(line.WaitForStarts(size_t(i) + 1));
        ASSERT_TRUE(speech->WaitUntilIdle(std::chrono::seconds(10)));
    }
    EXPECT_EQ(line.Starts()[0].sampleRate, 44100);
    EXPECT_GT(seconds(line.Starts()[0]), 0.3) << "espeak-ng's reading, not the tone of a byte";
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("espeak-ng says it instead"), std::string::npos) << notes[0];
    EXPECT_NE(speech->State(), -1);

    // Without the program, espeak-ng speaks every line, and that is told once.
    options.openJTalk.program = dir.file("no such program");
    auto without = fb::JapaneseSpeech::create(line, error, options);
    ASSERT_NE(without, nullptr) << error;
    without->Speak("駅前です。");
    without->Speak("本町です。");
    ASSERT_TRUE(line.WaitForStarts(3));
    ASSERT_TRUE(without->WaitUntilIdle(std::chrono::seconds(10)));
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NE(notes[1].find("cannot be run: espeak-ng speaks instead"), std::string::npos)
        << notes[1];
}

// The real program with the shipped voice, as the machine has them.
TEST(OpenJTalk, TheShippedVoiceSpeaksAndReadsAsItIsHeard)
{
    const fb::OpenJTalkVoice voice;
    std::string error;
    ASSERT_TRUE(voice.Installed(error)) << error;
    ASSERT_TRUE(fb::OpenJTalkVoice::Usable(fb::FindShippedVoice(), error)) << error;
    fb::OpenJTalkLine line(voice, fb::FindShippedVoice(), fb::VoiceSettings());
    fb::PcmBuffer whole;
    std::string problem;
    std::string reading;
    ASSERT_TRUE(
        line.Make(fb::SplitUtterances("次は、市役所前です。"), whole, {}, {}, problem, &reading))
        << problem;
    EXPECT_EQ(reading, "ツギワ、シヤクショマエデス。");
    EXPECT_EQ(whole.sampleRate, 44100);
    const auto loud = [](float s) { return std::abs(s) > 1e-3f; };
    ASSERT_GT(whole.samples.size(), 441u);
    EXPECT_TRUE(std::any_of(whole.samples.begin(), whole.samples.begin() + 441, loud))
        << "sound within 10 ms";
    EXPECT_GT(seconds(whole), 1.5);
    EXPECT_LT(seconds(whole), 2.5) << "0.3 s of silence at both ends cut off";
}

} // namespace
