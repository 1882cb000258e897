#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace fb {

// A stretch of a line that Open JTalk speaks in one run, and the pause that follows it.
struct Utterance
{
    enum class Pause {
        None, // a stretch cut for its length, or the end of the line
        Comma, // 、
        Period, // 。, ！, ？ and a line break
    };
    std::string text;
    Pause after = Pause::None;
};

// The program speaks only the first line of its input and drops what goes beyond about 1,020
// bytes of it without a word.
constexpr size_t MaxUtteranceBytes = 1000;

// text (UTF-8, normalised for reading) cut at its pauses into utterances of at most maxBytes,
// the marks left out. A stretch with nothing to say (signs alone) is left out too, its pause
// joined to the one before. A stretch too long is cut at a space or a ・ where it has one.
std::vector<Utterance> SplitUtterances(const std::string &text,
                                       size_t maxBytes = MaxUtteranceBytes);

// Whether text holds anything to say: a kana, a kanji, a letter or a digit.
bool HasSomethingToSay(const std::string &text);

} // namespace fb
