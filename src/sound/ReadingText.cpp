/*
 * Holds the two ends of the text's way to the voice. NormalizeForReading folds the many written
 * variants of a character into one, so that later steps can compare plain forms; KanaOnly filters
 * the finished reading down to katakana and pauses. Both decode UTF-8 to code points, work on
 * those by range and offset, and encode the result again. The character tests are shared with the
 * code that cuts phrases.
 */
#include "ReadingText.h"

#include "base/Utf8.h"

#include <algorithm>
#include <array>
#include <utility>

namespace fb {

namespace {

// U+FF61..U+FF9D in order: punctuation, small kana, ー, then the syllabary.
const std::array<char32_t, 61> HalfWidthKana
    = {0x3002, 0x300C, 0x300D, 0x3001, 0x30FB, 0x30F2, 0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9,
       0x30E3, 0x30E5, 0x30E7, 0x30C3, 0x30FC, 0x30A2, 0x30A4, 0x30A6, 0x30A8, 0x30AA, 0x30AB,
       0x30AD, 0x30AF, 0x30B1, 0x30B3, 0x30B5, 0x30B7, 0x30B9, 0x30BB, 0x30BD, 0x30BF, 0x30C1,
       0x30C4, 0x30C6, 0x30C8, 0x30CA, 0x30CB, 0x30CC, 0x30CD, 0x30CE, 0x30CF, 0x30D2, 0x30D5,
       0x30D8, 0x30DB, 0x30DE, 0x30DF, 0x30E0, 0x30E1, 0x30E2, 0x30E4, 0x30E6, 0x30E8, 0x30E9,
       0x30EA, 0x30EB, 0x30EC, 0x30ED, 0x30EF, 0x30F3};

// The ideographs in brackets U+322A..U+3243 and in circles U+328A..U+32B0, in code order.
const std::u32string BracketedIdeographs = U"月火水木金土日株有社名特財祝労代呼学監企資協祭休自至";
// The position in the string is the code point less U+328A: U+3291 gives index 7, 株. A character
// added or lost would shift all those after it.
const std::u32string CircledIdeographs
    = U"月火水木金土日株有社名特財祝労秘男女適優印注項休写正上中下左右医宗学監企資協夜";
// Company marks keep their brackets in a circle too, so that they read as the company form.
const std::u32string CompanyMarks = U"株有社名財資";
const std::u32string KanjiNumerals = U"一二三四五六七八九十";

// Squared words and eras, by code point.
const std::pair<char32_t, const char32_t *> SquaredForms[] = {
    {0x3303, U"アール"},     {0x330D, U"カロリー"},     {0x3314, U"キロ"},
    {0x3315, U"キログラム"}, {0x3316, U"キロメートル"}, {0x3318, U"グラム"},
    {0x331E, U"コーポ"},     {0x3322, U"センチ"},       {0x3323, U"セント"},
    {0x3326, U"ドル"},       {0x3327, U"トン"},         {0x332A, U"ハイツ"},
    {0x332B, U"パーセント"}, {0x3331, U"ビル"},         {0x3333, U"フィート"},
    {0x3336, U"ヘクタール"}, {0x3339, U"ヘルツ"},       {0x333B, U"ページ"},
    {0x3347, U"マンション"}, {0x3349, U"ミリ"},         {0x334A, U"ミリバール"},
    {0x334D, U"メートル"},   {0x3351, U"リットル"},     {0x3357, U"ワット"},
    {0x337B, U"平成"},       {0x337C, U"昭和"},         {0x337D, U"大正"},
    {0x337E, U"明治"},       {0x337F, U"株式会社"},     {0x32FF, U"令和"},
};

std::u32string number(int n)
{
    std::u32string out;
    for (char c : std::to_string(n))
        out += static_cast<char32_t>(c);
    return out;
}

// What a circled, bracketed or squared character stands for; empty for any other.
std::u32string compatibilityForm(char32_t c)
{
    if (c >= 0x2460 && c <= 0x2473)
        return number(static_cast<int>(c - 0x2460) + 1);
    if (c >= 0x2474 && c <= 0x2487)
        return U"(" + number(static_cast<int>(c - 0x2474) + 1) + U")";
    if (c >= 0x2776 && c <= 0x277F)
        return number(static_cast<int>(c - 0x2776) + 1);
    // The circled numbers above 20 lie in two further blocks: U+3251 to U+325F are 21 to 35, and
    // U+32B1 to U+32BF are 36 to 50.
    if (c >= 0x3251 && c <= 0x325F)
        return number(static_cast<int>(c - 0x3251) + 21);
    if (c >= 0x32B1 && c <= 0x32BF)
        return number(static_cast<int>(c - 0x32B1) + 36);
    if (c == 0x24EA)
        return U"0";
    if (c >= 0x3220 && c <= 0x3229)
        return U"(" + KanjiNumerals.substr(c - 0x3220, 1) + U")";
    if (c >= 0x322A && c <= 0x3243)
        return U"(" + BracketedIdeographs.substr(c - 0x322A, 1) + U")";
    if (c >= 0x3280 && c <= 0x3289)
        return KanjiNumerals.substr(c - 0x3280, 1);
    if (c >= 0x328A && c <= 0x32B0) {
        const std::u32string ideograph = CircledIdeographs.substr(c - 0x328A, 1);
        return CompanyMarks.find(ideograph[0]) != std::u32string::npos ? U"(" + ideograph + U")"
                                                                       : ideograph;
    }
    for (const auto &[code, form] : SquaredForms) {
        if (code == c)
            return form;
    }
    return {};
}

bool takesDakuten(char32_t c)
{
    // カ..ト take it at +1 (ッ sits between チ and ツ, so the row is not evenly spaced).
    const bool kst = (c >= 0x30AB && c <= 0x30C1 && (c - 0x30AB) % 2 == 0) || c == 0x30C4
        || c == 0x30C6 || c == 0x30C8;
    // The ハ row comes in threes (ハ, バ, パ), so its plain kana are every third code point from
    // U+30CF.
    return kst || (c >= 0x30CF && c <= 0x30DB && (c - 0x30CF) % 3 == 0);
}

bool isHaRow(char32_t c)
{
    return c >= 0x30CF && c <= 0x30DB && (c - 0x30CF) % 3 == 0;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Drops a comma that has a digit before it and exactly three digits after it. In "1,234,567" both
// go, since the second comma ends the first group; in "1,2000" it stays. The tests read text and
// not out, so a dropped comma does not affect the next one. Working on bytes is enough, because
// ASCII values never occur inside a longer UTF-8 character.
std::string dropThousandsSeparators(const std::string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool separator = text[i] == ',' && i > 0 && isDigit(text[i - 1])
            && i + 3 < text.size() && isDigit(text[i + 1]) && isDigit(text[i + 2])
            && isDigit(text[i + 3]) && (i + 4 >= text.size() || !isDigit(text[i + 4]));
        if (!separator)
            out += text[i];
    }
    return out;
}

// The range stops before the middle dot U+30FB, which is a pause, and leaves out the iteration
// marks ヽ and ヾ, which KanaOnly resolves first.
bool isKatakana(char32_t c)
{
    return (c >= 0x30A1 && c <= 0x30FA) || c == 0x30FC;
}

bool endsSentence(char32_t c)
{
    return c == U'。' || c == U'!' || c == U'?' || c == U'！' || c == U'？' || c == 0xFF61;
}

bool isWaveDash(char32_t c)
{
    return c == U'~' || c == 0x301C || c == 0xFF5E;
}

// Small kana and the rare voiced forms that a voice may not know, as plain kana.
std::u32string plainKana(char32_t c)
{
    switch (c) {
    case 0x30F5: // ヵ
        return U"カ";
    case 0x30F6: // ヶ
        return U"ケ";
    case 0x30F7:
        return U"ヴァ";
    case 0x30F8:
        return U"ヴィ";
    case 0x30F9:
        return U"ヴェ";
    case 0x30FA:
        return U"ヴォ";
    default:
        return std::u32string(1, c);
    }
}

} // namespace

bool IsKanji(char32_t c)
{
    // 々, 〆 and 〇 lie in the CJK punctuation block but are read as part of a word; IsPauseMark
    // excludes the same three, so the two tests must change together.
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0x20000 && c <= 0x3134F) || c == U'々'
        || c == U'〆' || c == U'〇';
}

