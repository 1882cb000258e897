#pragma once

#include "platform/Speech.h"
#include "sound/SpeechLine.h"

#include <functional>
#include <string>

namespace fb {

// Open JTalk's voices: one utterance (one line of at most MaxUtteranceBytes) in, PCM at the
// voice's rate out. Debian ships no library of Open JTalk's text analysis, so each utterance
// runs the package's program, which loads its dictionary and the voice each time (some 50 ms).
class OpenJTalkVoice
{
public:
    struct Files
    {
        std::string program; // empty: open_jtalk on PATH
        std::string dictionary; // empty: the package's naist-jdic
    };
    // What an utterance gave.
    struct Result
    {
        bool spoken = false; // false: the program failed or was cancelled
        std::string reading; // the program's own reading, when asked for
        std::string problem; // why it failed, for a message
    };

    explicit OpenJTalkVoice(Files files = {});
    // Whether the program and its dictionary are there; false with the reason in error.
    bool Installed(std::string &error) const;
    // Whether voiceFile is a voice file that can be read; false with the reason in error.
    static bool Usable(const std::string &voiceFile, std::string &error);

    // Speaks utterance with voiceFile into pcm, the silence the program puts at both ends cut
    // off; pcm is empty when it says nothing. The program's standard error is kept out of
    // ours. Safe to call from several threads at once.
    Result Synthesize(const std::string &utterance, const std::string &voiceFile,
                      const VoiceSettings &voice, PcmBuffer &pcm,
                      const std::function<bool()> &cancelled = {}, bool withReading = false) const;

private:
    Files m_files;
};

// The program's reading from its trace output: the pronunciations of its text analysis, its
// pauses as 、, without accent marks.
std::string ReadingFromTrace(const std::string &trace);
// A 16-bit PCM WAV file's samples; false when bytes are none.
bool ParseWav(const std::string &bytes, PcmBuffer &pcm);

} // namespace fb
