/*
 * Plays short constant-level WAV files through mdlSndAPI and checks which channel sounds when,
 * frame by frame. CaptureAudioOut stands in for the device: frames are produced by calls of
 * Render, which come from the test itself or, during a synchronous play, from RenderingWaiter.
 * level() then compares the captured left samples with the expected sum of the sounding channels.
 * The last test checks SoundTypeOf alone, which judges a path by its ending.
 */
#include "platform/ExecutablePath.h"
#include "platform/Waiter.h"
#include "sound/ChannelAlias.h"
#include "sound/mdlSndAPI.h"
#include "support/CaptureAudioOut.h"
#include "support/FixedClock.h"
#include "support/WavBytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fb {
namespace {

namespace fs = std::filesystem;

// 8192 / 32768 = 0.25 and 4096 / 32768 = 0.125 are exact in binary, and so is their sum, so
// level() can compare floats for equality.
constexpr int A = 8192; // 0.25
constexpr int B = 4096; // 0.125
constexpr size_t Short = 4410; // 100 ms
constexpr size_t Long = 8820; // 200 ms
constexpr size_t Block = 512;

// Renders the capture while a synchronous play waits, as a device would.
class RenderingWaiter : public Waiter
{
public:
    explicit RenderingWaiter(test::CaptureAudioOut &out)
        : m_out(out)
    { }
    void Sleep(int ms) override { sleeps.push_back(ms); }
    void LetEventsRun() override { }
    // Renders block by block until finished() is true. A sound that did not end would keep the
    // test in this loop, because the fixture's clock gives no time limit.
    void WaitFor(const std::function<bool()> &finished) override
    {
        ++waits;
        while (!finished())
            m_out.Render(Block);
    }
    std::vector<int> sleeps;
    int waits = 0;

private:
    test::CaptureAudioOut &m_out;
};

class ChannelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Starting at zero makes the later clock value equal to the time waited.
        clock.steady = std::chrono::microseconds(0);
        dir = fs::temp_directory_path() / ("fb_channels_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        test::WriteConstantWav(file("a.wav"), A, Short);
        test::WriteConstantWav(file("b.wav"), B, Long);
    }
    void TearDown() override { fs::remove_all(dir); }
    std::string file(const std::string &name) const { return (dir / name).string(); }
    void copyA(const std::string &name) const { fs::copy_file(file("a.wav"), file(name)); }

    // True when every left sample of frames [from, to) of the capture equals value.
    ::testing::AssertionResult level(size_t from, size_t to, float value) const
    {
        // A frame past the end of the capture fails too and is reported as -9, a level no test
        // expects.
        for (size_t f = from; f < to; ++f) {
            if (f >= out.Frames() || out.Left(f) != value)
                return ::testing::AssertionFailure()
                    << "frame " << f << " is " << (f < out.Frames() ? out.Left(f) : -9.0f)
                    << ", expected " << value;
        }
        return ::testing::AssertionSuccess();
    }

    fs::path dir;
    test::CaptureAudioOut out;
    RenderingWaiter waiter {out};
    // Stands still, so that a synchronous play ends by its sound alone.
    test::FixedClock clock;
    // Declared last because it takes the three members above, which must be built before it and
    // outlive it.
    mdlSndAPI player {out, waiter, clock};
};

// Both sound for 4410 frames at 0.25 + 0.125 = 0.375, then b.wav goes on alone up to frame 8820.
TEST_F(ChannelTest, DifferentChannelsSoundTogether)
{
    player.PlaySnd(file("a.wav"), "S1", 0, 0);
    player.PlaySnd(file("b.wav"), "S2", 0, 0);
    out.Render(Long + Block);
    EXPECT_TRUE(level(0, Short, 0.375f));
    EXPECT_TRUE(level(Short, Long, 0.125f));
    EXPECT_TRUE(level(Long, Long + Block, 0.0f));
}

