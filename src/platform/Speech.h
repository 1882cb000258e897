#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fb {

// The voice the adjustment dialog chooses: the engine, its voice and how it speaks.
struct VoiceSettings
{
    std::string engine; // "openjtalk" or "espeak"; empty: Open JTalk where it is installed
    std::string voiceFile; // Open JTalk's HTS voice; empty: the shipped one
    double speed = 1.0; // times the voice's own speed, 0.5 to 2
    double halfTones = 0.0; // pitch up or down, -12 to 12
    int volume = 100; // percent of the voice's own volume, 0 to 200
    bool operator==(const VoiceSettings &other) const
    {
        return engine == other.engine && voiceFile == other.voiceFile && speed == other.speed
            && halfTones == other.halfTones && volume == other.volume;
    }
};

// A word the engine reads as given: its written form and its reading in kana.
struct SpokenReading
{
    std::string written;
    std::string reading;
    // A town of the route's city: read so only where the dictionary sees a word of its own,
    // so that it never cuts a longer name apart (上橋 in 井上橋).
    bool town = false;
};

// The text-to-speech engine behind the announcement tape. Any call may throw when the engine
// refuses it.
class Speech
{
public:
    virtual ~Speech() = default;
    // Starts speaking, cutting any speech under way; returns without waiting for the end.
    virtual void Speak(const std::string &utf8) = 0;
    virtual void Stop() = 0;
    // -1 when the engine failed to speak the last text; 1 while speaking; 0 when silent.
    virtual int32_t State() = 0;
    // The voice the next text is spoken with; it holds for the run.
    virtual VoiceSettings Voice() const = 0;
    virtual void SetVoice(const VoiceSettings &voice) = 0;
    // Words read as given instead of by the engine's dictionary; replaces the earlier ones.
    virtual void SetReadings(std::vector<SpokenReading> readings) = 0;
    // The texts likely to be spoken next, the likeliest first, in place of the earlier ones:
    // an engine may make them ready ahead so that their Speak sounds at once.
    virtual void Prepare(std::vector<std::string> texts) { (void)texts; }
};

// Makes the engine, or returns nullptr when it cannot be made.
using SpeechFactory = std::function<std::unique_ptr<Speech>()>;
// The modal dialog that adjusts an engine's voice.
using VoiceDialogOpener = std::function<void(Speech &engine, const std::string &title)>;

} // namespace fb
