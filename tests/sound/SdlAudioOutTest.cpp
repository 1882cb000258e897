#include "sound/SdlAudioOut.h"
#include "platform/Clock.h"
#include "sound/mdlSndAPI.h"
#include "support/InstantWaiter.h"
#include "support/WavBytes.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fb {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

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
    for (const char *driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        setenv("SDL_AUDIODRIVER", driver, 1);
        SdlAudioOut out;
        EXPECT_STREQ(out.DriverName(), "dummy");
        test::InstantWaiter waiter;
        fb::SystemClock clock;
        mdlSndAPI player(out, waiter, clock);
        const auto start = Clock::now();
        player.PlaySnd(wav, "S1", -1, 0);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
        EXPECT_GE(ms.count(), 190);
        EXPECT_LT(ms.count(), 800);
        EXPECT_EQ(waiter.waits, 1);
    }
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
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    {
        SdlAudioOut out;
        ASSERT_STREQ(out.DriverName(), "disk");
        test::InstantWaiter waiter;
        fb::SystemClock clock;
        mdlSndAPI player(out, waiter, clock);
        player.PlaySnd(wav, "S1", 0, 0);
        player.PlaySnd(wav, "S2", -1, 0);
    }
    std::ifstream in(raw, std::ios::binary);
    std::vector<float> samples;
    float s;
    while (in.read(reinterpret_cast<char *>(&s), sizeof s))
        samples.push_back(s);
    const auto both = std::count(samples.begin(), samples.end(), 0.5f);
    EXPECT_GE(both, 8820 * 2 - 2 * 512);
    EXPECT_LE(both, 8820 * 2);
}

} // namespace
} // namespace fb