// a.wav would last until frame 4410, so 0.125 from frame 1000 on, for the full 8820 frames of
// b.wav, shows both the cut and the start from the beginning.
TEST_F(ChannelTest, NewSoundOnAChannelCutsTheOldOneAndStartsFromItsBeginning)
{
    player.PlaySnd(file("a.wav"), "S2", 0, 0);
    out.Render(1000);
    player.PlaySnd(file("b.wav"), "S2", 0, 0);
    out.Render(Long + Block);
    EXPECT_TRUE(level(0, 1000, 0.25f));
    EXPECT_TRUE(level(1000, 1000 + Long, 0.125f));
    EXPECT_TRUE(level(1000 + Long, out.Frames(), 0.0f));
}

// The delay of 500 counts only for a synchronous play; here it must not lead to a sleep.
TEST_F(ChannelTest, AsynchronousPlayReturnsAtOnce)
{
    player.PlaySnd(file("a.wav"), "S1", 0, 500);
    EXPECT_EQ(out.Frames(), 0u);
    EXPECT_EQ(waiter.waits, 0);
    EXPECT_TRUE(waiter.sleeps.empty());
}

// The wait renders whole blocks, so the 4410 frames of a.wav end inside the ninth one and the
// capture then holds 9 * 512 = 4608 frames.
TEST_F(ChannelTest, SynchronousPlayReturnsWhenItsSoundHasEndedThenSleepsTheDelay)
{
    player.PlaySnd(file("b.wav"), "S1", 0, 0);
    player.PlaySnd(file("a.wav"), "S2", -1, 30);
    EXPECT_EQ(waiter.waits, 1);
    EXPECT_GE(out.Frames(), Short);
    EXPECT_LT(out.Frames(), Short + Block);
    EXPECT_EQ(waiter.sleeps, std::vector<int> {30});
    // The other channel went on meanwhile and goes on after.
    EXPECT_TRUE(level(0, Short, 0.375f));
    out.Render(Block);
    EXPECT_EQ(out.Left(out.Frames() - 1), 0.125f);
}

// No device takes the sound; every look at the clock during the wait finds it 10 ms later.
class StalledDeviceWaiter : public Waiter
{
public:
    explicit StalledDeviceWaiter(test::FixedClock &clock)
        : m_clock(clock)
    { }
    void Sleep(int) override { }
    void LetEventsRun() override { }
    void WaitFor(const std::function<bool()> &finished) override
    {
        while (!finished())
            *m_clock.steady += std::chrono::milliseconds(10);
    }

private:
    test::FixedClock &m_clock;
};

TEST_F(ChannelTest, ASoundTheOutputNeverEndsIsGivenUpAfterItsLengthAndTheGrace)
{
    StalledDeviceWaiter stalled(clock);
    mdlSndAPI lostDevice(out, stalled, clock);
    lostDevice.PlaySnd(file("a.wav"), "S1", -1, 0);
    // a.wav lasts 100 ms. The clock moves in steps of 10 ms, so the equality holds only while
    // SyncGraceMs is a multiple of 10.
    EXPECT_EQ(*clock.steady, std::chrono::milliseconds(100 + mdlSndAPI::SyncGraceMs));
}

TEST_F(ChannelTest, NoDelayOrANegativeOneSleepsNot)
{
    for (int16_t delay : {int16_t(0), int16_t(-1), int16_t(-32768)}) {
        SCOPED_TRACE(delay);
        waiter.sleeps.clear();
        player.PlaySnd(file("a.wav"), "S1", 1, delay);
        EXPECT_TRUE(waiter.sleeps.empty());
    }
}

// With nothing to play, b.wav runs on through the call, and there is neither a wait nor the delay
// of 20. A folder counts as a missing file even when its name ends in .wav.
TEST_F(ChannelTest, EmptyPathOrMissingFileLeavesThePlayingSoundAlone)
{
    fs::create_directory(file("folder.wav"));
    for (const std::string &path : {std::string(), file("missing.wav"), file("folder.wav")}) {
        SCOPED_TRACE(path);
        out.captured.clear();
        player.PlaySnd(file("b.wav"), "S1", 0, 0);
        out.Render(1000);
        player.PlaySnd(path, "S1", -1, 20);
        out.Render(1000);
        EXPECT_TRUE(level(0, 2000, 0.125f));
        EXPECT_EQ(waiter.waits, 0);
        EXPECT_TRUE(waiter.sleeps.empty());
    }
}

