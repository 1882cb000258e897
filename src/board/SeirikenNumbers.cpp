/*
 * Works out the captions for a numbering style and the form in which they are drawn.
 * SeirikenCaptionsFor() builds its numbers with FullWidthNumber(), whose three-byte digits
 * DrawnCaption() later recognises and turns back into ASCII. A label whose entry stays unset gets
 * no new caption.
 */
#include "SeirikenNumbers.h"

namespace fb {

std::string FullWidthNumber(int number, bool zeroFill)
{
    std::string ascii = std::to_string(number);
    // Pads to two digits only: 7 becomes 07, while 12 and negative numbers stay as they are.
    if (zeroFill && number >= 0 && ascii.size() < 2)
        ascii = "0" + ascii;
    std::string wide;
    for (char c : ascii) {
        if (c == '-') {
            wide += "－";
            continue;
        }
        // U+FF10 + digit: EF BC 90..99.
        wide += "\xEF\xBC";
        wide += static_cast<char>(0x90 + (c - '0'));
    }
    return wide;
}

std::string DrawnCaption(const std::string &caption)
{
    // U+FF10..U+FF19 are EF BC 90..99 in UTF-8.
    const size_t digits = caption.size() / 3;
    // Each full-width digit takes three bytes, so a lone digit (3 bytes) or a length that is no
    // multiple of three is returned unchanged.
    if (digits < 2 || caption.size() % 3 != 0)
        return caption;
    std::string drawn;
    for (size_t i = 0; i < caption.size(); i += 3) {
        const auto last = static_cast<unsigned char>(caption[i + 2]);
        // One character that is no full-width digit keeps the whole caption as it was.
        if (caption.compare(i, 2, "\xEF\xBC") != 0 || last < 0x90 || last > 0x99)
            return caption;
        drawn += static_cast<char>('0' + (last - 0x90));
    }
    return drawn;
}

SeirikenCaptions SeirikenCaptionsFor(int16_t style, int16_t zeroFill)
{
    SeirikenCaptions result;
    std::string text;
    switch (style) {
    case 2:
    case 3:
        text = "な し";
        break;
    case 4:
    case 5:
        text = "無 券";
        break;
    case 6:
    case 7:
        text = "券なし";
        break;
    case 8:
    case 9:
        text = "券無し";
        break;
    default:
        break;
    }
    if (style < 2) {
        result.label1Font = "M_NumC2";
    } else {
        result.label1Font = "ＭＳ Ｐゴシック";
        result.label1Text = text;
    }
    if (style < 0 || style > 11)
        return result;

    const bool fill = zeroFill != 0;
    if (style == 0) {
        for (int k = 1; k <= 40; ++k)
            result.captions[static_cast<size_t>(k)] = FullWidthNumber(k, fill);
    } else if (style == 1) {
        // Label 1 gets 0 and label 40 gets 39.
        for (int k = 0; k <= 39; ++k)
            result.captions[static_cast<size_t>(k + 1)] = FullWidthNumber(k, fill);
    } else {
        // Even styles count the ticketless column as 0, odd ones as 1.
        const int first = style % 2 == 0 ? 1 : 2;
        // Label 1 keeps its text; labels 2 to 40 get 1 to 39 for even styles, 2 to 40 for odd
        // ones.
        for (int k = 1; k <= 39; ++k)
            result.captions[static_cast<size_t>(k + 1)] = FullWidthNumber(k - 1 + first, fill);
    }
    return result;
}

std::string SeirikenErrorText(int number, const std::string &description)
{
    return "エラーです！\r\n\r\nコード：" + std::to_string(number) + "\r\n\r\n内容：" + description
        + "\r\n\r\nモジュール：IniIO-SeirikenNumSet( )";
}

} // namespace fb
