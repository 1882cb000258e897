/*
 * Builds a table from normalised written forms to katakana and cuts text by it. The constructor
 * runs each reading through SpokenFormOf and notes the byte lengths of the keys; Split then tries
 * those lengths, longest first, at each character of the text. What no entry covers gathers in one
 * stretch until the next match or the end.
 */
#include "ReadingMatcher.h"

#include "sound/CounterReadings.h"
#include "sound/LetterReader.h"
#include "sound/NumberReader.h"
#include "sound/ReadingText.h"

#include <algorithm>

namespace fb {

namespace {

bool endsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size()
        && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

} // namespace

// The order matters: counters need the digits beside them, so they go before the plain numbers,
// and KanaOnly goes last because it drops digits and letters still unread.
std::string SpokenFormOf(const std::string &reading)
{
    std::string kana;
    for (const ReadingPiece &piece : ReadCountersIn(ToKatakana(NormalizeForReading(reading)), true))
        kana += piece.text;
    return KanaOnly(ReadLettersIn(ReadNumbersIn(kana)));
}

ReadingMatcher::ReadingMatcher(const std::vector<SpokenReading> &entries)
{
    for (const SpokenReading &entry : entries) {
        const std::string written = NormalizeForReading(entry.written);
        std::string spoken = SpokenFormOf(entry.reading);
        if (written.empty() || spoken.empty())
            continue;
        if (endsWith(written, "町")) {
            m_cho += endsWith(spoken, "チョウ") || endsWith(spoken, "チョー");
            m_machi += endsWith(spoken, "マチ");
        }
        // A later entry of the same written form replaces the earlier one, though the 町 counts
        // above include both.
        m_readings[written] = {std::move(spoken), entry.town};
        m_towns = m_towns || entry.town;
        m_lengths.push_back(written.size());
    }
    std::sort(m_lengths.begin(), m_lengths.end(), std::greater<size_t>());
    m_lengths.erase(std::unique(m_lengths.begin(), m_lengths.end()), m_lengths.end());
}

std::vector<ReadingPiece> ReadingMatcher::Split(const std::string &text,
                                                const std::set<size_t> *wordStarts,
                                                std::vector<std::string> *written) const
{
    // Without wordStarts any position will do; the end of the text counts as a boundary in either
    // case.
    const auto atWordStart
        = [&](size_t pos) { return !wordStarts || pos == text.size() || wordStarts->count(pos); };
    std::vector<ReadingPiece> pieces;
    std::string between;
    for (size_t pos = 0; pos < text.size();) {
        bool matched = false;
        for (size_t length : m_lengths) {
            if (length > text.size() - pos)
                continue;
            const auto it = m_readings.find(text.substr(pos, length));
            // A town entry off the word boundaries is passed over, and shorter entries are still
            // tried here.
            if (it == m_readings.end()
                || (it->second.town && !(atWordStart(pos) && atWordStart(pos + length))))
                continue;
            if (!between.empty()) {
                // Copied before the move below, which may leave between empty.
                if (written)
                    written->push_back(between);
                pieces.push_back({std::move(between), false});
            }
            between.clear();
            if (written)
                written->push_back(text.substr(pos, length));
            pieces.push_back({it->second.kana, true});
            pos += length;
            matched = true;
            break;
        }
        if (matched)
            continue;
        // Whole characters only: a match never starts inside one.
        size_t next = pos + 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character, so 駅 moves pos by three.
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        between.append(text, pos, next - pos);
        pos = next;
    }
    if (!between.empty()) {
        if (written)
            written->push_back(between);
        pieces.push_back({std::move(between), false});
    }
    return pieces;
}

} // namespace fb
