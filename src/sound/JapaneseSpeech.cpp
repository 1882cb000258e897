#include "JapaneseSpeech.h"

#include "sound/SpeechCache.h"
#include "sound/SpeechLine.h"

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
    uint64_t readingsGiven = 0; // raised by every SetReadings
    SpeechCache ready;
    bool quit = false;

    SpeechCache::Key key() const { return {voice, readingsGiven}; }
    // The job that starts pcm as the sound of generation, if nothing newer came first.
    static std::function<void()> starter(const std::shared_ptr<Shared> &shared, uint64_t generation,
                                         std::shared_ptr<const PcmBuffer> pcm);
    // The job that plays pcm on after the speech of generation, if nothing newer came first.
    static std::function<void()> continuer(const std::shared_ptr<Shared> &shared,
                                           uint64_t generation,
                                           std::shared_ptr<const PcmBuffer> pcm);

    // The worker's steps. takeJob waits for the next text into job: false when the engine goes.
    bool takeJob(bool loaded, Job &job);
    void setStaleTest(Job &job);
    // Keeps the line made for job and gives the start of its sound, or nothing when no Speak
    // waits for it or it has started already.
    static std::function<void()> finish(const std::shared_ptr<Shared> &shared, const Job &job,
                                        SpeechMaker::Line made);
};

// One text for the worker: to speak now (generation > 0) or to make ready.
struct JapaneseSpeech::Job
{
    std::string text;
    uint64_t generation = 0;
    SpeechCache::Key key;
    std::optional<std::vector<SpokenReading>> readings;
    std::function<bool()> stale;
};

std::function<void()> JapaneseSpeech::Shared::starter(const std::shared_ptr<Shared> &shared,
                                                      uint64_t generation,
                                                      std::shared_ptr<const PcmBuffer> pcm)
{
    return [shared, generation, pcm = std::move(pcm)]() mutable {
        std::lock_guard<std::mutex> lock(shared->mutex);
        if (shared->generation == generation && shared->line)
            shared->line->StartConvertedSpeech(std::move(pcm));
        if (shared->busy == generation)
            shared->busy = 0;
    };
}

std::function<void()> JapaneseSpeech::Shared::continuer(const std::shared_ptr<Shared> &shared,
                                                        uint64_t generation,
                                                        std::shared_ptr<const PcmBuffer> pcm)
{
    return [shared, generation, pcm = std::move(pcm)]() mutable {
        std::lock_guard<std::mutex> lock(shared->mutex);
        if (shared->generation == generation && shared->line)
            shared->line->ContinueSpeech(std::move(pcm));
    };
}

std::unique_ptr<JapaneseSpeech> JapaneseSpeech::create(SpeechLine &line, std::string &error,
                                                       Deliver deliver)
{
    Options options;
    options.deliver = std::move(deliver);
    return create(line, error, std::move(options));
}

std::unique_ptr<JapaneseSpeech> JapaneseSpeech::create(SpeechLine &line, std::string &error,
                                                       Options options)
{
    SpeechMaker::Installed installed;
    if (!SpeechMaker::Check(options, installed, error))
        return nullptr;
    return std::unique_ptr<JapaneseSpeech>(new JapaneseSpeech(line, std::move(options), installed));
}

JapaneseSpeech::JapaneseSpeech(SpeechLine &line, Options options,
                               const SpeechMaker::Installed &installed)
    : m_options(std::move(options))
    , m_installed(installed)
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
    std::function<void()> start;
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        ++m_shared->generation;
        m_shared->busy = m_shared->generation;
        if (m_shared->line)
            m_shared->line->StopSpeech();
        if (auto pcm = m_shared->ready.Find(utf8, m_shared->key())) {
            m_shared->text.reset();
            start = Shared::starter(m_shared, m_shared->generation, std::move(pcm));
        } else {
            m_shared->text = utf8;
        }
    }
    if (start)
        deliver(std::move(start));
    else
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
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->readings = std::move(readings);
        ++m_shared->readingsGiven;
    }
    m_shared->wake.notify_all();
}

void JapaneseSpeech::Prepare(std::vector<std::string> texts)
{
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->ready.Want(texts);
    }
    m_shared->wake.notify_all();
}

bool JapaneseSpeech::Prepared(const std::string &text) const
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->ready.Find(text, m_shared->key()) != nullptr;
}

