#include "PlaceNameRules.h"

#include "base/Utf8.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <utility>

namespace fb {

namespace {

bool startsWith(const std::string &text, const char *start)
{
    return text.compare(0, std::char_traits<char>::length(start), start) == 0;
}

bool endsWith(const std::string &text, const std::string &end)
{
    return text.size() >= end.size()
        && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool isNoun(const ReadToken &word)
{
    return !word.pause && startsWith(word.partOfSpeech, "名詞")
        && !startsWith(word.partOfSpeech, "名詞,数");
}

// A word no rule may change: a reading of the readings, a counted number, and every word the
// user dictionary or a rule has read already where the rule is about the dictionary's reading.
bool keeps(const ReadToken &word)
{
    return word.fixed || word.pause;
}

bool isPlace(const ReadToken &word)
{
    return startsWith(word.partOfSpeech, "名詞,固有名詞");
}

bool isSuffix(const ReadToken &word)
{
    return startsWith(word.partOfSpeech, "名詞,接尾");
}

void read(ReadToken &word, const std::string &kana)
{
    word.kana = kana;
    word.given = true;
}

const char *kanaOfNear(const char *place)
{
    static const std::pair<const char *, const char *> kana[] = {
        {"前", "マエ"},   {"入口", "イリグチ"}, {"口", "グチ"}, {"西", "ニシ"},    {"東", "ヒガシ"},
        {"南", "ミナミ"}, {"北", "キタ"},       {"裏", "ウラ"}, {"通り", "ドオリ"}};
    for (const auto &[written, reading] : kana) {
        if (std::string(written) == place)
            return reading;
    }
    return "";
}

// The kana of what stands near a building written in one word with it (西 of 橋西); "" for
// none.
const char *sideOf(const ReadToken &word, const char *building)
{
    const size_t length = std::strlen(building);
    return startsWith(word.surface, building) && word.surface.size() > length
        ? kanaOfNear(word.surface.c_str() + length)
        : "";
}

// 上, 下 and 中 that begin a name are its upper, lower and middle part (上今江 カミイマエ);
// 上 and 下 ending one are too (吉水上 ヨシミズカミ), where the dictionary reads a suffix
// (ジョウ, カ). A final 中 is mostly a school (草津中).
void readParts(std::vector<ReadToken> &words)
{
    struct Part
    {
        const char *written;
        const char *first;
        const char *afterPlace;
        const char *afterWord;
    };
    static const Part parts[] = {{"上", "カミ", "カミ", "カミ"},
                                 {"下", "シモ", "シモ", "シタ"},
                                 {"中", "ナカ", nullptr, nullptr}};
    for (const Part &part : parts) {
        if (words.size() >= 2 && words.front().surface == part.written && !words.front().given
            && isNoun(words[1]))
            read(words.front(), part.first);
        ReadToken &last = words.back();
        if (part.afterPlace && words.size() >= 2 && last.surface == part.written && !last.given
            && isSuffix(last)) {
            const ReadToken &before = words[words.size() - 2];
            if (isNoun(before))
                read(last, isPlace(before) ? part.afterPlace : part.afterWord);
        }
    }
}

// A school named after its place, shortened to 小, 中, 高 or 大 before what stands near it
// (琴浦北小前 ショウマエ, 芳泉高入口 コウイリグチ); the dictionary reads コ, ナカ, タカ, オオ.
void readSchools(std::vector<ReadToken> &words)
{
    static const std::pair<const char *, const char *> schools[]
        = {{"小", "ショウ"}, {"中", "チュウ"}, {"高", "コウ"}, {"大", "ダイ"}};
    static const char *const near[] = {"前", "入口", "口", "西", "東", "南", "北", "裏", "通り"};
    for (size_t i = 1; i < words.size(); ++i) {
        ReadToken &word = words[i];
        const ReadToken &before = words[i - 1];
        // 小前 as one word is a school after any name (琴浦北小前); 小 alone only after a place.
        if (!isNoun(before))
            continue;
        for (const auto &[school, reading] : schools) {
            const std::string written = school;
            // One word with what follows (小前), or the school alone before it.
            for (const char *place : near) {
                if (word.surface == written + place && !keeps(word))
                    read(word, std::string(reading) + kanaOfNear(place));
            }
            const bool nearFollows = i + 1 < words.size()
                && std::any_of(std::begin(near), std::end(near),
                               [&](const char *place) { return words[i + 1].surface == place; });
            if (word.surface == written && !word.given && nearFollows && isPlace(before))
                read(word, reading);
        }
    }
}

// A junior high school named after its place (北中学校): the dictionary may take the place with
// its 中 for one name (キタナカ).
void readSchoolNames(std::vector<ReadToken> &words)
{
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        ReadToken &word = words[i];
        if (!keeps(word) && words[i + 1].surface == "学校" && word.surface != "中"
            && endsWith(word.surface, "中") && endsWith(word.kana, "ナカ"))
            read(word, word.kana.substr(0, word.kana.size() - std::strlen("ナカ")) + "チュウ");
    }
}

// Before the gate of a works, a school or a park (正門前, 大学門前, 工場東門前) is もんまえ; the
// dictionary reads もんぜん, the town before a temple's gate.
void readGates(std::vector<ReadToken> &words)
{
    static const char *const gates[] = {"門前", "東門前", "西門前", "南門前", "北門前"};
    static const char *const temples[] = {"寺", "院", "宮", "社", "堂"};
    for (size_t i = 1; i < words.size(); ++i) {
        ReadToken &word = words[i];
        const ReadToken &before = words[i - 1];
        if (keeps(word) || !isNoun(before) || !endsWith(word.kana, "モンゼン")
            || std::none_of(std::begin(gates), std::end(gates),
                            [&](const char *gate) { return word.surface == gate; })
            || std::any_of(std::begin(temples), std::end(temples),
                           [&](const char *temple) { return endsWith(before.surface, temple); }))
            continue;
        read(word, word.kana.substr(0, word.kana.size() - std::strlen("ゼン")) + "マエ");
    }
}

// 大 and 小 before a place's name are おお and こ (大土井, 小舟津), 大 before a single kanji too
// (大楢), where the dictionary reads the prefixes だい and しょう.
void readGreatAndSmall(std::vector<ReadToken> &words)
{
    struct Prefix
    {
        const char *written;
        const char *asPrefix;
        const char *beforePlace;
        bool beforeKanji; // also before a word of one kanji
    };
    static const Prefix prefixes[] = {{"大", "ダイ", "オオ", true}, {"小", "ショー", "コ", false}};
    for (size_t i = 0; i + 1 < words.size(); ++i) {
        ReadToken &word = words[i];
        const ReadToken &next = words[i + 1];
        if (keeps(word) || !startsWith(word.partOfSpeech, "接頭詞") || !isNoun(next))
            continue;
        for (const Prefix &prefix : prefixes) {
            if (word.surface == prefix.written && word.kana == prefix.asPrefix
                && (isPlace(next) || (prefix.beforeKanji && DecodeUtf8(next.surface).size() == 1)))
                read(word, prefix.beforePlace);
        }
    }
}

// How a word after a name is read where the dictionary reads it as a word of its own; nullptr
// for another word.
const char *namedKana(const ReadToken &word)
{
    struct Named
    {
        const char *written;
        const char *asWord;
        const char *afterName;
    };
    static const Named named[] = {
        // A temple named after its founder or its teaching (清光寺).
        {"寺", "テラ", "ジ"},
        // A shop of a chain or a town (生鮮館菰池店), not a shop in general.
        {"店", "ミセ", "テン"},
        // An old post town (増田宿), not an inn.
        {"宿", "ヤド", "シュク"},
        // A field of a place (上西原), which the dictionary takes for the given name ゲン.
        {"原", "ゲン", "ハラ"},
        // A pond of a place (難波池), not the suffix of a word (電池).
        {"池", "チ", "イケ"},
        // A shrine named after its god or place (日吉社前), not the word やしろ.
        {"社", "ヤシロ", "シャ"},
        {"社前", "ヤシロマエ", "シャマエ"},
        // A ranch named after its place (浅間牧場), not the field まきば.
        {"牧場", "マキバ", "ボクジョウ"},
    };
    for (const Named &entry : named) {
        if (word.surface == entry.written && word.kana == entry.asWord)
            return entry.afterName;
    }
    return nullptr;
}

} // namespace

void ApplyPlaceNameRules(std::vector<ReadToken> &words, const PlaceNameContext &context)
{
    if (words.empty())
        return;
    readSchoolNames(words);
    readGreatAndSmall(words);
    readGates(words);
    readParts(words);
    readSchools(words);
    for (size_t i = 0; i < words.size(); ++i) {
        ReadToken &word = words[i];
        // The user dictionary's towns may be parts of a longer name (清光寺前 is no 寺前).
        if (keeps(word))
            continue;
        const ReadToken *before = i > 0 ? &words[i - 1] : nullptr;
        const bool afterNoun = before && isNoun(*before);
        // 前 is マエ in a stop name, never the prefix ゼン (黒の前バス停, 前商前).
        if (word.surface == "前" && word.kana == "ゼン")
            read(word, "マエ");
        // A bridge named after a place is ばし (二軒屋橋), not the suffix きょう.
        else if (word.surface == "橋" && isSuffix(word) && afterNoun)
            read(word, "バシ");
        // The side of such a bridge or of a hall, one word in the town list (橋西 きょうせい,
        // 館前 たてまえ).
        else if (afterNoun && *sideOf(word, "橋"))
            read(word, std::string("バシ") + sideOf(word, "橋"));
        else if (before && startsWith(word.kana, "タテ") && *sideOf(word, "館"))
            read(word, std::string("カン") + sideOf(word, "館"));
        // Words the dictionary reads as words of their own (寺 てら, 店 みせ).
        else if (const char *kana = afterNoun ? namedKana(word) : nullptr)
            read(word, kana);
        else if (word.surface == "寺前" && afterNoun)
            read(word, "ジマエ");
        // A plateau named after its mountain (赤城高原), not the place たかはら.
        else if (word.surface == "高原" && word.kana == "タカハラ" && before && isPlace(*before))
            read(word, "コウゲン");
        // The town of a name (神田町); the dictionary reads every one マチ.
        else if (word.surface == "町" && word.partOfSpeech == "名詞,接尾,地域" && afterNoun
                 && context.townSuffix && word.kana != context.townSuffix)
            read(word, context.townSuffix);
        // A street corner (ローソン角).
        else if (word.surface == "角" && isSuffix(word) && afterNoun)
            read(word, "カド");
    }
}

} // namespace fb
