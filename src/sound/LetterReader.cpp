/*
 * Spells out the Latin letters of a text in katakana, looking each up by its distance from A.
 */
#include "LetterReader.h"

#include <array>

namespace fb {

std::string ReadLettersIn(const std::string &utf8)
{
    static const std::array<const char *, 26> names = {
        "エー",   "ビー",   "シー", "ディー", "イー",       "エフ",     "ジー", "エイチ", "アイ",
        "ジェー", "ケー",   "エル", "エム",   "エヌ",       "オー",     "ピー", "キュー", "アール",
        "エス",   "ティー", "ユー", "ブイ",   "ダブリュー", "エックス", "ワイ", "ゼット"};
    std::string out;
    // Single bytes are enough: those of a multi-byte UTF-8 character are 0x80 or above, so they
    // match no letter.
    for (char c : utf8) {
        if (c >= 'a' && c <= 'z')
            out += names[static_cast<size_t>(c - 'a')];
        else if (c >= 'A' && c <= 'Z')
            out += names[static_cast<size_t>(c - 'A')];
        else
            out += c;
    }
    return out;
}

} // namespace fb
