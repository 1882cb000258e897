#pragma once

#include "sound/SpeechLine.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace fb::test {

// Keeps every buffer started on the speech line; safe to call from any thread.
class RecordingSpeechLine : public SpeechLine
{
public:
    void StartSpeech(PcmBuffer pcm) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        starts.push_back(std::move(pcm));
        startThread = std::this_thread::get_id();
        active = true;
        m_changed.notify_all();
    }
    void ContinueSpeech(std::shared_ptr<const PcmBuffer> pcm) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        continued.push_back(*pcm);
        active = true;
        m_changed.notify_all();
    }
    void StopSpeech() override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++stops;
        active = false;
    }
    bool SpeechActive() const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return active;
    }
    // Waits up to timeout for the count-th start; false when it does not come.
    bool WaitForStarts(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] { return starts.size() >= count; });
    }
    std::vector<PcmBuffer> Starts() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return starts;
    }

    // Waits up to timeout until count pieces have gone on after the last start.
    bool WaitForContinued(size_t count,
                          std::chrono::milliseconds timeout = std::chrono::seconds(10))
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, timeout, [&] { return continued.size() >= count; });
    }
    std::vector<PcmBuffer> Continued() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return continued;
    }

    std::vector<PcmBuffer> starts;
    std::vector<PcmBuffer> continued; // pieces played on after a start
    std::thread::id startThread;
    int stops = 0;
    bool active = false;

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
};

} // namespace fb::test
