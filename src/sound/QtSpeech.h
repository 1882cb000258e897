#pragma once

#include "platform/Speech.h"

#include <memory>

namespace fb {

class JapaneseSpeech;
class SpeechLine;

// The Japanese speech engine as the program uses it: its sound starts on the interface thread.
class QtSpeech : public Speech
{
public:
    explicit QtSpeech(std::unique_ptr<JapaneseSpeech> engine);
    ~QtSpeech() override;

    // Makes the engine for the tape, or nullptr when it cannot be made.
    static SpeechFactory Factory(SpeechLine &line);

    void Speak(const std::string &utf8) override;
    void Stop() override;
    int32_t State() override;
    VoiceSettings Voice() const override;
    void SetVoice(const VoiceSettings &voice) override;
    void SetReadings(std::vector<SpokenReading> readings) override;
    void Prepare(std::vector<std::string> texts) override;

private:
    std::unique_ptr<JapaneseSpeech> m_engine;
};

} // namespace fb
