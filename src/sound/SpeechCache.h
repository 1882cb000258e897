#pragma once

#include "platform/Speech.h"
#include "sound/SpeechLine.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace fb {

// Lines of speech made ahead of their Speak, in the output format: one for each text the
// tape expects next, made with the voice and readings of its key. Not thread-safe: the engine
// guards it with its own lock.
class SpeechCache
{
public:
    // What a line was made with besides its text.
    struct Key
    {
        VoiceSettings voice;
        uint64_t readings = 0; // the engine's count of readings handed to it
        bool operator==(const Key &other) const;
    };

    // Replaces the wanted texts (the likeliest first); the lines of other texts are dropped.
    void Want(const std::vector<std::string> &texts);
    bool Wanted(const std::string &text) const;
    // The first wanted text with no line made under key.
    std::optional<std::string> NextMissing(const Key &key) const;
    // Keeps pcm as the line of text under key when text is wanted. nullptr records that the
    // text gives nothing to play, so that it is not made again.
    void Store(const std::string &text, const Key &key, std::shared_ptr<const PcmBuffer> pcm);
    // The line of text made under key; nullptr when there is none or it is silent.
    std::shared_ptr<const PcmBuffer> Find(const std::string &text, const Key &key) const;

private:
    struct Line
    {
        std::string text;
        Key key;
        std::shared_ptr<const PcmBuffer> pcm;
    };
    const Line *line(const std::string &text) const;

    std::vector<std::string> m_wanted;
    std::vector<Line> m_lines;
};

} // namespace fb
