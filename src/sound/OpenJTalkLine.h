#pragma once

#include "platform/Speech.h"
#include "sound/SpeechLine.h"
#include "sound/Utterances.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fb {

class OpenJTalkVoice;

// The pause after a 、 and after a 。 between the utterances of a line; a recorded
// announcement pauses longer after a sentence.
constexpr int CommaPauseMs = 200;
constexpr int PeriodPauseMs = 600;

// A line of speech made with Open JTalk, one run of its program an utterance, several runs at
// once; each utterance is handed on in order, with its pause after it, as soon as it and those
// before it are made, so that a line can start before its end is made.
class OpenJTalkLine
{
public:
    // Receives each utterance at the output rate, its pause included; first is true for the
    // first one.
    using Piece = std::function<void(std::shared_ptr<const PcmBuffer> pcm, bool first)>;

    OpenJTalkLine(const OpenJTalkVoice &voice, std::string voiceFile, VoiceSettings settings);

    // Makes the line into whole (44.1 kHz mono), handing on each piece when piece is given,
    // and the program's own reading of it, with the marks of its pauses, into reading when
    // given. False, with the reason in problem, when an utterance failed or cancelled() turned
    // true; a line with nothing to say gives true and an empty whole.
    bool Make(const std::vector<Utterance> &utterances, PcmBuffer &whole,
              const std::function<bool()> &cancelled, const Piece &piece, std::string &problem,
              std::string *reading = nullptr);

    // How many runs of the program go on at once at most.
    static size_t Parallel();

private:
    const OpenJTalkVoice &m_voice;
    std::string m_voiceFile;
    VoiceSettings m_settings;
};

} // namespace fb
