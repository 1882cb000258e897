// From 送り to the first audible sample of a 30-character announcement, counted in samples of
// a capture sink that takes the mixer's output in device-sized blocks at the output rate: the
// sink's position when 送り runs against the position of the first sample above -40 dBFS. With
// Open JTalk, the engine's default: once for lines the tape had made ahead, once for lines
// spoken on the spot, and those again with espeak-ng for reference.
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
#include <string>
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

namespace {

constexpr int Runs = 20;
constexpr size_t GoalFrames = 662; // 15 ms at 44.1 kHz
constexpr size_t GoalOnTheSpot = 6615; // 150 ms

// Every line a different 30 characters, so that no line can be heard again from before.
const char *const Stops[]
    = {"市役所前", "青葉原駅", "中央公園", "県庁北口", "白糸温泉", "東町二丁", "西口広場",
       "南台団地", "北野神社", "大橋東詰", "緑ケ丘東", "旭町三丁", "本町通り", "桜木町前",
       "若葉台南", "栄町西口", "浜田港前", "山下公園", "新町一丁", "宮前小前", "柳川橋東"};
static_assert(std::size(Stops) == Runs + 1);

std::string line(const char *stop, const char *lead = "次は、")
{
    return std::string(lead) + stop + "です。お降りの方は、ボタンでお知らせください。";
}

fb::VoiceSettings voiceOf(const char *engine)
{
    fb::VoiceSettings voice;
    voice.engine = engine;
    return voice;
}

struct Latencies
{
    std::vector<size_t> audible; // above -40 dBFS
    std::vector<size_t> onsets; // above -60 dBFS
    std::vector<size_t> handedOver; // the sound given to the mixer
    size_t median(std::vector<size_t> &v) const
    {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
};

// Waits for the first sound after pressed; 0 when none comes within 5 s.
size_t firstSound(const CaptureSink &sink, size_t pressed, float level)
{
    size_t first = 0;
    const auto giveUp = Clock::now() + std::chrono::seconds(5);
    while ((first = sink.FirstAbove(pressed, level)) == 0 && Clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return first;
}

// 送り on a tape whose lines the engine makes ahead while the bus stands at a stop.
bool madeAhead(const char *engineName, Latencies &out)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "fb_bench_speech";
    fs::create_directories(dir);
    {
        std::ofstream tape(dir / "1tp.csv", std::ios::binary);
        for (const char *stop : Stops)
            tape << fb::ToCp932(line(stop)) << ",0,0\r\n";
    }
    fb::Settings settings; // no pre-broadcast sound
    fb::test::FakeSoundPlayer player;
    fb::test::FakePanel panel;
    CaptureSink sink;
    fb::JapaneseSpeech *engine = nullptr;
    fb::mdlM_Tape tape(settings, player, panel,
                       [&sink, &engine, engineName]() -> std::unique_ptr<fb::Speech> {
                           std::string error;
                           auto made = fb::JapaneseSpeech::create(sink.mixer, error);
                           if (made)
                               made->SetVoice(voiceOf(engineName));
                           engine = made.get();
                           return made;
                       },
                       {});
    tape.InitTts();
    tape.LoadTape(dir.string() + "/", "1");
    if (!tape.TtsAvailable() || tape.GetTapeCount() != Runs + 1) {
        std::fprintf(stderr, "no speech engine or no tape\n");
        return false;
    }
    const float level = std::pow(10.0f, -40.0f / 20.0f);
    for (int run = 0; run <= Runs; ++run) {
        const size_t pressed = sink.Position();
        tape.TapeNext();
        const size_t first = firstSound(sink, pressed, level);
        tape.StopTape();
        if (first == 0) {
            std::fprintf(stderr, "no sound after 送り\n");
            return false;
        }
        if (run > 0) { // the first run also waits for the engine to load
            out.audible.push_back(first - pressed);
            out.onsets.push_back(sink.FirstAbove(pressed, 1e-3f) - pressed);
            out.handedOver.push_back(sink.mixer.startedAt - pressed);
        }
        // The next 送り comes at the next stop, by when the worker has made the next line
        // ahead; on a busy machine that can take longer than a short pause.
        const auto giveUp = Clock::now() + std::chrono::seconds(10);
        while (run < Runs && engine && !engine->Prepared(line(Stops[run + 1]))) {
            if (Clock::now() > giveUp) {
                std::fprintf(stderr, "the speech worker did not make the next line\n");
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    fs::remove_all(dir);
    return true;
}

// A Speak of a line nothing made ahead: the engine makes it on the spot.
bool onTheSpot(const char *engineName, Latencies &out)
{
    CaptureSink sink;
    std::string error;
    auto engine = fb::JapaneseSpeech::create(sink.mixer, error);
    if (!engine) {
        std::fprintf(stderr, "no speech engine: %s\n", error.c_str());
        return false;
    }
    engine->SetVoice(voiceOf(engineName));
    const float level = std::pow(10.0f, -40.0f / 20.0f);
    for (int run = 0; run <= Runs; ++run) {
        const size_t pressed = sink.Position();
        engine->Speak(line(Stops[run], "まもなく、"));
        const size_t first = firstSound(sink, pressed, level);
        engine->Stop();
        if (first == 0 || !engine->WaitUntilIdle(std::chrono::seconds(10))) {
            std::fprintf(stderr, "no sound after Speak\n");
            return false;
        }
        if (run > 0)
            out.audible.push_back(first - pressed);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return true;
}

std::string figure(Latencies &l)
{
    char text[64];
    const size_t worst = *std::max_element(l.audible.begin(), l.audible.end());
    std::snprintf(text, sizeof text, "worst %zu, median %zu samples", worst, l.median(l.audible));
    return text;
}

} // namespace

int main()
{
    Latencies ahead;
    Latencies spot;
    Latencies espeakAhead;
    Latencies espeakSpot;
    if (!madeAhead("openjtalk", ahead) || !onTheSpot("openjtalk", spot)
        || !madeAhead("espeak", espeakAhead) || !onTheSpot("espeak", espeakSpot))
        return 1;
    const size_t worstAhead = *std::max_element(ahead.audible.begin(), ahead.audible.end());
    const size_t worstSpot = *std::max_element(spot.audible.begin(), spot.audible.end());
    std::printf("送り to the first sample above -40 dBFS, %d runs, in samples at 44.1 kHz\n", Runs);
    std::printf("  Open JTalk, made ahead: %s (goal <= %zu)\n", figure(ahead).c_str(), GoalFrames);
    std::printf("    above -60 dBFS: median %zu; sound handed to the mixer: median %zu\n",
                ahead.median(ahead.onsets), ahead.median(ahead.handedOver));
    std::printf("  Open JTalk, on the spot: %s (goal <= %zu, 150 ms)\n", figure(spot).c_str(),
                GoalOnTheSpot);
    std::printf("  espeak-ng, made ahead: %s\n", figure(espeakAhead).c_str());
    std::printf("  espeak-ng, on the spot: %s\n", figure(espeakSpot).c_str());
    fb::bench::ReportFigure("speech, 送り to first sound", figure(ahead), "<= 662 samples");
    fb::bench::ReportFigure("speech, a line not made ahead", figure(spot),
                            "<= 150 ms (6615 samples)");
    return worstAhead <= GoalFrames && worstSpot <= GoalOnTheSpot ? 0 : 2;
}
