#include "SpeechQueue.h"

#include "sound/JapaneseSpeech.h"

#include <stdexcept>

namespace fb {

SpeechFactory SpeechQueue::Factory(SpeechLine &line)
{
    return [this, &line]() -> std::unique_ptr<Speech> {
        std::string error;
        JapaneseSpeech::Options options;
        options.deliver = [this](std::function<void()> job) {
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                m_finished.push_back(std::move(job));
            }
            m_arrived.notify_all();
        };
        // A line starts at a frame's edge only once all of it is made, so that it sounds at
        // the same point of the video on every run.
        options.wholeLines = true;
        auto engine = JapaneseSpeech::create(line, error, std::move(options));
        std::lock_guard<std::mutex> lock(m_mutex);
        m_engine = engine.get();
        m_line = &line;
        m_problem = engine ? std::string() : error;
        return engine;
    };
}

Speech *SpeechQueue::engine()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_engine;
}

// True when there was something to start.
bool SpeechQueue::runFinished()
{
    std::deque<std::function<void()>> jobs;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        jobs.swap(m_finished);
    }
    for (auto &job : jobs)
        job();
    return !jobs.empty();
}

void SpeechQueue::Settle()
{
    const auto giveUp = std::chrono::steady_clock::now() + LongestSynthesis;
    for (;;) {
        if (runFinished())
            continue;
        Speech *speech = engine();
        // Speak cuts the line before the worker starts, so a busy engine with a silent line
        // is making one.
        if (!speech || speech->State() != 1 || m_line->SpeechActive())
            return;
        if (std::chrono::steady_clock::now() >= giveUp)
            throw std::runtime_error("the speech engine did not finish an announcement");
        // A line that comes to nothing (a text of signs only) ends without a job: look again
        // soon even when nothing arrives.
        std::unique_lock<std::mutex> lock(m_mutex);
        m_arrived.wait_for(lock, std::chrono::milliseconds(1),
                           [this] { return !m_finished.empty(); });
    }
}

std::string SpeechQueue::Problem()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_problem;
}

bool SpeechQueue::Busy()
{
    Speech *speech = engine();
    return speech && speech->State() == 1;
}

} // namespace fb
