#pragma once

#include <string>

namespace fb {

// One word of a text as the Japanese reader reads it.
struct ReadToken
{
    std::string surface; // the text it stands for, as a voice that reads text is handed it
    std::string kana; // how the reader reads it; digits and Latin letters are read later
    bool given = false; // read by the reader's own rules or dictionaries, not the system one's
    std::string partOfSpeech; // the dictionary's first three fields ("名詞,接尾,一般")
    bool pause = false; // a pause between phrases, "、" or "。"
    bool fixed = false; // an entry of the readings or a counted number: no rule changes it
};

} // namespace fb
