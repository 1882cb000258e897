#pragma once

#include "sound/SpeechLine.h"

#include <memory>
#include <string>

namespace fb {

// Renders standard MIDI files to 44.1 kHz stereo with a General MIDI SoundFont. The library,
// the synth and its SoundFont load once, on the first file, and serve every later one.
class MidiRenderer
{
public:
    explicit MidiRenderer(std::string soundFont = DefaultSoundFont);
    ~MidiRenderer();
    MidiRenderer(const MidiRenderer &) = delete;
    MidiRenderer &operator=(const MidiRenderer &) = delete;

    // The rendered sound, its silent tail trimmed; on failure false and error set.
    bool Render(const std::string &path, PcmBuffer &pcm, std::string &error);

    static constexpr const char *DefaultSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

private:
    bool ensureSynth(std::string &error);

    struct Engine; // the synthesiser and its settings, kept out of this header
    std::string m_soundFont;
    std::unique_ptr<Engine> m_engine;
};

} // namespace fb
