#include "JapaneseReader.h"

#include "base/Utf8.h"
#include "sound/CounterReadings.h"
#include "sound/LetterReader.h"
#include "sound/MecabLibrary.h"
#include "sound/MecabTagger.h"
#include "sound/NumberReader.h"
#include "sound/PlaceNameRules.h"
#include "sound/ReadingMatcher.h"
#include "sound/ReadingPhrases.h"
#include "sound/ReadingText.h"
#include "sound/SharedData.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

namespace fb {

const char *const SystemDictionaryDir = "/var/lib/mecab/dic/ipadic-utf8";

namespace {

// The last field of every entry of our user dictionary, so that its words are told apart.
const char *const UserEntryMark = "fareboard";

bool isNumeral(char32_t c)
{
    return (c >= U'0' && c <= U'9')
        || std::u32string(U"〇一二三四五六七八九十百千").find(c) != std::u32string::npos;
}

// The character that starts at pos, or ends just before it; 0 at either end of text.
char32_t charAt(const std::string &text, size_t pos)
{
    char32_t c = 0;
    return pos < text.size() && NextUtf8(text, pos, c) ? c : 0;
}

char32_t charBefore(const std::string &text, size_t pos)
{
    size_t start = pos;
    while (start > 0 && IsUtf8Continuation(static_cast<unsigned char>(text[start - 1])))
        --start;
    return start > 0 ? charAt(text, start - 1) : 0;
}

bool isKeMark(const std::string &surface)
{
    return surface == "ヶ" || surface == "ヵ" || surface == "ケ";
}

// ヶ stands for 箇 after a number (一ヶ所 カ) and for the particle が between names (旭ヶ丘);
// a full-size ケ only between two kanji (緑ケ丘).
std::string keReading(char32_t previous, char32_t next, bool fullSize)
{
    if (fullSize && !(IsKanji(previous) && IsKanji(next)))
        return {};
    if (isNumeral(previous))
        return "カ";
    return IsKanji(next) ? "ガ" : "ケ";
}

// How much of a text the dictionary only guessed at: a single kanji read as a given name, a
// word it does not know.
int guessWork(const std::vector<MecabWord> &words)
{
    int guessed = 0;
    for (const MecabWord &word : words) {
        const bool single = DecodeUtf8(word.surface).size() == 1
            && IsKanji(DecodeUtf8(word.surface)[0]) && word.features.size() > 3
            && word.features[0] == "名詞";
        const bool givenName
            = single && word.features[1] == "固有名詞" && word.features[2] == "人名";
        const bool unknown = word.unknown && IsKanji(DecodeUtf8(word.surface)[0]);
        guessed += unknown ? 3 : givenName ? 2 : single ? 1 : 0;
    }
    return guessed;
}

std::string partOfSpeechOf(const MecabWord &word)
{
    std::string pos;
    for (size_t i = 0; i < 3 && i < word.features.size(); ++i)
        pos += (i ? "," : "") + word.features[i];
    return pos;
}

// The katakana of a pronunciation, without the accent marks some dictionaries add, its
// iteration marks and small ヶ resolved as a voice is handed them.
std::string kanaOf(const std::string &pronunciation)
{
    std::u32string out;
    for (char32_t c : DecodeUtf8(ToKatakana(pronunciation))) {
        if (IsKana(c))
            out += c;
    }
    return KanaOnly(EncodeUtf8(out));
}

ReadToken pauseToken(char32_t mark)
{
    const bool stop = mark == U'。' || mark == U'!' || mark == U'?';
    const std::string text = stop ? "。" : "、";
    return {text, text, false, {}, true};
}

// Entries of the readings are names; company marks and counted numbers are words too.
ReadToken fixedToken(const std::string &kana, const char *partOfSpeech)
{
    return ReadToken {kana, kana, true, partOfSpeech, false, true};
}

enum class CharClass { Kanji, Kana, Latin, Pause, Other };

CharClass classOf(char32_t c)
{
    if (IsKanji(c))
        return CharClass::Kanji;
    if (IsKana(c))
        return CharClass::Kana;
    if ((c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z')
        || c == U'.')
        return CharClass::Latin;
    return IsPauseMark(c) ? CharClass::Pause : CharClass::Other;
}

} // namespace

std::string FindUserDictionary()
{
    const std::string path = FindSharedData("user.dic");
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec) ? path : std::string();
}

std::string JapaneseReader::FindSecondDictionary()
{
    const std::string path = FindSharedData("naist-jdic");
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path + "/dicrc", ec) ? path
                                                                                  : std::string();
}

std::unique_ptr<JapaneseReader> JapaneseReader::create(std::string &error,
                                                       const std::string &userDictionary,
                                                       const std::string &systemDictionary,
                                                       const std::string &secondDictionary)
{
    std::unique_ptr<MecabTagger> tagger
        = MecabTagger::create(error, systemDictionary, userDictionary);
    if (!tagger)
        return nullptr;
    return std::unique_ptr<JapaneseReader>(new JapaneseReader(std::move(tagger), secondDictionary));
}

