/*
 * Entries become a map from normalised written form to katakana, plus a list of the distinct key
 * lengths. Split tries those lengths at each position, so its work there depends on how many
 * lengths exist, not on how many entries. Text that matches nothing is gathered and emitted as one
 * piece before the next match or at the end.
 */
#include "ReadingMatcher.h"

#include "base/Utf8.h"
#include "sound/ReadingText.h"

#include <algorithm>

namespace fb {

std::string ToKatakana(const std::string &utf8)
{
    std::u32string text = DecodeUtf8(utf8);
    for (char32_t &c : text) {
        // Katakana sits 0x60 above hiragana in Unicode: あ at 0x3042 becomes ア at 0x30A2. The two
        // iteration marks shift by the same amount.
        if ((c >= 0x3041 && c <= 0x3096) || c == 0x309D || c == 0x309E)
            c += 0x60;
        else if (c == 0x3000)
            c = U' ';
    }
    return EncodeUtf8(text);
}

ReadingMatcher::ReadingMatcher(const std::vector<SpokenReading> &entries)
{
    for (const SpokenReading &entry : entries) {
        const std::string written = NormalizeForReading(entry.written);
        // An empty key would match everywhere with length 0, and Split would never advance.
        if (written.empty())
            continue;
        // Entries whose written forms normalise to the same text share a key, and the last one
        // wins.
        m_readings[written] = ToKatakana(entry.reading);
        m_lengths.push_back(written.size());
    }
    // Descending order makes the first hit the longest: with 東 and 東京 as keys, 6 bytes are tried
    // before 3.
    std::sort(m_lengths.begin(), m_lengths.end(), std::greater<size_t>());
    m_lengths.erase(std::unique(m_lengths.begin(), m_lengths.end()), m_lengths.end());
}

std::vector<ReadingPiece> ReadingMatcher::Split(const std::string &text) const
{
    std::vector<ReadingPiece> pieces;
    std::string between;
    for (size_t pos = 0; pos < text.size();) {
        bool matched = false;
        for (size_t length : m_lengths) {
            if (length > text.size() - pos)
                continue;
            const auto it = m_readings.find(text.substr(pos, length));
            if (it == m_readings.end())
                continue;
            if (!between.empty())
                pieces.push_back({std::move(between), false});
            between.clear();
            pieces.push_back({it->second, true});
            pos += length;
            matched = true;
            break;
        }
        if (matched)
            continue;
        // Whole characters only: a match never starts inside one.
        size_t next = pos + 1;
        while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80)
            ++next;
        between.append(text, pos, next - pos);
        pos = next;
    }
    if (!between.empty())
        pieces.push_back({std::move(between), false});
    return pieces;
}

} // namespace fb
