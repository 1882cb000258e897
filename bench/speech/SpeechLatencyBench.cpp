// From 送り to the first audible sample of a 30-character announcement, counted in samples of
// a capture sink that takes the mixer's output in device-sized blocks at the output rate: the
// sink's position when 送り runs against the position of the first sample above -40 dBFS.
#include "base/ShiftJis.h"
#include "settings/Settings.h"
#include "sound/JapaneseSpeech.h"
#include "sound/Mixer.h"
#include "sound/mdlM_Tape.h"
#include "support/BenchReport.h"
#include "support/FakePanel.h"
#include "support/FakeSoundPlayer.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// The mixer's output taken as a device takes it: 512 frames at a time, in real time.
class CaptureSink
{
public:
    static constexpr size_t BlockFrames = 512;

    CaptureSink()
        : m_thread([this] { run(); })
    {
        mixer.sink = this;
    }
    ~CaptureSink()
    {
        m_running = false;
        m_thread.join();
    }
    // Notes where the sink was when the engine handed its sound over.
    struct NotingMixer : fb::Mixer
    {
        const CaptureSink *sink = nullptr;
        std::atomic<size_t> startedAt {0};
        void StartSpeech(fb::PcmBuffer pcm) override
        {
            startedAt = sink->Position();
            fb::Mixer::StartSpeech(std::move(pcm));
        }
        void StartConvertedSpeech(std::shared_ptr<const fb::PcmBuffer> pcm) override
        {
            startedAt = sink->Position();
            fb::Mixer::StartConvertedSpeech(std::move(pcm));
        }
    } mixer;

    size_t Position() const { return m_frames; }
    // The first frame at or after from whose left sample is above level; 0 when none yet.
    size_t FirstAbove(size_t from, float level) const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (size_t f = from; f < m_captured.size() / 2; ++f) {
            if (std::abs(m_captured[f * 2]) > level)
                return f;
        }
        return 0;
    }

private:
    void run()
    {
        std::vector<float> block(BlockFrames * 2);
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(double(BlockFrames) / fb::OutputRate));
        auto next = Clock::now();
        while (m_running) {
            mixer.Mix(block.data(), BlockFrames);
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_captured.insert(m_captured.end(), block.begin(), block.end());
            }
            m_frames += BlockFrames;
            next += period;
            std::this_thread::sleep_until(next);
        }
    }

    mutable std::mutex m_mutex;
    std::vector<float> m_captured;
    std::atomic<size_t> m_frames {0};
    std::atomic<bool> m_running {true};
    std::thread m_thread;
};

} // namespace

int main()
{
    namespace fs = std::filesystem;
    constexpr int Runs = 20;
    constexpr size_t GoalFrames = 662; // 15 ms at 44.1 kHz
    const float level = std::pow(10.0f, -40.0f / 20.0f);
    const fs::path dir = fs::temp_directory_path() / "fb_bench_speech";
    fs::create_directories(dir);
    // Every line a different 30 characters, so that no line can be heard again from before.
    const char *const stops[]
        = {"市役所前", "青葉原駅", "中央公園", "県庁北口", "白糸温泉", "東町二丁", "西口広場",
           "南台団地", "北野神社", "大橋東詰", "緑ケ丘東", "旭町三丁", "本町通り", "桜木町前",
           "若葉台南", "栄町西口", "浜田港前", "山下公園", "新町一丁", "宮前小前", "柳川橋東"};
    static_assert(std::size(stops) == Runs + 1);
    {
        std::ofstream tape(dir / "1tp.csv", std::ios::binary);
        for (const char *stop : stops)
            tape << fb::ToCp932(std::string("次は、") + stop
                                + "です。お降りの方は、ボタンでお知らせください。")
                 << ",0,0\r\n";
    }
    fb::Settings settings; // no pre-broadcast sound
    fb::test::FakeSoundPlayer player;
    fb::test::FakePanel panel;
    CaptureSink sink;
    fb::JapaneseSpeech *engine = nullptr;
    fb::mdlM_Tape tape(settings, player, panel,
                       [&sink, &engine]() -> std::unique_ptr<fb::Speech> {
                           std::string error;
                           auto made = fb::JapaneseSpeech::create(sink.mixer, error);
                           engine = made.get();
                           return made;
                       },
                       {});
    tape.InitTts();
    tape.LoadTape(dir.string() + "/", "1");
    if (!tape.TtsAvailable() || tape.GetTapeCount() != Runs + 1) {
        std::fprintf(stderr, "no speech engine or no tape\n");
        return 1;
    }
    std::vector<size_t> latencies;
    std::vector<size_t> onsets; // the first sample above -60 dBFS
    std::vector<size_t> handedOver; // the sound given to the mixer
    for (int run = 0; run <= Runs; ++run) {
        const size_t pressed = sink.Position();
        tape.TapeNext();
        size_t first = 0;
        const auto give_up = Clock::now() + std::chrono::seconds(5);
        while ((first = sink.FirstAbove(pressed, level)) == 0 && Clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        tape.StopTape();
        if (first == 0) {
            std::fprintf(stderr, "no sound after 送り\n");
            return 1;
        }
        if (run > 0) { // the first run also waits for the engine to load
            latencies.push_back(first - pressed);
            onsets.push_back(sink.FirstAbove(pressed, 1e-3f) - pressed);
            handedOver.push_back(sink.mixer.startedAt - pressed);
        }
        // The next 送り comes at the next stop, by when the worker has made what it makes
        // ahead; on a busy machine that can take longer than a short pause.
        if (engine == nullptr || !engine->WaitUntilIdle(std::chrono::seconds(10))) {
            std::fprintf(stderr, "the speech worker did not become idle\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    fs::remove_all(dir);
    std::sort(latencies.begin(), latencies.end());
    const size_t median = latencies[latencies.size() / 2];
    std::sort(onsets.begin(), onsets.end());
    std::sort(handedOver.begin(), handedOver.end());
    const size_t worst = latencies.back();
    std::printf("送り to the first sample above -40 dBFS, %d runs, in samples at 44.1 kHz\n", Runs);
    std::printf("  best %zu  median %zu  worst %zu (goal <= %zu)\n", latencies.front(), median,
                worst, GoalFrames);
    std::printf("  above -60 dBFS: median %zu, worst %zu\n", onsets[onsets.size() / 2],
                onsets.back());
    std::printf("  sound handed to the mixer: median %zu, worst %zu\n",
                handedOver[handedOver.size() / 2], handedOver.back());
    char figure[64];
    std::snprintf(figure, sizeof figure, "worst %zu, median %zu samples", worst, median);
    fb::bench::ReportFigure("speech, 送り to first sound", figure, "<= 662 samples");
    return worst <= GoalFrames ? 0 : 2;
}
