/*
 * Text is normalised in two passes whose order matters. The first maps code points one at a time,
 * and a voicing mark changes the character already written before it. The second works on the
 * encoded bytes and removes separators, so it also catches full-width digits and commas, which are
 * ASCII by then: "１，２００" ends as "1200".
 */
#include "ReadingText.h"

#include "base/Utf8.h"

#include <array>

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

// True for kana whose voiced form is the next code point, such as カ 0x30AB and ガ 0x30AC. The ハ row
// steps by three because each plain kana is followed by two marked forms.
bool takesDakuten(char32_t c)
{
    // カ..ト take it at +1 (ッ sits between チ and ツ, so the row is not evenly spaced).
    const bool kst = (c >= 0x30AB && c <= 0x30C1 && (c - 0x30AB) % 2 == 0) || c == 0x30C4
        || c == 0x30C6 || c == 0x30C8;
    return kst || (c >= 0x30CF && c <= 0x30DB && (c - 0x30CF) % 3 == 0);
}

// Only this row has a second marked form, two code points up: ハ 0x30CF, パ 0x30D1.
bool isHaRow(char32_t c)
{
    return c >= 0x30CF && c <= 0x30DB && (c - 0x30CF) % 3 == 0;
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string dropThousandsSeparators(const std::string &text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A comma goes only with a digit before it and exactly three after: "1,200,300" loses
        // both, "1,20" and "1,2000" keep theirs. The test reads the input rather than out, so
        // removing one comma does not affect the next. The bounds checks come before the reads
        // they protect.
        const bool separator = text[i] == ',' && i > 0 && isDigit(text[i - 1])
            && i + 3 < text.size() && isDigit(text[i + 1]) && isDigit(text[i + 2])
            && isDigit(text[i + 3]) && (i + 4 >= text.size() || !isDigit(text[i + 4]));
        if (!separator)
            out += text[i];
    }
    return out;
}

} // namespace

std::string NormalizeForReading(const std::string &utf8)
{
    std::u32string out;
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c >= 0xFF01 && c <= 0xFF5E) {
            out += c - 0xFF01 + 0x21;
        } else if (c == 0x3000) {
            out += U' ';
        } else if (c >= 0xFF61 && c <= 0xFF9D) {
            out += HalfWidthKana[c - 0xFF61];
        } else if (c == 0xFF9E || c == 0xFF9F) {
            // A voicing mark joins the kana before it; one that cannot is dropped.
            if (out.empty())
                continue;
            char32_t &last = out.back();
            // ウ needs its own case, since ヴ at 0x30F4 is not next to it.
            if (c == 0xFF9E && last == 0x30A6)
                last = 0x30F4;
            else if (c == 0xFF9E && takesDakuten(last))
                last += 1;
            else if (c == 0xFF9F && isHaRow(last))
                last += 2;
        } else {
            out += c;
        }
    }
    return dropThousandsSeparators(EncodeUtf8(out));
}

} // namespace fb
