#pragma once

#include "platform/Speech.h"
#include "sound/EspeakVoice.h"

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace fb {

class JapaneseReader;
class SpeechLine;

// Japanese text spoken through the mixer's speech line. Reading and synthesis run on a worker
// thread, so Speak returns at once; a newer Speak or Stop drops older work. The worker loads the
// dictionary and the voice first: a text given before they are ready waits for them. When it has
// nothing to speak it makes the prepared texts ready, and a Speak of one of them starts at once.
class JapaneseSpeech : public Speech
{
public:
    // Runs a job where the speech line may be called (the interface thread, for instance);
    // without one the worker calls the line itself.
    using Deliver = std::function<void(std::function<void()>)>;

    // nullptr, with the reason in error, when the dictionary or the voice is not installed.
    // One that is installed but fails to load fails every text.
    static std::unique_ptr<JapaneseSpeech> create(SpeechLine &line, std::string &error,
                                                  Deliver deliver = {});
    ~JapaneseSpeech() override;

    void Speak(const std::string &utf8) override;
    void Stop() override;
    int32_t State() override;
    VoiceSettings Voice() const override;
    void SetVoice(const VoiceSettings &voice) override;
    void SetReadings(std::vector<SpokenReading> readings) override;
    void Prepare(std::vector<std::string> texts) override;
    // Whether a Speak of text would start at once: its line is ready for the voice and readings
    // as they are now.
    bool Prepared(const std::string &text) const;

    // Waits until the worker has spoken, dropped or failed every text given so far (a sound
    // handed to the deliverer may still be on its way); false when limit passes first.
    bool WaitUntilIdle(std::chrono::milliseconds limit);

private:
    struct Shared;
    struct Job;
    JapaneseSpeech(SpeechLine &line, Deliver deliver);
    void work();
    bool load();
    std::shared_ptr<const PcmBuffer> make(const Job &job, bool &failed);
    void deliver(std::function<void()> start);

    std::unique_ptr<JapaneseReader> m_reader;
    std::unique_ptr<EspeakVoice> m_voice;
    Deliver m_deliver;
    std::shared_ptr<Shared> m_shared;
    std::thread m_worker;
};

} // namespace fb
