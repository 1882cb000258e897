#pragma once

#include "platform/Speech.h"
#include "sound/SpeechMaker.h"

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

class SpeechLine;

// Japanese text spoken through the mixer's speech line, with Open JTalk where it and a voice
// are installed, else with espeak-ng, which also speaks a line Open JTalk fails on. Reading and
// synthesis run on a worker thread, so Speak returns at once; a newer Speak or Stop drops older
// work. The worker loads the dictionary and the voice first: a text given before they are ready
// waits for them. When it has nothing to speak it makes the prepared texts ready, and a Speak of
// one of them starts at once. A line Open JTalk makes on the spot starts with its first
// utterance, the rest following on the line as they are made.
class JapaneseSpeech : public Speech
{
public:
    // Runs a job where the speech line may be called (the interface thread, for instance);
    // without one the worker calls the line itself.
    using Deliver = std::function<void(std::function<void()>)>;
    struct Options : SpeechMaker::Options
    {
        Deliver deliver;
        // Each line goes to the speech line whole: a recording starts a line only once all of
        // it is there.
        bool wholeLines = false;
    };

    // nullptr, with the reason in error, when the dictionary or every voice is not installed.
    // One that is installed but fails to load fails every text.
    static std::unique_ptr<JapaneseSpeech> create(SpeechLine &line, std::string &error,
                                                  Deliver deliver = {});
    static std::unique_ptr<JapaneseSpeech> create(SpeechLine &line, std::string &error,
                                                  Options options);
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
    JapaneseSpeech(SpeechLine &line, Options options, const SpeechMaker::Installed &installed);
    void work();
    SpeechMaker::Line make(const Job &job);
    void deliver(std::function<void()> start);

    Options m_options;
    SpeechMaker::Installed m_installed;
    std::unique_ptr<SpeechMaker> m_maker; // the worker's, made by it
    std::shared_ptr<Shared> m_shared;
    std::thread m_worker;
};

} // namespace fb
