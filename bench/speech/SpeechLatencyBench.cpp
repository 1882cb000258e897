// Time from SpeakTape to the first audible sample of a 30-character announcement: the engine's
// reading and synthesis until the speech line gets the sound, plus the silence it starts with.
#include "base/ShiftJis.h"
#include "route/PanelView.h"
#include "settings/Settings.h"
#include "sound/JapaneseSpeech.h"
#include "sound/mdlM_Tape.h"
#include "support/FakePanel.h"
#include "support/FakeSoundPlayer.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

namespace {

using Clock = std::chrono::steady_clock;

// Notes when a sound arrives and where its first audible sample lies.
class TimingLine : public fb::SpeechLine
{
public:
    void StartSpeech(fb::PcmBuffer pcm) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        arrived = Clock::now();
        size_t first = 0;
        while (first < pcm.samples.size() && std::abs(pcm.samples[first]) < 0.01f)
            ++first;
        leadSeconds = double(first) / pcm.sampleRate / pcm.channels;
        m_started = true;
        m_changed.notify_all();
    }
    void StopSpeech() override { }
    bool SpeechActive() const override { return false; }
    void Arm()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_started = false;
    }
    void Wait()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_changed.wait(lock, [this] { return m_started; });
    }

    Clock::time_point arrived;
    double leadSeconds = 0;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_started = false;
};

void SpeakTapeToFirstSample(benchmark::State &state)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "fb_bench_speech";
    fs::create_directories(dir);
    const std::string line30 = "次は、市役所前です。お降りの方は、ボタンでお知らせください。";
    std::ofstream(dir / "1tp.csv", std::ios::binary) << fb::ToCp932(line30) << ",0,0\r\n";
    fb::Settings settings;
    fb::test::FakeSoundPlayer player;
    fb::test::FakePanel panel;
    TimingLine line;
    fb::mdlM_Tape tape(settings, player, panel,
                       [&line]() -> std::unique_ptr<fb::Speech> {
                           std::string error;
                           return fb::JapaneseSpeech::create(line, error);
                       },
                       {});
    tape.InitTts();
    tape.LoadTape(dir.string() + "/", "1");
    if (!tape.TtsAvailable() || tape.GetTapeCount() != 1) {
        state.SkipWithError("no speech engine or no tape");
        return;
    }
    double returnedSum = 0;
    double toLineSum = 0;
    double leadSum = 0;
    double worst = 0;
    for (auto _ : state) {
        line.Arm();
        const Clock::time_point start = Clock::now();
        tape.SpeakTape(1);
        returnedSum += std::chrono::duration<double>(Clock::now() - start).count();
        line.Wait();
        const double toLine = std::chrono::duration<double>(line.arrived - start).count();
        toLineSum += toLine;
        leadSum += line.leadSeconds;
        worst = std::max(worst, toLine + line.leadSeconds);
        state.SetIterationTime(toLine + line.leadSeconds);
    }
    const double n = double(state.iterations());
    state.counters["speakReturns_ms"] = returnedSum / n * 1000;
    state.counters["toSpeechLine_ms"] = toLineSum / n * 1000;
    state.counters["leadingSilence_ms"] = leadSum / n * 1000;
    state.counters["worstFirstSample_ms"] = worst * 1000;
    fs::remove_all(dir);
}

BENCHMARK(SpeakTapeToFirstSample)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

} // namespace

BENCHMARK_MAIN();
