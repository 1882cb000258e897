#pragma once

#include "platform/Speech.h"
#include "sound/ReadingPiece.h"

#include <set>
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

    // text is normalised (NormalizeForReading). Given pieces are their entries' spoken forms.
    // A town entry matches only from one of wordStarts to another (or the end), where given.
    // written, where given, gets each piece's text as written, one for each piece.
    std::vector<ReadingPiece> Split(const std::string &text,
                                    const std::set<size_t> *wordStarts = nullptr,
                                    std::vector<std::string> *written = nullptr) const;
    bool HasTowns() const { return m_towns; }
    bool Empty() const { return m_readings.empty(); }
    // How many entries of a name ending in 町 read it チョウ, and how many マチ.
    int TownsReadCho() const { return m_cho; }
    int TownsReadMachi() const { return m_machi; }

private:
    struct Entry
    {
        std::string kana;
        bool town = false;
    };
    std::unordered_map<std::string, Entry> m_readings; // by written form
    std::vector<size_t> m_lengths; // of the written forms in bytes, longest first
    bool m_towns = false;
    int m_cho = 0;
    int m_machi = 0;
};

// What a reading of a readings file is spoken as: katakana, its numbers read with their
// counters (1ちょうめ イッチョウメ), brackets, middle dots and spaces as pauses.
std::string SpokenFormOf(const std::string &reading);

} // namespace fb
