// Time from PlaySnd to the first sound through the mixer, and decode times of the three formats.
#include "platform/Clock.h"
#include "platform/Waiter.h"
#include "sound/SdlAudioOut.h"
#include "sound/SoundDecoder.h"
#include "sound/mdlSndAPI.h"
#include "support/BenchReport.h"
#include "support/CaptureAudioOut.h"
#include "support/SmfBytes.h"
#include "support/WavBytes.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

class NoWaiter : public fb::Waiter
{
public:
    void Sleep(int) override { }
    void LetEventsRun() override { }
    void WaitFor(const std::function<bool()> &) override { }
};

const std::string &midiFile()
{
    // 40 notes of 250 ms: 10 s.
    static const std::string path = [] {
        std::vector<fb::test::SmfNote> notes;
        for (uint32_t i = 0; i < 40; ++i)
            notes.push_back({static_cast<uint8_t>(60 + (i * 5) % 24), 100, i * 240, 230});
        const std::string p = FB_BENCH_FIXTURES "/ten_seconds.mid";
        std::ofstream(p, std::ios::binary) << fb::test::SmfBytes(notes, 0);
        return p;
    }();
    return path;
}

void playToFirstSound(benchmark::State &state)
{
    const std::string click = FB_BENCH_FIXTURES "/click.wav";
    fb::test::WriteConstantWav(click, 8192, 1102);
    fb::test::CaptureAudioOut out;
    NoWaiter waiter;
    const fb::SystemClock clock;
    fb::mdlSndAPI player(out, waiter, clock);
    player.PlaySnd(click, "S1", 0, 0); // the cache is warm, as in route entry
    size_t framesBefore = 0;
    for (auto _ : state) {
        out.captured.clear();
        player.PlaySnd(click, "S1", 0, 0);
        size_t frame = 0;
        for (;;) {
            out.Render(512);
            while (frame < out.Frames() && out.Left(frame) == 0.0f)
                ++frame;
            if (frame < out.Frames())
                break;
        }
        framesBefore = frame;
    }
    state.counters["silent_frames_before"] = static_cast<double>(framesBefore);
}
BENCHMARK(playToFirstSound)->Unit(benchmark::kMicrosecond);

// Through SDL's dummy device: a one-frame sound played synchronously returns as soon as the
// device's callback has mixed that frame.
class PollingWaiter : public NoWaiter
{
public:
    void WaitFor(const std::function<bool()> &finished) override
    {
        while (!finished())
            std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
};

void playToFirstSoundOnSdlDummy(benchmark::State &state)
{
    const std::string blip = FB_BENCH_FIXTURES "/blip.wav";
    fb::test::WriteConstantWav(blip, 8192, 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    fb::SdlAudioOut out;
    PollingWaiter waiter;
    const fb::SystemClock clock;
    fb::mdlSndAPI player(out, waiter, clock);
    for (auto _ : state)
        player.PlaySnd(blip, "S1", -1, 0);
}
BENCHMARK(playToFirstSoundOnSdlDummy)->Unit(benchmark::kMillisecond)->UseRealTime();

void decode(benchmark::State &state, const std::string &path, fb::SoundType type, bool cached)
{
    fb::SoundDecoder decoder;
    std::string error;
    if (!decoder.Decode(path, type, error)) { // loads the SoundFont once, outside the timing
        state.SkipWithError(error.c_str());
        return;
    }
    // A cold decode is forced by moving the file's time between two values, so the cache
    // misses every time and the file ends up as it was.
    const auto stamp = fs::last_write_time(path);
    bool moved = false;
    for (auto _ : state) {
        if (!cached) {
            state.PauseTiming();
            moved = !moved;
            fs::last_write_time(path, moved ? stamp + std::chrono::seconds(1) : stamp);
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(decoder.Decode(path, type, error));
    }
    fs::last_write_time(path, stamp);
}

void decodeWav(benchmark::State &s, bool cached)
{
    decode(s, FB_BENCH_FIXTURES "/two_seconds.wav", fb::SoundType::Wave, cached);
}
void decodeMp3(benchmark::State &s, bool cached)
{
    decode(s, FB_BENCH_FIXTURES "/two_seconds.mp3", fb::SoundType::Mpeg, cached);
}
void decodeMidi(benchmark::State &s, bool cached)
{
    decode(s, midiFile(), fb::SoundType::Sequencer, cached);
}
BENCHMARK_CAPTURE(decodeWav, cold, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeWav, cached, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decodeMp3, cold, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeMp3, cached, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(decodeMidi, cold, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(decodeMidi, cached, true)->Unit(benchmark::kMicrosecond);

// The first MIDI of a run also loads the SoundFont.
void firstMidiWithSoundFont(benchmark::State &state)
{
    std::string error;
    for (auto _ : state) {
        fb::SoundDecoder decoder;
        benchmark::DoNotOptimize(decoder.Decode(midiFile(), fb::SoundType::Sequencer, error));
    }
}
BENCHMARK(firstMidiWithSoundFont)->Unit(benchmark::kMillisecond);

const fb::bench::HeadlineRegistration headlines {{
    {"playToFirstSound", "PlaySnd to first sample, mixer"},
    {"playToFirstSoundOnSdlDummy", "PlaySnd to first sample, SDL dummy"},
}};

} // namespace