bool JapaneseReader::Installed(std::string &error, const std::string &systemDictionary)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    // Stops at the first file that is absent, so error names just that one.
    for (const char *file : {"dicrc", "sys.dic", "unk.dic", "matrix.bin", "char.bin"}) {
        if (!fs::is_regular_file(fs::u8path(systemDictionary) / file, ec)) {
            error = "the MeCab dictionary is missing: "
                + (fs::u8path(systemDictionary) / file).u8string();
            return false;
        }
    }
    return OpenMecab(error) != nullptr;
}

JapaneseReader::JapaneseReader(std::unique_ptr<MecabTagger> tagger, std::string secondDictionary)
    : m_tagger(std::move(tagger))
    , m_secondPath(std::move(secondDictionary))
{ }

JapaneseReader::~JapaneseReader() = default;

void JapaneseReader::SetReadings(const std::vector<SpokenReading> &readings)
{
    auto matcher = std::make_unique<ReadingMatcher>(readings);
    // The region's towns, where the readings hold enough of them, tell how it reads 町.
    PlaceNameContext context;
    if (matcher->TownsReadCho() + matcher->TownsReadMachi() >= 5)
        context.townSuffix
            = matcher->TownsReadMachi() > matcher->TownsReadCho() ? "マチ" : "チョウ";
    std::lock_guard<std::mutex> lock(m_mutex);
    m_readings = std::move(matcher);
    m_context = context;
}

void JapaneseReader::readUnknown(const std::string &surface, const std::string &partOfSpeech,
                                 std::vector<ReadToken> &out)
{
    const std::u32string text = DecodeUtf8(surface);
    for (size_t start = 0; start < text.size();) {
        const CharClass kind = classOf(text[start]);
        size_t end = start + 1;
        while (end < text.size() && classOf(text[end]) == kind && kind != CharClass::Pause)
            ++end;
        const std::string run = EncodeUtf8(text.substr(start, end - start));
        if (kind == CharClass::Kana || kind == CharClass::Latin) {
            out.push_back({run, ToKatakana(run), false, partOfSpeech, false});
        } else if (kind == CharClass::Pause) {
            out.push_back(pauseToken(text[start]));
        } else if (kind == CharClass::Kanji) {
            // A kanji that no dictionary knows is left out rather than spelled out.
            for (const MecabWord &word :
                 second() ? second()->Parse(run) : std::vector<MecabWord>()) {
                const std::string kana = word.unknown ? "" : kanaOf(PronunciationOf(word));
                if (!kana.empty())
                    out.push_back({kana, kana, true, partOfSpeechOf(word), false});
            }
        }
        start = end;
    }
}

// A town cut out of a name leaves the rest without its context (佐山|口 is サヤマグチ, 口 alone
// クチ): the rest is cut as in the whole text where a word begins where the rest does.
std::vector<MecabWord> JapaneseReader::parseAfter(const std::string &before,
                                                  const std::string &phrase)
{
    if (!before.empty()) {
        std::vector<MecabWord> words = m_tagger->Parse(before + phrase);
        const auto start = std::find_if(words.begin(), words.end(), [&](const MecabWord &word) {
            return word.offset >= before.size();
        });
        if (start != words.end() && start->offset == before.size()) {
            words.erase(words.begin(), start);
            for (MecabWord &word : words)
                word.offset -= before.size();
            return words;
        }
    }
    return m_tagger->Parse(phrase);
}

MecabTagger *JapaneseReader::second()
{
    if (!m_secondTried) {
        m_secondTried = true;
        std::string error;
        if (!m_secondPath.empty())
            m_second = MecabTagger::create(error, m_secondPath, "");
    }
    return m_second.get();
}

std::vector<ReadToken> JapaneseReader::tagPhrase(const std::string &phrase,
                                                 const std::string &before)
{
    std::vector<MecabWord> words = parseAfter(before, phrase);
    // A name the system dictionary can only cut into given names and unknown kanji may be one
    // the second dictionary knows better.
    if (guessWork(words) > 0 && second()) {
        std::vector<MecabWord> other = second()->Parse(phrase);
        if (guessWork(other) < guessWork(words))
            words = std::move(other);
    }
    std::vector<ReadToken> out;
    for (const MecabWord &word : words) {
        const char32_t before = charBefore(phrase, word.offset);
        const char32_t after = charAt(phrase, word.offset + word.surface.size());
        if (isKeMark(word.surface)) {
            const std::string reading = keReading(before, after, word.surface == "ケ");
            if (!reading.empty()) {
                out.push_back({reading, reading, true, {}, false, true});
                continue;
            }
        }
        // A wave dash inside a word of kana is its long vowel (らくち～の).
        if ((word.surface == "~" || word.surface == "〜") && IsKana(before) && IsKana(after)) {
            out.push_back({"ー", "ー", false, {}, false});
            continue;
        }
        // And between two names (B&G, 三井E&S).
        if (word.surface == "&" && before != 0 && after != 0 && !IsPauseMark(before)
            && !IsPauseMark(after)) {
            out.push_back({"アンド", "アンド", true, "接続詞,*,*", false});
            continue;
        }
        if (word.unknown) {
            readUnknown(word.surface, partOfSpeechOf(word), out);
            continue;
        }
        const std::string kana = kanaOf(PronunciationOf(word));
        if (!word.features.empty() && word.features[0] == "記号") {
            // A symbol the dictionary reads (％ パーセント) is said; any other is a pause or
            // nothing.
            if (!kana.empty())
                out.push_back({kana, kana, true, partOfSpeechOf(word), false});
            else
                readUnknown(word.surface, partOfSpeechOf(word), out);
            continue;
        }
        const bool ours = !word.features.empty() && word.features.back() == UserEntryMark;
        out.push_back({word.surface, kana.empty() ? ToKatakana(word.surface) : kana, ours,
                       partOfSpeechOf(word), false});
    }
    return out;
}