VoiceSettings JapaneseSpeech::Voice() const
{
    std::lock_guard<std::mutex> lock(m_shared->mutex);
    return m_shared->voice;
}

void JapaneseSpeech::SetVoice(const VoiceSettings &voice)
{
    {
        std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->voice = voice;
    }
    // What was made ready with the old voice is made again.
    m_shared->wake.notify_all();
}

bool JapaneseSpeech::WaitUntilIdle(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(m_shared->mutex);
    return m_shared->idle.wait_for(lock, limit,
                                   [this] { return !m_shared->text && !m_shared->working; });
}

void JapaneseSpeech::deliver(std::function<void()> start)
{
    if (m_options.deliver)
        m_options.deliver(std::move(start));
    else
        start();
}

SpeechMaker::Line JapaneseSpeech::make(const Job &job)
{
    OpenJTalkLine::Piece piece;
    if (job.generation != 0 && !m_options.wholeLines) {
        // Spoken at once: each utterance goes to the speech line as soon as it is made.
        piece = [this, generation = job.generation](std::shared_ptr<const PcmBuffer> pcm,
                                                    bool first) {
            deliver(first ? Shared::starter(m_shared, generation, std::move(pcm))
                          : Shared::continuer(m_shared, generation, std::move(pcm)));
        };
    }
    try {
        if (job.readings)
            m_maker->SetReadings(*job.readings);
        return m_maker->Make(job.text, job.key.voice, job.stale, piece);
    } catch (const std::exception &) {
        SpeechMaker::Line failed;
        failed.failed = true;
        return failed;
    }
}

void JapaneseSpeech::work()
{
    const std::shared_ptr<Shared> shared = m_shared;
    std::string error;
    m_maker = SpeechMaker::create(m_options, m_installed, error);
    const bool loaded = m_maker != nullptr;
    Job job;
    while (shared->takeJob(loaded, job)) {
        shared->setStaleTest(job);
        SpeechMaker::Line made;
        made.failed = true;
        if (loaded)
            made = make(job);
        if (std::function<void()> start = Shared::finish(shared, job, std::move(made)))
            deliver(std::move(start));
    }
}

bool JapaneseSpeech::Shared::takeJob(bool loaded, Job &job)
{
    job = Job {};
    std::unique_lock<std::mutex> lock(mutex);
    working = false;
    idle.notify_all();
    wake.wait(lock, [&] { return quit || text || (loaded && ready.NextMissing(key())); });
    if (quit)
        return false;
    working = true;
    job.readings.swap(readings);
    job.key = key();
    if (text) {
        job.text = std::move(*text);
        text.reset();
        job.generation = generation;
    } else {
        job.text = *ready.NextMissing(job.key);
    }
    return true;
}

void JapaneseSpeech::Shared::setStaleTest(Job &job)
{
    if (job.generation != 0) {
        job.stale = [this, spoken = job.generation] {
            std::lock_guard<std::mutex> lock(mutex);
            return quit || generation != spoken;
        };
        return;
    }
    // A line made ahead gives way to a Speak of another text, and to a change of what it is
    // made with.
    job.stale = [this, &job] {
        std::lock_guard<std::mutex> lock(mutex);
        return quit || (text && *text != job.text) || !ready.Wanted(job.text)
            || !(key() == job.key);
    };
}

std::function<void()> JapaneseSpeech::Shared::finish(const std::shared_ptr<Shared> &shared,
                                                     const Job &job, SpeechMaker::Line made)
{
    const bool cancelled = made.failed && job.stale();
    std::lock_guard<std::mutex> lock(shared->mutex);
    if (!cancelled)
        shared->ready.Store(job.text, job.key, made.pcm);
    uint64_t generation = job.generation;
    if (made.pcm && shared->text && *shared->text == job.text && shared->key() == job.key) {
        // A Speak of the text came while its line was being made.
        shared->text.reset();
        generation = shared->generation;
        made.streamed = false;
    }
    if (generation == 0 || shared->generation != generation)
        return {};
    if (!made.pcm || made.streamed) {
        // Silence comes of a text of signs only: nothing to say, no failure. A line that went
        // out in pieces has started already.
        if (made.failed)
            shared->failed = generation;
        if (!made.streamed)
            shared->busy = 0;
        return {};
    }
    return starter(shared, generation, std::move(made.pcm));
}

} // namespace fb
