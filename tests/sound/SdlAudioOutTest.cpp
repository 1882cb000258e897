#include "sound/SdlAudioOut.h"
#include "sound/mdlSndAPI.h"
#include "support/FixedClock.h"
#include "support/InstantWaiter.h"
#include "support/WavBytes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fb {
namespace {

namespace fs = std::filesystem;
class SdlAudioOutTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("fb_sdl_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        wav = (dir / "tone.wav").string();
        test::WriteConstantWav(wav, 8192, 8820); // 200 ms at 0.25
    }
    void TearDown() override { fs::remove_all(dir); }

    fs::path dir;
    std::string wav;
};

TEST_F(SdlAudioOutTest, WithoutADeviceASynchronousPlayStillLastsItsSound)
{
    // An unknown driver stands for a machine without sound: the output falls back to dummy.
    // A device opened only when asked is opened by the first play that needs it.
    for (const auto when : {SdlAudioOut::OpenWhen::Now, SdlAudioOut::OpenWhen::Asked}) {
        for (const char *driver : {"dummy", "no-such-driver"}) {
            SCOPED_TRACE(std::string(driver)
                         + (when == SdlAudioOut::OpenWhen::Now ? "" : ", asked"));
            setenv("SDL_AUDIODRIVER", driver, 1);
            SdlAudioOut out(when);
            test::InstantWaiter waiter;
            // A clock that stands still: only the device consuming the sound ends the play.
            test::FixedClock clock;
            clock.steady = std::chrono::microseconds(0);
            mdlSndAPI player(out, waiter, clock);
            player.PlaySnd(wav, "S1", -1, 0);
            EXPECT_EQ(waiter.waits, 1);
            EXPECT_STREQ(out.DriverName(), "dummy");
        }
    }
}

TEST_F(SdlAudioOutTest, AskedForOpensOnceAndNeverAskedForEndsCleanly)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    {
        SdlAudioOut out(SdlAudioOut::OpenWhen::Asked);
    }
    SdlAudioOut out(SdlAudioOut::OpenWhen::Asked);
    out.Open();
    out.Open();
    EXPECT_STREQ(out.DriverName(), "dummy");
}

TEST_F(SdlAudioOutTest, LeavesTheProgramsSignalsAlone)
{
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for (int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        struct sigaction before = {}, during = {};
        sigaction(signal, nullptr, &before);
        SdlAudioOut out;
        sigaction(signal, nullptr, &during);
        EXPECT_EQ(during.sa_handler, before.sa_handler);
    }
}

TEST_F(SdlAudioOutTest, TheDeviceHearsTheMixedChannels)
{
    const std::string raw = (dir / "out.raw").string();
    const std::string longWav = (dir / "long.wav").string();
    test::WriteConstantWav(longWav, 8192, 441000); // 10 s, still sounding when the short ends
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    {
        SdlAudioOut out;
        ASSERT_STREQ(out.DriverName(), "disk");
        test::InstantWaiter waiter;
        test::FixedClock clock;
        clock.steady = std::chrono::microseconds(0);
        mdlSndAPI player(out, waiter, clock);
        player.PlaySnd(longWav, "S1", 0, 0);
        player.PlaySnd(wav, "S2", -1, 0);
    }
    std::ifstream in(raw, std::ios::binary);
    std::vector<float> samples;
    float s;
    while (in.read(reinterpret_cast<char *>(&s), sizeof s))
        samples.push_back(s);
    // Every frame of the short sound, on both sides, summed with the long one.
    EXPECT_EQ(std::count(samples.begin(), samples.end(), 0.5f), 8820 * 2);
    EXPECT_GT(std::count(samples.begin(), samples.end(), 0.25f), 0);
}

} // namespace
} // namespace fb