void JapaneseReader::readText(const std::string &text, std::string before,
                              std::vector<ReadToken> &out)
{
    for (const ReadingPiece &phrase : SplitPhrases(text)) {
        if (text.compare(0, phrase.text.size(), phrase.text) != 0)
            before.clear();
        if (phrase.given || phrase.text == "、") {
            out.push_back(phrase.given ? fixedToken(phrase.text, "名詞,一般,*")
                                       : pauseToken(U'、'));
            before.clear();
            continue;
        }
        for (const ReadingPiece &part : ReadCountersIn(phrase.text)) {
            if (part.given) {
                out.push_back(fixedToken(part.text, "名詞,接尾,助数詞"));
            } else {
                const std::vector<ReadToken> words = tagPhrase(part.text, before);
                out.insert(out.end(), words.begin(), words.end());
            }
            before.clear();
        }
    }
}

std::vector<ReadToken> JapaneseReader::tokens(const std::string &utf8)
{
    // Numbers and letters are spelled out only after MeCab has cut the text: spelled out
    // before, they spoil its segmentation. Readings and counted numbers are cut out first, so
    // that the dictionary never sees them.
    const std::string text = NormalizeForReading(utf8);
    std::vector<ReadToken> out;
    // A town of the route's city is read as the town list reads it only where the dictionary
    // cuts the text into words at its ends.
    std::set<size_t> wordStarts;
    if (m_readings && m_readings->HasTowns()) {
        for (const MecabWord &word : m_tagger->Parse(text))
            wordStarts.insert(word.offset);
    }
    std::vector<std::string> written;
    const std::vector<ReadingPiece> pieces = m_readings
        ? m_readings->Split(text, m_readings->HasTowns() ? &wordStarts : nullptr, &written)
        : std::vector<ReadingPiece> {{text, false}};
    std::string townBefore; // the written town just before, while nothing else came after it
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].given) {
            out.push_back(fixedToken(pieces[i].text, "名詞,固有名詞,地域"));
            townBefore = i < written.size() ? written[i] : std::string();
            continue;
        }
        readText(pieces[i].text, std::exchange(townBefore, {}), out);
    }
    // The rules see a phrase whole, the readings' names in it too.
    for (auto start = out.begin(); start != out.end();) {
        const auto end = std::find_if(start, out.end(), [](const ReadToken &t) { return t.pause; });
        std::vector<ReadToken> phrase(start, end);
        ApplyPlaceNameRules(phrase, m_context);
        std::copy(phrase.begin(), phrase.end(), start);
        start = end == out.end() ? end : end + 1;
    }
    return out;
}

std::vector<ReadToken> JapaneseReader::Words(const std::string &utf8)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return tokens(utf8);
}

std::string JapaneseReader::Read(const std::string &utf8)
{
    std::string kana;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const ReadToken &token : tokens(utf8))
            kana += token.kana;
    }
    return KanaOnly(ReadLettersIn(ReadNumbersIn(kana)));
}

std::vector<ReadingPiece> JapaneseReader::ReadPieces(const std::string &utf8)
{
    std::vector<ReadingPiece> pieces;
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::vector<ReadToken> words = tokens(utf8);
    bool afterPause = true; // no pause in front, nor two in a row
    for (size_t i = 0; i < words.size(); ++i) {
        const ReadToken &word = words[i];
        // A pause at the end stays only where it ends a sentence.
        const bool last = i + 1 == words.size();
        if (word.pause && (afterPause || (last && word.surface != "。")))
            continue;
        afterPause = word.pause;
        // Each given word stands alone: a voice phrases a long run of katakana oddly.
        if (!word.given && !pieces.empty() && !pieces.back().given)
            pieces.back().text += word.surface;
        else
            pieces.push_back({word.given ? word.kana : word.surface, word.given});
    }
    return pieces;
}

} // namespace fb
