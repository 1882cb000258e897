/*
 * Walks a name character by character and cuts it at separators and brackets. SplitPhrases decides
 * what each character or bracketed qualifier means, and PhraseList collects the result, closing
 * the phrase in progress whenever a pause or a given reading arrives. A qualifier that is spoken
 * goes through SplitPhrases again, so brackets of another kind inside it are cut the same way.
 */
#include "ReadingPhrases.h"

#include "base/Utf8.h"
#include "sound/ReadingText.h"

#include <utility>

namespace fb {

namespace {

// Opening and Closing run in parallel: the closer of a bracket is found at the same index, so both
// must keep the same order and length.
const std::u32string Opening = U"([{<【〔「『〈《〖〘";
const std::u32string Closing = U")]}>】〕」』〉》〗〙";

const std::pair<char32_t, const char *> CompanyMarks[] = {
    {U'株', "カブシキガイシャ"},     {U'有', "ユウゲンガイシャ"},       {U'名', "ゴウメイガイシャ"},
    {U'資', "ゴウシガイシャ"},       {U'合', "ゴウドウガイシャ"},       {U'社', "シャダンホウジン"},
    {U'財', "ザイダンホウジン"},     {U'学', "ガッコウホウジン"},       {U'医', "イリョウホウジン"},
    {U'宗', "シュウキョウホウジン"}, {U'福', "シャカイフクシホウジン"}, {U'代', "ダイヒョウ"},
};

// Endings of a qualifier that says where the bus stands or which way it goes.
const char32_t *const StandEndings[] = {
    U"のりば",   U"乗り場", U"乗場", U"おりば", U"降り場",   U"降車場",   U"乗車場",
    U"番線",     U"方面",   U"方向", U"行き",   U"降車専用", U"乗車専用", U"降車のみ",
    U"乗車のみ", U"上り",   U"下り", U"上り線", U"下り線",
};

bool endsWith(const std::u32string &text, const std::u32string &end)
{
    return text.size() >= end.size()
        && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::u32string trimmed(const std::u32string &text)
{
    const size_t first = text.find_first_not_of(U" \t");
    if (first == std::u32string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(U" \t") - first + 1);
}

// Tells whether a qualifier is left out. 上 and 下 must be the whole qualifier, so 上町 is still
// spoken, while the StandEndings match at the end of a longer text, as in 2番のりば. An empty
// qualifier holds no Japanese and is left out too.
bool unspoken(const std::u32string &qualifier)
{
    bool japanese = false;
    bool digitsThenBan = !qualifier.empty();
    for (size_t i = 0; i < qualifier.size(); ++i) {
        const char32_t c = qualifier[i];
        japanese = japanese || IsKana(c) || IsKanji(c);
        const bool last = i + 1 == qualifier.size();
        // Digits up to a final 番: 12番 passes, 12番地 does not.
        digitsThenBan = digitsThenBan && (last ? c == U'番' : c >= U'0' && c <= U'9');
    }
    // No Japanese at all: a pole number or letter, or the name in Latin letters.
    if (!japanese || digitsThenBan || qualifier == U"上" || qualifier == U"下")
        return true;
    for (const char32_t *ending : StandEndings) {
        if (endsWith(qualifier, ending))
            return true;
    }
    return false;
}

bool separates(char32_t c)
{
    // A closing bracket gets here only without its opener, since SplitPhrases jumps over the
    // matched ones.
    return c == 0x30FB || c == U' ' || c == U'\t' || c == U'\r' || c == U'\n'
        || Closing.find(c) != std::u32string::npos;
}

bool isPause(const ReadingPiece &piece)
{
    return !piece.given && piece.text == "、";
}

class PhraseList
{
public:
    void Add(char32_t c) { m_phrase += c; }
    void Given(const std::string &kana)
    {
        flush();
        m_pieces.push_back({kana, true});
    }
    void Pause()
    {
        flush();
        if (m_pieces.empty() || !isPause(m_pieces.back()))
            m_pieces.push_back({"、", false});
    }
    // Sets the pieces of a qualifier between pauses. The first Pause() leaves at least one piece,
    // so back() is valid, and a pause at the front of pieces merges with it. 市役所前(熊本) ends up as
    // 市役所前, 、, 熊本, 、.
    void Append(std::vector<ReadingPiece> pieces)
    {
        Pause();
        for (ReadingPiece &piece : pieces) {
            if (!isPause(piece) || !isPause(m_pieces.back()))
                m_pieces.push_back(std::move(piece));
        }
        Pause();
    }
    std::vector<ReadingPiece> Take()
    {
        flush();
        return std::move(m_pieces);
    }

private:
    void flush()
    {
        if (!m_phrase.empty())
            m_pieces.push_back({EncodeUtf8(m_phrase), false});
        m_phrase.clear();
    }

    std::u32string m_phrase;
    std::vector<ReadingPiece> m_pieces;
};

} // namespace

std::string CompanyMarkReading(const std::u32string &ideograph)
{
    for (const auto &[mark, reading] : CompanyMarks) {
        if (ideograph.size() == 1 && ideograph[0] == mark)
            return reading;
    }
    return {};
}

std::vector<ReadingPiece> SplitPhrases(const std::string &utf8)
{
    const std::u32string text = DecodeUtf8(utf8);
    PhraseList phrases;
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        const size_t open = Opening.find(c);
        if (open == std::u32string::npos) {
            if (separates(c))
                phrases.Pause();
            else
                phrases.Add(c);
            continue;
        }
        // The nearest closer of the same kind ends the qualifier; with none, the bracket is just a
        // pause and the text after it is read on.
        const size_t close = text.find(Closing[open], i + 1);
        if (close == std::u32string::npos) {
            phrases.Pause();
            continue;
        }
        const std::u32string qualifier = trimmed(text.substr(i + 1, close - i - 1));
        // The loop's own increment then steps past the closer.
        i = close;
        if (const std::string company = CompanyMarkReading(qualifier); !company.empty())
            phrases.Given(company);
        else if (unspoken(qualifier))
            phrases.Pause();
        else
            phrases.Append(SplitPhrases(EncodeUtf8(qualifier)));
    }
    return phrases.Take();
}

} // namespace fb