bool IsKana(char32_t c)
{
    return (c >= 0x3041 && c <= 0x3096) || c == 0x309D || c == 0x309E || isKatakana(c)
        || c == 0x30FD || c == 0x30FE;
}

bool IsPauseMark(char32_t c)
{
    const bool ascii = c < 0x80 && c > 0x20 && !(c >= '0' && c <= '9') && !(c >= 'A' && c <= 'Z')
        && !(c >= 'a' && c <= 'z');
    const bool cjk = c >= 0x3000 && c <= 0x303F && c != U'々' && c != U'〆' && c != U'〇';
    const bool general = c >= 0x2010 && c <= 0x2027;
    return ascii || cjk || general || c == U' ' || c == U'\t' || c == U'\r' || c == U'\n'
        || c == 0x30FB || c == 0xFF65 || (c >= 0xFF01 && c <= 0xFF0F) || c == 0xFF5E;
}

std::string NormalizeForReading(const std::string &utf8)
{
    std::u32string out;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c >= 0xFF01 && c <= 0xFF5E) {
            // Full-width forms follow ASCII order from "!": U+FF11 less 0xFF01 plus 0x21 is 0x31,
            // the digit 1.
            out += c - 0xFF01 + 0x21;
        } else if (c == 0x3000) {
            out += U' ';
        } else if (c >= 0xFF61 && c <= 0xFF9D) {
            out += HalfWidthKana[c - 0xFF61];
        } else if (c == 0xFF9E || c == 0xFF9F) {
            // A voicing mark joins the kana before it; one that cannot is dropped.
            if (out.empty())
                continue;
            // The mark changes the last character already written: カ moves on by one to ガ, ハ by
            // two to パ. ウ needs its own case, as ヴ is not next to it in code order.
            char32_t &last = out.back();
            if (c == 0xFF9E && last == 0x30A6)
                last = 0x30F4;
            else if (c == 0xFF9E && takesDakuten(last))
                last += 1;
            else if (c == 0xFF9F && isHaRow(last))
                last += 2;
        } else if (const std::u32string form = compatibilityForm(c); !form.empty()) {
            out += form;
        } else {
            out += c;
        }
    }
    // This comes after the loop because full-width commas and digits are ASCII only by then:
    // "１，２００" is first "1,200", then "1200".
    return dropThousandsSeparators(EncodeUtf8(out));
}

