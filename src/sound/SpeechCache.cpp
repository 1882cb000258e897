/*
 * Holds prepared speech for a short list of expected texts. Want sets the list, NextMissing names
 * the next text to make, Store files the result and Find hands it out. Want and Store together
 * keep m_lines to wanted texts, with one line for each.
 */
#include "SpeechCache.h"

#include <algorithm>

namespace fb {

bool SpeechCache::Key::operator==(const Key &other) const
{
    return voice == other.voice && readings == other.readings;
}

void SpeechCache::Want(const std::vector<std::string> &texts)
{
    m_wanted.clear();
    for (const std::string &text : texts) {
        // A repeated text keeps its first place, so A, B, A becomes A, B.
        if (!Wanted(text))
            m_wanted.push_back(text);
    }
    // Must follow the rebuilding of m_wanted, which Wanted reads.
    m_lines.erase(std::remove_if(m_lines.begin(), m_lines.end(),
                                 [this](const Line &l) { return !Wanted(l.text); }),
                  m_lines.end());
}

bool SpeechCache::Wanted(const std::string &text) const
{
    return std::find(m_wanted.begin(), m_wanted.end(), text) != m_wanted.end();
}

std::optional<std::string> SpeechCache::NextMissing(const Key &key) const
{
    for (const std::string &text : m_wanted) {
        const Line *made = line(text);
        // A line made under another key counts as missing, while one stored as nullptr under this
        // key counts as made.
        if (!made || !(made->key == key))
            return text;
    }
    return std::nullopt;
}

void SpeechCache::Store(const std::string &text, const Key &key,
                        std::shared_ptr<const PcmBuffer> pcm)
{
    if (!Wanted(text))
        return;
    const auto it = std::find_if(m_lines.begin(), m_lines.end(),
                                 [&](const Line &l) { return l.text == text; });
    if (it != m_lines.end()) {
        it->key = key;
        it->pcm = std::move(pcm);
    } else {
        m_lines.push_back({text, key, std::move(pcm)});
    }
}

std::shared_ptr<const PcmBuffer> SpeechCache::Find(const std::string &text, const Key &key) const
{
    const Line *made = line(text);
    return made && made->key == key ? made->pcm : nullptr;
}

const SpeechCache::Line *SpeechCache::line(const std::string &text) const
{
    const auto it = std::find_if(m_lines.begin(), m_lines.end(),
                                 [&](const Line &l) { return l.text == text; });
    // Points into m_lines, so it holds only until Want or Store next changes the vector.
    return it != m_lines.end() ? &*it : nullptr;
}

} // namespace fb