// Unlike a missing file, one that exists but cannot be played still stops its channel. S3 and S4
// give 0.125 each, so the level falls from 0.25 to 0.125 when S3 goes silent.
TEST_F(ChannelTest, UnsupportedOrUnreadableFileSilencesTheChannel)
{
    copyA("a.wave");
    copyA("a.aiff");
    copyA("a.mid"); // WAV bytes, no MIDI
    std::ofstream(file("junk.wav")) << "not a sound";
    std::ofstream(file("junk.mp3")) << "not a sound either";
    for (const char *name : {"a.wave", "a.aiff", "a.mid", "junk.wav", "junk.mp3"}) {
        SCOPED_TRACE(name);
        out.captured.clear();
        waiter.waits = 0;
        player.PlaySnd(file("b.wav"), "S3", 0, 0);
        player.PlaySnd(file("b.wav"), "S4", 0, 0);
        out.Render(100);
        player.PlaySnd(file(name), "S3", -1, 0);
        out.Render(100);
        EXPECT_TRUE(level(0, 100, 0.25f));
        EXPECT_TRUE(level(100, 200, 0.125f)) << "only the other channel sounds";
        EXPECT_EQ(waiter.waits, 0);
    }
}

TEST_F(ChannelTest, EndingIsJudgedInAnyCase)
{
    copyA("UPPER.WAV");
    copyA("mixed.WaV");
    for (const char *name : {"UPPER.WAV", "mixed.WaV"}) {
        SCOPED_TRACE(name);
        out.captured.clear();
        player.PlaySnd(file(name), "S1", 0, 0);
        out.Render(100);
        EXPECT_TRUE(level(0, 100, 0.25f));
    }
}

TEST_F(ChannelTest, ChannelIsNamedByTheExecutableAndTheSuffix)
{
    player.PlaySnd(file("a.wav"), "S3", 0, 0);
    ASSERT_EQ(out.aliases.size(), 1u);
    EXPECT_EQ(out.aliases[0], ExecutableBaseName() + "S3");
}

TEST_F(ChannelTest, CloseSndSilencesAllFourChannels)
{
    for (const char *channel : {"S1", "S2", "S3"})
        player.PlaySnd(file("b.wav"), channel, 0, 0);
    // Nobody plays on S4, but it is closed too.
    out.StartClip(
        ChannelAlias("S4"),
        std::make_shared<PcmBuffer>(PcmBuffer {44100, 2, std::vector<float>(Long * 2, 0.5f)}));
    // Three channels at 0.125 and the clip at 0.5 add up to 0.875, so one channel left open by
    // CloseSnd would show in the level.
    out.Render(10);
    EXPECT_TRUE(level(0, 10, 0.875f));
    player.CloseSnd();
    out.Render(10);
    EXPECT_TRUE(level(10, 20, 0.0f));
}

// No dot is needed, so "wav" alone matches. The last three characters of "a.wav " are "av ", which
// trim to "av" and match nothing, while those of "a. wav" are "wav".
TEST(SoundTypeOf, JudgesTheLastThreeCharactersUpperCasedAndTrimmed)
{
    const struct
    {
        const char *path;
        SoundType type;
    } cases[] = {
        {"c:/s/a.wav", SoundType::Wave}, {"A.WaV", SoundType::Wave},
        {"x.Mp3", SoundType::Mpeg},      {"song.MID", SoundType::Sequencer},
        {"a.midi", SoundType::None},     {"a.wave", SoundType::None},
        {"a.aiff", SoundType::None},     {"wav", SoundType::Wave},
        {"a.wav ", SoundType::None},     {"a. wav", SoundType::Wave},
        {"", SoundType::None},           {"av", SoundType::None},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(SoundTypeOf(c.path), c.type);
    }
}

} // namespace
} // namespace fb
