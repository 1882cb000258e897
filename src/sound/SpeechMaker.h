#pragma once

#include "platform/Speech.h"
#include "sound/OpenJTalkLine.h"
#include "sound/OpenJTalkVoice.h"
#include "sound/SpeechLine.h"

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace fb {

class EspeakVoice;
class JapaneseReader;

// Makes the sound of a line as the announcements speak it: with Open JTalk and the voice
// chosen where they are installed, else with espeak-ng, which also speaks a line that Open
// JTalk fails on. The program's own readings decide what is said either way. One line at a
// time: not to be shared between threads.
class SpeechMaker
{
public:
    struct Options
    {
        OpenJTalkVoice::Files openJTalk;
        std::string shippedVoice; // empty: the one installed with the program
        // Takes each note on why a voice stands in for another, once (standard error when
        // empty).
        std::function<void(const std::string &)> report;
    };
    // What can speak, found without loading anything.
    struct Installed
    {
        bool espeak = false;
        std::string openJTalkProblem; // why Open JTalk cannot speak; empty when it can
    };

    // False, with the reason in error, when the dictionary or every voice is missing.
    static bool Check(Options &options, Installed &installed, std::string &error);
    // Loads the dictionary and espeak-ng; nullptr, with the reason in error, when they cannot
    // be loaded and Open JTalk cannot stand in.
    static std::unique_ptr<SpeechMaker> create(Options options, const Installed &installed,
                                               std::string &error);
    ~SpeechMaker();

    void SetReadings(const std::vector<SpokenReading> &readings);

    struct Line
    {
        std::shared_ptr<const PcmBuffer> pcm; // 44.1 kHz mono; nullptr when nothing is said
        bool failed = false; // no voice could say it, or cancelled() turned true
        bool streamed = false; // it went to piece as it was made
        std::string reading; // what was said, when asked for
    };
    // Makes text with voice; piece, when given, receives an Open JTalk line utterance by
    // utterance as it is made.
    Line Make(const std::string &text, const VoiceSettings &voice,
              const std::function<bool()> &cancelled, const OpenJTalkLine::Piece &piece = {},
              bool withReading = false);

private:
    SpeechMaker(Options options, const Installed &installed);
    bool openJTalkFor(const VoiceSettings &voice, std::string &voiceFile);
    Line withOpenJTalk(const std::string &text, const std::string &voiceFile,
                       const VoiceSettings &voice, const std::function<bool()> &cancelled,
                       const OpenJTalkLine::Piece &piece, bool withReading, std::string &problem);
    Line withEspeak(const std::string &text, const VoiceSettings &voice,
                    const std::function<bool()> &cancelled, bool withReading);
    void note(const std::string &message);

    Options m_options;
    Installed m_installed;
    OpenJTalkVoice m_openJTalk;
    std::unique_ptr<JapaneseReader> m_reader;
    std::unique_ptr<EspeakVoice> m_espeak;
    std::set<std::string> m_noted;
};

} // namespace fb
