/*
 * Cuts a line of text into pieces short enough to be spoken in one run, each with the pause after
 * it. SplitUtterances gathers characters until pauseOf recognises a mark, then finish cuts the
 * gathered stretch to size and appends what can be spoken. The output vector is shared between
 * those calls, since a later mark may still lengthen the pause of the last utterance. Marks are
 * judged on code points, lengths on UTF-8 bytes.
 */
#include "Utterances.h"

#include "base/Utf8.h"

#include <algorithm>
#include <optional>

namespace fb {

namespace {

bool isAsciiDigit(char32_t c)
{
    return c >= U'0' && c <= U'9';
}

bool isSaid(char32_t c)
{
    // The katakana range stops before ・ and ー, so a stretch of those alone counts as silent.
    return isAsciiDigit(c) || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')
        || (c >= 0xC0 && c <= 0x24F) // accented Latin letters
        || (c >= 0x3041 && c <= 0x3096) // hiragana
        || (c >= 0x30A1 && c <= 0x30FA) // katakana
        || c == 0x3005 || c == 0x3006 // 々 〆
        || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// The pause c stands for; none when it is no mark of one. A point between digits is a
// decimal point.
std::optional<Utterance::Pause> pauseOf(char32_t c, char32_t before, char32_t after)
{
    switch (c) {
    case U'、':
    case U',':
        return Utterance::Pause::Comma;
    case U'。':
    case U'！':
    case U'？':
    case U'!':
    case U'?':
    case U'\n':
    case U'\r':
        return Utterance::Pause::Period;
    case U'.':
        // The point in 3.5 stays in the text. At either end of the line the neighbour is passed as
        // 0, so a final point ends a sentence.
        if (isAsciiDigit(before) && isAsciiDigit(after))
            return std::nullopt;
        return Utterance::Pause::Period;
    default:
        return std::nullopt;
    }
}

std::string trimSpaces(const std::string &text)
{
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Where to end a stretch too long: after the last space or ・ that keeps it within maxBytes,
// else at the last whole character.
size_t cutPoint(const std::string &text, size_t start, size_t maxBytes)
{
    // The caller makes sure that more than maxBytes remain, so text[cut] exists. With three-byte
    // characters and a limit of 1000, byte 1000 lies inside a character and the cut moves back to
    // 999. It stays past start, so the caller's loop advances.
    size_t cut = start + maxBytes;
    while (cut > start + 1 && IsUtf8Continuation(static_cast<unsigned char>(text[cut])))
        --cut;
    const std::string window = text.substr(start, cut - start);
    const size_t space = window.rfind(' ');
    const size_t dot = window.rfind("・");
    size_t soft = std::string::npos;
    if (space != std::string::npos)
        soft = space + 1;
    // Both candidates are positions just after the separator, ・ being three bytes long; the later
    // one wins, to make the piece as long as possible.
    if (dot != std::string::npos && (soft == std::string::npos || dot + 3 > soft))
        soft = dot + 3;
    return soft != std::string::npos && soft > 0 ? start + soft : cut;
}

void finish(const std::string &stretch, Utterance::Pause pause, size_t maxBytes,
            std::vector<Utterance> &out)
{
    size_t start = 0;
    bool added = false;
    while (start < stretch.size()) {
        const size_t end = stretch.size() - start > maxBytes ? cutPoint(stretch, start, maxBytes)
                                                             : stretch.size();
        const std::string text = trimSpaces(stretch.substr(start, end - start));
        if (HasSomethingToSay(text)) {
            out.push_back({text, Utterance::Pause::None});
            added = true;
        }
        start = end;
    }
    if (out.empty())
        return;
    // Pieces cut for length keep None, and the last one added takes the pause. If nothing was
    // added, the longer pause wins, relying on the order None, Comma, Period: in 駅前、「」。 the comma
    // after 駅前 becomes a period.
    out.back().after = added ? pause : std::max(out.back().after, pause);
}

} // namespace

bool HasSomethingToSay(const std::string &text)
{
    size_t pos = 0;
    char32_t c = 0;
    while (pos < text.size()) {
        // The loop relies on NextUtf8 moving pos forward even when it returns false.
        if (NextUtf8(text, pos, c) && isSaid(c))
            return true;
    }
    return false;
}

std::vector<Utterance> SplitUtterances(const std::string &text, size_t maxBytes)
{
    std::vector<Utterance> out;
    const std::u32string chars = DecodeUtf8(text);
    std::u32string stretch;
    for (size_t i = 0; i < chars.size(); ++i) {
        const char32_t before = i > 0 ? chars[i - 1] : 0;
        const char32_t after = i + 1 < chars.size() ? chars[i + 1] : 0;
        if (const auto pause = pauseOf(chars[i], before, after)) {
            // An empty stretch is passed on too: for CR LF the second call finds nothing to add
            // and leaves the period in place.
            finish(EncodeUtf8(stretch), *pause, maxBytes, out);
            stretch.clear();
        } else {
            stretch += chars[i];
        }
    }
    // The text after the last mark has nothing to close it, so it is handed over here.
    finish(EncodeUtf8(stretch), Utterance::Pause::None, maxBytes, out);
    return out;
}

} // namespace fb