std::string ToKatakana(const std::string &utf8)
{
    std::u32string text = DecodeUtf8(utf8);
    for (char32_t &c : text) {
        // Hiragana and katakana lie 0x60 apart in the same order: あ U+3042 becomes ア U+30A2, and
        // the iteration marks ゝ and ゞ move likewise.
        if ((c >= 0x3041 && c <= 0x3096) || c == 0x309D || c == 0x309E)
            c += 0x60;
        else if (c == 0x3000)
            c = U' ';
    }
    return EncodeUtf8(text);
}

// A pause is not written when met but kept in the variable pause until the next kana. This merges
// runs, keeps pauses off the front, and lets 。 win over 、 in either order: "あ、。い" becomes ア。イ.
// Characters of no known class change nothing, so the kana around them join up.
std::string KanaOnly(const std::string &kana)
{
    const std::u32string text = DecodeUtf8(ToKatakana(kana));
    std::u32string out;
    char32_t pause = 0; // the pause waiting to be written before the next kana
    const auto lastKana = [&out]() -> char32_t { return out.empty() ? 0 : out.back(); };
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t c = text[i];
        // The dash becomes ー only directly after a written kana and before another one; elsewhere
        // it falls through to the pause branch below.
        if (isWaveDash(c) && pause == 0 && isKatakana(lastKana()) && i + 1 < text.size()
            && IsKana(text[i + 1]))
            c = U'ー';
        if (c == 0x30FD || c == 0x30FE) {
            // An iteration mark repeats the kana before it, voiced for ヾ.
            const char32_t before = pause == 0 ? lastKana() : 0;
            // At the start, after a pause or after ー there is no kana to repeat, so the mark is
            // dropped. Otherwise カヽ gives カカ and カヾ gives カガ.
            if (before == 0 || before == U'ー')
                continue;
            c = c == 0x30FE && takesDakuten(before) ? before + 1 : before;
        }
        if (isKatakana(c)) {
            // A long-vowel mark with no kana directly before it has nothing to lengthen; the
            // waiting pause stays.
            if (c == U'ー' && (pause != 0 || out.empty()))
                continue;
            if (pause != 0 && !out.empty())
                out += pause;
            pause = 0;
            // This runs last, so the tests above see the original character; ヷ is written as two
            // characters, ヴァ.
            out += plainKana(c);
        } else if (endsSentence(c)) {
            // Tested before IsPauseMark, which also accepts 。, ! and ? and would make them a mere
            // 、.
            pause = U'。';
        } else if (IsPauseMark(c) || isWaveDash(c)) {
            if (pause == 0)
                pause = U'、';
        }
    }
    // Only a sentence end survives at the end of the text: "えき。" keeps its 。, while "えき、" becomes
    // エキ. Text without any kana gives an empty string.
    if (pause == U'。' && !out.empty())
        out += pause;
    return EncodeUtf8(out);
}

} // namespace fb
