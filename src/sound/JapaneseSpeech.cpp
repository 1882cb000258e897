#include "JapaneseSpeech.h"

#include "sound/JapaneseReader.h"
#include "sound/SpeechLine.h"

#include <algorithm>
#include <stdexcept>

namespace fb {

// What the worker and delivered jobs share with the engine; a job delivered after the engine
// has gone finds line empty.
struct JapaneseSpeech::Shared
{
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle; // the worker went back to waiting
    bool working = false; // the worker holds a text
    SpeechLine *line = nullptr;
    uint64_t generation = 0; // raised by every Speak and Stop
    std::optional<std::string> text; // waiting for the worker
    uint64_t busy = 0; // the generation the worker or a delivery is on, 0 none
    uint64_t failed = 0; // the generation that could not be spoken
    VoiceSettings voice;
    std::optional<std::vector<SpokenReading>> readings; // for the reader the worker makes
    bool quit = false;
};

namespace {

// -60 dBFS: below it the voice is silent.
constexpr float SilenceLevel = 1e-3f;

bool silent(const PcmBuffer &pcm)
{
    return std::none_of(pcm.samples.begin(), pcm.samples.end(),
                        [](float s) { return s > SilenceLevel || s < -SilenceLevel; });
}

// The voice starts every text with some 40 ms of silence, heard as a gap after the button.
// Cut it to a few milliseconds before the first sound, so that the first word's soft onset
// stays whole.
void trimLeadingSilence(PcmBuffer &pcm)
{
    const auto first = std::find_if(pcm.samples.begin(), pcm.samples.end(),
                                    [](float s) { return s > SilenceLevel || s < -SilenceLevel; });
    const auto lead = static_cast<std::ptrdiff_t>(pcm.sampleRate / 500 * pcm.channels); // 2 ms
    const std::ptrdiff_t frame = pcm.channels;
    std::ptrdiff_t cut = std::max<std::ptrdiff_t>(0, (first - pcm.samples.begin()) - lead);
    cut -= cut % frame;
    pcm.samples.erase(pcm.samples.begin(), pcm.samples.begin() + cut);
}

} // namespace

std::unique_ptr<JapaneseSpeech> JapaneseSpeech::create(SpeechLine &line, std::string &error,
                                                       Deliver deliver)
{
    if (!JapaneseReader::Installed(error) || !EspeakVoice::Installed(error))
        return nullptr;
    return std::unique_ptr<JapaneseSpeech>(new JapaneseSpeech(line, std::move(deliver)));
}

JapaneseSpeech::JapaneseSpeech(SpeechLine &line, Deliver deliver)
    : m_deliver(std::move(deliver))
    , m_shared(std::make_shared<Shared>())
{
    m_shared->line = &line;
    m_worker = std::thread([this] { work(); });
}

JapaneseSpeech::~JapaneseSpeech()
{
    Stop();
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->quit = true;
        m_shared->line = nullptr;
    }
    m_shared->wake.notify_all();
    m_worker.join();
}

void JapaneseSpeech::Speak(const std::string &utf8)
{
    SpeechLine *line = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        ++m_shared->generation;
        m_shared->text = utf8;
        m_shared->busy = m_shared->generation;
        line = m_shared->line;
        if (line)
            line->StopSpeech();
    }
    m_shared->wake.notify_all();
}

void JapaneseSpeech::Stop()
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    ++m_shared->generation;
    m_shared->text.reset();
    m_shared->busy = 0;
    if (m_shared->line)
        m_shared->line->StopSpeech();
}

int32_t JapaneseSpeech::State()
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    if (m_shared->failed != 0 && m_shared->failed == m_shared->generation)
        return -1;
    if (m_shared->busy != 0 && m_shared->busy == m_shared->generation)
        return 1;
    return m_shared->line && m_shared->line->SpeechActive() ? 1 : 0;
}

void JapaneseSpeech::SetReadings(std::vector<SpokenReading> readings)
{
    // The reader is the worker's, and may not be loaded yet: it takes the words before its
    // next text.
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    m_shared->readings = std::move(readings);
}

VoiceSettings JapaneseSpeech::Voice() const
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->voice;
}

void JapaneseSpeech::SetVoice(const VoiceSettings &voice)
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    m_shared->voice = voice;
}

bool JapaneseSpeech::load()
{
    std::string error;
    m_reader = JapaneseReader::create(error, FindUserDictionary());
    m_voice = m_reader ? EspeakVoice::create(error) : nullptr;
    return m_voice != nullptr;
}

bool JapaneseSpeech::WaitUntilIdle(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(m_shared->mutex);
    return m_shared->idle.wait_for(lock, limit,
                                   [this] { return !m_shared->text && !m_shared->working; });
}

void JapaneseSpeech::work()
{
    const std::shared_ptr<Shared> shared = m_shared;
    const bool loaded = load();
    for (;;) {
        std::string text;
        uint64_t generation = 0;
        VoiceSettings voice;
        std::optional<std::vector<SpokenReading>> readings;
        {
            std::unique_lock<std::mutex> lock(shared->mutex);
            shared->working = false;
            shared->idle.notify_all();
            shared->wake.wait(lock, [&] { return shared->quit || shared->text; });
            if (shared->quit)
                return;
            text = std::move(*shared->text);
            shared->text.reset();
            shared->working = true;
            generation = shared->generation;
            voice = shared->voice;
            readings.swap(shared->readings);
        }
        const auto stale = [&] {
            std::lock_guard<std::mutex> lock(shared->mutex);
            return shared->quit || shared->generation != generation;
        };
        PcmBuffer pcm;
        bool spoken = false;
        try {
            if (loaded) {
                if (readings)
                    m_reader->SetReadings(*readings);
                const std::string kana = m_reader->Read(text);
                spoken = m_voice->Synthesize(kana, voice, pcm, stale);
            }
        } catch (const std::exception &) {
            spoken = false;
        }
        if (spoken)
            trimLeadingSilence(pcm);
        {
            std::lock_guard<std::mutex> lock(shared->mutex);
            if (shared->generation != generation)
                continue;
            if (!spoken || silent(pcm)) {
                // Silence comes of a text of signs only: nothing to say, no failure.
                if (!spoken)
                    shared->failed = generation;
                shared->busy = 0;
                continue;
            }
        }
        auto start = [shared, generation, pcm = std::move(pcm)]() mutable {
            std::lock_guard<std::mutex> lock(shared->mutex);
            if (shared->generation == generation && shared->line)
                shared->line->StartSpeech(std::move(pcm));
            if (shared->busy == generation)
                shared->busy = 0;
        };
        if (m_deliver)
            m_deliver(std::move(start));
        else
            start();
    }
}

} // namespace fb
