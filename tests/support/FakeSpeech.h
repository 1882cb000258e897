#pragma once

#include "platform/Speech.h"

#include <stdexcept>
#include <string>
#include <vector>

namespace fb::test {

// Records every call to the speech engine as a line: "speak:<text>", "stop", "state",
// "readings:<written>=<reading>;..."; the texts of the last Prepare apart, in prepared.
class FakeSpeech : public Speech
{
public:
    // Keeps a reference, so calls must outlive this object.
    explicit FakeSpeech(std::vector<std::string> &calls)
        : m_calls(calls)
    { }
    void Speak(const std::string &utf8) override
    {
        m_calls.push_back("speak:" + utf8);
        // The line is already recorded here, so a refused text still shows as asked for.
        if (refuseSpeak)
            throw std::runtime_error("refused");
    }
    void Stop() override { m_calls.push_back("stop"); }
    int32_t State() override
    {
        m_calls.push_back("state");
        return state;
    }
    VoiceSettings Voice() const override { return voice; }
    void SetVoice(const VoiceSettings &v) override { voice = v; }
    void SetReadings(std::vector<SpokenReading> readings) override
    {
        std::string call = "readings:";
        // Entries a=b and c=d give "readings:a=b;c=d;", an empty list just "readings:".
        for (const SpokenReading &entry : readings)
            call += entry.written + "=" + entry.reading + ";";
        m_calls.push_back(call);
    }
    void Prepare(std::vector<std::string> texts) override { prepared = std::move(texts); }

    int32_t state = 0; // silent: every line is said at once
    bool refuseSpeak = false;
    VoiceSettings voice;
    std::vector<std::string> prepared;

private:
    std::vector<std::string> &m_calls;
};

} // namespace fb::test
