#pragma once

#include "platform/Speech.h"
#include "sound/ReadingPiece.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace fb {

// The entries of a readings file, applied to text by longest match from the left: each match
// is read as its entry gives it, the stretches between are left to the dictionary.
class ReadingMatcher
{
public:
    // The written forms are normalised as the text to be read is.
    explicit ReadingMatcher(const std::vector<SpokenReading> &entries);

    // text is normalised (NormalizeForReading). Given pieces are katakana.
    std::vector<ReadingPiece> Split(const std::string &text) const;
    bool Empty() const { return m_readings.empty(); }

private:
    std::unordered_map<std::string, std::string> m_readings; // written → katakana
    std::vector<size_t> m_lengths; // of the written forms in bytes, longest first
};

// Hiragana to katakana; anything else is kept.
std::string ToKatakana(const std::string &utf8);

} // namespace fb
