/*
 * Makes one mono sound at the output rate from a list of utterances, synthesizing several at once.
 * Threads draw utterance indexes from a shared counter and leave each result in its own slot under
 * a mutex. The calling thread takes the slots in text order, whatever order they were finished in,
 * appends them to the whole and hands each sounding one to the piece callback. Leaving early or at
 * the end stops and joins the threads.
 */
#include "OpenJTalkLine.h"

#include "sound/AudioOut.h"
#include "sound/OpenJTalkVoice.h"
#include "sound/PcmConvert.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace fb {

namespace {

// One utterance as the runs make it.
struct Made
{
    bool done = false;
    OpenJTalkVoice::Result result;
    std::shared_ptr<PcmBuffer> pcm;
};

int pauseMs(Utterance::Pause pause)
{
    switch (pause) {
    case Utterance::Pause::Comma:
        return CommaPauseMs;
    case Utterance::Pause::Period:
        return PeriodPauseMs;
    case Utterance::Pause::None:
        break;
    }
    return 0;
}

// Puts the pause back into the collected reading as punctuation.
const char *mark(Utterance::Pause pause)
{
    switch (pause) {
    case Utterance::Pause::Comma:
        return "、";
    case Utterance::Pause::Period:
        return "。";
    case Utterance::Pause::None:
        break;
    }
    return "";
}

// The threads that run the program, joined however the line ends.
struct Runs
{
    // Joining in the destructor matters on an early return too: destroying a thread that is still
    // joinable would end the program.
    std::vector<std::thread> threads;
    std::atomic<bool> stop {false};
    ~Runs()
    {
        stop = true;
        for (std::thread &thread : threads)
            thread.join();
    }
};

} // namespace

OpenJTalkLine::OpenJTalkLine(const OpenJTalkVoice &voice, std::string voiceFile,
                             VoiceSettings settings)
    : m_voice(voice)
    , m_voiceFile(std::move(voiceFile))
    , m_settings(std::move(settings))
{ }

size_t OpenJTalkLine::Parallel()
{
    // Each run takes some 25 MB: a few at once make a line far faster than it is spoken.
    return std::clamp<size_t>(std::thread::hardware_concurrency(), 1, 4);
}

bool OpenJTalkLine::Make(const std::vector<Utterance> &utterances, PcmBuffer &whole,
                         const std::function<bool()> &cancelled, const Piece &piece,
                         std::string &problem, std::string *reading)
{
    whole = PcmBuffer {OutputRate, 1, {}};
    std::vector<Made> made(utterances.size());
    std::mutex mutex;
    std::condition_variable arrived;
    std::atomic<size_t> next {0};
    // Declared after the slots, mutex, condition variable and counter, so it is destroyed first
    // and the threads are joined while those still exist.
    Runs runs;
    // Handed to the synthesis, so cancelled is called on the run threads, possibly on several at
    // once.
    const auto stopped = [&] { return runs.stop || (cancelled && cancelled()); };
    const auto run = [&] {
        // The atomic increment gives each index to one thread; an index past the end finishes that
        // thread.
        for (size_t i = next++; i < utterances.size() && !runs.stop; i = next++) {
            PcmBuffer pcm;
            OpenJTalkVoice::Result result = m_voice.Synthesize(
                utterances[i].text, m_voiceFile, m_settings, pcm, stopped, reading != nullptr);
            auto converted = std::make_shared<PcmBuffer>(ToOutputRate(pcm));
            // The pause is appended as silence to the sound before it, so a piece carries its own
            // gap; the last utterance gets none. At 44100 samples a second, 200 ms would add 8820.
            if (!converted->samples.empty() && i + 1 < utterances.size())
                converted->samples.resize(
                    converted->samples.size()
                        + size_t(OutputRate * pauseMs(utterances[i].after) / 1000),
                    0.0f);
            std::lock_guard<std::mutex> lock(mutex);
            made[i] = {true, std::move(result), std::move(converted)};
            arrived.notify_all();
        }
    };
    // A line that starts as soon as its first utterance is made makes that one alone first,
    // so that the others take nothing from it; they have its length to be made.
    const size_t runCount = std::min(Parallel(), utterances.size());
    // With a piece callback and three utterances on four cores, one thread starts here and two
    // more join after the first result; without the callback all three start here.
    for (size_t i = 0; i < (piece ? std::min<size_t>(1, runCount) : runCount); ++i)
        runs.threads.emplace_back(run);
    bool first = true;
    for (size_t i = 0; i < utterances.size(); ++i) {
        std::unique_lock<std::mutex> lock(mutex);
        // The done flag is checked before waiting, so a result that arrived earlier is not missed.
        arrived.wait(lock, [&] { return made[i].done; });
        const Made done = std::move(made[i]);
        lock.unlock();
        while (runs.threads.size() < runCount)
            runs.threads.emplace_back(run);
        if (!done.result.spoken) {
            // whole keeps the utterances before the failed one.
            problem = done.result.problem;
            return false;
        }
        if (reading && !done.result.reading.empty())
            *reading += done.result.reading + mark(utterances[i].after);
        // Skipped before first is cleared, so the first piece handed over is flagged as such even
        // when silent utterances precede it.
        if (done.pcm->samples.empty())
            continue;
        whole.samples.insert(whole.samples.end(), done.pcm->samples.begin(),
                             done.pcm->samples.end());
        if (piece)
            piece(done.pcm, first);
        first = false;
    }
    return true;
}

} // namespace fb
