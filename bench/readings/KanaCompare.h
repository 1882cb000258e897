#pragma once

#include "base/Utf8.h"

#include <string>

namespace fb::bench {

// Two readings are the same name when they are equal after this: katakana only (pauses,
// brackets and marks dropped); a long vowel as its vowel (コーサテン, コウサテン and コオサテン
// alike, エイ as エエ), small kana as large (operators' data often lacks them), ヅ as ズ and ヂ
// as ジ, ヲ as オ. Voicing (ハシ against バシ) and every other kana still count.
inline char32_t vowelOf(char32_t c)
{
    static const std::u32string rows[5]
        = {U"アカサタナハマヤラワガザダバパャァ", U"イキシチニヒミリギジヂビピィ",
           U"ウクスツヌフムユルグズヅブプュゥヴ", U"エケセテネヘメレゲゼデベペェ",
           U"オコソトノホモヨロヲゴゾドボポョォ"};
    for (const std::u32string &row : rows) {
        if (row.find(c) != std::u32string::npos)
            return row[0];
    }
    return 0;
}

inline std::u32string ComparableKana(const std::string &utf8)
{
    static const std::u32string small = U"ァィゥェォッャュョヮヵヶヅヂヲヰヱ";
    static const std::u32string large = U"アイウエオツヤユヨワカケズジオイエ";
    std::u32string out;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c >= 0x3041 && c <= 0x3096)
            c += 0x60;
        if (!((c >= 0x30A1 && c <= 0x30FA) || c == U'ー'))
            continue;
        if (const size_t at = small.find(c); at != std::u32string::npos)
            c = large[at];
        const char32_t vowel = out.empty() ? 0 : vowelOf(out.back());
        if (c == U'ー' && vowel)
            c = vowel;
        else if ((c == U'ウ' && vowel == U'オ') || (c == U'イ' && vowel == U'エ'))
            c = vowel;
        out += c;
    }
    return out;
}

} // namespace fb::bench
