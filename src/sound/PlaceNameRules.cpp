#include "PlaceNameRules.h"

namespace fb {

namespace {

bool startsWith(const std::string &text, const char *start)
{
    return text.compare(0, std::char_traits<char>::length(start), start) == 0;
}

bool isNoun(const ReadToken &word)
{
    return !word.pause && startsWith(word.partOfSpeech, "名詞")
        && !startsWith(word.partOfSpeech, "名詞,数");
}

bool isPlace(const ReadToken &word)
{
    return startsWith(word.partOfSpeech, "名詞,固有名詞");
}

bool isSuffix(const ReadToken &word)
{
    return startsWith(word.partOfSpeech, "名詞,接尾");
}

void read(ReadToken &word, const char *kana)
{
    word.kana = kana;
    word.given = true;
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
            if (isNoun(before) || before.given)
                read(last, isPlace(before) ? part.afterPlace : part.afterWord);
        }
    }
}

} // namespace

void ApplyPlaceNameRules(std::vector<ReadToken> &words, const PlaceNameContext &context)
{
    if (words.empty())
        return;
    readParts(words);
    for (size_t i = 0; i < words.size(); ++i) {
        ReadToken &word = words[i];
        // Readings and counted numbers stay; the user dictionary's towns may be parts of a
        // longer name (清光寺前 is no 寺前).
        if (word.given && word.partOfSpeech.empty())
            continue;
        const ReadToken *before = i > 0 ? &words[i - 1] : nullptr;
        const bool afterNoun = before && (isNoun(*before) || before->given);
        // 前 is マエ in a stop name, never the prefix ゼン (黒の前バス停, 前商前).
        if (word.surface == "前" && word.kana == "ゼン")
            read(word, "マエ");
        // A bridge named after a place is ばし (二軒屋橋), not the suffix きょう.
        else if (word.surface == "橋" && isSuffix(word) && afterNoun)
            read(word, "バシ");
        // A temple named after its founder or its teaching reads 寺 じ (清光寺).
        else if (word.surface == "寺" && before && isPlace(*before))
            read(word, "ジ");
        else if (word.surface == "寺前" && before && isPlace(*before))
            read(word, "ジマエ");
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
